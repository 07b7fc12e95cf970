/*
 * Copies a GameObject and everything below it in two passes. Both Instantiate overloads end in
 * Clone, which lets CopyTree build the objects and add their components while the root copy is
 * inactive, then copies the registered fields, and only at the end gives the root its active
 * state. The ObjectRemap filled by the first pass is handed to the field copiers of the second.
 */
#include <typeindex>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct ComponentPair {
    const Component* original;
    Component* copy;
    const ComponentType* type;
};

// Builds the copy of `original` (inactive in hierarchy, so no life-cycle call
// runs yet) and records what maps to what.
Ref<GameObject> CopyTree(const GameObject& original, Ref<Transform> parent, std::string name,
                         ObjectRemap& remap, std::vector<ComponentPair>& pairs) {
    auto copy = GameObject::Create(std::move(name), parent);
    copy->SetActive(false);
    copy->tag = original.tag;
    copy->layer = original.layer;
    auto from = original.transform();
    auto to = copy->transform();
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    remap.Add(&original, copy.get());
    remap.Add(from.get(), to.get());
    for (Component* c : original.components()) {
        // The copy already has a transform, whose local pose is set above, so it is not added
        // again and its fields are not copied later.
        if (c == from.get() || !c->alive()) continue;
        const ComponentType* type = ComponentRegistry::Find(std::type_index(typeid(*c)));
        if (!type) {
            Log::Warning(std::string("Instantiate: a component of unregistered type ") + typeid(*c).name() +
                             " is left out",
                         LogContext(original.name));
            continue;
        }
        Component* made = type->add(*copy);
        if (!made) continue;
        // The type was looked up by the dynamic type of c, so made is taken to be a Behaviour
        // whenever c is one.
        if (auto* b = dynamic_cast<const Behaviour*>(c))
            static_cast<Behaviour*>(made)->enabled = bool(b->enabled);
        remap.Add(c, made);
        pairs.push_back({c, made, type});
    }
    for (int i = 0; i < from->childCount(); ++i) {
        auto child = from->GetChild(i)->gameObject();
        auto childCopy = CopyTree(*child, to, child->name, remap, pairs);
        // The child's own flag can be restored at once, since its parent copy is still inactive
        // and keeps it inactive in the hierarchy.
        childCopy->SetActive(child->activeSelf());
    }
    return copy;
}

struct Placement {
    Vector3 position;
    Quaternion rotation;
};

// Without a placement, a copy under a parent keeps the original's local pose, while one without a
// parent takes its world pose. An original at local (1,0,0) under an unrotated, unscaled parent at
// (5,0,0) is placed at (6,0,0) when cloned to the root.
Ref<GameObject> Clone(Ref<GameObject> originalRef, Ref<Transform> parent, const Placement* placement) {
    const GameObject* original = originalRef.get();
    if (!original) {
        Log::Error("Instantiate: the original is none");
        return {};
    }
    ObjectRemap remap;
    std::vector<ComponentPair> pairs;
    auto copy = CopyTree(*original, parent, original->name + "(Clone)", remap, pairs);
    auto t = copy->transform();
    if (placement) {
        t->SetPosition(placement->position);
        t->SetRotation(placement->rotation);
    } else if (!parent) {
        t->SetPosition(original->transform()->position());
        t->SetRotation(original->transform()->rotation());
    }
    // Fields after the whole tree exists, so references inside it resolve to
    // the copies; life-cycle calls after the fields.
    for (const auto& pair : pairs)
        for (const auto& field : pair.type->fields)
            if (field.copy) field.copy(*pair.original, *pair.copy, remap);
    copy->SetActive(original->activeSelf());
    return copy;
}
}  // namespace

Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<Transform> parent) {
    return Clone(original, parent, nullptr);
}

Ref<GameObject> Instantiate(Ref<GameObject> original, Vector3 worldPosition, Quaternion worldRotation,
                            Ref<Transform> parent) {
    Placement placement{worldPosition, worldRotation};
    return Clone(original, parent, &placement);
}

}  // namespace engine
