#pragma once
// The menu's tab bar on a window wider than the design frame (a landscape
// window): the bar's background already stretches to the window, and its
// buttons spread along it in equal cells, each button's plate and tap area
// as wide as its cell, so that the bar reads as a row of tabs across the
// window rather than a cluster in its middle. On the design width and
// narrower the template's places stand. Follows the window's width each
// frame (a window can be resized), after the frame's other layout.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/media/Collider.h"
#include "engine/ui/Sprite.h"

namespace game {

class TabBarLayout : public engine::Behaviour {
public:
    // The widest cell, in design pixels: on a very wide window the tabs stay
    // a row in its middle.
    static constexpr float kMaxCellWidth = 400;
    // The gap between two cells' plates.
    static constexpr int kPlateGap = 6;

    // The width of each of `count` cells on a window `visibleWidth` design
    // pixels wide, or 0 where the template's places stand (the design width
    // or narrower, or no buttons).
    static float CellWidth(float visibleWidth, float designPitch, int count);

    // Takes the bar's buttons (the children with a box collider), in the
    // order of their places, with their places and sizes in the template.
    void Collect();
    void LateUpdate() override;

private:
    struct Tab {
        engine::Ref<engine::Transform> button;
        engine::Ref<engine::BoxCollider> collider;
        engine::Ref<ui::Sprite> plate;
        engine::Vector3 place;
        engine::Vector3 colliderSize;
        int plateWidth = 0;
    };
    std::vector<Tab> m_tabs;
    float m_designPitch = 0;
    float m_laidOutFor = -1;
};

}  // namespace game
