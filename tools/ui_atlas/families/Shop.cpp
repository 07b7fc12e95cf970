// The shop's and the offers' screens: the buy and second-choice buttons
// (green and blue pills, the green one pressed), a text button's plate, the role-fragment shop's
// item cards (plain and on sale, the sale's glow and time tag), the badge of
// a count, and the sale's panel with its fragment bar (track, fill, the
// share to come and the bar's head).

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

UI_ATLAS_FAMILY(shop, "UI/Common/Shapes") {
    return {
        {{"btn_green"}, 96, 52, 22, Button(kGreen)},
        {{"btn_green_press"}, 96, 52, 22, Button(Shade(kGreen, 0.82f))},
        {{"btn_blue"}, 96, 52, 22, Button(kBlue)},
        {{"btn_text"}, 96, 48, 20, ShadePlateWith(nullptr)},
        {{"sale_bg"}, 96, 96, 26, Panel()},
        {{"item_bg"}, 96, 96, 26, Card(kRowFace, kPanelRim)},
        {{"item_sale_bg"}, 96, 96, 26, Card(kRowFace, kRed)},
        {{"effect"}, 96, 96, 28, Outline(kYellow, 5, 18)},
        {{"time"}, 96, 30, 13, Pill(kRed)},
        {{"red_dot"}, 48, 48, 0, Badge()},
        {{"progress"}, 96, 24, 11, Pill(kGreen)},
        {{"progress_virtual"}, 96, 24, 11, Pill(kWhite)},
        {{"progress_front"}, 24, 40, 0, Flat([](const Frame& f) { return Rounded(f, 8); }, kYellow)},
    };
}

}  // namespace tools::ui_atlas
