/*
 * Fits widgets and clip regions to the screen by passing points through three spaces. Anchor
 * points start as screen pixels and become world points through the interface camera; edge offsets
 * are applied in that camera's local space; sizes are then measured in the local space of the
 * fitted object, so its scale counts. The overloads with four offsets move the object to the
 * centre before measuring, while those with an Arrangement resize it where it stands. The screen
 * size is read anew for each call and no result is kept here.
 */
#include "framework/WikloMatchTool.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/media/Camera.h"
#include "engine/ui/Root.h"
#include "framework/Debuger.h"

namespace game {

namespace {

using engine::Vector3;

// Empty when there is no root. The two conversions below then pass their point through unchanged,
// while GetAnchorPosition logs an error and gives the zero vector.
engine::Ref<engine::Camera> InterfaceCamera() {
    auto root = ui::Root::Find();
    return root ? root->uiCamera() : engine::Ref<engine::Camera>();
}

// The world point of a line, given in the interface camera's local space.
Vector3 FromCameraSpace(Vector3 local) {
    auto camera = InterfaceCamera();
    return camera ? camera->transform()->TransformPoint(local) : local;
}

Vector3 InCameraSpace(WikloMatchTool::Side side) {
    auto camera = InterfaceCamera();
    const Vector3 world = WikloMatchTool::GetAnchorPosition(side);
    return camera ? camera->transform()->InverseTransformPoint(world) : world;
}

// |local x| of the left point plus |local x| of the right one, in the
// fitted object's space (after any move).
float HorizontalSpan(const engine::Transform& target, Vector3 left, Vector3 right) {
    // This is the true distance only while the object's origin lies between the two points: -300
    // and 500 give 800, but 100 and 900 give 1000.
    return std::fabs(target.InverseTransformPoint(left).x) + std::fabs(target.InverseTransformPoint(right).x);
}

float VerticalSpan(const engine::Transform& target, Vector3 top, Vector3 bottom) {
    return std::fabs(target.InverseTransformPoint(top).y) + std::fabs(target.InverseTransformPoint(bottom).y);
}

void Stretch(engine::Ref<ui::Widget> widget, WikloMatchTool::Arrangement arrangement, int offset) {
    using Arrangement = WikloMatchTool::Arrangement;
    using Side = WikloMatchTool::Side;
    if (!widget) return;
    const auto& transform = *widget->transform();
    const int width0 = widget->width(), height0 = widget->height();
    // The offset is added once to the whole rounded span, not at each end: -20 makes a span of 800
    // into 780.
    const int spanWidth =
        engine::Mathf::RoundToInt(HorizontalSpan(transform, WikloMatchTool::GetAnchorPosition(Side::Left),
                                                 WikloMatchTool::GetAnchorPosition(Side::Right))) +
        offset;
    const int spanHeight =
        engine::Mathf::RoundToInt(VerticalSpan(transform, WikloMatchTool::GetAnchorPosition(Side::Top),
                                               WikloMatchTool::GetAnchorPosition(Side::Bottom))) +
        offset;
    switch (arrangement) {
        case Arrangement::Horizontal:
            widget->SetWidth(spanWidth);
            break;
        case Arrangement::Vertical:
            widget->SetHeight(spanHeight);
            break;
        case Arrangement::Both:
            widget->SetDimensions(spanWidth, spanHeight);
            break;
        case Arrangement::EqualRatioHorizontal:
            // The ratio divides by the old width, so zero has to leave before the division.
            if (width0 == 0) {
                Debuger::LogError("WikloMatchTool: a widget of width 0 keeps no ratio; left as it is");
                return;
            }
            // A 200 by 100 widget with a span of 500 is scaled by 2.5 to 500 by 250. Without the
            // float cast the factor would be cut to 2.
            widget->SetDimensions(spanWidth,
                                  engine::Mathf::RoundToInt(height0 * (float(spanWidth) / width0)));
            break;
        case Arrangement::EqualRatioVertical:
            if (height0 == 0) {
                Debuger::LogError("WikloMatchTool: a widget of height 0 keeps no ratio; left as it is");
                return;
            }
            // The same with the height leading: 100 by 50 with a span of 75 becomes 150 by 75.
            widget->SetDimensions(engine::Mathf::RoundToInt(width0 * (float(spanHeight) / height0)),
                                  spanHeight);
            break;
    }
}

// Moves the object to the centre of the offset lines and gives back the
// spans measured from there.
engine::Vector2 PlaceBetween(engine::Transform& transform, int left, int right, int top, int bottom) {
    // The line points are world positions taken before the move, and the spans are measured after
    // it. With the origin between the lines, the two absolute distances add up to the whole span.
    const auto positions = WikloMatchTool::GetPositionsByOffset(left, right, top, bottom);
    // Index 4 is the centre, as GetPositionsByOffset orders its result. Its z is 0, so the
    // object's world z becomes 0 as well.
    transform.SetPosition(positions[4]);
    return {HorizontalSpan(transform, positions[0], positions[1]),
            VerticalSpan(transform, positions[2], positions[3])};
}

void Fit(engine::Ref<ui::Widget> widget, int left, int right, int top, int bottom) {
    if (!widget) return;
    const engine::Vector2 spans = PlaceBetween(*widget->transform(), left, right, top, bottom);
    widget->SetDimensions(engine::Mathf::RoundToInt(spans.x), engine::Mathf::RoundToInt(spans.y));
}

// Clip regions take the spans as they are, not rounded.
void ClipTo(ui::Panel& panel, engine::Vector2 spans) {
    // The region is set around the origin that PlaceBetween has moved, and any earlier clip offset
    // is dropped with it.
    panel.baseClipRegion = {0, 0, spans.x, spans.y};
    panel.clipOffset = {0, 0};
}

}  // namespace

// Pixels count from the bottom left corner. The halves are integer divisions, so a height of 1081
// puts Left at y 540. A value without a case gives the zero vector silently; a missing camera
// gives it with an error in the log.
Vector3 WikloMatchTool::GetAnchorPosition(Side side) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    float x = 0, y = 0;
    switch (side) {
        case Side::BottomLeft:
            x = 0, y = 0;
            break;
        case Side::Left:
            x = 0, y = float(h / 2);
            break;
        case Side::TopLeft:
            x = 0, y = float(h);
            break;
        case Side::Top:
            x = float(w / 2), y = float(h);
            break;
        case Side::TopRight:
            x = float(w), y = float(h);
            break;
        case Side::Right:
            x = float(w), y = float(h / 2);
            break;
        case Side::BottomRight:
            x = float(w), y = 0;
            break;
        case Side::Bottom:
            x = float(w / 2), y = 0;
            break;
        case Side::Center:
            x = float(w / 2), y = float(h / 2);
            break;
        default:
            return {};
    }
    auto camera = InterfaceCamera();
    if (!camera) {
        Debuger::LogError("WikloMatchTool: no interface camera");
        return {};
    }
    return camera->ScreenToWorldPoint({x, y, 0});
}

// The result is a signed position on the target's own axes, not a length.
Vector3 WikloMatchTool::GetLocalDistance(engine::Ref<engine::Transform> target, Side side) {
    if (!target) return {};
    return target->InverseTransformPoint(GetAnchorPosition(side));
}

// In all four of these methods a positive offset moves the line inwards: it is added at the left
// and bottom and subtracted at the right and top. With the right edge at local x 640, an offset of
// 20 gives 620.
Vector3 WikloMatchTool::GetAnchorPositionForLeft(int offset) {
    return FromCameraSpace({InCameraSpace(Side::Left).x + offset, 0, 0});
}

Vector3 WikloMatchTool::GetAnchorPositionForRight(int offset) {
    return FromCameraSpace({InCameraSpace(Side::Right).x - offset, 0, 0});
}

Vector3 WikloMatchTool::GetAnchorPositionForTop(int offset) {
    return FromCameraSpace({0, InCameraSpace(Side::Top).y - offset, 0});
}

Vector3 WikloMatchTool::GetAnchorPositionForBottom(int offset) {
    return FromCameraSpace({0, InCameraSpace(Side::Bottom).y + offset, 0});
}

std::vector<Vector3> WikloMatchTool::GetPositionsByOffset(int leftOffset, int rightOffset, int topOffset,
                                                          int bottomOffset) {
    const Vector3 left = GetAnchorPositionForLeft(leftOffset), right = GetAnchorPositionForRight(rightOffset);
    const Vector3 top = GetAnchorPositionForTop(topOffset), bottom = GetAnchorPositionForBottom(bottomOffset);
    // PlaceBetween reads these by index, so the order must not change.
    return {left, right, top, bottom, GetCenterByDatas(left, right, top, bottom)};
}

// Averages the coordinates as they are given, so the four points must share one space. A left x of
// -600 and a right x of 640 give 20.
Vector3 WikloMatchTool::GetCenterByDatas(Vector3 left, Vector3 right, Vector3 top, Vector3 bottom) {
    return {(left.x + right.x) / 2, (top.y + bottom.y) / 2, 0};
}

void WikloMatchTool::SetArrangement(engine::Ref<ui::Sprite> sprite, Arrangement arrangement, int offset) {
    Stretch(sprite, arrangement, offset);
}

void WikloMatchTool::SetArrangement(engine::Ref<ui::TextureWidget> texture, Arrangement arrangement,
                                    int offset) {
    Stretch(texture, arrangement, offset);
}

void WikloMatchTool::SetArrangement(engine::Ref<ui::Sprite> sprite, int leftOffset, int rightOffset,
                                    int topOffset, int bottomOffset) {
    // Unlike the overloads with an Arrangement, this moves the sprite as well as sizing it.
    Fit(sprite, leftOffset, rightOffset, topOffset, bottomOffset);
}

void WikloMatchTool::SetArrangement(engine::Ref<ui::TextureWidget> texture, int leftOffset, int rightOffset,
                                    int topOffset, int bottomOffset) {
    Fit(texture, leftOffset, rightOffset, topOffset, bottomOffset);
}

void WikloMatchTool::SetArrangement(engine::Ref<ui::ScrollView> scrollView, int leftOffset, int rightOffset,
                                    int topOffset, int bottomOffset) {
    if (!scrollView) return;
    const engine::Vector2 spans =
        PlaceBetween(*scrollView->transform(), leftOffset, rightOffset, topOffset, bottomOffset);
    // The scroll view has already moved by now, even when it has no panel to clip.
    if (auto panel = scrollView->panel()) ClipTo(*panel, spans);
}

void WikloMatchTool::SetArrangement(engine::Ref<ui::Panel> panel, int leftOffset, int rightOffset,
                                    int topOffset, int bottomOffset) {
    // Tested before the move, so a panel with another kind of clipping keeps both its place and
    // its region.
    if (!panel || panel->clipping != ui::Clipping::SoftClip) return;
    ClipTo(*panel, PlaceBetween(*panel->transform(), leftOffset, rightOffset, topOffset, bottomOffset));
}

void WikloWidgetHelper::AutoSetWidget() {
    const auto widgets = gameObject()->GetComponentsInChildren<ui::Widget>();
    // Depths follow the order of the returned list and overwrite the old ones: with widgetStart
    // 10, three widgets get 10, 11 and 12.
    for (size_t i = 0; i < widgets.size(); ++i) widgets[i]->depth = widgetStart + static_cast<int>(i);
}

}  // namespace game
