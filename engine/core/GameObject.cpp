/*
 * Creates scene objects, attaches components to them and finds them by name or tag, while
 * SceneGraph keeps the shared object list, the roots and the walk order. Create hands ownership to
 * that list and wires the Transform by hand; later components come in through AttachComponent,
 * which passes behaviours on to SceneGraph. The finds pass a callback to SceneGraph::Walk that
 * returns whether to go on. Layer names sit apart in a table of 32 slots.
 */
#include "engine/core/GameObject.h"

#include <array>

#include "engine/core/SceneGraph.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    auto& state = SceneGraph::state();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    // The list now owns the object; the raw pointer stays good when the vector grows, because only
    // the unique_ptr moves.
    state.objects.push_back(std::move(owned));
    std::unique_ptr<Transform> transform(new Transform());
    // Room for a few children from the start: an object of a pool parented
    // under another pooled one (a tile's ground under its root) then
    // allocates nothing in the frames that do it.
    constexpr size_t kChildrenRoom = 4;
    transform->m_children.reserve(kChildrenRoom);
    go->m_transform = transform.get();
    transform->m_gameObject = go;
    // Stored directly, since AttachComponent refuses a Transform. Being the first entry, it takes
    // index 0.
    go->m_components.push_back(std::move(transform));
    if (Transform* p = parent.get()) {
        go->m_transform->m_parent = p;
        go->m_transform->Touch();
        p->m_children.push_back(go->m_transform);
        // A new object has m_activeSelf true, so its effective state is just its parent's: under
        // an inactive parent it starts with activeSelf true and activeInHierarchy false.
        go->m_activeInHierarchy = p->m_gameObject->m_activeInHierarchy;
    } else {
        SceneGraph::AddRoot(go->m_transform);
    }
    return Ref<GameObject>(go);
}

void GameObject::SetActive(bool active) {
    if (!alive() || m_activeSelf == active) return;
    m_activeSelf = active;
    SceneGraph::PropagateActive(this);
}

Ref<Transform> GameObject::transform() const {
    return Ref<Transform>(m_transform);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(m_components.size());
    for (const auto& c : m_components) out.push_back(c.get());
    return out;
}

// A refused component is destroyed on return, because the parameter still owns it.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (!alive()) {
        Log::Error("AddComponent on a destroyed object", LogContext(name));
        return nullptr;
    }
    if (dynamic_cast<Transform*>(component.get())) {
        Log::Error("an object has exactly one Transform", LogContext(name));
        return nullptr;
    }
    Component* raw = component.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    ++m_componentsVersion;
    if (auto* b = detail::ComponentAs<Behaviour>(raw)) {
        // The back pointer, list entry and new version are in place before this, so an Awake or
        // OnEnable run from here can already look up its object and sibling components.
        SceneGraph::Register(b);
        SceneGraph::Refresh(b);
    }
    return raw;
}

void GameObject::SendMessage(std::string_view method, std::string_view arg) {
    if (!alive()) return;
    bool delivered = false;
    if (m_activeInHierarchy) {
        // Goes over a copied list, so a handler that adds a component cannot invalidate the loop;
        // the added one does not get this message.
        for (Component* c : components()) {
            if (!c->alive()) continue;
            const MessageHandler* found = c->FindMessage(method);
            if (!found) continue;
            delivered = true;
            // A copy: the handler may re-register itself while it runs.
            MessageHandler handler = *found;
            SceneGraph::Guard(c, [&] { handler(arg); });
        }
    }
    if (!delivered) Log::Warning("SendMessage " + std::string(method) + " has no receiver", LogContext(name));
}

// "/a/b/c" looks for "b/c" below a root named "a". "/a" has no slash left once the first is
// removed, so it matches that name at any depth, not just among roots.
Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        GameObject* found = nullptr;
        SceneGraph::Walk([&](GameObject* go) {
            if (go->m_activeInHierarchy && go->name == nameOrPath) found = go;
            return found == nullptr;
        });
        return Ref<GameObject>(found);
    }
    std::string_view rootName = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    for (Transform* root : SceneGraph::state().roots) {
        if (root->m_gameObject->name != rootName) continue;
        auto t = root->Find(rest);
        // Roots may share a name, so a missing or inactive target moves on to the next root.
        if (t && t->m_gameObject->m_activeInHierarchy) return Ref<GameObject>(t->m_gameObject);
    }
    return {};
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    SceneGraph::Walk([&](GameObject* go) {
        if (go->m_activeInHierarchy && go->tag == tag) found = go;
        return found == nullptr;
    });
    return Ref<GameObject>(found);
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> out;
    SceneGraph::Walk([&](GameObject* go) {
        if (go->m_activeInHierarchy && go->tag == tag) out.emplace_back(go);
        return true;
    });
    return out;
}

void Destroy(Ref<GameObject> object) {
    if (GameObject* go = object.get()) SceneGraph::DestroyObject(go);
}

void Destroy(Ref<Component> component) {
    if (Component* c = component.get()) SceneGraph::DestroyComponent(c);
}

void DontDestroyOnLoad(Ref<GameObject> object) {
    if (!object) return;
    // Climbs to the root because the flag lives on roots only: marking a child keeps its whole
    // tree.
    Ref<Transform> root = object->transform()->root();
    SceneGraph::MarkPersistent(root->gameObject().get());
}

namespace {
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast",
                                                "",        "Water",         "UI"};
    return names;
}
}  // namespace

// Unnamed slots never match, and of two layers with the same name the lower number wins.
int LayerByName(std::string_view name) {
    const auto& names = LayerNames();
    for (int i = 0; i < 32; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

// The view points into the table, so renaming that layer can leave an earlier result dangling.
std::string_view LayerName(int layer) {
    return layer >= 0 && layer < 32 ? std::string_view(LayerNames()[layer]) : "";
}

void SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) LayerNames()[layer] = std::move(name);
}

namespace detail {
// Appends without clearing `out`. Returning true even for an inactive object keeps the walk going
// to the rest.
void CollectActiveComponents(std::vector<Component*>& out) {
    SceneGraph::Walk([&](GameObject* go) {
        if (go->activeInHierarchy()) go->ForEachComponent([&](Component* c) { out.push_back(c); });
        return true;
    });
}
}  // namespace detail

}  // namespace engine
