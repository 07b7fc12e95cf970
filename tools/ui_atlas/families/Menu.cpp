// The main menu and the world selection: the menu's soft backdrop, the
// world cards' count-down, crown and lock glow, the small-level nodes.

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {
// A soft glow: rings of falling alpha.
Painter Glow() {
    return [](Canvas& canvas, const Frame& f) {
        for (int k = 0; k < 8; ++k) {
            const float r = 0.48f - 0.05f * static_cast<float>(k);
            Flat([r](const Frame& g) { return Circle(g.At(0.5f, 0.5f), g.Side(r)); },
                 engine::Color32(255, 255, 255, 28))(canvas, f);
        }
    };
}
}  // namespace

UI_ATLAS_FAMILY(menu, "UI/Common/Shapes") {
    return {
        {{"menu_back", "lock_light", "light_bg", "bg_front", "node_light", "node_light_big",
          "sprite_low_light", "sprite_medium_light", "sprite_high_light"},
         128,
         128,
         0,
         Glow()},
        // The plate under a card's count-down, tinted dark by its widget.
        {{"count_down"}, 96, 48, 20, Flat(Plate)},
        // The top counters' add buttons, the tab bar's settings sign.
        {{"btn_add"},
         64,
         64,
         0,
         Icon(
             kYellow, [](const Frame& f) { return PlusSign(f, 0.2f, 0.09f); }, kInk)},
        {{"tab_setting"}, 64, 64, 0, Flat(GearSign)},
        {{"crown"}, 96, 88, 0, Flat(CrownSign)},
        {{"node_back"}, 64, 64, 0, Flat([](const Frame& f) {
             return Ring(f.At(0.5f, 0.5f), f.Side(0.4f), f.Side(0.48f));
         })},
        {{"node_front"}, 64, 64, 0, Flat(Disc, kPanelFace)},
        {{"reward"}, 64, 64, 0, Flat(GiftSign, kGold)},
    };
}

}  // namespace tools::ui_atlas
