// The boards: the global and the level leaderboards with their rows, the
// rank plates (the first one a gold medal), the player's own row, the title bar's
// round buttons (rules, refresh, share), the rank rewards' list and the
// reward-received panel with its rank corner.

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {
// A corner ribbon at the top left: a triangle the widget tints.
Shape CornerSign(const Frame& f) {
    return Polygon({f.At(0, 0), f.At(1, 0), f.At(0, 1)});
}
Shape RefreshSign(const Frame& f) {
    return RestartSign(f, 0.62f);
}
Painter Rank(engine::Color32 face) {
    return [face](Canvas& canvas, const Frame& f) {
        Flat(Disc, Shade(face, 0.65f))(canvas, f);
        Flat([](const Frame& r) { return Circle(r.At(0.5f, 0.5f), r.Side(0.4f)); }, face)(canvas, f);
    };
}
// The first place's badge: a gold medal with its 1 under a small crown, so
// that the row that shows no rank number still reads as first.
void FirstMedal(Canvas& canvas, const Frame& f) {
    const Point m = f.At(0.5f, 0.58f);
    const float r = f.Side(0.4f);
    Flat([m, r](const Frame&) { return Circle(m, r); }, Shade(kGold, 0.62f))(canvas, f);
    Flat([m, r](const Frame&) { return Circle(m, r * 0.84f); }, kGold)(canvas, f);
    Flat([m, r](const Frame&) { return Ring(m, r * 0.66f, r * 0.72f); }, Shade(kGold, 1.35f))(canvas, f);
    const Frame crown{f.x + f.w * 0.3f, f.y + f.h * 0.02f, f.w * 0.4f, f.h * 0.24f};
    Flat([crown](const Frame&) { return CrownSign(crown); }, Shade(kGold, 0.62f))(canvas, f);
    Flat([crown](const Frame&) { return CrownSign(crown.Inset(crown.h * 0.16f)); }, kGold)(canvas, f);
    const float s = f.Side(1);
    const Shape one =
        Union({Bar({m.x + s * 0.02f, m.y - s * 0.2f}, {m.x + s * 0.02f, m.y + s * 0.18f}, s * 0.1f),
               Bar({m.x + s * 0.02f, m.y - s * 0.2f}, {m.x - s * 0.1f, m.y - s * 0.1f}, s * 0.08f),
               Bar({m.x - s * 0.1f, m.y + s * 0.19f}, {m.x + s * 0.14f, m.y + s * 0.19f}, s * 0.07f)});
    Flat([one](const Frame&) { return one; }, Shade(kGold, 0.5f))(canvas, f);
}
}  // namespace

UI_ATLAS_FAMILY(boards, "UI/Common/Shapes") {
    return {
        // The boards' backdrop: a white sheet the template tints dark blue.
        {{"leaderboard_bg"}, 16, 16, 0, Flat([](const Frame& f) {
             return RoundRect(f.x, f.y, f.x + f.w, f.y + f.h, 0);
         })},
        // A row: a rounded plate the template tints, with a light rim.
        {{"row_bg", "my_item_bg"}, 96, 64, 22, ListRow(kWhite)},
        // The rank rewards' rows and block on a dark panel, the first one with a gold rim.
        {{"reward_block_bg", "reward_item_bg"}, 96, 64, 22, ListRow()},
        {{"reward_item_first_bg"}, 96, 64, 22, Panel(kRowFace, kGold, 20)},
        {{"reward_panel"}, 96, 96, 24, Panel(kRowFace, kPanelRim, 20)},
        {{"row_line"},
         32,
         4,
         0,
         Flat([](const Frame& f) { return RoundRect(f.x, f.y, f.x + f.w, f.y + f.h, 0); },
              engine::Color32(255, 255, 255, 90))},
        {{"rank_bg"}, 90, 90, 0, Rank(kBlue)},
        {{"rank_first"}, 90, 90, 0, FirstMedal},
        {{"rank_corner"}, 100, 100, 0, Flat(CornerSign, kBlue)},
        {{"rank_corner_first"}, 100, 100, 0, Flat(CornerSign, kGold)},
        // The title bar's round buttons and the rules' question mark.
        {{"question_btn", "btn_faq"}, 96, 96, 0, DiscWith(QuestionSign)},
        {{"refresh_btn"}, 96, 96, 0, DiscWith(RefreshSign)},
        {{"share_btn"}, 96, 96, 0, DiscWith(ShareSign)},
        {{"close_btn"}, 96, 96, 0, DiscWith(CloseSign)},
    };
}

}  // namespace tools::ui_atlas
