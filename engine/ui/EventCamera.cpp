/*
 * Polls the mouse and touches once a frame and turns them into PointerHandler calls. Update lets
 * one camera claim the frame, and Process then takes each pointer through Press, Move and Release.
 * Raycast picks the target at the press, and m_pointers keeps it under the pointer's id until
 * release, so drags stay with the pressed object wherever the pointer goes. The current and
 * hovered objects are file-level state shared by all event cameras, while the pointers belong to
 * the camera that handled them.
 */
#include "engine/ui/EventCamera.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/media/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

ENGINE_COMPONENT(ui::EventCamera, "ui::EventCamera") {
    type.Field("mouseDragThreshold", &EventCamera::mouseDragThreshold);
    type.Field("touchDragThreshold", &EventCamera::touchDragThreshold);
}

namespace {

Ref<engine::GameObject> g_current;
Ref<engine::GameObject> g_hovered;
// Together with g_lastCamera, records which camera claimed which frame; Update reads and writes
// both.
int g_lastFrame = 0;
Ref<EventCamera> g_lastCamera;

// The widget depth a collider's object draws at: its own widget's, else the
// highest below it.
int RaycastDepth(const engine::GameObject& go) {
    if (auto w = go.GetComponent<Widget>()) return w->depth;
    // Stays at INT_MIN when there is no widget on the object or below it, the lowest value a depth
    // can have.
    int depth = INT_MIN;
    for (const auto& w : go.GetComponentsInChildren<Widget>()) depth = std::max(depth, w->depth);
    return depth;
}

// Looks at every collider type, not just boxes. Null means nothing was hit within the far clip
// plane; at equal distances the collider found first is kept.
Ref<engine::GameObject> NearestOnRay(const engine::Camera& camera, Vector2 screen) {
    engine::Ray ray = camera.ScreenPointToRay(screen);
    Ref<engine::GameObject> nearest;
    float best = 0;
    for (const auto& collider : engine::FindAllOfType<engine::Collider>()) {
        if (!collider->enabled || !camera.SeesLayer(collider->gameObject()->layer)) continue;
        auto hit = collider->Intersect(ray);
        if (!hit || hit->distance > camera.farClipPlane) continue;
        if (!nearest || hit->distance < best) {
            nearest = collider->gameObject();
            best = hit->distance;
        }
    }
    return nearest;
}

}  // namespace

namespace detail {
void SetCurrentObject(Ref<engine::GameObject> object) {
    g_current = object;
}
Ref<engine::GameObject> CurrentObject() {
    return g_current;
}
}  // namespace detail

Ref<engine::GameObject> EventCamera::hoveredObject() {
    return g_hovered;
}
Ref<engine::GameObject> EventCamera::currentObject() {
    return g_current;
}

void EventCamera::Awake() {
    engine::InputFeed::Install();
}

// The first camera with a hit ends the search, so cameras behind it are reached only where those
// in front hit nothing. The boxes are fetched once and tested again for each orthographic camera.
Ref<engine::GameObject> EventCamera::Raycast(Vector2 screen) {
    auto cameras = engine::Camera::allCameras();
    auto colliders = engine::FindAllOfType<engine::BoxCollider>();
    // Front-most camera first.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const engine::Camera& camera = **it;
        auto events = camera.gameObject()->GetComponent<EventCamera>();
        if (!events || !events->enabled) continue;
        // A camera drawing in a part of the screen (the UI's column on a
        // wide screen) answers only for that part.
        if (!camera.pixelRect().Contains(screen)) continue;
        if (!camera.orthographic) {
            // A world-space event camera takes the nearest collider on the ray.
            if (auto hit = NearestOnRay(camera, screen)) return hit;
            continue;
        }
        Vector3 world = ScreenToWorld(camera, screen);
        std::optional<DrawOrder> best;
        Ref<engine::GameObject> hit;
        int index = 0;
        for (const auto& box : colliders) {
            // Counted before any filter, so a box's index is its place in the whole list and no
            // two candidates share one. That settles ties between boxes whose panel and widget
            // depths are equal.
            ++index;
            if (!box->enabled) continue;
            auto go = box->gameObject();
            if (!camera.SeesLayer(go->layer)) continue;
            // Testing in the box's own space lets its rotation and scale count. Only x and y are
            // compared and the edges are inside: center.x 10 with size.x 100 accepts local x from
            // -40 to 60.
            Vector3 local = box->transform()->InverseTransformPoint(world);
            if (engine::Mathf::Abs(local.x - box->center.x) > box->size.x * 0.5f ||
                engine::Mathf::Abs(local.y - box->center.y) > box->size.y * 0.5f)
                continue;
            auto panel = go->GetComponentInParent<Panel>();
            // A point the panel hides drops this box only; one behind it can still take the hit.
            if (panel && !panel->IsVisible(world)) continue;
            DrawOrder order{panel ? panel->depth : INT_MIN, panel ? panel->creationOrder() : 0,
                            RaycastDepth(*go), index};
            if (!best || *best < order) {
                best = order;
                hit = go;
            }
        }
        if (hit) return hit;
    }
    return {};
}

void EventCamera::Update() {
    int frame = engine::Time::frame();
    // One event camera handles the frame's pointers for all of them.
    if (frame == g_lastFrame && g_lastCamera && g_lastCamera.get() != this) return;
    g_lastFrame = frame;
    g_lastCamera = Ref<EventCamera>(this);
    Process();
}

void EventCamera::Process() {
    using engine::Input::GetMouseButton;
    using engine::Input::GetMouseButtonDown;
    using engine::Input::GetMouseButtonUp;
    constexpr int kMouse = -1;
    bool mouseActive = GetMouseButtonDown(0) || GetMouseButton(0) || GetMouseButtonUp(0);
    Vector2 mouse = engine::Input::mousePosition();
    // Hovering stays off until the mouse is used or its position differs from the last one stored,
    // so a mouse that never does either raises no hover events.
    if (mouseActive || !(mouse == m_lastMouse)) m_mouseSeen = true;
    m_lastMouse = mouse;

    // The order matters when a button goes down and up within one frame: the press creates the
    // pointer, the move reports any last movement, and the release ends it.
    if (GetMouseButtonDown(0)) Press(kMouse, mouse, true);
    if (GetMouseButton(0) || GetMouseButtonUp(0)) Move(kMouse, mouse);
    if (GetMouseButtonUp(0)) Release(kMouse, mouse);

    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        engine::Touch t = engine::Input::GetTouch(i);
        // The mouse already reported itself; skip its touch copy.
        if (engine::Input::simulateTouchFromMouse() && t.fingerId == 0 && mouseActive) continue;
        switch (t.phase) {
            case engine::TouchPhase::Began:
                Press(t.fingerId, t.position, false);
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                Move(t.fingerId, t.position);
                break;
            case engine::TouchPhase::Ended:
                // A touch that began and ended between two frames shows up only as Ended. Pressing
                // here first gives it a pointer, so a quick tap still clicks.
                if (!m_pointers.count(t.fingerId)) Press(t.fingerId, t.position, false);
                Move(t.fingerId, t.position);
                Release(t.fingerId, t.position);
                break;
            case engine::TouchPhase::Canceled:
                // A cancelled touch ends its drag and its press but never clicks. The pointer is
                // copied and erased first, so handlers run with it already gone from the map.
                if (auto it = m_pointers.find(t.fingerId); it != m_pointers.end()) {
                    Pointer p = it->second;
                    m_pointers.erase(it);
                    if (p.dragging) Notify(p.pressed, [](PointerHandler& h) { h.OnDragEnd(); });
                    Notify(p.pressed, [](PointerHandler& h) { h.OnPress(false); });
                }
                break;
        }
    }
    // No hover changes are reported while the button is held.
    if (m_mouseSeen && !GetMouseButton(0)) Hover(mouse);
}

void EventCamera::Hover(Vector2 position) {
    auto now = Raycast(position);
    if (now == m_hovered) return;
    auto before = m_hovered;
    // Both records change before the calls, so a handler asking for hoveredObject already sees the
    // new object. The old object hears of the leave before the new one hears of the enter; Notify
    // ignores a null on either side.
    m_hovered = now;
    g_hovered = now;
    Notify(before, [](PointerHandler& h) { h.OnHover(false); });
    Notify(now, [](PointerHandler& h) { h.OnHover(true); });
}

void EventCamera::Press(int id, Vector2 position, bool mouse) {
    Pointer p;
    p.pressed = Raycast(position);
    p.pressPosition = p.lastPosition = position;
    p.mouse = mouse;
    // Stored even when nothing was hit: the pointer then carries a null target, and its later
    // events go nowhere. An entry already under this id is replaced.
    m_pointers[id] = p;
    // Touches don't pass through Hover, so the touched object is recorded here, without an OnHover
    // call.
    if (!mouse) g_hovered = p.pressed;
    Notify(p.pressed, [](PointerHandler& h) { h.OnPress(true); });
}

void EventCamera::Move(int id, Vector2 position) {
    auto it = m_pointers.find(id);
    if (it == m_pointers.end()) return;
    Pointer& p = it->second;
    // The target is copied and the pointer's fields are updated before each Notify, so p isn't
    // used again once handlers have run.
    auto target = p.pressed;
    if (!p.dragging) {
        float threshold = p.mouse ? mouseDragThreshold : touchDragThreshold;
        Vector2 total = position - p.pressPosition;
        // Moving exactly the threshold is not yet a drag. With a threshold of 4 and a press at
        // (100, 100), (103, 100) sends nothing, (106, 100) sends OnDragStart and OnDrag(6, 0), and
        // (108, 100) then sends OnDrag(2, 0).
        if (total.magnitude() <= threshold) return;
        p.dragging = true;
        p.lastPosition = position;
        Notify(target, [](PointerHandler& h) { h.OnDragStart(); });
        Notify(target, [total](PointerHandler& h) { h.OnDrag(total); });
        return;
    }
    if (position == p.lastPosition) return;
    Vector2 delta = position - p.lastPosition;
    p.lastPosition = position;
    Notify(target, [delta](PointerHandler& h) { h.OnDrag(delta); });
}

void EventCamera::Release(int id, Vector2 position) {
    auto it = m_pointers.find(id);
    if (it == m_pointers.end()) return;
    Pointer p = it->second;
    m_pointers.erase(it);
    if (p.dragging) Notify(p.pressed, [](PointerHandler& h) { h.OnDragEnd(); });
    Notify(p.pressed, [](PointerHandler& h) { h.OnPress(false); });
    // Cast again after the drag-end and press handlers have run, so a handler that hides or moves
    // the object also prevents its click. The null check keeps a press on nothing from matching a
    // release on nothing.
    if (p.pressed && Raycast(position) == p.pressed)
        Notify(p.pressed, [](PointerHandler& h) { h.OnClick(); });
}

// Empty on purpose: a reference to it makes the linker keep this object file when it comes from a
// static library, and with it the component registration above.
void detail::LinkEventCamera() {}

}  // namespace ui
