// The partner shop pop-up's one picture ("Icon/kelvatt_shop"), the whole of
// what the pop-up shows: a poster of the game's goods (a shirt with the
// ball on it and a shopping bag) over the game's five-lane track, with a
// buy plate with a cart at its foot, so it reads as a shop to tap.

#include "Family.h"
#include "Look.h"

namespace tools::ui_atlas {

using namespace look;

namespace {

const engine::Color32 kPosterSky(58, 40, 120, 255);
const engine::Color32 kPosterGlow(112, 76, 196, 255);

// The track running to the horizon: five lanes between two rails.
void Track(Canvas& canvas, const Frame& f) {
    const float top = 0.34f, foot = 0.78f;
    auto lane = [&f, top, foot](int i) {
        const float a = 0.44f + 0.024f * float(i), b = 0.06f + 0.176f * float(i);
        return Polygon({f.At(a, top), f.At(a + 0.024f, top), f.At(b + 0.176f, foot), f.At(b, foot)});
    };
    for (int i = 0; i < 5; ++i)
        Flat([&lane, i](const Frame&) { return lane(i); }, i % 2 ? Shade(kBlue, 0.8f) : kBlue)(canvas, f);
    Flat([&f, top, foot](const Frame&) {
        return Union({Bar(f.At(0.44f, top), f.At(0.06f, foot), f.Side(0.012f)),
                      Bar(f.At(0.56f, top), f.At(0.94f, foot), f.Side(0.012f))});
    })(canvas, f);
}

// A shirt with the game's ball printed on its chest.
void Shirt(Canvas& canvas, const Frame& f) {
    const Point m = f.At(0.34f, 0.5f);
    const float s = f.w * 0.22f;
    Flat([&m, s](const Frame&) {
        return Polygon({{m.x - s * 0.35f, m.y - s * 0.55f},
                        {m.x - s * 0.12f, m.y - s * 0.55f},
                        {m.x, m.y - s * 0.45f},
                        {m.x + s * 0.12f, m.y - s * 0.55f},
                        {m.x + s * 0.35f, m.y - s * 0.55f},
                        {m.x + s * 0.7f, m.y - s * 0.22f},
                        {m.x + s * 0.5f, m.y},
                        {m.x + s * 0.32f, m.y - s * 0.12f},
                        {m.x + s * 0.32f, m.y + s * 0.6f},
                        {m.x - s * 0.32f, m.y + s * 0.6f},
                        {m.x - s * 0.32f, m.y - s * 0.12f},
                        {m.x - s * 0.5f, m.y},
                        {m.x - s * 0.7f, m.y - s * 0.22f}});
    })(canvas, f);
    Flat([&m, s](const Frame&) { return Circle({m.x, m.y + s * 0.05f}, s * 0.2f); }, kYellow)(canvas, f);
    Flat(
        [&m, s](const Frame&) {
            return Circle({m.x - s * 0.06f, m.y - s * 0.01f}, s * 0.06f);
        },
        Shade(kYellow, 1.3f))(canvas, f);
}

// A shopping bag with its handle and a star on its side.
void Bag(Canvas& canvas, const Frame& f) {
    const Point m = f.At(0.7f, 0.52f);
    const float s = f.w * 0.2f;
    Flat(
        [&m, s](const Frame&) {
            return Without(Ring({m.x, m.y - s * 0.4f}, s * 0.18f, s * 0.26f), Circle({m.x, m.y}, s * 0.4f));
        },
        kInk)(canvas, f);
    Flat(
        [&m, s](const Frame&) {
            return RoundRect(m.x - s * 0.42f, m.y - s * 0.4f, m.x + s * 0.42f, m.y + s * 0.5f, s * 0.06f);
        },
        kRed)(canvas, f);
    Flat([&m, s](const Frame&) {
        return StarSign(Frame{m.x - s * 0.3f, m.y - s * 0.25f, s * 0.6f, s * 0.6f});
    })(canvas, f);
}

Painter Poster() {
    return [](Canvas& canvas, const Frame& f) {
        Panel(kPosterSky, kGold, 28)(canvas, f);
        Flat([](const Frame& g) { return Circle(g.At(0.5f, 0.3f), g.Side(0.42f)); }, kPosterGlow)(canvas, f);
        Track(canvas, f);
        Shirt(canvas, f);
        Bag(canvas, f);
        // The buy plate with its cart.
        Button(kGreen, [](const Frame& g) {
            return CartSign(Frame{g.x + g.w * 0.5f - g.h * 0.5f, g.y, g.h, g.h});
        })(canvas, Frame{f.x + f.w * 0.2f, f.y + f.h * 0.84f, f.w * 0.6f, f.h * 0.1f});
    };
}

}  // namespace

UI_ATLAS_PICTURES(partner, "Icon") {
    return {
        {{"kelvatt_shop"}, 560, 800, 0, Poster()},
    };
}

}  // namespace tools::ui_atlas
