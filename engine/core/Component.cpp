/*
 * Gives components access to their owner and a small message table searched linearly by name, and
 * passes changes of the enabled flag on to SceneGraph. Without an owner, the accessors return an
 * empty reference or an empty name.
 */
#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneGraph.h"

namespace engine {

Ref<GameObject> Component::gameObject() const {
    return Ref<GameObject>(m_gameObject);
}

Ref<Transform> Component::transform() const {
    return m_gameObject ? m_gameObject->transform() : Ref<Transform>();
}

const std::string& Component::gameObjectName() const {
    static const std::string none;
    return m_gameObject ? m_gameObject->name : none;
}

void Component::RegisterMessage(std::string name, MessageHandler handler) {
    for (auto& [key, existing] : m_messages)
        if (key == name) {
            // Replacing in place keeps one entry per name, so FindMessage's first match is the
            // only one.
            existing = std::move(handler);
            return;
        }
    m_messages.emplace_back(std::move(name), std::move(handler));
}

void Component::UnregisterMessage(std::string_view name) {
    std::erase_if(m_messages, [&](const auto& entry) { return entry.first == name; });
}

const MessageHandler* Component::FindMessage(std::string_view name) const {
    // The pointer leads into m_messages; registering or unregistering a message can leave it
    // dangling.
    for (const auto& [key, handler] : m_messages)
        if (key == name) return &handler;
    return nullptr;
}

EnabledFlag& EnabledFlag::operator=(bool value) {
    if (m_value == value) return *this;
    // Stored before Refresh, so code run from there already reads the new value.
    m_value = value;
    SceneGraph::Refresh(m_owner);
    return *this;
}

bool Behaviour::isActiveAndEnabled() const {
    return m_gameObject && SceneGraph::IsActiveAndEnabled(this);
}

}  // namespace engine
