// The shell's screens: the settings rows and their icons (the music and
// sound icons in their on and off forms, which the settings screen sets),
// the language and country choices, the name dialog's fields and its
// country box's drop-down sign, the busy ring and the loading word's dots,
// the tip screens' pointer.

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {
// A slash over an off icon.
SignOf Off(SignOf sign) {
    return [sign](const Frame& f) {
        return Union(
            {sign(f), ::tools::ui_atlas::Bar(f.At(0.25f, 0.25f), f.At(0.75f, 0.75f), f.Side(0.08f))});
    };
}
// A white row that takes its widget's tint, with a soft line at its foot.
Painter Row() {
    return [](Canvas& canvas, const Frame& f) {
        Flat([](const Frame& r) { return Rounded(r, 16); }, Shade(kWhite, 0.8f))(canvas, f);
        Flat([](const Frame& r) { return Rounded({r.x, r.y, r.w, r.h - 4}, 16); })(canvas, f);
    };
}
}  // namespace

UI_ATLAS_FAMILY(shell, "UI/Common/Shapes") {
    return {
        {{"setting_bg", "language_bg", "country_bg", "drop_bg"}, 96, 64, 22, Row()},
        // The drop-down sign at a choice box's end: a dark arrow down in a
        // grey well.
        {{"drop_well"},
         48,
         64,
         0,
         [](Canvas& canvas, const Frame& f) {
             Flat([](const Frame& r) { return Rounded(r.Inset(2), 10); }, Shade(kGrey, 1.45f))(canvas, f);
             Flat(
                 [](const Frame& r) {
                     return Polygon({r.At(0.22f, 0.4f), r.At(0.78f, 0.4f), r.At(0.5f, 0.64f)});
                 },
                 kInk)(canvas, f);
         }},
        // A field to type into: a white box with a dark rim.
        {{"input_bg"},
         64,
         64,
         14,
         [](Canvas& canvas, const Frame& f) {
             Flat([](const Frame& r) { return Rounded(r, 12); }, kGrey)(canvas, f);
             Flat([](const Frame& r) { return Rounded(r.Inset(3), 9); })(canvas, f);
         }},
        {{"shezhi"}, 96, 96, 0, Icon(kBlue, GearSign)},
        {{"shezhi01"}, 96, 96, 0, Icon(kGreen, NoteSign)},
        {{"shezhi01_1"}, 96, 96, 0, Icon(kGrey, Off(NoteSign))},
        {{"shezhi02"}, 96, 96, 0, Icon(kGreen, SpeakerSign)},
        {{"shezhi02_1"}, 96, 96, 0, Icon(kGrey, Off(SpeakerSign))},
        {{"setting_paihang_android"}, 96, 96, 0, Icon(kGold, BoardSign)},
        // The busy ring: three quarters of a ring, which the screen turns.
        {{"loading_ring"}, 96, 96, 0, Flat([](const Frame& f) {
             return Without(Ring(f.At(0.5f, 0.5f), f.Side(0.3f), f.Side(0.44f)),
                            Polygon({f.At(0.5f, 0.5f), f.At(1, 0), f.At(1, 0.5f)}));
         })},
        // The loading word as three dots, the same in every language.
        {{"loading_text"}, 160, 40, 0, Flat([](const Frame& f) {
             return Union({Circle(f.At(0.3f, 0.5f), f.h * 0.2f), Circle(f.At(0.5f, 0.5f), f.h * 0.2f),
                           Circle(f.At(0.7f, 0.5f), f.h * 0.2f)});
         })},
        // A pointer down at what the tip is about.
        {{"leaderboard_pointer"}, 96, 96, 0, Flat([](const Frame& f) {
             return Union(
                 {RoundRect(f.x + f.w * 0.38f, f.y + f.h * 0.08f, f.x + f.w * 0.62f, f.y + f.h * 0.5f, 3),
                  Polygon({f.At(0.16f, 0.46f), f.At(0.84f, 0.46f), f.At(0.5f, 0.92f)})});
         })},
    };
}

}  // namespace tools::ui_atlas
