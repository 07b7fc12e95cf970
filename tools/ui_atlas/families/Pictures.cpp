// Pictures the screens load by path, beside the ones shipped under
// resources/Icon (and Icon/smallactiv, which tools/world_templates draws):
// the result's role-fragment entry, and the leaderboard's flag of a player
// who picked no country ("Leaderboard/default"): a flag of the world, a
// globe of green lands on a light sea, on blue.

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {
// A globe: its rim, the equator, two latitudes and a meridian's lens.
Shape Globe(const Frame& f) {
    const Point m = f.At(0.5f, 0.5f);
    const float r = f.h * 0.32f, t = f.h * 0.045f;
    const Shape inside = Circle(m, r - t * 0.5f);
    auto lens = [&m, r](float w) {
        const float d = r * (1 - w);
        return Intersect(Circle({m.x - d, m.y}, r), Circle({m.x + d, m.y}, r));
    };
    const Shape meridian = Without(lens(0.5f), lens(0.5f - t / r));
    return Union(
        {Ring(m, r - t, r),
         Intersect(inside, Union({Bar({m.x - r, m.y}, {m.x + r, m.y}, t),
                                  Bar({m.x - r, m.y - r * 0.5f}, {m.x + r, m.y - r * 0.5f}, t * 0.8f),
                                  Bar({m.x - r, m.y + r * 0.5f}, {m.x + r, m.y + r * 0.5f}, t * 0.8f),
                                  meridian, Bar({m.x, m.y - r}, {m.x, m.y + r}, t * 0.8f)}))});
}
// The globe's lands: two masses on its sea, inside its rim.
Shape Lands(const Frame& f) {
    const Point m = f.At(0.5f, 0.5f);
    const float r = f.h * 0.32f;
    return Intersect(Circle(m, r), Union({Circle({m.x - r * 0.45f, m.y - r * 0.3f}, r * 0.42f),
                                          Circle({m.x - r * 0.2f, m.y + r * 0.45f}, r * 0.3f),
                                          Circle({m.x + r * 0.5f, m.y + r * 0.1f}, r * 0.38f)}));
}
Painter WorldFlag() {
    return [](Canvas& canvas, const Frame& f) {
        Flat([](const Frame& g) { return Rounded(g, 4); }, Shade(kBlue, 0.7f))(canvas, f);
        Flat([](const Frame& g) { return Rounded(g.Inset(2), 3); }, kBlue)(canvas, f);
        Flat([](const Frame& g) { return Circle(g.At(0.5f, 0.5f), g.h * 0.32f); }, Shade(kDiamond, 1.1f))(
            canvas, f);
        Flat(Lands, kGreen)(canvas, f);
        Flat(Globe)(canvas, f);
    };
}
}  // namespace

UI_ATLAS_PICTURES(icons, "Icon") {
    return {
        {{"frag"}, 128, 128, 0, Icon(engine::Color32(132, 84, 206, 255), PieceSign, kGold)},
    };
}

UI_ATLAS_PICTURES(flags, "Leaderboard") {
    return {
        {{"default"}, 96, 64, 0, WorldFlag()},
    };
}

}  // namespace tools::ui_atlas
