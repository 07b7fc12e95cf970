#pragma once
// Keeps an object of a screen at its side of the visible screen, whatever
// the screen's shape. Screens are laid out in the root's design frame (720 x
// 1280, origin at the centre); a screen of another shape shows more than
// that frame: taller on narrow phones, wider on landscape windows (Root).
// An anchored object moves with its side by what the screen shows beyond
// the frame there: Top by half the extra height up, BottomLeft by half the
// extra height down and half the extra width left, Center not at all. A
// stretch sizes the widget on the object to the visible width, height or
// both, plus `margin` (a backdrop that fills the window, a bar as wide as
// it), with the box collider on the object. Code and tweens that move the object place it in the design
// frame; the anchor moves it on from there after them.
//
// The placing is worked out again only when something it was worked out from
// changed: the window's size, the root's scale, the anchor's own settings,
// the object's place or the place, scale or parent of anything above it, or
// the stretched widget's size. A frame in which none did costs a few
// comparisons.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace ui {

class Root;
class Widget;

// The points of the screen's border, in the layout utility's order.
enum class ScreenSide { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
enum class Stretch { None, Horizontal, Vertical, Both };

class ScreenAnchor : public engine::Behaviour {
public:
    ScreenSide side = ScreenSide::Center;
    Stretch stretch = Stretch::None;
    int margin = 0;

    // Moves (and sizes) the object for the present screen.
    void Apply();
    // The move, in design pixels, that the side takes on a visible screen of
    // that size.
    static engine::Vector2 ShiftFor(ScreenSide side, engine::Vector2 visible);

    void OnEnable() override;
    // After the frame's tweens and screen code have moved things.
    void LateUpdate() override;

private:
    // Whether the last placing still stands: nothing it read has changed.
    bool Standing() const;

    engine::Vector2 m_applied;   // the move already made, in the parent's pixels
    engine::Vector3 m_placedAt;  // where it put the object
    bool m_placed = false;

    // What the last placing read, and the change reading of the transforms
    // taken after it.
    struct Basis {
        std::uint64_t reading = 0;
        int screenWidth = 0, screenHeight = 0, activeHeight = 0;
        const Root* root = nullptr;
        ScreenSide side = ScreenSide::Center;
        Stretch stretch = Stretch::None;
        int margin = 0;
        // The stretched widget and the size it was left at (its object's
        // component list as it was found in).
        const Widget* widget = nullptr;
        std::uint32_t componentsVersion = 0;
        int width = 0, height = 0;
    };
    Basis m_basis;
};

}  // namespace ui
