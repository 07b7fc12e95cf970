/*
 * Builds object trees from parsed template nodes, for single templates and for the roots of a
 * scene. A Plan first walks the nodes, resolves the includes and refuses a copy that is cyclic,
 * too deep or too large, so a refusal leaves nothing half built. BuildNode then makes the objects
 * inactive and records ids and components in a Scope; only when that scope's tree is complete does
 * ApplyValue fill the fields, since a reference may point to a node built later. Setting the
 * active flag of the root comes last and wakes the tree.
 */
#include "engine/assets/Template.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateNode.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
using detail::TemplateAssetRef;
using detail::TemplateComponent;
using detail::TemplateNode;
using detail::TemplateRef;
using detail::TemplateValue;

constexpr int kMaxIncludeDepth = Template::kMaxIncludeDepth;
constexpr int kMaxObjects = Template::kMaxObjects;

// One template's scope while its copy is built: its ids and the components
// whose fields wait until the whole tree exists.
struct Scope {
    std::string name;    // of the template or scene, for the log
    std::string bundle;  // the bundle its {"bundle": true} values mean
    // Ids count within one template only: each included template is built with a Scope of its own,
    // so equal ids in two templates don't meet.
    std::unordered_map<int, GameObject*> ids;
    // In the order the components were added, a node's own before its children's. The first
    // pointer leads into the template's nodes, which must stay in place until the values are
    // applied.
    std::vector<std::pair<const TemplateComponent*, Component*>> made;
};

struct Built {
    GameObject* object = nullptr;
    bool active = true;  // the flag it gets once everything is in place
};

// The result is kept in the node's own asset reference, so later copies of the template reuse it.
// A failure isn't kept: with a path but no asset the lookup runs again on the next copy, which
// lets a bundle loaded in the meantime answer. An empty path gives none without a lookup or an
// error.
AssetAny ResolveAsset(const TemplateAssetRef& asset, const Scope& source) {
    if (asset.tried && (asset.resolved || asset.path.empty())) return asset.resolved;
    asset.tried = true;
    if (asset.path.empty()) return {};
    if (asset.inBundle) {
        auto bundle = AssetBundle::FindLoaded(source.bundle);
        if (!bundle) {
            Log::Error("Template " + source.name + ": its bundle \"" + source.bundle +
                       "\" is not loaded for " + asset.path);
            return {};
        }
        asset.resolved = bundle->Resolve(asset.path, asset.kind);
    } else {
        asset.resolved = asset.kind.empty() ? Resources::LoadAny(asset.path)
                                            : Resources::LoadOfKind(asset.path, asset.kind);
    }
    return asset.resolved;
}

// Gives null for id 0, for an id the scope doesn't know and for a component that isn't there. A
// reference without a component names the object itself, and asTransform tells the caller that its
// transform may be meant instead.
Object* ResolveRef(const TemplateRef& ref, const Scope& scope, bool* asTransform) {
    auto it = scope.ids.find(ref.id);
    if (ref.id == 0 || it == scope.ids.end()) return nullptr;
    GameObject* object = it->second;
    if (!ref.component) {
        *asTransform = true;
        return object;
    }
    // Counts only components of exactly the wanted type; derived types don't match. For index 1 on
    // an object with A, B, A, the first A raises seen to 1, B leaves it alone, and the second A is
    // returned.
    int seen = 0;
    for (Component* component : object->components())
        if (std::type_index(typeid(*component)) == ref.component->type && seen++ == ref.index)
            return component;
    return nullptr;
}

// Sets an object reference: the object itself, or its transform when the
// field holds a transform.
bool SetRef(const FieldInfo& field, Component& target, Object* object, bool objectOrTransform) {
    if (field.setRef(target, object)) return true;
    if (objectOrTransform)
        if (auto* go = dynamic_cast<GameObject*>(object)) return field.setRef(target, go->transform().get());
    return false;
}

void ApplyValue(const TemplateValue& value, Component& target, const Scope& scope) {
    const FieldInfo& field = *value.field;
    bool fits = true;
    switch (value.kind) {
        case TemplateValue::Kind::Value:
            fits = field.set(target, value.value);
            break;
        case TemplateValue::Kind::Ref: {
            bool objectOrTransform = false;
            Object* object = ResolveRef(value.refs.front(), scope, &objectOrTransform);
            fits = SetRef(field, target, object, objectOrTransform);
            break;
        }
        case TemplateValue::Kind::RefList: {
            std::vector<Object*> objects;
            for (const auto& ref : value.refs) {
                bool objectOrTransform = false;
                Object* object = ResolveRef(ref, scope, &objectOrTransform);
                // A list of transforms names their objects the same way.
                if (auto* go = dynamic_cast<GameObject*>(object); go && objectOrTransform) {
                    // Only the field knows whether it holds objects or transforms, so it is tried
                    // with a list of this one object, and a refusal means the transform is wanted.
                    // The try goes through the real setter, so the full list has to be set after
                    // the loop.
                    std::vector<Object*> probe{go};
                    if (!field.setRefList(target, probe)) object = go->transform().get();
                }
                // References that lead nowhere are added as null, so the later ones keep their
                // places in the list.
                objects.push_back(object);
            }
            fits = field.setRefList(target, objects);
            break;
        }
        case TemplateValue::Kind::Asset:
            fits = field.setAsset(target, ResolveAsset(value.assets.front(), scope));
            break;
        case TemplateValue::Kind::AssetList: {
            std::vector<AssetAny> assets;
            for (const auto& asset : value.assets) assets.push_back(ResolveAsset(asset, scope));
            fits = field.setAssetList(target, assets);
            break;
        }
    }
    // A value that doesn't fit costs only that field: the warning is logged and the build goes on.
    if (!fits)
        Log::Warning("Template " + scope.name + ": the value of " + field.name + " is not of its type",
                     LogContext(target.gameObjectName()));
}

// The template a node includes, in the scope of the template holding it;
// none (logged) when it cannot be had.
Asset<Template> ResolveInclude(const TemplateNode& node, const std::string& holder,
                               const std::string& bundle) {
    if (!node.includeInBundle) return Resources::Load<Template>(node.include);
    if (auto loaded = AssetBundle::FindLoaded(bundle))
        return loaded->Resolve(node.include, Template::kResourceKind).as<Template>();
    Log::Error("Template " + holder + ": its bundle is not loaded for " + node.include);
    return {};
}

// What a copy will make, worked out before anything is built: every include
// resolved once, the objects and the include nesting of each template, and
// why the copy is refused (a cycle of includes, includes nested deeper than
// kMaxIncludeDepth, more than kMaxObjects objects).
struct Plan {
    struct Size {
        int objects = 0;
        int nesting = 0;  // includes nested below, at the deepest
    };
    // Keyed by the node's address: BuildNode must be given the very nodes that were planned, not
    // copies of them.
    std::unordered_map<const TemplateNode*, Asset<Template>> includes;
    // Filled once a template has been walked completely, so one that is included many times is
    // walked once.
    std::unordered_map<const Template*, Size> sizes;
    std::vector<const Template*> including;  // outermost first
    int includeLevel = 0;
    std::string refused;

    void Refuse(std::string why) {
        // The first reason stays. OfNode returns at once when one is set, so the callers further
        // out add nothing to it.
        if (refused.empty()) refused = std::move(why);
    }

    // Counts what a node will make. A plain node is one object plus its children's; an include
    // node adds no object of its own, only those of the included template, and one level of
    // nesting.
    Size OfNode(const TemplateNode& node, const std::string& holder, const std::string& bundle) {
        if (!refused.empty()) return {};
        if (node.include.empty()) {
            Size size{1, 0};
            for (const auto& child : node.children) {
                Size inner = OfNode(child, holder, bundle);
                // The sum stops at kMaxObjects + 1, which still reads as too many but can't
                // overflow however often large templates are included.
                size.objects = std::min(size.objects + inner.objects, kMaxObjects + 1);
                size.nesting = std::max(size.nesting, inner.nesting);
            }
            if (size.objects > kMaxObjects)
                Refuse("Template " + holder + ": a copy makes more than " + std::to_string(kMaxObjects) +
                       " objects");
            return size;
        }
        Asset<Template> included = ResolveInclude(node, holder, bundle);
        includes[&node] = included;
        // An include that can't be had doesn't refuse the copy. It counts as no objects, and
        // BuildNode leaves it out.
        if (!included) return {};
        if (std::find(including.begin(), including.end(), included.get()) != including.end()) {
            Refuse("Template " + holder + ": including " + node.include + " makes a cycle");
            return {};
        }
        Size inner;
        if (auto known = sizes.find(included.get()); known != sizes.end()) {
            // At kMaxIncludeDepth the walk goes no deeper and inner stays zero; the check below
            // then sees kMaxIncludeDepth + 1 and refuses, which also bounds the recursion.
            inner = known->second;
        } else if (includeLevel < kMaxIncludeDepth) {
            ++includeLevel;
            including.push_back(included.get());
            inner = OfNode(included->root(), included->name, included->bundleName());
            including.pop_back();
            --includeLevel;
            if (refused.empty()) sizes[included.get()] = inner;
        }
        // The kept nesting is relative to the template, so it is checked again wherever the
        // template is included. Were the limit 4, a template with 2 levels below it would pass at
        // level 1 (1 + 1 + 2 = 4) and be refused at level 2 (5).
        if (includeLevel + 1 + inner.nesting > kMaxIncludeDepth)
            Refuse("Template " + holder + ": includes nest deeper than " + std::to_string(kMaxIncludeDepth) +
                   " at " + node.include);
        return {inner.objects, inner.nesting + 1};
    }

    // Plans the copy of a template (or of a scene's roots); false, logged,
    // when it is refused.
    bool Allow(const std::vector<const TemplateNode*>& roots, const Template* source, const std::string& name,
               const std::string& bundle) {
        // The template being copied starts the chain, so an include that leads back to it is found
        // as a cycle. A scene has no template and passes null.
        if (source) including.push_back(source);
        int objects = 0;
        for (const TemplateNode* root : roots)
            objects = std::min(objects + OfNode(*root, name, bundle).objects, kMaxObjects + 1);
        // OfNode checks each root by itself; this catches several scene roots that are too many
        // only together.
        if (objects > kMaxObjects)
            Refuse("Template " + name + ": a copy makes more than " + std::to_string(kMaxObjects) +
                   " objects");
        if (refused.empty()) return true;
        Log::Error(refused + "; nothing is built");
        return false;
    }
};

// Declared ahead because BuildNode and BuildTree call each other, one turn for each level of
// includes.
Built BuildTree(const Template& source, Ref<Transform> parent, const Plan& plan);

Built BuildNode(const TemplateNode& node, Ref<Transform> parent, Scope& scope, const Plan& plan) {
    Built built;
    if (!node.include.empty()) {
        auto included = plan.includes.find(&node);
        // An empty Built tells the caller to go on without this node.
        if (included == plan.includes.end() || !included->second) return built;
        built = BuildTree(*included->second, parent, plan);
        if (!built.object) return built;
        // The including node overrides just what it states; everything else stays as the included
        // template set it. By now the included tree has its own references set, but it is still
        // inactive.
        if (node.name) built.object->name = *node.name;
        if (node.active) built.active = *node.active;
        auto transform = built.object->transform();
        if (node.position) transform->SetLocalPosition(*node.position);
        if (node.rotation) transform->SetLocalRotation(*node.rotation);
        if (node.scale) transform->SetLocalScale(*node.scale);
        // In the holder's scope this id means the root of the included tree; the objects below it
        // can't be referred to from here.
        if (node.id) scope.ids[node.id] = built.object;
        return built;
    }

    auto object = GameObject::Create(node.name.value_or("GameObject"), parent);
    // Built inactive: nothing of it wakes before every reference is set.
    object->SetActive(false);
    object->tag = node.tag;
    object->layer = node.layer;
    auto transform = object->transform();
    if (node.position) transform->SetLocalPosition(*node.position);
    if (node.rotation) transform->SetLocalRotation(*node.rotation);
    if (node.scale) transform->SetLocalScale(*node.scale);
    // When add gives no component, nothing is recorded and its values are not applied.
    for (const auto& component : node.components)
        if (Component* made = component.type->add(*object)) scope.made.emplace_back(&component, made);
    for (const auto& child : node.children) {
        // The parent is still inactive at this point, so the child's flag wakes nothing. The
        // root's flag is returned in Built for the caller to set.
        Built childBuilt = BuildNode(child, transform, scope, plan);
        if (childBuilt.object) childBuilt.object->SetActive(childBuilt.active);
    }
    if (node.id) scope.ids[node.id] = object.get();
    built.object = object.get();
    built.active = node.active.value_or(true);
    return built;
}

// The template's tree under the parent, inactive, with every field set.
Built BuildTree(const Template& source, Ref<Transform> parent, const Plan& plan) {
    Scope scope{source.name, source.bundleName(), {}, {}};
    Built built = BuildNode(source.root(), parent, scope, plan);
    // Must follow the whole BuildNode call: before that, ids of later siblings and of parents are
    // not yet in the scope.
    for (const auto& [component, made] : scope.made)
        for (const auto& value : component->values) ApplyValue(value, *made, scope);
    return built;
}

// A copy within the limits, or none (logged) before anything is made.
Built BuildCopy(const Template& source, Ref<Transform> parent) {
    // The plan must live until BuildTree returns, as the included templates are taken from it.
    Plan plan;
    if (!plan.Allow({&source.root()}, &source, source.name, source.bundleName())) return {};
    return BuildTree(source, parent, plan);
}

Ref<GameObject> Make(const Asset<Template>& original, Ref<Transform> parent, const Vector3* position,
                     const Quaternion* rotation) {
    const Template* source = original.get();
    if (!source) {
        Log::Error("Instantiate: the template is none");
        return {};
    }
    Built built = BuildCopy(*source, parent);
    if (!built.object) return {};
    Ref<GameObject> root(built.object);
    // Name and world placement are set while the root is inactive, so Awake already sees the final
    // ones. SetActive has to stay last.
    root->name += "(Clone)";
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
    root->SetActive(built.active);
    return root;
}

// Visits a node before its children and doesn't open includes, only reports their path. The root
// has the empty path, its child "Body" is "Body", and a child "Arm" of that is "Body/Arm". An
// unnamed include contributes an empty name, as its real one stands in the included template.
void VisitNode(const TemplateNode& node, const std::string& path,
               const std::function<void(const std::string&, const std::vector<std::string>&,
                                        const std::string&)>& visit) {
    std::vector<std::string> types;
    for (const auto& component : node.components) types.push_back(component.type->name);
    visit(path, types, node.include);
    for (const auto& child : node.children) {
        std::string name = child.name.value_or(child.include.empty() ? "GameObject" : "");
        VisitNode(child, path.empty() ? name : path + "/" + name, visit);
    }
}

}  // namespace

std::vector<Ref<GameObject>> detail::BuildRoots(const std::vector<TemplateNode>& roots,
                                                const std::string& name) {
    Plan plan;
    std::vector<const TemplateNode*> rootNodes;
    for (const auto& root : roots) rootNodes.push_back(&root);
    if (!plan.Allow(rootNodes, nullptr, name, {})) return {};
    // One scope serves all roots, which lets a field in one root refer to an object in another.
    Scope scope{name, {}, {}, {}};
    std::vector<Built> built;
    for (const auto& root : roots) built.push_back(BuildNode(root, {}, scope, plan));
    for (const auto& [component, made] : scope.made)
        for (const auto& value : component->values) ApplyValue(value, *made, scope);
    std::vector<Ref<GameObject>> made;
    // A root whose include was missing has no object and no place in the result, so waking counts
    // with two indexes. With three roots and the second missing, built[2] goes with made[1].
    for (const auto& root : built)
        if (root.object) made.emplace_back(root.object);
    // Wakes root by root, in order, once every reference is in place.
    for (size_t i = 0, m = 0; i < built.size(); ++i)
        if (built[i].object) made[m++]->SetActive(built[i].active);
    return made;
}

AssetAny detail::LoadTemplateResource(const ResourceData& data) {
    std::string error;
    std::vector<std::string> problems;
    auto source =
        Template::Read(std::string_view(reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size()),
                       data.name, &error, &problems, data.bundle ? data.bundle->name() : std::string());
    if (!source) {
        Log::Error("Template " + data.path + ": " + error);
        return {};
    }
    // Problems are only warnings: the template is still used without the parts that were skipped.
    for (const auto& problem : problems) Log::Warning("Template " + problem);
    return Asset<Template>::Adopt(std::move(source));
}

Template::Template() = default;
Template::~Template() = default;

const std::string& Template::rootName() const {
    // Static because a reference is returned, which must stay valid after the call.
    static const std::string unnamed = "GameObject";
    return m_root->name ? *m_root->name : unnamed;
}

void Template::Visit(const std::function<void(const std::string&, const std::vector<std::string>&,
                                              const std::string&)>& visit) const {
    VisitNode(*m_root, "", visit);
}

Ref<GameObject> Instantiate(const Asset<Template>& original, Ref<Transform> parent) {
    return Make(original, parent, nullptr, nullptr);
}

Ref<GameObject> Instantiate(const Asset<Template>& original, Vector3 worldPosition, Quaternion worldRotation,
                            Ref<Transform> parent) {
    return Make(original, parent, &worldPosition, &worldRotation);
}

// Unlike Instantiate, keeps the root's name without "(Clone)" and its placement as the template
// gives it.
Ref<GameObject> BuildFromTemplate(const Template& source, Ref<Transform> parent) {
    Built built = BuildCopy(source, parent);
    if (!built.object) return {};
    Ref<GameObject> root(built.object);
    root->SetActive(built.active);
    return root;
}

}  // namespace engine
