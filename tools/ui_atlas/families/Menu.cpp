// The main menu and the world selection: the menu's soft backdrop, the
// world cards' count-down, crown and lock glow, the small-level nodes.

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {
// A sign drawn in the frame less `inset` of its width on every side.
SignOf Within(float inset, const SignOf& sign) {
    return [inset, sign](const Frame& f) { return sign(f.Inset(f.w * inset)); };
}
Painter TabSign(const SignOf& sign) {
    return [sign](Canvas& canvas, const Frame& f) {
        Flat(Disc, kGrey)(canvas, f);
        Flat([](const Frame& g) { return Disc(g.Inset(g.w * 0.08f)); })(canvas, f);
        Flat(sign, kInk)(canvas, f);
    };
}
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
        // The tab bar's signs: white discs with a grey rim and a dark sign
        // (a dimmed tab dims the whole disc, and the rim still parts it
        // from the bar).
        {{"tab_home"}, 96, 96, 0, TabSign(HomeSign)},
        {{"tab_level_list"}, 96, 96, 0, TabSign(ListSign)},
        {{"tab_leaderboard"}, 96, 96, 0, TabSign(BoardSign)},
        {{"tab_setting"}, 96, 96, 0, TabSign(Within(0.2f, GearSign))},
        {{"tab_shop"}, 96, 96, 0, TabSign(Within(0.24f, GemSign))},
        {{"tab_level_set"}, 96, 96, 0, TabSign([](const Frame& f) {
             return Union({Ring(f.At(0.5f, 0.5f), f.Side(0.12f), f.Side(0.3f)),
                           Circle(f.At(0.5f, 0.5f), f.Side(0.05f))});
         })},
        {{"crown"}, 96, 88, 0, Flat(CrownSign)},
        {{"node_back"}, 64, 64, 0, Flat([](const Frame& f) {
             return Ring(f.At(0.5f, 0.5f), f.Side(0.4f), f.Side(0.48f));
         })},
        {{"node_front"}, 64, 64, 0, Flat(Disc, kPanelFace)},
        {{"reward"}, 64, 64, 0, Flat(GiftSign, kGold)},
    };
}

}  // namespace tools::ui_atlas
