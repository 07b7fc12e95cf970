#pragma once
// Components sit on a GameObject in the order they were added; the object
// owns them. A component can take named one-string messages: only names
// registered here are reachable by SendMessage (platform answers, clip events
// and downloaded content go through this registry, never through code names).

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/ComponentMemory.h"
#include "engine/core/ComponentTypeKey.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

using MessageHandler = std::function<void(std::string_view)>;

class Component : public Object {
public:
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    // The owner's name (kept while the component is being destroyed), for logs.
    const std::string& gameObjectName() const;

    // Registers (or replaces) the handler of `name` on this component.
    void RegisterMessage(std::string name, MessageHandler handler);
    void UnregisterMessage(std::string_view name);
    // The handler of `name`, or null.
    const MessageHandler* FindMessage(std::string_view name) const;

    // Shortcuts to the owner's lists.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;

    // Components are made in the slabs of ComponentMemory; the size a
    // destroyed one gives back is its own type's (the destructor is virtual).
    static void* operator new(std::size_t size) { return detail::ComponentMemory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        detail::ComponentMemory::Release(block, size);
    }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend struct SceneGraph;
    friend detail::ComponentTypeAnswers& detail::AnswersOf(const Component& component);
    GameObject* m_gameObject = nullptr;
    std::vector<std::pair<std::string, MessageHandler>> m_messages;
    // The answers of this component's own type to lookups by type.
    mutable detail::ComponentTypeAnswers* m_typeAnswers = nullptr;
};

inline detail::ComponentTypeAnswers& detail::AnswersOf(const Component& component) {
    if (!component.m_typeAnswers) component.m_typeAnswers = &AnswersFor(typeid(component));
    return *component.m_typeAnswers;
}

}  // namespace engine
