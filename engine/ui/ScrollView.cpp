/*
 * Scrolls a panel's content by moving the panel and shifting its clip region the opposite way, so
 * the window stays put while the content slides. Press and drag events arrive through the
 * forwarding component and build up a velocity. After release, the late update spends that
 * velocity as momentum, and a spring takes over when the content has to be pulled back inside.
 * Centring on a child drives the same kind of spring on the view's object. However a movement
 * ends, it is reported through one guarded function, so listeners hear of it once.
 */
#include "engine/ui/ScrollView.h"

#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Root.h"
#include "engine/ui/Spring.h"
#include "engine/ui/Widget.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

ENGINE_COMPONENT(ui::ScrollView, "ui::ScrollView") {
    type.Field("movement", &ScrollView::movement);
    type.Field("dragEffect", &ScrollView::dragEffect);
    type.Field("restrictWithinPanel", &ScrollView::restrictWithinPanel);
    type.Field("disableDragIfFits", &ScrollView::disableDragIfFits);
    type.Field("momentumAmount", &ScrollView::momentumAmount);
    type.Field("dampenStrength", &ScrollView::dampenStrength);
}
ENGINE_COMPONENT(ui::DragScrollView, "ui::DragScrollView") {
    type.Field("scrollView", &DragScrollView::scrollView);
}
ENGINE_COMPONENT(ui::CenterOnChild, "ui::CenterOnChild") {
    type.Field("springStrength", &CenterOnChild::springStrength);
}

namespace {
// Below this speed (design pixels per second) momentum has ended.
constexpr float kRestSpeed = 1;
}  // namespace

Ref<Panel> ScrollView::panel() const {
    return GetComponent<Panel>();
}

engine::Bounds ScrollView::bounds() const {
    auto t = transform();
    // Measured in the view's own space, as the clip region is, so the two can be compared
    // directly.
    return CalculateRelativeWidgetBounds(*t, *t);
}

Vector3 ScrollView::AllowedAxes(Vector3 v) const {
    if (movement == Movement::Horizontal) v.y = 0;
    if (movement == Movement::Vertical) v.x = 0;
    v.z = 0;
    return v;
}

bool ScrollView::shouldMove() const {
    auto p = panel();
    if (!p) return true;
    Vector4 clip = p->finalClipRegion();
    Vector3 size = bounds().size();
    constexpr float kSlack = 0.001f;
    // The slack keeps rounding errors from making content that exactly fits count as too large.
    bool x = size.x > clip.z + kSlack, y = size.y > clip.w + kSlack;
    if (movement == Movement::Horizontal) return x;
    if (movement == Movement::Vertical) return y;
    return x || y;
}

void ScrollView::MoveRelative(Vector3 relative) {
    auto t = transform();
    t->SetLocalPosition(t->localPosition() + relative);
    // Both writes belong together. Moving the panel up by 100 lowers the clip offset by 100, and
    // without that the visible window would travel along with the content.
    if (auto p = panel()) p->clipOffset = p->clipOffset - Vector2(relative.x, relative.y);
}

void ScrollView::MoveAbsolute(Vector3 worldDelta) {
    auto t = transform();
    // Subtracting the converted origin leaves only the rotation and scale of the delta, not the
    // transform's position.
    MoveRelative(t->InverseTransformPoint(worldDelta) - t->InverseTransformPoint(Vector3()));
}

Vector3 ScrollView::ConstrainOffset() const {
    auto p = panel();
    if (!p) return {};
    Vector4 r = p->finalClipRegion();
    engine::Bounds b = bounds();
    float cMin[2] = {r.x - r.z * 0.5f, r.y - r.w * 0.5f}, cMax[2] = {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    float bMin[2] = {b.min().x, b.min().y}, bMax[2] = {b.max().x, b.max().y};
    float move[2] = {0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        // How far the clip region must shift to sit within the content; the
        // content moves the other way. Smaller content aligns its top/left.
        float shift = 0;
        // With a clip from -200 to 200 and content from -500 to 150 on the y axis, the content is
        // larger and its top falls short, so the shift is -50 and the content moves up by 50.
        // Content from 0 to 100 is smaller, gets a shift of -100 and moves up by 100 until its top
        // meets the clip's.
        bool smaller = bMax[axis] - bMin[axis] <= cMax[axis] - cMin[axis];
        if (smaller)
            shift = axis == 0 ? bMin[0] - cMin[0] : bMax[1] - cMax[1];
        else if (cMax[axis] > bMax[axis])
            shift = bMax[axis] - cMax[axis];
        else if (cMin[axis] < bMin[axis])
            shift = bMin[axis] - cMin[axis];
        move[axis] = -shift;
    }
    return AllowedAxes({move[0], move[1], 0});
}

// Returns true only when a spring was started. The spring then reports the stop when it finishes;
// on false the caller has to report it. Offsets shorter than about 0.001 count as being inside.
bool ScrollView::RestrictWithinBounds(bool instant) {
    Vector3 offset = ConstrainOffset();
    if (offset.sqrMagnitude() < 1e-6f) return false;
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        MoveRelative(offset);
        return false;
    }
    SpringTo(transform()->localPosition() + offset);
    return true;
}

void ScrollView::ResetPosition() {
    // The spring and velocity are stopped first, or they would carry the view away from the place
    // set here.
    DisableSpring();
    m_velocity = {};
    auto p = panel();
    if (!p) return;
    Vector4 r = p->finalClipRegion();
    engine::Bounds b = bounds();
    Vector3 move(r.x - r.z * 0.5f - b.min().x, r.y + r.w * 0.5f - b.max().y, 0);
    MoveRelative(AllowedAxes(move));
}

void ScrollView::DisableSpring() {
    if (auto spring = GetComponent<SpringPanel>()) spring->enabled = false;
    m_springing = false;
}

void ScrollView::SpringTo(Vector3 localPosition) {
    auto spring = SpringPanel::Begin(gameObject(), localPosition, kSpringStrength);
    m_springing = true;
    m_moving = true;
    Ref<ScrollView> self(this);
    // Handlers left from an earlier spring are dropped, so restarting it doesn't report the end
    // twice. The callback tests its reference because the view may be destroyed before the spring
    // ends.
    spring->onFinished.Clear();
    spring->onFinished.Add([self] {
        if (!self) return;
        self->m_springing = false;
        self->Stopped();
    });
}

void ScrollView::Stopped() {
    // Without this guard a tap that moved nothing would be reported as a finished movement.
    if (!m_moving) return;
    m_moving = false;
    onStoppedMoving.Execute();
}

void ScrollView::Press(bool pressed) {
    if (pressed) {
        // Refusing the press leaves the pressed flag unset, which makes the drags and the release
        // that follow do nothing as well.
        if (disableDragIfFits && !shouldMove()) return;
        m_pressed = true;
        m_velocity = {};
        DisableSpring();
        return;
    }
    if (!m_pressed) return;
    m_pressed = false;
    bool dragged = m_dragging;
    m_dragging = false;
    if (dragged) onDragFinished.Execute();
    if (auto center = gameObject()->GetComponentInChildren<CenterOnChild>()) {
        // Centring has its own spring, and leftover momentum would move the view against it.
        m_velocity = {};
        center->Recenter();
        return;
    }
    if (dragEffect == DragEffect::None)
        m_velocity = {};
    else
        m_velocity = m_velocity * (momentumAmount / 35.0f);
    // A slow release has to be settled here, because the late update returns early on zero
    // velocity and would neither pull the content back nor report the stop.
    if (m_velocity.magnitude() < kRestSpeed) {
        m_velocity = {};
        if (!(restrictWithinPanel && RestrictWithinBounds(dragEffect == DragEffect::None))) Stopped();
    }
}

void ScrollView::Drag(Vector2 screenDelta) {
    if (!m_pressed) return;
    auto t = transform();
    auto camera = CameraForLayer(gameObject()->layer);
    Vector3 relative(screenDelta.x, screenDelta.y, 0);
    if (camera) {
        // Two converted points are subtracted so that the camera's position cancels out. The
        // result is in the parent's space, where the local position lives.
        Vector3 w0 = ScreenToWorld(*camera, {0, 0}), w1 = ScreenToWorld(*camera, screenDelta);
        auto parent = t->parent();
        relative = parent ? parent->InverseTransformPoint(w1) - parent->InverseTransformPoint(w0) : w1 - w0;
    }
    relative = AllowedAxes(relative);
    if (!m_dragging) {
        m_dragging = true;
        onDragStarted.Execute();
    }
    // Past the edges a spring-backed view follows the finger at half speed.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
        // Measured before this move, and each axis is slowed on its own, so a view past its top
        // edge still follows sideways at full speed.
        Vector3 out = ConstrainOffset();
        if (out.x != 0) relative.x *= 0.5f;
        if (out.y != 0) relative.y *= 0.5f;
    }
    if (relative.sqrMagnitude() == 0) return;
    MoveRelative(relative);
    m_moving = true;
    m_draggedThisFrame = true;
    // The floor keeps a frame with no elapsed time from dividing by zero.
    float dt = engine::Mathf::Max(engine::Time::unscaledDelta(), 1e-4f);
    // Averages the old velocity with the present speed. A move of 10 in 0.02 seconds is 500 per
    // second: from rest the first frame gives 250, the second 375. This evens out jerky input.
    m_velocity = m_velocity * 0.5f + relative * (0.5f / dt);
}

void ScrollView::LateUpdate() {
    float dt = engine::Time::unscaledDelta();
    if (m_pressed) {
        // A finger that holds still kills the momentum it would leave.
        if (!m_draggedThisFrame) m_velocity = m_velocity * 0.5f;
        m_draggedThisFrame = false;
        return;
    }
    // While the spring runs it alone moves the view.
    if (m_springing || m_velocity.sqrMagnitude() == 0) return;
    MoveRelative(m_velocity * dt);
    // Exponential decay makes the slowdown depend on elapsed time, not on the frame rate: two
    // steps of 0.01 seconds damp as much as one of 0.02.
    m_velocity = m_velocity * engine::Mathf::Exp(-dampenStrength * dt);
    bool outside = restrictWithinPanel && ConstrainOffset().sqrMagnitude() > 1e-6f;
    // With a spring the momentum ends as soon as the content passes an edge. Without one it glides
    // on until it is slow enough, and the check at the end then moves it back at once.
    if (outside && dragEffect == DragEffect::MomentumAndSpring) {
        m_velocity = {};
        RestrictWithinBounds(false);
        return;
    }
    if (m_velocity.magnitude() >= kRestSpeed) return;
    m_velocity = {};
    if (!(restrictWithinPanel && RestrictWithinBounds(false))) Stopped();
}

void ScrollView::OnDisable() {
    // Dropping the press means that a release arriving after the view was disabled is ignored.
    m_pressed = m_dragging = false;
    m_velocity = {};
}

Ref<ScrollView> DragScrollView::Find() {
    // The parent search runs only while the reference is empty, and its result is kept for later
    // events.
    if (!scrollView) scrollView = gameObject()->GetComponentInParent<ScrollView>();
    return scrollView;
}

void DragScrollView::OnPress(bool pressed) {
    if (auto view = Find(); view && view->enabled) view->Press(pressed);
}

void DragScrollView::OnDrag(Vector2 delta) {
    if (auto view = Find(); view && view->enabled) view->Drag(delta);
}

void CenterOnChild::Recenter() {
    auto view = gameObject()->GetComponentInParent<ScrollView>();
    auto p = view ? view->panel() : Ref<Panel>();
    if (!p) return;
    auto corners = p->worldCorners();
    // Corners 0 and 2 are opposite each other, so their midpoint is the panel's centre.
    Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    auto t = transform();
    Ref<engine::Transform> nearest;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < t->childCount(); ++i) {
        auto child = t->GetChild(i);
        if (!child->gameObject()->activeInHierarchy()) continue;
        float d = (child->position() - centre).sqrMagnitude();
        // Squared distances are enough for comparing, and on a tie the earlier child wins. With no
        // active child nothing is centred.
        if (d < best) {
            best = d;
            nearest = child;
        }
    }
    if (nearest) CenterOn(nearest);
}

void CenterOnChild::CenterOn(Ref<engine::Transform> child) {
    auto view = gameObject()->GetComponentInParent<ScrollView>();
    auto p = view ? view->panel() : Ref<Panel>();
    if (!p || !child) return;
    // Recorded when the move starts, not when the child arrives.
    m_centered = child->gameObject();
    auto pt = p->transform();
    Vector4 r = p->finalClipRegion();
    // The child's distance from the clip centre in panel space. A child at x 300 with the clip
    // centre at 100 gives 200, so the panel's target lies 200 to the left.
    Vector3 offset = pt->InverseTransformPoint(child->position()) - Vector3(r.x, r.y, 0);
    if (view->movement == Movement::Horizontal) offset.y = 0;
    if (view->movement == Movement::Vertical) offset.x = 0;
    offset.z = 0;
    auto spring = SpringPanel::Begin(view->gameObject(), pt->localPosition() - offset, springStrength);
    Ref<CenterOnChild> self(this);
    spring->onFinished.Clear();
    spring->onFinished.Add([self, view] {
        // The view reports its stop before the centring does, and each reference is tested because
        // either object may be gone by then.
        if (view) view->Stopped();
        if (self) self->onFinished.Execute();
    });
}

namespace {
[[maybe_unused]] const bool kScrollViewEnumNames = [] {
    engine::EnumNames::Register<Movement>({{"Horizontal", Movement::Horizontal},
                                           {"Vertical", Movement::Vertical},
                                           {"Unrestricted", Movement::Unrestricted}});
    engine::EnumNames::Register<DragEffect>({{"None", DragEffect::None},
                                             {"Momentum", DragEffect::Momentum},
                                             {"MomentumAndSpring", DragEffect::MomentumAndSpring}});
    return true;
}();
}  // namespace

void detail::LinkScrollView() {}

}  // namespace ui
