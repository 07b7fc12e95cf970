// The common cells of UI/Common/Shapes: plain white shapes the widgets tint
// with their own colours (buttons with a dark sign of what they do, round
// icons, arrows, crowns, gems, bars, badges), which the menu, the run's
// screens and the result screens name.

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

UI_ATLAS_FAMILY(common, "UI/Common/Shapes") {
    return {
        // Wide buttons: a white plate with the sign of what they do.
        {{"btn_play", "play"}, 180, 66, 0, PlateWith([](const Frame& f) { return PlaySign(f, 0.6f); })},
        {{"btn_next"}, 180, 66, 0, PlateWith([](const Frame& f) { return NextSign(f, 0.6f); })},
        {{"btn_restart"}, 180, 66, 0, PlateWith([](const Frame& f) { return RestartSign(f, 0.75f); })},
        // Dark plates under white labels, a white sign at the left of the buttons.
        {{"btn_video"}, 180, 66, 0, ShadePlateWith([](const Frame& f) { return VideoSign(f.Left(), 0.6f); })},
        {{"btn_charge"}, 180, 66, 0, ShadePlateWith([](const Frame& f) {
             return PlusSign(f.Left(), 0.2f, 0.1f);
         })},
        {{"btn_share", "level_privilege", "new_score"}, 96, 48, 20, ShadePlateWith(nullptr)},
        // The HUD items' free mark: a dark pill with a video sign.
        {{"free_video"}, 60, 30, 0, ShadePlateWith([](const Frame& f) { return VideoSign(f, 0.7f); })},
        // White plates that take their widget's colour (dark labels on them).
        {{"toast_bg", "banner", "scroll_bg"}, 96, 48, 20, PlateWith(nullptr)},
        // The dialogs' buttons: pills with a darker lip, the main one yellow.
        {{"btn_white"}, 96, 52, 22, Button(kWhite)},
        {{"btn_white_press"}, 96, 52, 22, Button(Shade(kWhite, 0.82f))},
        {{"btn_yellow"}, 96, 52, 22, Button(kYellow)},
        {{"btn_yellow_press"}, 96, 52, 22, Button(Shade(kYellow, 0.82f))},
        // The dialogs' panel: a plate with smaller corners for its size.
        {{"dialog_bg"}, 96, 96, 14, Flat([](const Frame& f) { return Rounded(f, f.Side(0.14f)); })},
        {{"progress_back", "progress_fore"}, 96, 24, 11, PlateWith(nullptr)},
        // Round buttons with their signs.
        {{"home", "btn_home"}, 96, 96, 0, DiscWith(HomeSign)},
        {{"close", "btn_close"}, 96, 96, 0, DiscWith(CloseSign)},
        {{"level_list", "btn_menu"}, 96, 96, 0, DiscWith(ListSign)},
        {{"leaderboard"}, 96, 96, 0, DiscWith(BoardSign)},
        {{"btn_pause"}, 96, 96, 0, DiscWith(PauseSign)},
        {{"btn_return"}, 96, 96, 0, DiscWith([](const Frame& f) { return BackSign(f, 0.4f); })},
        {{"btn_continue"}, 96, 96, 0, DiscWith([](const Frame& f) { return PlaySign(f, 0.4f); })},
        {{"btn_record"}, 96, 96, 0, DiscWith([](const Frame& f) {
             return Circle(f.At(0.5f, 0.5f), f.Side(0.16f));
         })},
        {{"btn_shield"}, 96, 96, 0, DiscWith([](const Frame& f) { return ShieldSign(f, 0.5f); })},
        {{"btn_levitate"}, 96, 96, 0, DiscWith([](const Frame& f) {
             return Polygon({f.At(0.5f, 0.26f), f.At(0.72f, 0.64f), f.At(0.28f, 0.64f)});
         })},
        {{"btn_revive"}, 96, 96, 0, DiscWith([](const Frame& f) { return PlusSign(f, 0.2f, 0.1f); })},
        // The home page's activity buttons: a reward's star, the small levels' steps.
        {{"reward_badge"}, 96, 96, 0, DiscWith([](const Frame& f) { return StarSign(f); })},
        {{"small_level_front"}, 96, 96, 0, DiscWith(StepsSign)},
        // Plain shapes that take their widget's colour.
        {{"red_point", "new_badge", "switch_bg"}, 48, 48, 0, Flat(Disc)},
        {{"ring_big", "ring_small"}, 96, 96, 0, Flat([](const Frame& f) {
             return Ring(f.At(0.5f, 0.5f), f.Side(0.36f), f.Side(0.47f));
         })},
        {{"music_disk", "music_note"}, 96, 96, 0, Flat([](const Frame& f) {
             return Union({Ring(f.At(0.5f, 0.5f), f.Side(0.22f), f.Side(0.47f)),
                           Circle(f.At(0.5f, 0.5f), f.Side(0.08f))});
         })},
        {{"arrow_left"}, 56, 88, 0, Flat([](const Frame& f) {
             return Polygon({f.At(0.9f, 0.1f), f.At(0.1f, 0.5f), f.At(0.9f, 0.9f)});
         })},
        {{"arrow_right"}, 56, 88, 0, Flat([](const Frame& f) {
             return Polygon({f.At(0.1f, 0.1f), f.At(0.9f, 0.5f), f.At(0.1f, 0.9f)});
         })},
        {{"arrow_more"}, 64, 64, 0, Flat([](const Frame& f) {
             return Polygon({f.At(0.15f, 0.3f), f.At(0.85f, 0.3f), f.At(0.5f, 0.75f)});
         })},
        {{"crown_back", "crown_shade", "crown_front"}, 96, 88, 0, Flat(CrownSign)},
        {{"icon_diamond", "gem"}, 64, 64, 0, Flat(GemSign)},
        // The shield item: a blue shield in a white rim, in its own colours so
        // it reads on any plate at any size; its glow is the plain shape,
        // which the run tints.
        {{"shield"},
         64,
         72,
         0,
         [](Canvas& canvas, const Frame& f) {
             Flat([](const Frame& g) { return ShieldSign(g, 1); })(canvas, f);
             Flat([](const Frame& g) { return ShieldSign(g, 0.72f); }, kBlue)(canvas, f);
         }},
        {{"shield_glow"}, 64, 72, 0, Flat([](const Frame& f) { return ShieldSign(f, 1); })},
        {{"lock"}, 48, 56, 0, Lock(kWhite)},
        {{"finger"}, 64, 80, 0, Flat(FingerSign)},
        {{"addsign"}, 40, 40, 0, Flat([](const Frame& f) { return PlusSign(f, 0.4f, 0.2f); })},
        {{"icon_unlimited"}, 60, 40, 0, Flat([](const Frame& f) {
             return Union({Ring(f.At(0.3f, 0.5f), f.h * 0.16f, f.h * 0.3f),
                           Ring(f.At(0.7f, 0.5f), f.h * 0.16f, f.h * 0.3f)});
         })},
        {{"icon_no_ad"}, 60, 60, 0, Flat([](const Frame& f) {
             return Union({Ring(f.At(0.5f, 0.5f), f.Side(0.36f), f.Side(0.47f)),
                           Bar(f.At(0.2f, 0.2f), f.At(0.8f, 0.8f), f.Side(0.1f))});
         })},
    };
}

}  // namespace tools::ui_atlas
