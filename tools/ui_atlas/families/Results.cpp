// The run's HUD and the result screens: the prizes and items (keys, shields,
// the levitate, diamonds, fragments, gift boxes), the progress bars and
// their marks, the count-down clock, the recommendation rows with their
// buttons, badges and corners, and the role showcase's marks.

#include <cmath>

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {
// The list runs from "WorldTitle1" to "WorldTitle95", both ends included. It becomes the names of
// a single cell below, so these titles share one ribbon, and a further world needs the loop's
// limit raised.
std::vector<std::string> WorldTitles() {
    std::vector<std::string> names;
    for (int world = 1; world <= 95; ++world) names.push_back("WorldTitle" + std::to_string(world));
    return names;
}

// The key lies on the diagonal, head at the upper left. The shaft starts about 0.14 of the side
// from the head's centre, between the ring's radii of 0.07 and 0.16, so it joins the ring and
// leaves the hole open. The two teeth start on the shaft and run down-left, at right angles to it.
Shape KeySign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    const Point head{m.x - s * 0.16f, m.y - s * 0.16f};
    return Union({Ring(head, s * 0.07f, s * 0.16f),
                  Bar({head.x + s * 0.1f, head.y + s * 0.1f}, {m.x + s * 0.3f, m.y + s * 0.3f}, s * 0.09f),
                  Bar({m.x + s * 0.14f, m.y + s * 0.14f}, {m.x + s * 0.04f, m.y + s * 0.24f}, s * 0.08f),
                  Bar({m.x + s * 0.24f, m.y + s * 0.24f}, {m.x + s * 0.14f, m.y + s * 0.34f}, s * 0.08f)});
}
// A wing over an arrow up: the levitate.
Shape LevitateSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    // The stem's top (-0.04) lies above the base of the arrow's head (-0.02), and this overlap
    // keeps a gap from opening between them. The stem's corner radius of 2 is fixed and does not
    // scale with the cell.
    return Union(
        {Polygon(
             {{m.x, m.y - s * 0.3f}, {m.x + s * 0.22f, m.y - s * 0.02f}, {m.x - s * 0.22f, m.y - s * 0.02f}}),
         RoundRect(m.x - s * 0.08f, m.y - s * 0.04f, m.x + s * 0.08f, m.y + s * 0.28f, 2)});
}
// "x2" drawn as shapes: a cross and a two.
Shape TimesTwo(const Frame& f) {
    // Stroke and sign sizes come from the height, while the two centres are placed by the width.
    // In the 72 by 44 cell the strokes are 5.28 thick, with the cross centred at x 21.6 and the
    // two at 47.5, so a narrower cell brings them together without shrinking them.
    const float h = f.h;
    const Point c{f.x + f.w * 0.3f, f.y + f.h * 0.5f};
    const float a = h * 0.16f, t = h * 0.12f;
    const Shape cross = Union(
        {Bar({c.x - a, c.y - a}, {c.x + a, c.y + a}, t), Bar({c.x - a, c.y + a}, {c.x + a, c.y - a}, t)});
    const Point two{f.x + f.w * 0.66f, f.y + f.h * 0.42f};
    const float r = h * 0.15f;
    // The triangle cuts from the ring the eighth between due left and the lower-left diagonal. It
    // reaches a full h outwards, well past the ring's outer radius of 0.21 h, so no sliver is
    // left.
    const Shape arc = Without(Ring(two, r - t * 0.5f, r + t * 0.5f),
                              Polygon({two, {two.x - h, two.y + h}, {two.x - h, two.y}}));
    // The factor 0.7 is about the cosine of 45 degrees, which starts the slanting stroke on the
    // ring's middle line at its lower right. That stroke ends where the foot begins, so those two
    // points must move together.
    return Union({cross, arc, Bar({two.x + r * 0.7f, two.y + r * 0.7f}, {two.x - r, two.y + h * 0.33f}, t),
                  Bar({two.x - r, two.y + h * 0.33f}, {two.x + r, two.y + h * 0.33f}, t)});
}
// A flame: the pass streak.
Shape FlameSign(const Frame& f) {
    const float s = f.Side(1);
    const Point m = f.At(0.5f, 0.5f);
    // At the height of the triangle's base the disc is about 0.212 wide to either side, against
    // the triangle's 0.21. The base corners thus fall just inside the disc and the outline runs on
    // without a step; change the radius and the base together.
    return Union({Circle({m.x, m.y + s * 0.12f}, s * 0.22f), Polygon({{m.x - s * 0.21f, m.y + s * 0.06f},
                                                                      {m.x, m.y - s * 0.4f},
                                                                      {m.x + s * 0.21f, m.y + s * 0.06f}})});
}
// Layers go down from back to front: disc, rim, then ticks. No hand is drawn here, as the needle
// is a cell of its own.
Painter ClockFace() {
    return [](Canvas& canvas, const Frame& f) {
        Flat(Disc)(canvas, f);
        Flat([](const Frame& r) { return Ring(r.At(0.5f, 0.5f), r.Side(0.4f), r.Side(0.46f)); }, kPanelRim)(
            canvas, f);
        std::vector<Shape> ticks;
        for (int k = 0; k < 12; ++k) {
            // Steps of 30 degrees. With sine for x and minus cosine for y, and y growing
            // downwards, k = 0 stands at twelve o'clock and k = 3 at three. The ticks end at 0.37
            // of the side, short of the rim that starts at 0.4.
            const float a = static_cast<float>(k) * 3.14159265f / 6;
            const Point m = f.At(0.5f, 0.5f);
            const float s = f.Side(1);
            ticks.push_back(Bar({m.x + std::sin(a) * s * 0.32f, m.y - std::cos(a) * s * 0.32f},
                                {m.x + std::sin(a) * s * 0.37f, m.y - std::cos(a) * s * 0.37f}, s * 0.025f));
        }
        // The ticks are already placed in this frame's coordinates, so the shape function ignores
        // the frame it is handed.
        Flat([ticks](const Frame&) { return Union(ticks); }, kInk)(canvas, f);
    };
}
// An edge of a scroll view fading out: a band whose alpha falls away from
// one side (top: from its top edge).
Painter Fade(bool top) {
    return [top](Canvas& canvas, const Frame& f) {
        // A height below 1 gives no rows, so the loop is skipped and the division by rows is never
        // reached.
        const int rows = static_cast<int>(f.h);
        for (int k = 0; k < rows; ++k) {
            // Sampling at the row's middle keeps v strictly between 0 and 1, so the alpha fits a
            // byte. With 30 rows and top set, the first row gets 250 and the last 4; without top
            // the order is reversed.
            const float v = (static_cast<float>(k) + 0.5f) / static_cast<float>(rows);
            const auto alpha = static_cast<uint8_t>(255 * (top ? 1 - v : v));
            const float y = f.y + static_cast<float>(k);
            canvas.Fill(RoundRect(f.x, y, f.x + f.w, y + 1, 0), engine::Color32(255, 255, 255, alpha),
                        static_cast<int>(f.x), static_cast<int>(y), static_cast<int>(f.x + f.w),
                        static_cast<int>(y + 1));
        }
    };
}
// A ball of the colour with a light spot: a role's picture.
Painter Ball(engine::Color32 colour) {
    // The colour is captured by value because the painter runs after this function has returned.
    // The body sits slightly up and left of the centre, which leaves the darker disc showing more
    // at the lower right, as a shadow opposite the light spot.
    return [colour](Canvas& canvas, const Frame& f) {
        Flat(Disc, Shade(colour, 0.75f))(canvas, f);
        Flat([](const Frame& r) { return Circle(r.At(0.47f, 0.46f), r.Side(0.42f)); }, colour)(canvas, f);
        Flat([](const Frame& r) { return Circle(r.At(0.36f, 0.33f), r.Side(0.12f)); }, Shade(colour, 1.6f))(
            canvas, f);
    };
}
}  // namespace

// An entry with several names has one size and one painter for them, so a change to "bar_back"
// also changes "bar_history", "bar_current" and "progress_bg". To make one differ, take its name
// out into an entry of its own.
UI_ATLAS_FAMILY(results, "UI/Common/Shapes") {
    return {
        {{"bar_back", "bar_history", "bar_current", "progress_bg"}, 96, 24, 11, Pill(kWhite)},
        {{"title_bg", "time_bg"}, 64, 48, 16, Flat([](const Frame& f) { return Rounded(f, 14); })},
        {{"recommend_item_bg"}, 96, 96, 26, Panel()},
        {{"btn_recommend"}, 96, 56, 22, Button(kWhite)},
        {{"marker"}, 32, 32, 0, Flat([](const Frame& f) {
             // Points downwards: in the 32 by 32 cell the corners are (3.2, 3.2) and (28.8, 3.2),
             // with the tip at (16, 28.8).
             return Polygon({f.At(0.1f, 0.1f), f.At(0.9f, 0.1f), f.At(0.5f, 0.9f)});
         })},
        {{"effect_up"}, 32, 30, 0, Fade(true)},
        {{"effect_down"}, 32, 30, 0, Fade(false)},
        {{"diamond", "diamond_small"}, 64, 64, 0, Diamond()},
        {{"frag", "role_frag", "icon_frag"}, 96, 96, 0, Icon(kViolet, PieceSign, kGold)},
        {{"gift_box"}, 64, 64, 0, Flat(GiftSign, kRed)},
        {{"mysticgift"}, 96, 96, 0, Icon(kViolet, GiftSign)},
        {{"key"}, 90, 90, 0, Icon(kGold, KeySign)},
        {{"shield_1"}, 90, 90, 0, Icon(kBlue, [](const Frame& f) { return ShieldSign(f, 0.45f); })},
        {{"飞行免死", "levitate"}, 90, 90, 0, Icon(kGreen, LevitateSign)},
        {{"fuhuo"}, 96, 96, 0, Icon(kRed, [](const Frame& f) { return HeartSign(f, 0.8f); })},
        {{"privilege"}, 200, 50, 0, ShadePlateWith([](const Frame& f) {
             return CrownSign(f.Left().Inset(12));
         })},
        {{"x2"},
         72,
         44,
         0,
         [](Canvas& canvas, const Frame& f) {
             // The plate has to come first, or it would cover the sign.
             Flat(Plate, kRed)(canvas, f);
             Flat(TimesTwo)(canvas, f);
         }},
        {{"clock_face"}, 128, 128, 0, ClockFace()},
        {{"clock_needle"},
         16,
         120,
         0,
         Flat([](const Frame& f) { return RoundRect(f.x + 3, f.y + 2, f.x + f.w - 3, f.y + f.h * 0.55f, 4); },
              kRed)},
        {{"ad"}, 48, 48, 0, Icon(kRed, [](const Frame& f) { return VideoSign(f, 0.55f); })},
        {{"no_ad"},
         48,
         48,
         0,
         Flat(
             [](const Frame& f) {
                 // The slash ends about 0.42 from the centre, within the ring's band of 0.36 to
                 // 0.47, so it meets the ring without sticking out. The sign holds no camera of
                 // its own.
                 return Union({Ring(f.At(0.5f, 0.5f), f.Side(0.36f), f.Side(0.47f)),
                               ::tools::ui_atlas::Bar(f.At(0.2f, 0.2f), f.At(0.8f, 0.8f), f.Side(0.1f))});
             },
             kRed)},
        {{"free"}, 72, 36, 0, Button(kGreen, [](const Frame& f) { return PlaySign(f, 0.5f); })},
        {{"infinite", "infinite_mark"},
         60,
         36,
         0,
         Flat(
             [](const Frame& f) {
                 // Centres follow the width and radii the height. At 60 by 36 the centres are 24
                 // apart and the outer radius is 10.8, so the rings stand side by side 2.4 apart;
                 // a wider cell parts them further.
                 return Union({Ring(f.At(0.3f, 0.5f), f.h * 0.16f, f.h * 0.3f),
                               Ring(f.At(0.7f, 0.5f), f.h * 0.16f, f.h * 0.3f)});
             },
             kGold)},
        {{"corner"},
         56,
         56,
         0,
         Flat(
             [](const Frame& f) {
                 // Fills the half above the diagonal from top left to bottom right, so it suits a
                 // top right corner.
                 return Polygon({f.At(0, 0), f.At(1, 0), f.At(1, 1)});
             },
             kRed)},
        {{"equip"}, 48, 48, 0, Icon(kGreen, CheckSign)},
        {{"unequip"}, 48, 48, 0, Badge(kGrey)},
        // The roles' pictures: the first role is the white ball.
        {{"role_1", "ball_1", "xueqiu", "ball_icon"}, 90, 90, 0, Ball(engine::Color32(240, 240, 246, 255))},
        {{"role_101"}, 96, 96, 0, Ball(kRed)},
        {{"role_102"}, 96, 96, 0, Ball(kBlue)},
        {{"role_103"}, 96, 96, 0, Ball(kGreen)},
        {{"role_104"}, 96, 96, 0, Ball(kGold)},
        {{"role_105", "new_role", "WystraBall"}, 96, 96, 0, Ball(kViolet)},
        {{"role_106"}, 96, 96, 0, Ball(engine::Color32(255, 140, 60, 255))},
        {{"role_107"}, 96, 96, 0, Ball(engine::Color32(60, 200, 200, 255))},
        {{"role_108"}, 96, 96, 0, Ball(engine::Color32(240, 110, 170, 255))},
        {{"role_111"}, 96, 96, 0, Ball(engine::Color32(150, 110, 70, 255))},
        {{"role_112"}, 96, 96, 0, Ball(engine::Color32(90, 96, 120, 255))},
        // A world's title on its next-world screen and share card: a ribbon.
        {WorldTitles(), 400, 120, 0,
         [](Canvas& canvas, const Frame& f) {
             // The tails go first, as a full-width band with a notch 40 deep at both ends of the
             // 400 wide cell.
             Flat(
                 [](const Frame& r) {
                     return Polygon({r.At(0, 0.2f), r.At(0.1f, 0.5f), r.At(0, 0.8f), r.At(1, 0.8f),
                                     r.At(0.9f, 0.5f), r.At(1, 0.2f)});
                 },
                 Shade(kGold, 0.7f))(canvas, f);
             Flat(
                 [](const Frame& r) {
                     // This front plate spans x 32 to 368 and y 12 to 96. It hides the notches'
                     // tips at 40 and 360, shares the tails' lower edge at 96 and rises 12 above
                     // their top at 24.
                     return Rounded({r.x + r.w * 0.08f, r.y + r.h * 0.1f, r.w * 0.84f, r.h * 0.7f}, 10);
                 },
                 kGold)(canvas, f);
         }},
        // The pass streak's badge: a dark plate with a flame at its left.
        {{"lianshua"},
         140,
         50,
         0,
         [](Canvas& canvas, const Frame& f) {
             Flat(Plate, kShade)(canvas, f);
             // The inset is in the frame's units, not a share of its size, so it needs another
             // look if the cell's height changes.
             Flat([](const Frame& r) { return FlameSign(r.Left().Inset(4)); }, kGold)(canvas, f);
         }},
        // The count badge under a HUD item's number.
        {{"count_badge"}, 48, 40, 18, Flat(Plate, kInk)},
    };
}

}  // namespace tools::ui_atlas
