/*
 * Shifts an object by what the visible screen shows beyond the design frame, and optionally sizes
 * its widget to the screen. Each late update first compares the present state with a record of
 * everything the last placing read, and places again only when something differs. The placing
 * remembers the shift it has already made, so a new screen size adds just the difference. The
 * record is taken last, after the placing's own writes, since otherwise those writes would look
 * like changes from outside.
 */
#include "engine/ui/ScreenAnchor.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

ENGINE_COMPONENT(ui::ScreenAnchor, "ui::ScreenAnchor") {
    type.Field("side", &ScreenAnchor::side);
    type.Field("stretch", &ScreenAnchor::stretch);
    type.Field("margin", &ScreenAnchor::margin);
}

Vector2 ScreenAnchor::ShiftFor(ScreenSide side, Vector2 visible) {
    // Half the surplus goes to each side because the origin is at the centre. A visible size of
    // 720 x 1600 gives across 0 and up 160, so a Top object rises by 160 and a Bottom one sinks by
    // 160.
    const float across = (visible.x - float(Root::kDesignWidth)) * 0.5f;
    const float up = (visible.y - float(Root::kDesignHeight)) * 0.5f;
    switch (side) {
        case ScreenSide::BottomLeft:
            return {-across, -up};
        case ScreenSide::Left:
            return {-across, 0};
        case ScreenSide::TopLeft:
            return {-across, up};
        case ScreenSide::Top:
            return {0, up};
        case ScreenSide::TopRight:
            return {across, up};
        case ScreenSide::Right:
            return {across, 0};
        case ScreenSide::BottomRight:
            return {across, -up};
        case ScreenSide::Bottom:
            return {0, -up};
        case ScreenSide::Center:
            break;
    }
    return {};
}

void ScreenAnchor::OnEnable() {
    Apply();
}

void ScreenAnchor::LateUpdate() {
    if (!Standing()) Apply();
}

bool ScreenAnchor::Standing() const {
    const Basis& b = m_basis;
    // A reading of 0 marks a record that was cleared and not yet filled.
    if (!m_placed || b.reading == 0) return false;
    if (b.side != side || b.stretch != stretch || b.margin != margin) return false;
    if (b.screenWidth != engine::Screen::width() || b.screenHeight != engine::Screen::height()) return false;
    // Moved by a tween or code, or something above it moved, turned, scaled
    // or changed parent.
    const engine::Transform* t = transform().get();
    if (!t || !t->UnchangedSince(b.reading)) return false;
    const Root* root = Root::Find().get();
    if (root != b.root) return false;
    // The root is checked by itself because its scale enters the placing even when the object
    // doesn't lie beneath it.
    if (root && (root->activeHeight() != b.activeHeight || !root->transform()->UnchangedSince(b.reading)))
        return false;
    // From here on only the stretched widget matters, and without a stretch its size was not read.
    if (stretch == Stretch::None) return true;
    const engine::GameObject* go = gameObject().get();
    // This test must come before the stored widget pointer is followed: a changed component list
    // may mean that the widget is gone.
    if (!go || go->componentsVersion() != b.componentsVersion) return false;
    return !b.widget || (b.widget->width() == b.width && b.widget->height() == b.height);
}

void ScreenAnchor::Apply() {
    auto t = transform();
    if (!t) return;
    m_basis = {};
    const Vector2 visible = VisibleDesignSize();
    // Design pixels in the parent's space and in the object's own: a scaled
    // container between the root and the object scales the move.
    auto root = Root::Find();
    const float rootScale = root ? root->transform()->lossyScale().x : 1.0f;
    auto perDesignPixel = [&](const engine::Transform* space) {
        const Vector3 s = space ? space->lossyScale() : Vector3(1, 1, 1);
        const float unit = rootScale != 0 ? rootScale : 1.0f;
        // Converts design pixels to units of the given space, per axis. Under a container scaled
        // by 2 the factor is 0.5, so a shift of 160 becomes 80 local units. A zero scale falls
        // back to a plain value instead of dividing by zero.
        return Vector2(s.x != 0 ? unit / s.x : 1.0f, s.y != 0 ? unit / s.y : 1.0f);
    };
    const Vector2 parentScale = perDesignPixel(t->parent().get());
    const Vector2 shift = ShiftFor(side, visible);
    const Vector2 move(shift.x * parentScale.x, shift.y * parentScale.y);
    const Vector3 p = t->localPosition();
    // Moved since by a tween or the screen's code: to a place in the
    // design frame, which takes the whole move again.
    if (m_placed && p != m_placedAt) m_applied = {};
    if (move != m_applied || !m_placed) {
        // Takes back the old shift and adds the new one. If 160 was applied and the screen now
        // calls for 210, the object moves by 50. After an outside move the old shift counts as
        // zero, so all 210 are added. Depth is left as it was.
        m_placedAt = Vector3(p.x + move.x - m_applied.x, p.y + move.y - m_applied.y, p.z);
        t->SetLocalPosition(m_placedAt);
        m_applied = move;
        m_placed = true;
    }
    // Read after the placing's own writes: a later change of any of it
    // places the object again.
    const auto keep = [&](const Widget* widget) {
        // The widget's size is read here, after any stretch has set it, so that Standing compares
        // against the final size.
        m_basis = {engine::Transform::TakeReading(),
                   engine::Screen::width(),
                   engine::Screen::height(),
                   root ? root->activeHeight() : 0,
                   root.get(),
                   side,
                   stretch,
                   margin,
                   widget,
                   gameObject()->componentsVersion(),
                   widget ? widget->width() : 0,
                   widget ? widget->height() : 0};
    };
    if (stretch == Stretch::None) return keep(nullptr);
    auto widget = gameObject()->GetComponent<Widget>();
    if (!widget) return keep(nullptr);
    // The widget's size is in the object's own units, so its own scale counts here, whereas the
    // shift used the parent's.
    const Vector2 ownScale = perDesignPixel(t.get());
    // The margin is added once to the whole size, not per side: a visible width of 720 with a
    // margin of 20 gives 740, or 10 beyond each edge for a centred widget.
    const int width = engine::Mathf::RoundToInt((visible.x + float(margin)) * ownScale.x);
    const int height = engine::Mathf::RoundToInt((visible.y + float(margin)) * ownScale.y);
    if (stretch == Stretch::Horizontal || stretch == Stretch::Both) widget->SetWidth(width);
    if (stretch == Stretch::Vertical || stretch == Stretch::Both) widget->SetHeight(height);
    // A mask that takes the taps around a pop-up takes them on the whole window.
    widget->ResizeCollider();
    keep(widget.get());
}

namespace {
// The constant exists to run the registration during static initialization; its value isn't used.
[[maybe_unused]] const bool kScreenAnchorEnumNames = [] {
    engine::EnumNames::Register<ScreenSide>({{"BottomLeft", ScreenSide::BottomLeft},
                                             {"Left", ScreenSide::Left},
                                             {"TopLeft", ScreenSide::TopLeft},
                                             {"Top", ScreenSide::Top},
                                             {"TopRight", ScreenSide::TopRight},
                                             {"Right", ScreenSide::Right},
                                             {"BottomRight", ScreenSide::BottomRight},
                                             {"Bottom", ScreenSide::Bottom},
                                             {"Center", ScreenSide::Center}});
    engine::EnumNames::Register<Stretch>({{"None", Stretch::None},
                                          {"Horizontal", Stretch::Horizontal},
                                          {"Vertical", Stretch::Vertical},
                                          {"Both", Stretch::Both}});
    return true;
}();
}  // namespace

void detail::LinkScreenAnchor() {}

}  // namespace ui
