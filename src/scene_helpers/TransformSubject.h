#pragma once
// The subject of a TransformUtils member: a scene object, a component or a
// transform, taken through its handle. Every testing member reduces its
// subject to the transform it works on; a missing or destroyed subject
// reduces to none and the member does nothing.

#include <type_traits>

#include "engine/core/GameObject.h"

namespace game::TransformUtils {

class Subject {
public:
    Subject(const engine::Ref<engine::GameObject>& object) {
        if (auto* o = object.get()) m_transform = o->transform();
    }
    template <class C>
    requires std::is_base_of_v<engine::Component, C> Subject(const engine::Ref<C>& component) {
        if (auto* c = component.get()) {
            if constexpr (std::is_same_v<C, engine::Transform>)
                m_transform = component;
            else
                m_transform = c->transform();
        }
    }

    // The subject's transform, none for a missing subject.
    const engine::Ref<engine::Transform>& transform() const { return m_transform; }
    explicit operator bool() const { return static_cast<bool>(m_transform); }

private:
    engine::Ref<engine::Transform> m_transform;
};

}  // namespace game::TransformUtils
