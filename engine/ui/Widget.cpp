/*
 * Computes a widget's rectangle from its size and pivot, and ties it to the scene: colliders,
 * anchors, panel colour and bounds all start from localCorners. Size changes go through
 * SetDimensions, which applies the minimum, then refreshes the collider and calls OnResize.
 * UpdateAnchors runs on SetAnchor and again in Update; it reads the targets' world corners,
 * converts them to the parent's space, sets the size first and derives the position from the size
 * that was really stored. The corner order BL, TL, TR, BR is shared by these functions, which use
 * indices 0 and 2 as opposite corners.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/media/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Registry.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

Vector2 PivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    // Reached only by a value outside the enumerators, which is then treated as Center.
    return {0.5f, 0.5f};
}

Widget::Widget() {
    detail::RegisterWidget(this);
}

// Pairs with the constructor's registration, so the registry is told before the object is gone.
Widget::~Widget() {
    detail::Unregister(this);
}

void Widget::SetWidth(int width) {
    SetDimensions(width, m_height);
}
void Widget::SetHeight(int height) {
    SetDimensions(m_width, height);
}

void Widget::SetDimensions(int width, int height) {
    // Raised before the comparison below, so asking a 2 x 2 widget for 0 x 0 counts as no change.
    width = std::max(width, 2);
    height = std::max(height, 2);
    // UpdateAnchors comes through here on each run, so an unchanged size must not trigger the
    // collider work or a subclass's OnResize again.
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    if (autoResizeBoxCollider) ResizeCollider();
    OnResize();
}

// Rounds x and y only; z and the size stay as they are in this base version.
void Widget::MakePixelPerfect() {
    auto t = transform();
    if (!t) return;
    Vector3 p = t->localPosition();
    t->SetLocalPosition({float(engine::Mathf::RoundToInt(p.x)), float(engine::Mathf::RoundToInt(p.y)), p.z});
}

// The pivot sits at the local origin, so the rectangle is shifted back by the pivot's fraction of
// the size. A 100 x 40 widget with pivot TopLeft has offset (0, 1): x runs from 0 to 100 and y
// from -40 to 0.
std::array<Vector3, 4> Widget::localCorners() const {
    Vector2 po = PivotOffset(pivot);
    float x0 = -po.x * float(m_width), y0 = -po.y * float(m_height);
    float x1 = x0 + float(m_width), y1 = y0 + float(m_height);
    return {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)};
}

std::array<Vector3, 4> Widget::worldCorners() const {
    auto corners = localCorners();
    if (auto t = transform())
        for (auto& c : corners) c = t->TransformPoint(c);
    return corners;
}

// Searched anew on each call and not cached, so a widget moved under another panel reports the new
// one at once. None without a game object or a panel above.
Ref<Panel> Widget::panel() const {
    auto go = gameObject();
    return go ? go->GetComponentInParent<Panel>() : Ref<Panel>();
}

engine::Color Widget::finalColor() const {
    engine::Color c = color;
    if (auto p = panel()) c.a *= p->finalAlpha();
    return c;
}

// Does nothing unless the object already has a BoxCollider. Opposite corners 0 and 2 are averaged
// to find the centre: 100 x 40 with pivot TopLeft gives (50, -20). The box keeps its own z centre
// and z size.
void Widget::ResizeCollider() {
    auto go = gameObject();
    if (!go) return;
    auto box = go->GetComponent<engine::BoxCollider>();
    if (!box) return;
    auto corners = localCorners();
    box->center =
        Vector3((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, box->center.z);
    box->size = Vector3(float(m_width), float(m_height), box->size.z);
}

void AddWidgetCollider(Ref<engine::GameObject> object) {
    if (!object) return;
    if (!object->GetComponent<engine::BoxCollider>()) {
        auto box = object->AddComponent<engine::BoxCollider>();
        // ResizeCollider preserves the z size, so this zero makes a newly added box flat, while a
        // box that was there before keeps its depth.
        box->size = Vector3(0, 0, 0);
    }
    if (auto widget = object->GetComponent<Widget>()) {
        widget->ResizeCollider();
        return;
    }
    // No widget on the object: cover its children's widgets.
    auto t = object->transform();
    // The object is both the reference space and the content, so the bounds come out in its own
    // space, the space the collider's centre and size are given in.
    engine::Bounds b = CalculateRelativeWidgetBounds(*t, *t);
    auto box = object->GetComponent<engine::BoxCollider>();
    box->center = Vector3(b.center.x, b.center.y, 0);
    box->size = Vector3(b.size().x, b.size().y, 0);
}

// Replaces whatever that side held and applies the anchors at once, so the widget may move or
// resize inside this call.
void Widget::SetAnchor(Side side, Ref<Transform> target, int absolute) {
    m_anchors[static_cast<int>(side)] = {target, absolute};
    UpdateAnchors();
}

std::array<Vector3, 4> RectCornersOf(const Transform& target) {
    auto go = target.gameObject();
    if (go) {
        // A widget wins over a panel on the same object.
        if (auto w = go->GetComponent<Widget>()) return w->worldCorners();
        if (auto p = go->GetComponent<Panel>()) return p->worldCorners();
    }
    Vector3 p = target.position();
    // Four equal points let callers take any corner as an edge without a special case for targets
    // that have no rectangle.
    return {p, p, p, p};
}

void Widget::UpdateAnchors() {
    // Most widgets are anchored to nothing: that is asked first.
    bool any = false;
    for (const auto& a : m_anchors) any = any || bool(a.target);
    if (!any) return;
    auto t = transform();
    if (!t) return;
    auto parent = t->parent();
    // Local positions are relative to the parent; without a parent, world space already is that
    // space.
    auto toParent = [&](Vector3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
    // The present edges in the parent's space.
    auto corners = localCorners();
    Vector3 p = t->localPosition();
    Vector3 s = t->localScale();
    float edges[4] = {p.x + corners[0].x * s.x, p.y + corners[0].y * s.y, p.x + corners[2].x * s.x,
                      p.y + corners[2].y * s.y};
    for (int side = 0; side < 4; ++side) {
        const Anchor& a = m_anchors[side];
        if (!a.target) continue;
        auto tc = RectCornersOf(*a.target);
        Vector3 bl = toParent(tc[0]), tr = toParent(tc[2]);
        // Sides follow the Side enum: 0 left, 1 bottom, 2 right, 3 top. Left and bottom come from
        // the target's bottom-left corner, right and top from its top-right.
        float edge = side == 0 ? bl.x : side == 1 ? bl.y : side == 2 ? tr.x : tr.y;
        // The offset is added after the conversion, so it counts in the parent's units, and a
        // negative one on the right or top side moves that edge inwards.
        edges[side] = edge + float(a.absolute);
    }
    // A zero scale counts as 1 here, which keeps the divisions below finite.
    float sx = s.x != 0 ? s.x : 1, sy = s.y != 0 ? s.y : 1;
    // Anchoring one side only moves the widget; both sides stretch it.
    int w = m_width, h = m_height;
    // Left edge at -200 + 10 and right edge at 200 - 10, at scale 1, give a width of 190 - (-190)
    // = 380.
    if (m_anchors[0].target && m_anchors[2].target) w = engine::Mathf::RoundToInt((edges[2] - edges[0]) / sx);
    if (m_anchors[1].target && m_anchors[3].target) h = engine::Mathf::RoundToInt((edges[3] - edges[1]) / sy);
    SetDimensions(w, h);
    Vector2 po = PivotOffset(pivot);
    // Uses m_width, not w, since SetDimensions may have raised it. With both sides anchored the
    // left edge is the exact one and rounding shows on the right. For the 380 case and a centred
    // pivot, x = -190 + 0.5 * 380 = 0; with only the right edge at 190 and width 100, x = 190 -
    // 0.5 * 100 = 140.
    if (m_anchors[0].target)
        p.x = edges[0] + po.x * float(m_width) * sx;
    else if (m_anchors[2].target)
        p.x = edges[2] - (1 - po.x) * float(m_width) * sx;
    if (m_anchors[1].target)
        p.y = edges[1] + po.y * float(m_height) * sy;
    else if (m_anchors[3].target)
        p.y = edges[3] - (1 - po.y) * float(m_height) * sy;
    t->SetLocalPosition(p);
}

// Targets can move without notice to this widget, so the anchors are worked out again on each
// update. A subclass that overrides this must call it to keep following them.
void Widget::Update() {
    UpdateAnchors();
}

void Widget::FillDrawCall(DrawCall&) const {}

engine::Bounds CalculateRelativeWidgetBounds(const Transform& relativeTo, const Transform& content) {
    auto go = content.gameObject();
    if (!go) return {};
    auto widgets = go->GetComponentsInChildren<Widget>();
    bool any = false;
    // Starts inverted, with the low corner at the largest float and the high one at the smallest,
    // so the first corner replaces both. `any` tells whether that happened.
    Vector3 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0);
    Vector3 hi(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0);
    for (const auto& w : widgets) {
        if (!w->enabled) continue;
        for (const Vector3& c : w->worldCorners()) {
            // Goes through world space, so widgets at different depths of the tree, with their own
            // scales and rotations, end up in one common space.
            Vector3 l = relativeTo.InverseTransformPoint(c);
            lo = Vector3(std::min(lo.x, l.x), std::min(lo.y, l.y), 0);
            hi = Vector3(std::max(hi.x, l.x), std::max(hi.y, l.y), 0);
            any = true;
        }
    }
    if (!any) return {};
    engine::Bounds b;
    b.center = (lo + hi) * 0.5f;
    // Extents are half the size: corners (0, 0) and (100, 40) give centre (50, 20) and extents
    // (50, 20).
    b.extents = (hi - lo) * 0.5f;
    return b;
}

namespace {
// Runs during static initialisation. The names are spelled out by hand, so a new or renamed
// enumerator needs its entry here as well.
[[maybe_unused]] const bool kWidgetEnumNames = [] {
    engine::EnumNames::Register<Pivot>({{"TopLeft", Pivot::TopLeft},
                                        {"Top", Pivot::Top},
                                        {"TopRight", Pivot::TopRight},
                                        {"Left", Pivot::Left},
                                        {"Center", Pivot::Center},
                                        {"Right", Pivot::Right},
                                        {"BottomLeft", Pivot::BottomLeft},
                                        {"Bottom", Pivot::Bottom},
                                        {"BottomRight", Pivot::BottomRight}});
    engine::EnumNames::Register<Side>(
        {{"Left", Side::Left}, {"Bottom", Side::Bottom}, {"Right", Side::Right}, {"Top", Side::Top}});
    return true;
}();
}  // namespace

// The empty body is enough: a reference to this symbol from another translation unit pulls this
// object file out of a static library, and the registration above comes with it.
void detail::LinkWidget() {}

}  // namespace ui
