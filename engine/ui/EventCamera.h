#pragma once
// Pointer events for UI objects. Each frame the event camera turns the
// frame's mouse and touches into presses, drags and clicks on objects with
// an enabled BoxCollider on a layer its camera draws. The pointer hits the
// collider's rectangle (x-y, on the UI plane) unless a clipping panel above
// hides that point; among hits the front-most in drawing order wins (panel
// depth, then the widget depth of the collider's object or, without one, the
// highest of the widgets below it, then tree order).
//
// Press → OnPress(true); release → OnPress(false), then OnClick when released
// over the pressed object, also after a drag. A drag starts once the pointer
// moved 4 px (mouse) or 40 px (touch) from the press: OnDragStart, then
// OnDrag(delta) in screen pixels since the last report (the first carries all
// movement since the press), and OnDragEnd at release. A perspective event
// camera (a world-space one) takes the nearest collider on its ray instead;
// cameras are asked front-most (highest depth) first. Every event goes to
// the PointerHandler components of the object, in component order.

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Vector.h"
#include "engine/media/Camera.h"

namespace ui {

// Implemented by components that take pointer events.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(engine::Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
};

class EventCamera : public engine::Behaviour {
public:
    static constexpr float kMouseDragThreshold = 4;
    static constexpr float kTouchDragThreshold = 40;

    float mouseDragThreshold = kMouseDragThreshold;
    float touchDragThreshold = kTouchDragThreshold;

    void Awake() override;
    void Update() override;

    // The object under the mouse (or the held touch) this frame.
    static engine::Ref<engine::GameObject> hoveredObject();
    // The object the current event is about, while it is delivered.
    static engine::Ref<engine::GameObject> currentObject();
    // The front-most hit at the screen point across all event cameras.
    static engine::Ref<engine::GameObject> Raycast(engine::Vector2 screen);

    // Delivers one event to every PointerHandler on the object.
    template <class Call>
    static void Notify(engine::Ref<engine::GameObject> target, Call call);

private:
    struct Pointer {
        engine::Ref<engine::GameObject> pressed;
        engine::Vector2 pressPosition, lastPosition;
        bool dragging = false;
        bool mouse = false;
    };
    void Process();
    void Press(int id, engine::Vector2 position, bool mouse);
    void Move(int id, engine::Vector2 position);
    void Release(int id, engine::Vector2 position);
    void Hover(engine::Vector2 position);

    std::map<int, Pointer> m_pointers;
    engine::Ref<engine::GameObject> m_hovered;
    engine::Vector2 m_lastMouse;
    bool m_mouseSeen = false;
};

namespace detail {
void SetCurrentObject(engine::Ref<engine::GameObject> object);
engine::Ref<engine::GameObject> CurrentObject();
}  // namespace detail

template <class Call>
void EventCamera::Notify(engine::Ref<engine::GameObject> target, Call call) {
    if (!target) return;
    auto previous = detail::CurrentObject();
    detail::SetCurrentObject(target);
    for (engine::Component* c : target->components()) {
        auto* handler = dynamic_cast<PointerHandler*>(c);
        if (!handler || !c->alive()) continue;
        try {
            call(*handler);
        } catch (const std::exception& error) {
            engine::Log::Exception(error, target);
        }
        if (!target) break;
    }
    detail::SetCurrentObject(previous);
}

}  // namespace ui
