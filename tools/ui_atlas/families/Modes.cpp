// The side modes' screens: the climbing tower (its floors, the mask that
// fills as a floor is climbed, the half-way line, the pointing hand and its
// ring), the small-level tower (its rows, a picture per tower, the colour
// balls' marks), the small levels' list (the world panel, its nodes with
// their glow, the slider) and their continue offer's video sign.

#include <string>
#include <vector>

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {
// The towers' pictures, by their place in the tower list from 1: a plate of
// a colour of its own with the tower's steps.
std::vector<Cell> TowerPictures() {
    const engine::Color32 colours[] = {kBlue,    kGreen,  kViolet, kRed,      kGold,
                                       kDiamond, kYellow, kGrey,   kPanelRim, Shade(kGreen, 0.7f)};
    std::vector<Cell> cells;
    int n = 1;
    for (const auto& colour : colours) {
        cells.push_back({{std::to_string(n++)}, 128, 128, 0, [colour](Canvas& canvas, const Frame& f) {
                             Flat([](const Frame& r) { return Rounded(r, 22); }, Shade(colour, 0.7f))(canvas,
                                                                                                      f);
                             Flat([](const Frame& r) { return Rounded(r.Inset(5), 18); }, colour)(canvas, f);
                             Flat(StepsSign, kWhite)(canvas, f);
                         }});
    }
    return cells;
}
// The small-level tower's balls: the infinite ball and the buy button.
Painter ColourBall(bool plus) {
    return [plus](Canvas& canvas, const Frame& f) {
        Flat(Disc, Shade(kRed, 0.7f))(canvas, f);
        Flat([](const Frame& r) { return Circle(r.At(0.5f, 0.5f), r.Side(0.42f)); }, kRed)(canvas, f);
        Flat([](const Frame& r) { return Circle(r.At(0.38f, 0.36f), r.Side(0.12f)); }, Shade(kRed, 1.6f))(
            canvas, f);
        if (plus)
            Icon(
                kYellow, [](const Frame& r) { return PlusSign(r, 0.22f, 0.1f); }, kInk)(
                canvas, {f.x + f.w * 0.5f, f.y + f.h * 0.5f, f.w * 0.5f, f.h * 0.5f});
    };
}
}  // namespace

UI_ATLAS_FAMILY(modes, "UI/Common/Shapes") {
    std::vector<Cell> cells = {
        // The climbing tower: the backdrop, a floor's card, its climb mask.
        {{"all_bg"}, 16, 16, 0, Flat([](const Frame& f) {
             return RoundRect(f.x, f.y, f.x + f.w, f.y + f.h, 0);
         })},
        {{"tower_floor"}, 96, 96, 26, Card(kRowFace, kPanelRim)},
        {{"tower_mask"},
         96,
         96,
         0,
         Flat([](const Frame& f) { return Rounded(f, 14); }, engine::Color32(0, 0, 0, 110))},
        {{"tower_half"}, 32, 8, 0, Flat([](const Frame& f) { return Rounded(f, 3); }, kGold)},
        {{"hand"}, 64, 80, 0, Flat(FingerSign)},
        {{"point_ring"}, 64, 64, 0, Flat([](const Frame& f) {
             return Ring(f.At(0.5f, 0.5f), f.Side(0.36f), f.Side(0.46f));
         })},
        // The small-level tower's rows: a plain one and a gold one when every
        // level is passed.
        {{"tower_row_white"}, 96, 96, 28, Panel(kRowFace, kPanelRim, 24)},
        {{"tower_row_yellow"}, 96, 96, 28, Panel(Shade(kGold, 0.55f), kGold, 24)},
        {{"infinite_ball"}, 64, 64, 0, ColourBall(false)},
        {{"buy_ball"}, 80, 80, 0, ColourBall(true)},
        // The small levels' list: the world's panel, a level's node and its ring.
        {{"world_panel"}, 96, 96, 28, Panel(kPanelFace, kPanelRim, 24)},
        {{"small_node"},
         86,
         86,
         0,
         [](Canvas& canvas, const Frame& f) {
             Flat(Disc, kPanelRim)(canvas, f);
             Flat([](const Frame& r) { return Circle(r.At(0.5f, 0.5f), r.Side(0.4f)); }, kRowFace)(canvas, f);
         }},
        {{"node_effect"},
         110,
         110,
         0,
         Flat([](const Frame& f) { return Ring(f.At(0.5f, 0.5f), f.Side(0.4f), f.Side(0.48f)); }, kYellow)},
        {{"slider_bg"}, 24, 96, 11, Pill(kTrack)},
        {{"slider_fill"}, 20, 20, 0, Pill(kYellow)},
        // The advert buttons' video sign: a dark camera with a lit lens and a
        // red light, in its own colours (its widgets draw it untinted) so it
        // reads on any button at any size.
        {{"video"},
         48,
         40,
         0,
         [](Canvas& canvas, const Frame& f) {
             const Point m = f.At(0.5f, 0.5f);
             const float s = f.Side(0.9f);
             Flat([](const Frame& g) { return VideoSign(g, 0.9f); }, kInk)(canvas, f);
             Flat(
                 [&m, s](const Frame&) {
                     return Circle({m.x - s * 0.2f, m.y + s * 0.02f}, s * 0.17f);
                 },
                 kWhite)(canvas, f);
             Flat(
                 [&m, s](const Frame&) {
                     return Circle({m.x - s * 0.42f, m.y - s * 0.17f}, s * 0.06f);
                 },
                 kRed)(canvas, f);
         }},
    };
    for (auto& cell : TowerPictures()) cells.push_back(std::move(cell));
    return cells;
}

}  // namespace tools::ui_atlas
