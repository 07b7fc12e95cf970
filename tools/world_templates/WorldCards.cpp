#include "WorldCards.h"

#include "TexturePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/media/Texture.h"
#include "level/LevelDesigner.h"
#include "themes/MaterialManager.h"

namespace tools::templates {

namespace {

using game::LevelDesigner;
using game::MaterialManager;

struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb Of(const engine::Color& c) {
    return {c.r, c.g, c.b};
}
Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scaled(Rgb c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}
Rgb Plus(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
float Luma(Rgb c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float CardSmooth(float edge0, float edge1, float v) {
    const float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// The camera over the track: the picture's coordinates run from 0 to 1,
// x to the right and y downward; the ground lies at height 0, lanes are a
// unit wide and the track's five lanes span x from -2.5 to 2.5.
constexpr float kHorizon = 0.36f;
constexpr float kFocal = 0.62f;
constexpr float kHalfTrack = 2.5f;
// The track's half width fills this share of the picture's bottom edge.
constexpr float kBottomHalfWidth = 0.44f;
constexpr float kNearDepth = kFocal * kHalfTrack / kBottomHalfWidth;
constexpr float kEye = (1 - kHorizon) * kNearDepth / kFocal;
constexpr float kFarDepth = 48.0f;
constexpr float kTrackThickness = 0.6f;
constexpr float kBallDepth = 6.0f;
constexpr float kBallRadius = 0.5f;

float ScreenX(float x, float depth) {
    return 0.5f + kFocal * x / depth;
}
float ScreenY(float height, float depth) {
    return kHorizon + kFocal * (kEye - height) / depth;
}

// The world's first colour theme, its flags and the textures the run shows
// it with: the card is drawn from the same ground and sky pictures.
struct Look {
    Rgb sky, fog, ground, side, enemy, lamp, ball, ballSpec;
    Picture groundPicture, skyPicture;
    const LevelDesigner::Theme* theme = nullptr;
};

Look LookOf(int world) {
    const auto& themes = LevelDesigner::worldThemes()[static_cast<size_t>(world - 1)];
    const game::ColorSet& colors =
        MaterialManager::ColorSetAt(LevelDesigner::GetStartingThemeIndexFor(world - 1));
    const ThemePalette palette = PaletteOf(colors);
    Look look;
    look.sky = Of(palette.sky);
    look.fog = Of(palette.fog);
    look.ground = Of(palette.ground);
    look.side = Mix(look.ground, Rgb{}, 0.35f);
    look.enemy = Of(palette.enemy);
    look.lamp = Of(palette.arrow);
    look.ball = Of(palette.ball);
    look.ballSpec = Of(palette.ballSpec);
    look.groundPicture = PaintTexture(TextureKind::General, colors);
    look.skyPicture = PaintTexture(TextureKind::Background, colors);
    look.theme = themes.themes.empty() ? nullptr : &themes.themes.front();
    return look;
}

// How far the fog has swallowed what lies at a depth.
float FogAt(float depth) {
    return 0.85f * CardSmooth(9.0f, kFarDepth, depth);
}

// ---- the obstacles: flat silhouettes standing on the ground ----

// A shape's cover at (u, v), in units of the track from its foot (u to the
// right, v upward): below 0 outside, else the shade it is lit with (1 its
// plain colour); `accent` set where the shape shows its light colour.
struct Hit {
    float shade = -1;
    bool accent = false;
};
using HitShape = std::function<Hit(float u, float v)>;

Hit Lit(float u, float halfWidth) {
    // Lit from the left: the left half brighter, the right in shadow.
    return {u < 0 ? 1.12f : 0.82f - 0.1f * Clamp01(u / std::max(halfWidth, 0.01f))};
}

Hit ColumnHit(float u, float v) {
    if (v >= 0 && v < 1.6f && std::abs(u) < 0.3f) return Lit(u, 0.3f);
    if (v >= 1.6f && v < 1.82f && std::abs(u) < 0.4f) return Lit(u, 0.4f);
    return {};
}

Hit Tree(float u, float v) {
    if (v >= 0 && v < 0.45f && std::abs(u) < 0.09f) return {0.6f};
    for (int tier = 0; tier < 3; ++tier) {
        const float bottom = 0.35f + 0.45f * static_cast<float>(tier), top = bottom + 0.95f;
        const float half = 0.62f - 0.14f * static_cast<float>(tier);
        if (v >= bottom && v < top && std::abs(u) < half * (top - v) / (top - bottom)) return Lit(u, half);
    }
    return {};
}

Hit Tower(float u, float v) {
    constexpr float height = 3.2f;
    if (v < 0 || v > height + 0.22f) return {};
    if (v > height) return std::hypot(u, v - height - 0.1f) < 0.12f ? Hit{1, true} : Hit{};
    const float half = 0.5f - 0.38f * v / height;
    if (std::abs(std::abs(u) - half) < 0.055f) return Lit(u, half);
    if (std::abs(u) > half) return {};
    // Cross-bars and the bracing between them.
    const float bay = 0.55f;
    const float inBay = std::fmod(v, bay) / bay;
    if (inBay < 0.08f) return {0.95f};
    const float across = (u / half + 1) / 2;
    if (std::abs(across - inBay) < 0.07f || std::abs(1 - across - inBay) < 0.07f) return {0.85f};
    return {};
}

Hit Pyramid(float u, float v) {
    constexpr float height = 1.25f;
    if (v < 0 || v > height) return {};
    const float half = 0.72f * (1 - v / height);
    if (std::abs(u) >= half) return {};
    return {u < 0 ? 1.15f : 0.78f};
}

Hit PalmTree(float u, float v) {
    constexpr float height = 2.1f;
    const auto trunk = [](float at) { return 0.3f * (at / height) * (at / height); };
    if (v >= 0 && v < height && std::abs(u - trunk(v)) < 0.07f + 0.03f * (1 - v / height))
        return {std::fmod(v, 0.25f) < 0.04f ? 0.6f : 0.8f};
    // The fronds: thin drooping leaves from the crown.
    const float cu = u - trunk(height), cv = v - height;
    for (int leaf = 0; leaf < 6; ++leaf) {
        const float angle = 0.35f + 0.5f * static_cast<float>(leaf);
        const float dx = std::cos(angle), dy = std::sin(angle);
        const float along = cu * dx + cv * dy;
        const float length = 0.85f;
        if (along <= 0 || along >= length) continue;
        const float droop = 0.35f * (along / length) * (along / length);
        const float across = -cu * dy + cv * dx + droop * std::abs(dx);
        if (std::abs(across) < 0.13f * std::sin(3.14159f * along / length))
            return {across > 0 ? 1.1f : 0.85f};
    }
    return {};
}

Hit BuildingHit(float u, float v, float height, float half) {
    if (v < 0 || v >= height || std::abs(u) >= half) return {};
    // Rows of lit windows.
    const float wu = std::fmod(u + half, 0.5f), wv = std::fmod(v, 0.6f);
    if (v > 0.3f && v < height - 0.3f && wu > 0.18f && wu < 0.36f && wv > 0.22f && wv < 0.44f)
        return {1, true};
    return Lit(u, half);
}

Hit FloodLightHit(float u, float v) {
    constexpr float height = 3.4f;
    if (v >= 0 && v < height && std::abs(u) < 0.06f) return {0.8f};
    if (v >= height && v < height + 0.45f && std::abs(u) < 0.42f) {
        const bool lamp = v > height + 0.08f && v < height + 0.37f && std::abs(u) < 0.34f &&
                          std::fmod(u + 0.34f, 0.23f) > 0.04f;
        return {lamp ? 1.0f : 0.7f, lamp};
    }
    return {};
}

Hit Tesla(float u, float v) {
    if (v >= 0 && v < 0.3f && std::abs(u) < 0.34f) return Lit(u, 0.34f);
    if (v >= 0.3f && v < 1.8f && std::abs(u) < 0.09f) return Lit(u, 0.09f);
    for (float ring : {0.7f, 1.1f, 1.5f})
        if (std::abs(v - ring) < 0.05f && std::abs(u) < 0.25f) return {0.9f};
    const float d = std::hypot(u, v - 2.05f);
    if (d < 0.3f) return {1, d < 0.22f};
    return {};
}

Hit Hammer(float u, float v) {
    if (v >= 0 && v < 1.25f && std::abs(u) < 0.08f) return Lit(u, 0.08f);
    if (v >= 1.25f && v < 1.6f && std::abs(u) < 0.55f) return Lit(u, 0.55f);
    return {};
}

Hit Slasher(float u, float v) {
    if (v >= 0 && v < 1.0f && std::abs(u) < 0.08f) return Lit(u, 0.08f);
    // A blade leaning across the lane from the post's top.
    const float bu = u, bv = v - 1.0f;
    const float along = bu * 0.8f + bv * 0.6f, across = -bu * 0.6f + bv * 0.8f;
    if (along > -0.85f && along < 0.85f && std::abs(across) < 0.09f * (1 - std::abs(along) / 0.95f))
        return {across > 0 ? 1.15f : 0.85f};
    return {};
}

// A shape placed on the ground.
struct PlacedShape {
    float x, depth;
    HitShape shape;
};

// A small generator of the picture's own draws: the same world gives the
// same picture.
class CardDraws {
public:
    explicit CardDraws(int world) : m_state(0x9E3779B9u ^ static_cast<uint32_t>(world) * 2654435761u) {}
    float Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
    }
    int Below(int count) { return std::min(count - 1, static_cast<int>(Next() * static_cast<float>(count))); }

private:
    uint32_t m_state;
};

std::vector<PlacedShape> Scenery(int world, const Look& look) {
    const LevelDesigner::Theme fallback(0, 1, 0);
    const LevelDesigner::Theme& theme = look.theme ? *look.theme : fallback;
    // The forms standing on the lanes.
    std::vector<HitShape> onTrack = {ColumnHit};
    if (theme.GenerateTrees) onTrack.push_back(Tree);
    if (theme.GenerateTowers) onTrack.push_back(Tower);
    if (theme.GeneratePyramids) onTrack.push_back(Pyramid);
    if (theme.GeneratePalmTrees || theme.GenerateAltPalmTrees) onTrack.push_back(PalmTree);
    if (theme.GenerateTeslas) onTrack.push_back(Tesla);
    if (theme.GenerateSlashers || theme.GenerateHammersAndSlashers) onTrack.push_back(Slasher);
    if (theme.GenerateHammers || theme.GenerateHammersAndSlashers) onTrack.push_back(Hammer);
    // The theme's own forms come first, the plain column last.
    if (onTrack.size() > 1) std::rotate(onTrack.begin(), onTrack.begin() + 1, onTrack.end());
    // The forms beside the track.
    std::vector<HitShape> beside;
    if (theme.GenerateBuildings) {
        beside.push_back([](float u, float v) { return BuildingHit(u, v, 3.6f, 0.8f); });
        beside.push_back([](float u, float v) { return BuildingHit(u, v, 2.4f, 0.7f); });
    }
    if (theme.GenerateFloodLights) beside.push_back(FloodLightHit);
    if (theme.GenerateTrees) beside.push_back(Tree);
    if (theme.GeneratePalmTrees || theme.GenerateAltPalmTrees) beside.push_back(PalmTree);
    if (theme.GenerateTowers) beside.push_back(Tower);

    CardDraws draws(world);
    std::vector<PlacedShape> placed;
    // Rows of obstacles ahead of the ball, each leaving a lane free; the
    // theme's first forms lead.
    const float rows[] = {8.5f, 11.5f, 15.5f, 20.5f, 27.5f};
    size_t next = 0;
    for (float depth : rows) {
        const int free = draws.Below(5);
        const int count = 1 + draws.Below(2);
        for (int k = 0; k < count; ++k) {
            int lane = draws.Below(5);
            if (lane == free) lane = (lane + 2) % 5;
            placed.push_back({static_cast<float>(lane - 2), depth, onTrack[next++ % onTrack.size()]});
        }
    }
    if (!beside.empty())
        for (int k = 0; k < 8; ++k) {
            const float side = k % 2 == 0 ? -1.0f : 1.0f;
            const float depth = 7.0f + 4.5f * static_cast<float>(k) + 1.5f * draws.Next();
            placed.push_back({side * (4.2f + 1.4f * draws.Next()), depth,
                              beside[static_cast<size_t>(k / 2) % beside.size()]});
        }
    // Drawn from the far end forward.
    std::sort(placed.begin(), placed.end(),
              [](const PlacedShape& a, const PlacedShape& b) { return a.depth > b.depth; });
    return placed;
}

// ---- the picture ----

class Painter {
public:
    Painter(const Look& look, std::vector<PlacedShape> scenery)
        : m_look(look), m_scenery(std::move(scenery)) {}

    Rgb At(float sx, float sy) const {
        Rgb c = Backdrop(sx, sy);
        float nearest = kFarDepth * 4;
        if (sy > kHorizon) {
            const float depth = kFocal * kEye / (sy - kHorizon);
            const float x = (sx - 0.5f) * depth / kFocal;
            if (depth < kFarDepth && std::abs(x) <= kHalfTrack) {
                c = Mix(Ground(x, depth), m_look.fog, FogAt(depth));
                nearest = depth;
            } else if (const float side = Side(sx, sy); side > 0) {
                c = Mix(m_look.side, m_look.fog, FogAt(side));
                nearest = side;
            }
        }
        for (const PlacedShape& item : m_scenery) {
            if (item.depth >= nearest + 0.5f && std::abs(item.x) <= kHalfTrack) continue;
            // Drawn a little larger than life, so they read on a small card.
            const float scale = 1.2f * kFocal / item.depth;
            const float u = (sx - ScreenX(item.x, item.depth)) / scale;
            const float v = (ScreenY(0, item.depth) - sy) / scale;
            if (std::abs(u) > 1.2f || v < -0.05f || v > 4.0f) continue;
            const Hit hit = item.shape(u, v);
            if (hit.shade < 0) continue;
            const Rgb body = hit.accent ? m_look.lamp : Scaled(m_look.enemy, hit.shade);
            c = Mix(body, m_look.fog, hit.accent ? FogAt(item.depth) * 0.5f : FogAt(item.depth));
        }
        return Ball(sx, sy, c);
    }

private:
    Rgb Backdrop(float sx, float sy) const {
        // The run's backdrop has its horizon half-way up; the card's
        // horizon lies at kHorizon, and a card's height spans about a third
        // of the picture's.
        const float v = std::clamp(0.5f + (kHorizon - sy) * 0.35f, 0.01f, 0.99f);
        return Of(m_look.skyPicture.Sample(sx * 0.5f, v));
    }

    Rgb Ground(float x, float depth) const {
        // The run's tile face, one per lane and row; nearer tiles catch
        // more light.
        const float lane = x + kHalfTrack;
        Rgb c = Of(m_look.groundPicture.Sample(lane - std::floor(lane), depth - std::floor(depth)));
        c = Mix(c, Rgb{1, 1, 1}, 0.1f * (1 - Clamp01(depth / 20.0f)));
        // The ball's shadow just behind and under it.
        const float dx = x, dz = (depth - kBallDepth) * 0.8f;
        const float shadow = 1 - CardSmooth(0.25f, 0.6f, std::hypot(dx, dz));
        return Mix(c, Rgb{}, 0.35f * shadow);
    }

    // The track's side face under its edge, at the depth of the edge seen
    // there; 0 where there is none.
    float Side(float sx, float sy) const {
        const float off = std::abs(sx - 0.5f);
        if (off <= 0) return 0;
        const float depth = kFocal * kHalfTrack / off;
        if (depth >= kFarDepth || depth < kNearDepth * 0.5f) return 0;
        const float top = ScreenY(0, depth), bottom = ScreenY(-kTrackThickness, depth);
        return sy >= top && sy <= bottom ? depth : 0;
    }

    Rgb Ball(float sx, float sy, Rgb under) const {
        const float scale = kFocal / kBallDepth;
        const float cx = ScreenX(0, kBallDepth), cy = ScreenY(kBallRadius, kBallDepth);
        const float r = kBallRadius * scale;
        const float dx = (sx - cx) / r, dy = (sy - cy) / r;
        const float d2 = dx * dx + dy * dy;
        if (d2 >= 1) return under;
        // Lit from the upper left, with a highlight.
        const float nz = std::sqrt(1 - d2);
        const float light = Clamp01(-0.45f * dx - 0.55f * dy + 0.7f * nz);
        const float highlight = std::pow(Clamp01(light), 24.0f);
        const Rgb lit =
            Plus(Scaled(m_look.ball, 0.45f + 0.55f * light), Scaled(m_look.ballSpec, 0.6f * highlight));
        // A hint of the ground on its lower rim.
        return Mix(lit, m_look.ground, 0.18f * Clamp01(dy) * (1 - nz));
    }

    Look m_look;
    std::vector<PlacedShape> m_scenery;
};

constexpr int kSamples = 3;  // per pixel, in each direction

std::vector<uint8_t> Render(int world, int size, bool thumbnail) {
    const Look look = LookOf(world);
    const Painter painter(look, Scenery(world, look));
    std::vector<engine::Color32> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgb sum;
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i) {
                    const float sx = (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / kSamples) /
                                     static_cast<float>(size);
                    const float sy = (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / kSamples) /
                                     static_cast<float>(size);
                    sum = Plus(sum, painter.At(sx, sy));
                }
            Rgb c = Scaled(sum, 1.0f / (kSamples * kSamples));
            // A world not on the device yet: paler and darker.
            if (thumbnail) c = Scaled(Mix(Rgb{Luma(c), Luma(c), Luma(c)}, c, 0.55f), 0.55f);
            const auto channel = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); };
            // Texture rows run upward: the picture's top is the last row.
            pixels[static_cast<size_t>(size - 1 - y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                engine::Color32(channel(c.r), channel(c.g), channel(c.b), 255);
        }
    engine::Texture2D texture(size, size, engine::TextureFormat::RGB24);
    texture.SetPixels32(pixels);
    texture.Apply(false);
    return texture.EncodeToPNG();
}

}  // namespace

std::string WorldCardPath(int world, bool thumbnail) {
    return std::string("Repositorys/ANDROID/Resources/Cards/") + (thumbnail ? "Thumbnail" : "Show") +
           std::to_string(world);
}

std::string WorldCardEntry(int world, bool thumbnail) {
    const std::string size = std::to_string(thumbnail ? kWorldThumbnailSize : kWorldCardSize);
    return WorldCardPath(world, thumbnail) + ".png|" + size + "|" + size;
}

std::vector<uint8_t> WorldCardPicture(int world, bool thumbnail) {
    return Render(world, thumbnail ? kWorldThumbnailSize : kWorldCardSize, thumbnail);
}

std::vector<TextureFile> WorldCards(const std::vector<int>& worlds) {
    std::vector<TextureFile> files;
    for (int world : worlds) {
        if (world < 1 || world > MaterialManager::WorldPictureCount) continue;
        for (bool thumbnail : {false, true})
            files.push_back({WorldCardPath(world, thumbnail), WorldCardPicture(world, thumbnail)});
    }
    return files;
}

std::vector<std::string> WorldCardEntries(const std::vector<int>& worlds, bool thumbnail) {
    int last = 0;
    for (int world : worlds)
        if (world <= MaterialManager::WorldPictureCount) last = std::max(last, world);
    std::vector<std::string> entries(static_cast<size_t>(last));
    for (int world : worlds)
        if (world >= 1 && world <= last)
            entries[static_cast<size_t>(world - 1)] = WorldCardEntry(world, thumbnail);
    return entries;
}

}  // namespace tools::templates
