// The level list and the level sets: their backdrops, the world cards with
// their frames when chosen, the list's sections with their progress bars,
// the difficulty stars, crowns, locks and sale tags, the level information
// and the recommended level's banner and light.

#include <cmath>

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {
// A backdrop that darkens from top to bottom, tinted by its widget.
Painter Backdrop() {
    return [](Canvas& canvas, const Frame& f) {
        const int rows = static_cast<int>(f.h);
        for (int k = 0; k < rows; ++k) {
            const float v = (static_cast<float>(k) + 0.5f) / static_cast<float>(rows);
            const float y = f.y + static_cast<float>(k);
            canvas.Fill(RoundRect(f.x, y, f.x + f.w, y + 1, 0), Shade(kWhite, 1 - 0.45f * v),
                        static_cast<int>(f.x), static_cast<int>(y), static_cast<int>(f.x + f.w),
                        static_cast<int>(y + 1));
        }
    };
}
// A sign drawn in a dark rim, so that it shows on light and dark pictures.
Painter Rimmed(std::function<Shape(const Frame&)> sign, engine::Color32 colour) {
    return [sign, colour](Canvas& canvas, const Frame& f) {
        Flat(sign, kInk)(canvas, f);
        Flat(sign, colour)(canvas, f.Inset(std::max(2.0f, f.Side(0.07f))));
    };
}
Shape BigStar(const Frame& f) {
    return StarSign(f, 1.6f);
}
// Rays from the centre, each a thin wedge of falling alpha.
Painter Burst(int rays) {
    return [rays](Canvas& canvas, const Frame& f) {
        const Point m = f.At(0.5f, 0.5f);
        const float reach = std::max(f.w, f.h) * 0.5f;
        std::vector<Shape> wedges;
        for (int k = 0; k < rays; ++k) {
            const float a = static_cast<float>(k) * 6.2831853f / static_cast<float>(rays);
            const float b = a + 3.14159265f / static_cast<float>(rays);
            wedges.push_back(Polygon({m,
                                      {m.x + std::sin(a) * reach, m.y - std::cos(a) * reach},
                                      {m.x + std::sin(b) * reach, m.y - std::cos(b) * reach}}));
        }
        const Shape all = Union(wedges);
        for (int k = 0; k < 6; ++k) {
            const float r = f.Side(0.5f) * (1 - 0.15f * static_cast<float>(k));
            Flat([all, m, r](const Frame&) { return Intersect(all, Circle(m, r)); },
                 engine::Color32(255, 236, 170, 34))(canvas, f);
        }
    };
}
// A percent sign: two rings and a slash.
Shape PercentSign(const Frame& f) {
    const float s = f.Side(1);
    return Union({Ring(f.At(0.36f, 0.34f), s * 0.06f, s * 0.14f),
                  Ring(f.At(0.64f, 0.66f), s * 0.06f, s * 0.14f),
                  Bar(f.At(0.66f, 0.2f), f.At(0.34f, 0.8f), s * 0.09f)});
}
// A ribbon with folded ends.
Painter Ribbon(engine::Color32 face) {
    return [face](Canvas& canvas, const Frame& f) {
        Flat(
            [](const Frame& r) {
                return Polygon({r.At(0, 0.25f), r.At(0.08f, 0.55f), r.At(0, 0.85f), r.At(1, 0.85f),
                                r.At(0.92f, 0.55f), r.At(1, 0.25f)});
            },
            Shade(face, 0.6f))(canvas, f);
        Flat(
            [](const Frame& r) {
                return Rounded({r.x + r.w * 0.06f, r.y + r.h * 0.08f, r.w * 0.88f, r.h * 0.74f}, 12);
            },
            face)(canvas, f);
    };
}
// A bar's fill in three pieces: a round left end, a middle, a round right end.
Painter FillEnd(bool left) {
    return Flat(
        [left](const Frame& f) {
            const float r = f.h * 0.5f;
            return left ? RoundRect(f.x, f.y + 1, f.x + f.w + r, f.y + f.h - 1, r - 1)
                        : RoundRect(f.x - r, f.y + 1, f.x + f.w, f.y + f.h - 1, r - 1);
        },
        kGold);
}
}  // namespace

UI_ATLAS_FAMILY(catalogue, "UI/Common/Shapes") {
    return {
        {{"levellist_bg", "levelset_bg"}, 32, 128, 0, Backdrop()},
        // The list's difficulty filter: a star card, its frame when chosen.
        {{"star_btn"},
         100,
         100,
         0,
         [](Canvas& canvas, const Frame& f) {
             Panel(kRowFace, kPanelRim, 20)(canvas, f);
             Flat(BigStar, kGold)(canvas, f.Inset(14));
         }},
        {{"star_filter_light"}, 110, 110, 0, Outline(kGold, 6, 24)},
        // World cards: a card with a band, a gold frame when chosen.
        {{"levellist_item_bg", "levelset_item_bg"}, 96, 96, 26, Card(kRowFace, kPanelRim)},
        {{"levellist_item_light", "levelset_item_light"}, 96, 96, 26, Outline(kGold, 5, 18)},
        {{"levelset_item_biglight"}, 96, 96, 30, Outline(engine::Color32(255, 214, 90, 110), 8, 22)},
        {{"levellist_title_bg", "levelset_header_bg", "bg_level_information"}, 96, 96, 26, Panel()},
        {{"levellist_title_light"}, 96, 96, 26, Outline(kGold, 5, 18)},
        {{"new_logo"}, 90, 50, 0, Button(kRed, [](const Frame& f) { return StarSign(f, 1.3f); })},
        {{"sale_icon"}, 80, 40, 0, Button(kRed, PercentSign)},
        {{"star_small"}, 32, 32, 0, Flat(BigStar, kGold)},
        {{"crown_small", "crown_yellow"}, 40, 36, 0, Flat(CrownSign, kGold)},
        {{"crown_bg"}, 96, 36, 16, Flat(Plate, kShade)},
        {{"lock_icon"}, 50, 60, 0, Rimmed(LockSign, kWhite)},
        {{"arrow"}, 30, 20, 0, Flat([](const Frame& f) {
             return Polygon({f.At(0.1f, 0.15f), f.At(0.9f, 0.15f), f.At(0.5f, 0.9f)});
         })},
        {{"progress_l"}, 10, 20, 0, FillEnd(true)},
        {{"progress_m"},
         8,
         20,
         0,
         Flat([](const Frame& f) { return RoundRect(f.x, f.y + 1, f.x + f.w, f.y + f.h - 1, 0); }, kGold)},
        {{"progress_r"}, 10, 20, 0, FillEnd(false)},
        // The level sets' get-role button: a violet button with a gift.
        {{"btn_getrole"},
         160,
         80,
         0,
         Button(kViolet, [](const Frame& f) { return GiftSign(f.Inset(f.h * 0.12f)); })},
        {{"recommend_light"}, 150, 190, 0, Burst(18)},
        {{"recommend_banner"}, 280, 56, 0, Ribbon(kRed)},
    };
}

}  // namespace tools::ui_atlas
