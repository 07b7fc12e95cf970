#include "UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "Canvas.h"

namespace tools::ui_atlas {

namespace {

constexpr int kAtlasWidth = 512;
constexpr int kGap = 2;  // empty pixels around every cell, so neighbours never bleed in
const engine::Color32 kWhite(255, 255, 255, 255);
const engine::Color32 kSign(44, 48, 66, 255);  // the dark signs on white buttons
const engine::Color32 kDarkPlate(30, 34, 52, 200);
const engine::Color32 kYellow(255, 214, 90, 255);  // the yellow buttons, which the dialogs leave untinted

// A cell's frame: maps fractions of the cell (0..1, y down) to canvas pixels.
struct Cell {
    float x, y, w, h;
    Point At(float u, float v) const { return {x + u * w, y + v * h}; }
    float Side(float f) const { return f * std::min(w, h); }
    // The square at the cell's left end, for a sign beside a label.
    Cell Left() const { return {x + h * 0.2f, y, h, h}; }
};

using Painter = std::function<void(Canvas&, const Cell&)>;

struct Design {
    std::vector<std::string> names;
    int width, height;
    int border;  // for the names a widget slices
    Painter paint;
};

void Lay(Canvas& canvas, const Cell& c, const Shape& shape, engine::Color32 colour) {
    canvas.Fill(shape, colour, static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.x + c.w),
                static_cast<int>(c.y + c.h));
}

Shape Plate(const Cell& c) {
    return RoundRect(c.x + 1, c.y + 1, c.x + c.w - 1, c.y + c.h - 1, c.Side(0.42f));
}
Shape Disc(const Cell& c) {
    return Circle(c.At(0.5f, 0.5f), c.Side(0.48f));
}

// The signs, drawn in a square of the given side around the cell's centre.
Shape PlaySign(const Cell& c, float side) {
    const Point m = c.At(0.5f, 0.5f);
    const float s = c.Side(side);
    return Polygon({{m.x - s * 0.35f, m.y - s * 0.45f}, {m.x + s * 0.5f, m.y}, {m.x - s * 0.35f, m.y + s * 0.45f}});
}
Shape BackSign(const Cell& c, float side) {
    const Point m = c.At(0.5f, 0.5f);
    const float s = c.Side(side);
    return Polygon({{m.x + s * 0.35f, m.y - s * 0.45f}, {m.x - s * 0.5f, m.y}, {m.x + s * 0.35f, m.y + s * 0.45f}});
}
Shape NextSign(const Cell& c, float side) {
    const Point m = c.At(0.5f, 0.5f);
    const float s = c.Side(side);
    return Union({Polygon({{m.x - s * 0.6f, m.y - s * 0.4f}, {m.x, m.y}, {m.x - s * 0.6f, m.y + s * 0.4f}}),
                  Polygon({{m.x, m.y - s * 0.4f}, {m.x + s * 0.6f, m.y}, {m.x, m.y + s * 0.4f}})});
}
Shape RestartSign(const Cell& c, float side) {
    const Point m = c.At(0.5f, 0.5f);
    const float s = c.Side(side);
    // Three quarters of a ring, its arrow head at the open end.
    const Shape arc = Without(Ring(m, s * 0.3f, s * 0.46f), Polygon({m, {m.x + s, m.y - s}, {m.x + s, m.y}}));
    const Shape head = Polygon({{m.x + s * 0.2f, m.y - s * 0.6f}, {m.x + s * 0.6f, m.y - s * 0.38f},
                                {m.x + s * 0.2f, m.y - s * 0.14f}});
    return Union({arc, head});
}
Shape VideoSign(const Cell& c, float side) {
    const Point m = c.At(0.5f, 0.5f);
    const float s = c.Side(side);
    return Union({RoundRect(m.x - s * 0.55f, m.y - s * 0.3f, m.x + s * 0.15f, m.y + s * 0.3f, s * 0.08f),
                  Polygon({{m.x + s * 0.2f, m.y}, {m.x + s * 0.55f, m.y - s * 0.3f}, {m.x + s * 0.55f, m.y + s * 0.3f}})});
}
Shape HomeSign(const Cell& c) {
    const float s = c.Side(1);
    const Point m = c.At(0.5f, 0.5f);
    return Union({Polygon({{m.x - s * 0.3f, m.y - s * 0.02f}, {m.x, m.y - s * 0.3f}, {m.x + s * 0.3f, m.y - s * 0.02f}}),
                  Without(RoundRect(m.x - s * 0.2f, m.y - s * 0.04f, m.x + s * 0.2f, m.y + s * 0.26f, 1),
                          RoundRect(m.x - s * 0.06f, m.y + s * 0.08f, m.x + s * 0.06f, m.y + s * 0.27f, 1))});
}
Shape CloseSign(const Cell& c) {
    const float s = c.Side(1);
    const Point m = c.At(0.5f, 0.5f);
    const float a = s * 0.2f, t = s * 0.1f;
    return Union({Bar({m.x - a, m.y - a}, {m.x + a, m.y + a}, t), Bar({m.x - a, m.y + a}, {m.x + a, m.y - a}, t)});
}
Shape ListSign(const Cell& c) {
    const float s = c.Side(1);
    const Point m = c.At(0.5f, 0.5f);
    std::vector<Shape> bars;
    for (float dy : {-0.16f, 0.0f, 0.16f}) bars.push_back(Bar({m.x - s * 0.2f, m.y + s * dy}, {m.x + s * 0.2f, m.y + s * dy}, s * 0.08f));
    return Union(std::move(bars));
}
Shape BoardSign(const Cell& c) {
    const float s = c.Side(1);
    const Point m = c.At(0.5f, 0.5f);
    const float base = m.y + s * 0.24f, w = s * 0.13f;
    return Union({RoundRect(m.x - w * 1.5f - 2, base - s * 0.3f, m.x - w * 0.5f - 2, base, 1),
                  RoundRect(m.x - w * 0.5f, base - s * 0.45f, m.x + w * 0.5f, base, 1),
                  RoundRect(m.x + w * 0.5f + 2, base - s * 0.2f, m.x + w * 1.5f + 2, base, 1)});
}
Shape PauseSign(const Cell& c) {
    const float s = c.Side(1);
    const Point m = c.At(0.5f, 0.5f);
    return Union({RoundRect(m.x - s * 0.17f, m.y - s * 0.2f, m.x - s * 0.05f, m.y + s * 0.2f, 1),
                  RoundRect(m.x + s * 0.05f, m.y - s * 0.2f, m.x + s * 0.17f, m.y + s * 0.2f, 1)});
}
Shape PlusSign(const Cell& c, float reach, float thickness) {
    const float s = c.Side(1);
    const Point m = c.At(0.5f, 0.5f);
    return Union({Bar({m.x - s * reach, m.y}, {m.x + s * reach, m.y}, s * thickness),
                  Bar({m.x, m.y - s * reach}, {m.x, m.y + s * reach}, s * thickness)});
}
Shape StarSign(const Cell& c) {
    const Point m = c.At(0.5f, 0.52f);
    const float outer = c.Side(0.3f), inner = c.Side(0.13f);
    std::vector<Point> corners;
    for (int k = 0; k < 10; ++k) {
        const float angle = static_cast<float>(k) * 3.14159265f / 5;
        const float r = k % 2 == 0 ? outer : inner;
        corners.push_back({m.x + r * std::sin(angle), m.y - r * std::cos(angle)});
    }
    return Polygon(std::move(corners));
}
Shape StepsSign(const Cell& c) {
    return Polygon({c.At(0.26f, 0.72f), c.At(0.26f, 0.58f), c.At(0.42f, 0.58f), c.At(0.42f, 0.44f), c.At(0.58f, 0.44f),
                    c.At(0.58f, 0.3f), c.At(0.74f, 0.3f), c.At(0.74f, 0.72f)});
}
Shape ShieldShape(const Cell& c, float scale) {
    const Point m = c.At(0.5f, 0.5f);
    const float w = c.w * 0.45f * scale, h = c.h * 0.45f * scale;
    return Polygon({{m.x - w, m.y - h}, {m.x + w, m.y - h}, {m.x + w, m.y}, {m.x, m.y + h}, {m.x - w, m.y}});
}
Shape Crown(const Cell& c) {
    return Polygon({c.At(0.06f, 0.9f), c.At(0.06f, 0.3f), c.At(0.3f, 0.55f), c.At(0.5f, 0.1f), c.At(0.7f, 0.55f),
                    c.At(0.94f, 0.3f), c.At(0.94f, 0.9f)});
}
Shape Gem(const Cell& c) {
    return Polygon({c.At(0.5f, 0.04f), c.At(0.92f, 0.42f), c.At(0.5f, 0.96f), c.At(0.08f, 0.42f)});
}

Painter PlateWith(std::function<Shape(const Cell&)> sign) {
    return [sign](Canvas& canvas, const Cell& c) {
        Lay(canvas, c, Plate(c), kWhite);
        if (sign) Lay(canvas, c, sign(c), kSign);
    };
}
Painter DarkPlateWith(std::function<Shape(const Cell&)> sign) {
    return [sign](Canvas& canvas, const Cell& c) {
        Lay(canvas, c, Plate(c), kDarkPlate);
        if (sign) Lay(canvas, c, sign(c), kWhite);
    };
}
Painter DiscWith(std::function<Shape(const Cell&)> sign) {
    return [sign](Canvas& canvas, const Cell& c) {
        Lay(canvas, c, Disc(c), kWhite);
        if (sign) Lay(canvas, c, sign(c), kSign);
    };
}
Painter Tinted(engine::Color32 colour) {
    return [colour](Canvas& canvas, const Cell& c) { Lay(canvas, c, Plate(c), colour); };
}
Painter Plain(std::function<Shape(const Cell&)> shape) {
    return [shape](Canvas& canvas, const Cell& c) { Lay(canvas, c, shape(c), kWhite); };
}

const std::vector<Design>& Designs() {
    static const std::vector<Design> designs = {
        // Wide buttons: a white plate with the sign of what they do.
        {{"btn_play", "play"}, 180, 66, 0, PlateWith([](const Cell& c) { return PlaySign(c, 0.6f); })},
        {{"btn_next"}, 180, 66, 0, PlateWith([](const Cell& c) { return NextSign(c, 0.6f); })},
        {{"btn_restart"}, 180, 66, 0, PlateWith([](const Cell& c) { return RestartSign(c, 0.75f); })},
        // Dark plates under white labels, a white sign at the left of the buttons.
        {{"btn_video"}, 180, 66, 0, DarkPlateWith([](const Cell& c) { return VideoSign(c.Left(), 0.6f); })},
        {{"btn_charge"}, 180, 66, 0, DarkPlateWith([](const Cell& c) { return PlusSign(c.Left(), 0.2f, 0.1f); })},
        {{"btn_share", "free_video", "level_privilege", "lianshua", "new_score"}, 96, 48, 20, DarkPlateWith(nullptr)},
        // White plates that take their widget's colour (dark labels on them).
        {{"btn_white", "toast_bg", "banner", "scroll_bg"}, 96, 48, 20, PlateWith(nullptr)},
        {{"btn_yellow"}, 96, 48, 20, Tinted(kYellow)},
        // The dialogs' panel: a plate with smaller corners for its size.
        {{"dialog_bg"}, 96, 96, 14,
         [](Canvas& canvas, const Cell& c) {
             Lay(canvas, c, RoundRect(c.x + 1, c.y + 1, c.x + c.w - 1, c.y + c.h - 1, c.Side(0.14f)), kWhite);
         }},
        {{"progress_back", "progress_fore"}, 96, 24, 11, PlateWith(nullptr)},
        // Round buttons with their signs.
        {{"home", "btn_home"}, 96, 96, 0, DiscWith(HomeSign)},
        {{"close", "btn_close"}, 96, 96, 0, DiscWith(CloseSign)},
        {{"level_list", "btn_menu"}, 96, 96, 0, DiscWith(ListSign)},
        {{"leaderboard"}, 96, 96, 0, DiscWith(BoardSign)},
        {{"btn_pause"}, 96, 96, 0, DiscWith(PauseSign)},
        {{"btn_return"}, 96, 96, 0, DiscWith([](const Cell& c) { return BackSign(c, 0.4f); })},
        {{"btn_continue"}, 96, 96, 0, DiscWith([](const Cell& c) { return PlaySign(c, 0.4f); })},
        {{"btn_record"}, 96, 96, 0, DiscWith([](const Cell& c) { return Circle(c.At(0.5f, 0.5f), c.Side(0.16f)); })},
        {{"btn_shield"}, 96, 96, 0, DiscWith([](const Cell& c) { return ShieldShape(c, 0.5f); })},
        {{"btn_levitate"}, 96, 96, 0,
         DiscWith([](const Cell& c) { return Polygon({c.At(0.5f, 0.26f), c.At(0.72f, 0.64f), c.At(0.28f, 0.64f)}); })},
        {{"btn_revive"}, 96, 96, 0, DiscWith([](const Cell& c) { return PlusSign(c, 0.2f, 0.1f); })},
        // Plain shapes that take their widget's colour.
        // The home page's activity buttons: a reward's star, the small levels' steps.
        {{"reward_badge"}, 96, 96, 0, DiscWith(StarSign)},
        {{"small_level_front"}, 96, 96, 0, DiscWith(StepsSign)},
        {{"red_point", "new_badge", "ball_1", "ball_icon", "icon_frag", "switch_bg"},
         48, 48, 0, Plain(Disc)},
        {{"ring_big", "ring_small"}, 96, 96, 0,
         Plain([](const Cell& c) { return Ring(c.At(0.5f, 0.5f), c.Side(0.36f), c.Side(0.47f)); })},
        {{"music_disk", "music_note"}, 96, 96, 0,
         Plain([](const Cell& c) {
             return Union({Ring(c.At(0.5f, 0.5f), c.Side(0.22f), c.Side(0.47f)), Circle(c.At(0.5f, 0.5f), c.Side(0.08f))});
         })},
        {{"arrow_left"}, 56, 88, 0, Plain([](const Cell& c) { return Polygon({c.At(0.9f, 0.1f), c.At(0.1f, 0.5f), c.At(0.9f, 0.9f)}); })},
        {{"arrow_right"}, 56, 88, 0, Plain([](const Cell& c) { return Polygon({c.At(0.1f, 0.1f), c.At(0.9f, 0.5f), c.At(0.1f, 0.9f)}); })},
        {{"arrow_more"}, 64, 64, 0, Plain([](const Cell& c) { return Polygon({c.At(0.15f, 0.3f), c.At(0.85f, 0.3f), c.At(0.5f, 0.75f)}); })},
        {{"crown_back", "crown_shade", "crown_front"}, 96, 88, 0, Plain(Crown)},
        {{"icon_diamond", "gem"}, 64, 64, 0, Plain(Gem)},
        {{"shield", "shield_glow"}, 64, 72, 0, Plain([](const Cell& c) { return ShieldShape(c, 1); })},
        {{"lock"}, 48, 56, 0,
         Plain([](const Cell& c) {
             return Union({RoundRect(c.x + c.w * 0.12f, c.y + c.h * 0.45f, c.x + c.w * 0.88f, c.y + c.h * 0.95f, 4),
                           Without(Ring(c.At(0.5f, 0.45f), c.w * 0.2f, c.w * 0.32f),
                                   RoundRect(c.x, c.y + c.h * 0.45f, c.x + c.w, c.y + c.h, 0))});
         })},
        {{"finger"}, 64, 80, 0,
         Plain([](const Cell& c) {
             return Union({Circle(c.At(0.5f, 0.2f), c.w * 0.18f),
                           RoundRect(c.x + c.w * 0.32f, c.y + c.h * 0.2f, c.x + c.w * 0.68f, c.y + c.h * 0.6f, 2),
                           RoundRect(c.x + c.w * 0.18f, c.y + c.h * 0.5f, c.x + c.w * 0.82f, c.y + c.h * 0.96f,
                                     c.w * 0.2f)});
         })},
        {{"addsign"}, 40, 40, 0, Plain([](const Cell& c) { return PlusSign(c, 0.4f, 0.2f); })},
        {{"icon_unlimited"}, 60, 40, 0,
         Plain([](const Cell& c) {
             return Union({Ring(c.At(0.3f, 0.5f), c.h * 0.16f, c.h * 0.3f), Ring(c.At(0.7f, 0.5f), c.h * 0.16f, c.h * 0.3f)});
         })},
        {{"icon_no_ad"}, 60, 60, 0,
         Plain([](const Cell& c) {
             return Union({Ring(c.At(0.5f, 0.5f), c.Side(0.36f), c.Side(0.47f)),
                           Bar(c.At(0.2f, 0.2f), c.At(0.8f, 0.8f), c.Side(0.1f))});
         })},
    };
    return designs;
}

}  // namespace

AtlasFiles MakeAtlas() {
    // Cells in shelves, left to right, a new shelf when a row is full.
    struct Placed {
        const Design* design;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, shelf = 0;
    for (const Design& design : Designs()) {
        if (x + design.width + kGap > kAtlasWidth) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        placed.push_back({&design, x, y});
        x += design.width + kGap;
        shelf = std::max(shelf, design.height);
    }
    int height = 1;
    while (height < y + shelf + kGap) height *= 2;

    Canvas canvas(kAtlasWidth, height);
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (const Placed& p : placed) {
        const Design& d = *p.design;
        p.design->paint(canvas, Cell{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(d.width),
                                     static_cast<float>(d.height)});
        for (const std::string& name : d.names) {
            nlohmann::ordered_json entry = {{"name", name}, {"rect", {p.x, p.y, d.width, d.height}}};
            if (d.border > 0) entry["border"] = {d.border, d.border, d.border, d.border};
            sprites.push_back(entry);
        }
    }
    nlohmann::ordered_json doc = {{"format", "atlas1"}, {"texture", kAtlasPath}, {"sprites", sprites}};
    return {canvas.EncodePng(), doc.dump(1) + "\n"};
}

std::vector<std::string> SpriteNames() {
    std::vector<std::string> names;
    for (const Design& design : Designs()) names.insert(names.end(), design.names.begin(), design.names.end());
    return names;
}

}  // namespace tools::ui_atlas
