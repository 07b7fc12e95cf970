#include "TexturePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "themes/ColorSet.h"
#include "themes/MaterialManager.h"

namespace tools::templates {

namespace {

using engine::Color;

constexpr int kFaceSize = 64;
constexpr int kSkySize = 128;
constexpr float kPi = 3.14159265f;
// Two sets' grounds closer than this (summed over the channels) look alike.
constexpr float kGroundApart = 0.1f;

Color Mix(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Color Opaque(Color c) {
    c.a = 1;
    return c;
}

// A quick lightness for the palette's choices (not the contrast measure).
float Lightness(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// The colour with its lightness moved to `target`: darkened by scaling,
// lightened toward white, its hue kept as far as it goes.
Color WithLightness(Color c, float target) {
    c = Opaque(c);
    target = std::clamp(target, 0.0f, 1.0f);
    const float now = Lightness(c);
    if (now <= 0.001f) return Color(target, target, target, 1);
    if (target <= now) return Opaque(c * (target / now));
    const float t = (target - now) / std::max(1 - now, 0.001f);
    return Mix(c, Color::white(), t);
}

// The colour with its hue turned by `turn.hue` degrees and its saturation
// scaled by `turn.saturation` (its brightest channel kept).
Color Turned(Color c, const HueTurn& turn) {
    if (turn.hue == 0 && turn.saturation == 1) return Opaque(c);
    const float top = std::max({c.r, c.g, c.b}), bottom = std::min({c.r, c.g, c.b});
    const float chroma = top - bottom;
    float hue = 0;
    if (chroma > 1e-6f) {
        if (top == c.r)
            hue = std::fmod((c.g - c.b) / chroma + 6, 6.0f);
        else if (top == c.g)
            hue = (c.b - c.r) / chroma + 2;
        else
            hue = (c.r - c.g) / chroma + 4;
    }
    hue = std::fmod(hue + turn.hue / 60 + 6, 6.0f);
    const float saturation = top > 0 ? std::clamp(chroma / top * turn.saturation, 0.0f, 1.0f) : 0;
    const float low = top * (1 - saturation), span = top - low;
    const float along = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    const float mid = low + span * along;
    switch (static_cast<int>(hue)) {
        case 0:
            return Color(top, mid, low, 1);
        case 1:
            return Color(mid, top, low, 1);
        case 2:
            return Color(low, top, mid, 1);
        case 3:
            return Color(low, mid, top, 1);
        case 4:
            return Color(mid, low, top, 1);
        default:
            return Color(top, low, mid, 1);
    }
}

Color Brighter(Color c, float amount) {
    return amount >= 0 ? Mix(c, Color::white(), amount) : Mix(c, Color::black(), -amount);
}

float Smooth(float edge0, float edge1, float v) {
    const float t = std::clamp((v - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A small generator: the same set paints the same pictures.
class Draws {
public:
    explicit Draws(uint32_t seed) : m_state(seed * 2654435761u + 0x9E3779B9u) {}
    float Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t m_state;
};

// A pixel's own small brightness wobble, so faces are not flat.
float Grain(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFF) / 65535.0f - 0.5f;
}

// A digest of every member of the set: sets of equal values share it, and
// any other two differ in it (so in their cracks, hills and patterns).
uint32_t Digest(const game::ColorSet& s) {
    uint32_t h = 2166136261u;
    const auto add = [&h](float value) {
        h ^= static_cast<uint32_t>(std::lround(value * 255));
        h *= 16777619u;
    };
    for (const auto& ref :
         {s.Primary(),    s.Secondary(), s.GuiLight(),      s.GuiLightAlt(),   s.GuiMid(),
          s.GuiMidAlt(),  s.GuiDark(),   s.GuiButtonText(), s.GuiReveal(),     s.GuiOverlay(),
          s.EnergyHigh(), s.Energy(),    s.EnergyLow(),     s.PickupDiff(),    s.PickupRefl(),
          s.BallDiff(),   s.BallSpec(),  s.BallSpecAmbi(),  s.BackgroundFog(), s.ForegroundFog(),
          s.EnemySpec()}) {
        const Color c = ref->color;
        for (float channel : {c.r, c.g, c.b}) add(channel);
    }
    for (float value : {s.GuiOverlayAlpha(), s.EnemySpecAmnt(), s.EnemyGloss(),
                        static_cast<float>(s.FogStart()), static_cast<float>(s.FogEnd())})
        add(value);
    return h;
}

Picture Blank(int width, int height) {
    Picture p;
    p.width = width;
    p.height = height;
    p.pixels.assign(static_cast<size_t>(width * height), Color());
    return p;
}

template <class Paint>
Picture Painted(int size, Paint paint) {
    Picture p = Blank(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) p.pixels[static_cast<size_t>(y * size + x)] = paint(x, y);
    return p;
}

// Distance in pixels from the face's nearest edge.
float EdgeDistance(int x, int y, int size) {
    return static_cast<float>(std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y)));
}

// The face's rim: a light edge, then a dark groove inside it.
Color Rimmed(Color inside, Color edge, int x, int y) {
    const float d = EdgeDistance(x, y, kFaceSize);
    if (d < 2) return edge;
    if (d < 4) return Brighter(inside, -0.3f);
    return inside;
}

// Cracks: a few jagged lines from near the middle out to the rim.
struct Segment {
    float x0, y0, x1, y1;
};

std::vector<Segment> Cracks(uint32_t seed) {
    Draws draws(seed);
    std::vector<Segment> segments;
    const float cx = 24 + 16 * draws.Next(), cy = 24 + 16 * draws.Next();
    const int arms = 4 + static_cast<int>(draws.Next() * 2);
    for (int arm = 0; arm < arms; ++arm) {
        float angle = 2 * kPi * (static_cast<float>(arm) + 0.6f * draws.Next()) / static_cast<float>(arms);
        float x = cx, y = cy;
        for (int step = 0; step < 5; ++step) {
            angle += (draws.Next() - 0.5f) * 0.9f;
            const float length = 6 + 5 * draws.Next();
            const float nx = x + std::cos(angle) * length, ny = y + std::sin(angle) * length;
            segments.push_back({x, y, nx, ny});
            x = nx;
            y = ny;
            if (x < 0 || y < 0 || x > kFaceSize || y > kFaceSize) break;
        }
    }
    return segments;
}

float DistanceToCracks(const std::vector<Segment>& cracks, float px, float py) {
    float best = 1e9f;
    for (const Segment& s : cracks) {
        const float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
        const float t = std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / std::max(dx * dx + dy * dy, 1e-6f),
                                   0.0f, 1.0f);
        best = std::min(best, std::hypot(px - (s.x0 + t * dx), py - (s.y0 + t * dy)));
    }
    return best;
}

Picture PaintGeneral(const ThemePalette& p) {
    return Painted(kFaceSize, [&](int x, int y) {
        Color c = p.ground;
        const float u = (static_cast<float>(x) + 0.5f) / kFaceSize,
                    v = (static_cast<float>(y) + 0.5f) / kFaceSize;
        switch (p.variant % 4) {
            case 0:  // an inset panel with a groove round it
                if (x >= 12 && x <= 51 && y >= 12 && y <= 51)
                    c = (x == 12 || y == 12 || x == 51 || y == 51) ? Brighter(c, -0.35f) : Brighter(c, 0.07f);
                break;
            case 1:  // four small slabs
                if (x == 31 || x == 32 || y == 31 || y == 32)
                    c = Brighter(c, -0.3f);
                else if ((x < 31) == (y < 31))
                    c = Brighter(c, 0.05f);
                break;
            case 2:  // broad diagonal bands
                if (((x + y) / 8) % 2 == 0) c = Brighter(c, 0.06f);
                break;
            default: {  // four studs, lit from the top left
                const float su = u < 0.5f ? 0.27f : 0.73f, sv = v < 0.5f ? 0.27f : 0.73f;
                const float d = std::hypot(u - su, v - sv);
                if (d < 0.1f) c = Brighter(c, 0.1f + 0.6f * ((su - u) + (v - sv)));
                break;
            }
        }
        c = Brighter(c, 0.05f * Grain(x, y, p.variant));
        return Opaque(Rimmed(c, p.edge, x, y));
    });
}

Picture PaintFragile(const ThemePalette& p, bool active) {
    const std::vector<Segment> cracks = Cracks(p.variant ^ (active ? 0x55u : 0));
    return Painted(kFaceSize, [&](int x, int y) {
        const float d = DistanceToCracks(cracks, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        Color c = active ? p.active : p.fragile;
        c = Brighter(c, 0.06f * Grain(x, y, p.variant + 7));
        if (active) {
            // Lit from within: the cracks glow and light the face round them.
            const Color glow = Mix(Color::white(), p.arrow, 0.25f);
            c = Mix(c, glow, 1 - Smooth(0.8f, 3.5f, d));
            c = Rimmed(c, Color::white(), x, y);
        } else {
            if (d < 1.1f)
                c = Brighter(c, -0.55f);
            else if (d < 2.2f)
                c = Brighter(c, 0.15f);
            c = Rimmed(c, Brighter(p.fragile, 0.35f), x, y);
            // A thinner slab: the body lets a little of what is behind show.
            c.a = d < 1.1f || EdgeDistance(x, y, kFaceSize) < 4 ? 1.0f : 0.88f;
            return c;
        }
        return Opaque(c);
    });
}

Picture PaintMover(const ThemePalette& p, bool automatic) {
    return Painted(kFaceSize, [&](int x, int y) {
        const float u = (static_cast<float>(x) + 0.5f) / kFaceSize,
                    v = (static_cast<float>(y) + 0.5f) / kFaceSize;
        Color c = Brighter(p.mover, 0.04f * Grain(x, y, p.variant + 3));
        bool mark = false;
        if (automatic) {
            // A ring round a dot: it moves by itself.
            const float r = std::hypot(u - 0.5f, v - 0.5f);
            mark = std::abs(r - 0.28f) < 0.05f || r < 0.09f;
        } else {
            // An arrow across the face, both ways: it follows the ball.
            const float off = std::abs(v - 0.5f), side = std::abs(u - 0.5f);
            mark = (side < 0.2f && off < 0.06f) ||
                   (side >= 0.18f && side < 0.38f && off < (0.38f - side) * 1.1f);
        }
        if (mark) c = p.arrow;
        return Opaque(Rimmed(c, p.arrow, x, y));
    });
}

Picture PaintEnemy(const ThemePalette& p) {
    return Painted(kFaceSize, [&](int x, int y) {
        const float v = (static_cast<float>(y) + 0.5f) / kFaceSize;
        // Lighter toward the top, as lit from above.
        Color c = Brighter(p.enemy, 0.12f * (v - 0.5f) + 0.04f * Grain(x, y, p.variant + 11));
        const bool inBand = (v > 0.08f && v < 0.22f) || (v > 0.78f && v < 0.92f);
        if (inBand && ((x + y) / 6) % 2 == 0) c = p.band;
        if (EdgeDistance(x, y, kFaceSize) < 2) c = Brighter(p.enemy, 0.3f);
        return Opaque(c);
    });
}

Picture PaintBall(const ThemePalette& p) {
    constexpr float radius = kFaceSize * 0.5f - 1.5f;
    const float lx = -0.4f, ly = 0.55f, lz = 0.73f;
    const float hl = std::hypot(lx, ly, lz + 1);
    const float hx = lx / hl, hy = ly / hl, hz = (lz + 1) / hl;
    return Painted(kFaceSize, [&](int x, int y) {
        const float dx = (static_cast<float>(x) + 0.5f - kFaceSize * 0.5f) / radius;
        const float dy = (static_cast<float>(y) + 0.5f - kFaceSize * 0.5f) / radius;
        const float r = std::hypot(dx, dy);
        const float alpha = std::clamp((1 - r) * radius + 0.5f, 0.0f, 1.0f);
        if (alpha <= 0) return Color(p.ball.r, p.ball.g, p.ball.b, 0);
        const float nz = std::sqrt(std::max(0.0f, 1 - std::min(r, 1.0f) * std::min(r, 1.0f)));
        const float diffuse = std::max(0.0f, dx * lx + dy * ly + nz * lz);
        const float spec = std::pow(std::max(0.0f, dx * hx + dy * hy + nz * hz), 28.0f);
        Color c = p.ball * (0.35f + 0.75f * diffuse) + p.ballAmbient * (0.5f * (1 - nz)) + p.ballSpec * spec;
        c = Color(std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), alpha);
        return c;
    });
}

Picture PaintBackground(const ThemePalette& p) {
    // The horizon lies half-way up, where the backdrop meets the eye's
    // height. Above it the haze clears into the sky, darker toward the top
    // (a sky as light as its haze is taken darker still, so that it always
    // shows its height), with two ridges of hills standing in the haze;
    // below it the haze the track fades into falls off into the camera's
    // own colour, which the screen shows past the backdrop's lower edge.
    constexpr float horizon = 0.5f;
    const float phase = static_cast<float>(p.variant % 97) / 97.0f;
    Color top = Brighter(p.sky, -0.25f);
    if (std::abs(Lightness(top) - Lightness(p.fog)) < 0.12f) top = Brighter(p.sky, -0.5f);
    const Color farHill = Mix(p.fog, p.ground, 0.22f), nearHill = Mix(p.fog, p.ground, 0.42f);
    return Painted(kSkySize, [&](int x, int y) {
        const float u = (static_cast<float>(x) + 0.5f) / kSkySize,
                    v = (static_cast<float>(y) + 0.5f) / kSkySize;
        if (v < horizon) {
            const float below = (horizon - v) / horizon;
            return Opaque(Mix(p.fog, p.sky, std::pow(Smooth(0.0f, 1.0f, below), 0.7f)));
        }
        Color c = Mix(p.fog, top, std::pow(Smooth(horizon, 1.0f, v), 0.8f));
        const float farTop = horizon + 0.05f + 0.03f * std::sin(2 * kPi * (3 * u + phase)) +
                             0.015f * std::sin(2 * kPi * (7 * u + 2 * phase));
        const float nearTop = horizon + 0.02f + 0.025f * std::sin(2 * kPi * (2 * u + 3 * phase)) +
                              0.01f * std::sin(2 * kPi * (11 * u + phase));
        if (v < nearTop)
            c = Mix(nearHill, p.fog, Smooth(horizon, nearTop, v) * 0.4f);
        else if (v < farTop)
            c = farHill;
        return Opaque(c);
    });
}

}  // namespace

Color Picture::At(int x, int y) const {
    x = ((x % width) + width) % width;
    y = ((y % height) + height) % height;
    return pixels[static_cast<size_t>(y * width + x)];
}

Color Picture::Sample(float u, float v) const {
    const float fx = u * static_cast<float>(width) - 0.5f, fy = v * static_cast<float>(height) - 0.5f;
    const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x), ty = fy - static_cast<float>(y);
    return Mix(Mix(At(x, y), At(x + 1, y), tx), Mix(At(x, y + 1), At(x + 1, y + 1), tx), ty);
}

namespace {

// The palette of a set whose track colours (its dark, mid and light
// interface colours) are turned by `turn`.
ThemePalette TurnedPalette(const game::ColorSet& s, const HueTurn& turn) {
    ThemePalette p;
    p.turn = turn;
    p.variant = Digest(s);
    p.sky = Opaque(s.Camera()->color);
    p.fog = Opaque(s.ForegroundFog()->color);
    p.ball = Opaque(s.BallDiff()->color);
    p.ballSpec = Opaque(s.BallSpec()->color);
    p.ballAmbient = Opaque(s.BallSpecAmbi()->color);

    // The ground in the theme's dark colour, kept in a middle band of
    // lightness, away from the haze it fades into and from the ball.
    // Of the lightnesses that keep clear of both, the one nearest the dark
    // colour's own; when none does, the one that keeps clearest.
    const Color dark = Turned(s.GuiDark()->color, turn);
    const float own = std::clamp(Lightness(dark) + turn.lightness, 0.14f, 0.42f);
    const float fog = Lightness(p.fog), ball = Lightness(p.ball);
    float ground = own, best = -1;
    for (int step = 0; step <= 60; ++step) {
        const float l = 0.06f + 0.01f * static_cast<float>(step);
        const float clear = std::min(std::abs(l - fog) / 0.16f, std::abs(l - ball) / 0.18f);
        // Clear enough counts as clear; then nearness to the own lightness decides.
        const float score = std::min(clear, 1.0f) * 10 - std::abs(l - own);
        if (score > best) {
            best = score;
            ground = l;
        }
    }
    p.ground = WithLightness(dark, ground);
    const float g = Lightness(p.ground);

    const Color mid = Turned(s.GuiMidAlt()->color, turn), light = Turned(s.GuiLightAlt()->color, turn);
    p.edge = WithLightness(Mix(mid, Color::white(), 0.2f), std::clamp(g + 0.3f, 0.45f, 0.95f));
    p.fragile = WithLightness(mid, std::clamp(std::max(Lightness(mid), g + 0.18f), 0.3f, 0.8f));
    p.active = WithLightness(Mix(light, Color::white(), 0.3f), std::max(0.7f, Lightness(light)));
    p.mover = WithLightness(Mix(p.ground, s.PickupRefl()->color, 0.45f), std::clamp(g + 0.08f, 0.15f, 0.6f));
    p.arrow = WithLightness(light, std::clamp(Lightness(p.mover) + 0.35f, 0.6f, 0.95f));
    p.enemy =
        WithLightness(Mix(light, s.PickupDiff()->color, 0.3f), std::clamp(Lightness(light), 0.6f, 0.88f));
    p.band = WithLightness(dark, 0.12f);
    return p;
}

// The turns of the table's sets, by index. The sets are taken in order: a
// set of the same values as an earlier one takes that one's turn; a set
// whose ground keeps clear of every earlier set's ground (by kGroundApart)
// is not turned; any other repeats an earlier set's hue, and takes, of the
// turns of its hue, saturation and lightness, the one whose ground lies
// farthest from the nearest earlier ground (the smallest turn of equals).
const std::vector<HueTurn>& TableTurns() {
    static const std::vector<HueTurn> turns = [] {
        using game::MaterialManager;
        std::vector<HueTurn> made;
        std::vector<Color> grounds;
        std::vector<uint32_t> digests;
        const auto nearest = [&grounds](Color ground) {
            float best = 1e9f;
            for (const Color& other : grounds) best = std::min(best, ColourDistance(ground, other));
            return best;
        };
        for (int set = 0; set < MaterialManager::ColorSetCount; ++set) {
            const game::ColorSet& colors = MaterialManager::ColorSetAt(set);
            const uint32_t digest = Digest(colors);
            const auto twin = std::find(digests.begin(), digests.end(), digest);
            HueTurn turn;
            if (twin != digests.end()) {
                turn = made[static_cast<size_t>(twin - digests.begin())];
            } else if (nearest(TurnedPalette(colors, turn).ground) < kGroundApart) {
                float farthest = -1;
                for (const float saturation : {1.0f, 0.6f, 0.3f, 1.5f})
                    for (const float lightness : {0.0f, -0.08f, 0.08f, -0.16f, 0.16f})
                        for (int step = 0; step < 36; ++step) {
                            const HueTurn tried{10.0f * static_cast<float>(step), saturation, lightness};
                            const float apart = nearest(TurnedPalette(colors, tried).ground);
                            if (apart > farthest + 1e-4f) {
                                farthest = apart;
                                turn = tried;
                            }
                        }
            }
            made.push_back(turn);
            digests.push_back(digest);
            grounds.push_back(TurnedPalette(colors, turn).ground);
        }
        return made;
    }();
    return turns;
}

}  // namespace

float ColourDistance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

HueTurn TurnOf(const game::ColorSet& colors) {
    for (int set = 0; set < game::MaterialManager::ColorSetCount; ++set)
        if (&game::MaterialManager::ColorSetAt(set) == &colors) return TableTurns()[static_cast<size_t>(set)];
    return {};
}

ThemePalette PaletteOf(const game::ColorSet& s) {
    return TurnedPalette(s, TurnOf(s));
}

Picture PaintTexture(TextureKind kind, const game::ColorSet& colors) {
    const ThemePalette palette = PaletteOf(colors);
    switch (kind) {
        case TextureKind::BallQuad:
            return PaintBall(palette);
        case TextureKind::General:
            return PaintGeneral(palette);
        case TextureKind::Fragile:
            return PaintFragile(palette, false);
        case TextureKind::FragileActive:
            return PaintFragile(palette, true);
        case TextureKind::Mover:
            return PaintMover(palette, false);
        case TextureKind::MoverAuto:
            return PaintMover(palette, true);
        case TextureKind::Enemy:
            return PaintEnemy(palette);
        case TextureKind::Background:
            return PaintBackground(palette);
    }
    return Blank(1, 1);
}

}  // namespace tools::templates
