#pragma once
// Scene objects. The scene owns every GameObject; code holds Ref<GameObject>.
//
// Tree order is pre-order: roots in the order they became roots, children by
// sibling index (a new child goes last). Every search and listing uses it.
// Destroy takes effect at the end of the frame, but the object, its subtree
// and its components read as none at once: handles are dead, finds and child
// listings skip them, they get no further Update and their routines stop.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class GameObject final : public Object {
public:
    // A new active root (or child of `parent`, keeping its local pose: the
    // identity) with a Transform.
    static Ref<GameObject> Create(std::string name = "GameObject", Ref<Transform> parent = {});
    // A primitive mesh with its renderer and collider (built by the mesh layer).
    static Ref<GameObject> CreatePrimitive(PrimitiveType type);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31, see LayerByName
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Sends OnEnable/OnDisable at once, in tree order, to every behaviour whose
    // effective state changes (Awake first for those that never had it).
    void SetActive(bool active);
    bool activeSelf() const { return m_activeSelf; }
    // The object and all its ancestors are active.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    Ref<Transform> transform() const;

    // Adds a T (default-constructed); on an active object Awake and OnEnable
    // run before this returns.
    template <class T>
    Ref<T> AddComponent();
    // The first component that is a T (abstract bases too), whatever the
    // active and enabled flags; components keep add order.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    // This object first, then each ancestor; active flags are not looked at.
    template <class T>
    Ref<T> GetComponentInParent() const;
    // This object and its subtree in tree order; objects active in hierarchy
    // only unless includeInactive.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    // Calls f(T&) on the same components in the same order, without making
    // the list: for walks that run during play. f must not change the tree.
    template <class T, class F>
    void ForEachComponentInChildren(F&& f, bool includeInactive = false) const;
    // Every live component in order, the Transform first.
    std::vector<Component*> components() const;
    // Changes whenever a component is added or destroyed: a component looked
    // up once stays the answer while this reads the same.
    std::uint32_t componentsVersion() const { return m_componentsVersion; }
    // Calls f(Component*) on each live component in order, the Transform
    // first, without making a list: for walks that run every frame.
    template <class F>
    void ForEachComponent(F&& f) const {
        for (const auto& c : m_components)
            if (c->alive()) f(c.get());
    }

    // Synchronously calls, in component order, every handler registered under
    // `method` on this object's components (disabled ones included). An
    // object inactive in hierarchy receives nothing; no receiver gives one
    // warning.
    void SendMessage(std::string_view method, std::string_view arg = {});

    // The first object active in hierarchy with exactly that name, in tree
    // order; "a/b" is a path from a root ("/a/b" too).
    static Ref<GameObject> Find(std::string_view nameOrPath);
    // Tag finds see objects active in hierarchy only.
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

    // Takes ownership of a component built elsewhere (the type registry's
    // factories); runs Awake/OnEnable like AddComponent. Null when refused.
    Component* AttachComponent(std::unique_ptr<Component> component);

    ~GameObject() override;

private:
    friend struct SceneGraph;
    friend class Transform;
    explicit GameObject(std::string name);
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<Ref<T>>& out) const;

    std::vector<std::unique_ptr<Component>> m_components;  // [0] is the Transform
    Transform* m_transform = nullptr;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_dontDestroyOnLoad = false;  // on roots only
    std::uint32_t m_componentsVersion = 0;
};

// The first component of type T on an object active in hierarchy, in tree
// order (a disabled component counts).
template <class T>
Ref<T> FindFirstOfType();
template <class T>
std::vector<Ref<T>> FindAllOfType();

void Destroy(Ref<GameObject> object);
// The Transform cannot be destroyed alone (an error is logged).
void Destroy(Ref<Component> component);
template <class T>
requires(std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) void Destroy(Ref<T> component) {
    Destroy(Ref<Component>(component));
}
// Marks the object's root to survive scene loads.
void DontDestroyOnLoad(Ref<GameObject> object);

// A copy of a live object and its subtree, named after the original plus
// "(Clone)" (children keep their names). Under a parent it keeps the
// original's local pose; without one it takes the original's world pose.
// Each component is made through the type registry and takes the registered
// fields (engine/core/ComponentRegistry.h), references into the subtree remapped
// to the copies; unregistered state is not copied, and a component of an
// unregistered type is left out with a warning. Awake and OnEnable run for the
// whole tree, in tree order, before this returns.
Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<Transform> parent = {});
// The same, placed at a world position and rotation.
Ref<GameObject> Instantiate(Ref<GameObject> original, Vector3 worldPosition, Quaternion worldRotation,
                            Ref<Transform> parent = {});

// Layer numbers 0..31 by name ("Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4, "UI" 5); -1 for an unknown name.
int LayerByName(std::string_view name);
std::string_view LayerName(int layer);
void SetLayerName(int layer, std::string name);

namespace detail {
// Every live component of every object active in hierarchy, in tree order.
void CollectActiveComponents(std::vector<Component*>& out);
}  // namespace detail

// ---- templates ----

template <class T>
Ref<T> GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every GameObject has its one Transform");
    static_assert(alignof(T) <= alignof(std::max_align_t),
                  "components come from slabs of the plain alignment");
    auto owned = std::make_unique<T>();
    Ref<T> ref(owned.get());
    AttachComponent(std::move(owned));
    return ref;
}

template <class T>
Ref<T> GameObject::GetComponent() const {
    for (const auto& c : m_components)
        if (c->alive())
            if (auto* t = detail::ComponentAs<T>(c.get())) return Ref<T>(t);
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : m_components)
        if (c->alive())
            if (auto* t = detail::ComponentAs<T>(c.get())) out.emplace_back(t);
    return out;
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const {
    for (const Transform* t = m_transform; t; t = t->m_parent) {
        const GameObject* go = t->m_gameObject;
        if (!go->alive()) continue;
        if (auto found = go->GetComponent<T>()) return found;
    }
    return {};
}

template <class T>
void GameObject::CollectInChildren(bool includeInactive, std::vector<Ref<T>>& out) const {
    if (!alive() || (!includeInactive && !m_activeInHierarchy)) return;
    for (const auto& c : m_components)
        if (c->alive())
            if (auto* t = detail::ComponentAs<T>(c.get())) out.emplace_back(t);
    for (const Transform* child : m_transform->m_children)
        child->m_gameObject->CollectInChildren(includeInactive, out);
}

template <class T, class F>
void GameObject::ForEachComponentInChildren(F&& f, bool includeInactive) const {
    if (!alive() || (!includeInactive && !m_activeInHierarchy)) return;
    for (const auto& c : m_components)
        if (c->alive())
            if (auto* t = detail::ComponentAs<T>(c.get())) f(*t);
    for (const Transform* child : m_transform->m_children)
        child->m_gameObject->ForEachComponentInChildren<T>(f, includeInactive);
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    CollectInChildren(includeInactive, out);
    return out;
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? Ref<T>() : all.front();
}

template <class T>
Ref<T> Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : Ref<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return m_gameObject ? m_gameObject->GetComponents<T>() : std::vector<Ref<T>>();
}

template <class T>
Ref<T> FindFirstOfType() {
    std::vector<Component*> all;
    detail::CollectActiveComponents(all);
    for (Component* c : all)
        if (auto* t = detail::ComponentAs<T>(c)) return Ref<T>(t);
    return {};
}

template <class T>
std::vector<Ref<T>> FindAllOfType() {
    std::vector<Component*> all;
    detail::CollectActiveComponents(all);
    std::vector<Ref<T>> out;
    for (Component* c : all)
        if (auto* t = detail::ComponentAs<T>(c)) out.emplace_back(t);
    return out;
}

}  // namespace engine
