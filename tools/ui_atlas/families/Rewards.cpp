// The reward screens: the daily chest, the start and result welfares, the
// novice gift, the level rewards, the present reveal and the collection
// activity's gift boxes. The pop-ups' panel, the rays and the sweep behind a
// prize, the items a reward gives (super hearts, hearts, lives, fragments,
// the small levels' prize), the tower's and the activity's gift boxes, the
// reward icons' plate and the fragment bar with its marks. The glows, the
// levitate and the prize balls are the menu's and the results' cells under
// the names these screens give them.

#include <cmath>
#include <string>

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {
constexpr float kPi = 3.14159265f;

// Rays of light from the centre: white wedges that the widget tints.
Painter Rays(int count, uint8_t alpha) {
    return [count, alpha](Canvas& canvas, const Frame& f) {
        const Point m = f.At(0.5f, 0.5f);
        const float r = f.Side(0.5f);
        std::vector<Shape> wedges;
        for (int k = 0; k < count; ++k) {
            const float a = static_cast<float>(k) * 2 * kPi / static_cast<float>(count);
            const float half = kPi / static_cast<float>(count) * 0.5f;
            wedges.push_back(Polygon({m,
                                      {m.x + r * std::sin(a - half), m.y - r * std::cos(a - half)},
                                      {m.x + r * std::sin(a + half), m.y - r * std::cos(a + half)}}));
        }
        Flat([wedges](const Frame&) { return Union(wedges); }, engine::Color32(255, 255, 255, alpha))(canvas,
                                                                                                      f);
    };
}
// A band of light across the cell, brightest in its middle (a sweep).
Painter Sweep() {
    return [](Canvas& canvas, const Frame& f) {
        const int columns = static_cast<int>(f.w);
        for (int k = 0; k < columns; ++k) {
            const float u = (static_cast<float>(k) + 0.5f) / static_cast<float>(columns);
            const auto alpha = static_cast<uint8_t>(200 * (1 - std::abs(2 * u - 1)));
            const float x = f.x + static_cast<float>(k);
            canvas.Fill(RoundRect(x, f.y, x + 1, f.y + f.h, 0), engine::Color32(255, 255, 255, alpha),
                        static_cast<int>(x), static_cast<int>(f.y), static_cast<int>(x + 1),
                        static_cast<int>(f.y + f.h));
        }
    };
}
// A gift box of the colour; open, its lid is lifted and a light shows.
Painter GiftBox(engine::Color32 colour, bool open) {
    return [colour, open](Canvas& canvas, const Frame& f) {
        const Shape body =
            RoundRect(f.x + f.w * 0.14f, f.y + f.h * 0.44f, f.x + f.w * 0.86f, f.y + f.h * 0.94f, 6);
        const float lidTop = open ? 0.1f : 0.26f;
        const Shape lid = RoundRect(f.x + f.w * 0.08f, f.y + f.h * lidTop, f.x + f.w * 0.92f,
                                    f.y + f.h * (lidTop + 0.18f), 6);
        if (open)
            Flat([](const Frame& r) { return Circle(r.At(0.5f, 0.42f), r.Side(0.3f)); },
                 engine::Color32(255, 240, 160, 200))(canvas, f);
        Flat([body](const Frame&) { return body; }, Shade(colour, 0.75f))(canvas, f);
        Flat([lid](const Frame&) { return lid; }, colour)(canvas, f);
        const Shape ribbon =
            Union({RoundRect(f.x + f.w * 0.44f, f.y + f.h * 0.44f, f.x + f.w * 0.56f, f.y + f.h * 0.94f, 0),
                   RoundRect(f.x + f.w * 0.44f, f.y + f.h * lidTop, f.x + f.w * 0.56f,
                             f.y + f.h * (lidTop + 0.18f), 0)});
        Flat([ribbon](const Frame&) { return ribbon; }, kGold)(canvas, f);
    };
}
// The plate of a mark on the fragment bar with its share: a disc with a tick.
Painter Reach(engine::Color32 colour) {
    return Icon(colour, CheckSign);
}
}  // namespace

UI_ATLAS_FAMILY(rewards, "UI/Common/Shapes") {
    return {
        // The panel of a reward's or an offer's pop-up, under white labels.
        {{"popup_bg"}, 96, 96, 28, Panel(kPanelFace, kPanelRim, 24)},
        // Behind a prize: rays, a sweep of light, a star.
        {{"light", "light_ray"}, 160, 160, 0, Rays(16, 56)},
        {{"star_btn_light"}, 160, 160, 0, Rays(12, 90)},
        {{"sweep_light"}, 64, 160, 0, Sweep()},
        {{"star"}, 96, 96, 0, Flat([](const Frame& f) { return StarSign(f, 1.5f); }, kGold)},
        // The small levels' first-pass result: its panel and the title's plate.
        {{"result_panel"}, 96, 96, 26, Panel()},
        {{"result_banner"}, 96, 52, 22, Button(kBlue)},
        // The reward icon's plate and the small-level reward's plate.
        {{"reward_bg"}, 96, 96, 24, Panel(kRowFace, kPanelRim, 20)},
        // The fill of a welfare's or a chest's progress.
        {{"process"}, 96, 24, 11, Pill(kWhite)},
        // The items a reward gives.
        {{"super_heart"},
         96,
         96,
         0,
         Icon(
             kRed, [](const Frame& f) { return HeartSign(f, 0.9f); }, kGold)},
        {{"heart"}, 96, 96, 0, Icon(kRed, [](const Frame& f) { return HeartSign(f, 0.8f); })},
        {{"health", "health_icon"},
         96,
         96,
         0,
         Icon(kGreen, [](const Frame& f) { return HeartSign(f, 0.8f); })},
        {{"level_frag", "frag_icon"}, 96, 96, 0, Icon(kBlue, PieceSign, kGold)},
        {{"smallactiv"}, 96, 96, 0, Icon(kGold, StepsSign)},
        // The fragment bar and the marks of its shares.
        {{"frag_bar"}, 96, 30, 13, Pill(kViolet)},
        {{"sprite_reach_40", "sprite_reach_70", "sprite_reach_100"}, 48, 48, 0, Reach(kGreen)},
        // The collection activity: its backdrop, the gauge and its scale, the three gift boxes.
        {{"sprite_bg"}, 96, 96, 24, Panel(Shade(kPanelFace, 0.8f), kPanelRim, 22)},
        {{"pg_gauge"}, 30, 96, 13, Pill(kDiamond)},
        {{"pg_normal"}, 30, 10, 0, Flat([](const Frame& f) { return Rounded(f, 3); })},
        {{"pg_normal_arrive"}, 30, 10, 0, Flat([](const Frame& f) { return Rounded(f, 3); }, kGold)},
        {{"pg_low_gift"}, 123, 106, 0, GiftBox(kGreen, false)},
        {{"pg_low_gift_open"}, 123, 106, 0, GiftBox(kGreen, true)},
        {{"pg_medium_gift"}, 150, 119, 0, GiftBox(kBlue, false)},
        {{"pg_medium_gift_open"}, 150, 119, 0, GiftBox(kBlue, true)},
        {{"pg_high_gift"}, 190, 153, 0, GiftBox(kRed, false)},
        {{"pg_high_gift_open"}, 190, 153, 0, GiftBox(kRed, true)},
        // The climbing tower's gift boxes, by floor colour, shut and open.
        {{"Icon/green_box_close"}, 96, 96, 0, GiftBox(kGreen, false)},
        {{"Icon/green_box_open"}, 96, 96, 0, GiftBox(kGreen, true)},
        {{"Icon/blue_box_close"}, 96, 96, 0, GiftBox(kBlue, false)},
        {{"Icon/blue_box_open"}, 96, 96, 0, GiftBox(kBlue, true)},
        {{"Icon/red_box_close"}, 96, 96, 0, GiftBox(kRed, false)},
        {{"Icon/red_box_open"}, 96, 96, 0, GiftBox(kRed, true)},
    };
}

}  // namespace tools::ui_atlas
