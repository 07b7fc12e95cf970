#include "EffectTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/media/Texture.h"
#include "themes/ThemeShaders.h"

namespace tools::templates {

namespace {

using game::PrefabName;
using V = engine::Vector3;
using engine::Color;

constexpr float kFxPi = 3.14159265f;

// ---- the textures: white shapes whose alpha the materials tint ----

constexpr const char* kFxTextureFolder = "Base/World/Textures/Effects/";

// A square picture of `side` pixels from a paint of (u, v) in -1..1.
std::vector<uint8_t> PaintedEffect(int side, const std::function<Color(float, float)>& paint) {
    engine::Texture2D texture(side, side, engine::TextureFormat::RGBA32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(side) * 2 - 1;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(side) * 2 - 1;
            texture.SetPixel(x, y, paint(u, v));
        }
    texture.Apply(false);
    return texture.EncodeToPNG();
}

Color FxWhite(float alpha) {
    return {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
}

// 1 at `at`, falling to 0 `width` away either side, smoothly.
float FxBump(float value, float at, float width) {
    const float d = std::abs(value - at) / width;
    return d >= 1 ? 0 : (1 - d * d) * (1 - d * d);
}

// A hash of a pixel to 0..1 (the grain's noise, the same every build).
float FxHash(uint32_t x, uint32_t y) {
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// The bubble's edge, with a faint film inside it.
Color FxRing(float u, float v) {
    const float r = std::hypot(u, v);
    return FxWhite(FxBump(r, 0.86f, 0.14f) + (r < 0.86f ? 0.12f + 0.1f * r : 0));
}

// A soft round glow.
Color FxGlow(float u, float v) {
    const float r = std::hypot(u, v);
    return FxWhite(r >= 1 ? 0 : (1 - r) * (1 - r));
}

// A pad of two rings and a glow between them, seen from above.
Color FxPad(float u, float v) {
    const float r = std::hypot(u, v);
    return FxWhite(FxBump(r, 0.9f, 0.1f) + 0.7f * FxBump(r, 0.55f, 0.08f) + (r < 0.9f ? 0.25f * (1 - r) : 0));
}

// A wing of four feathers fanning out to the right of its root at the
// middle of the left edge.
Color FxWing(float u, float v) {
    float alpha = 0;
    for (int i = 0; i < 4; ++i) {
        const float angle = 0.55f - 0.32f * static_cast<float>(i);
        const float length = 1.7f - 0.25f * static_cast<float>(i);
        // Along and across the feather from the root at (-1, 0).
        const float x = u + 1, y = v;
        const float along = x * std::cos(angle) + y * std::sin(angle);
        const float across = -x * std::sin(angle) + y * std::cos(angle);
        const float t = along / length;
        if (t <= 0 || t >= 1) continue;
        const float half = 0.16f * std::sin(kFxPi * std::sqrt(t));
        if (std::abs(across) < half) alpha = std::max(alpha, 0.55f + 0.45f * (1 - std::abs(across) / half));
    }
    return FxWhite(alpha);
}

// A puff of four soft lobes.
Color FxCloud(float u, float v) {
    const float lobes[4][3] = {
        {-0.4f, -0.1f, 0.45f}, {0.05f, 0.15f, 0.55f}, {0.45f, -0.1f, 0.42f}, {0.0f, -0.3f, 0.5f}};
    float alpha = 0;
    for (const auto& lobe : lobes) {
        const float r = std::hypot(u - lobe[0], v - lobe[1]) / lobe[2];
        if (r < 1) alpha = std::max(alpha, 1 - r * r);
    }
    return FxWhite(alpha * 0.9f);
}

// A ring of flames: eight tongues out from a hollow middle.
Color FxAura(float u, float v) {
    const float r = std::hypot(u, v), angle = std::atan2(v, u);
    const float reach = 0.62f + 0.34f * std::pow(std::abs(std::cos(4 * angle)), 3.0f);
    if (r > reach || r < 0.3f) return FxWhite(0);
    return FxWhite(std::min(1.0f, (r - 0.3f) / 0.15f) * (1 - 0.6f * r / reach));
}

// A firework's star: `rays` rays out from the middle, drawn from `from` to
// the rim, with a bright head at their ends.
Color FxStar(float u, float v, float from, float body) {
    constexpr int kRays = 14;
    const float r = std::hypot(u, v), angle = std::atan2(v, u);
    const float sector = 2 * kFxPi / kRays;
    const float off = std::abs(std::remainder(angle, sector)) * r;  // distance to the nearest ray
    float alpha = 0;
    if (r > from && r < 0.95f) alpha = body * FxBump(off, 0, 0.035f + 0.03f * r);
    const float head = std::hypot(off, std::max(0.0f, std::abs(r - 0.86f) - 0.03f));
    return FxWhite(std::max(alpha, FxBump(head, 0, 0.08f)));
}

// Grey noise around its middle for the film's grain, two pixels a grain.
Color FxGrain(int x, int y) {
    const float n = 0.5f * FxHash(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) +
                    0.5f * FxHash(static_cast<uint32_t>(x / 2 + 977), static_cast<uint32_t>(y / 2 + 311));
    return {n, n, n, 1};
}

std::vector<uint8_t> FxGrainPicture() {
    constexpr int kSide = 128;
    engine::Texture2D texture(kSide, kSide, engine::TextureFormat::RGBA32);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) texture.SetPixel(x, y, FxGrain(x, y));
    texture.Apply(false);
    return texture.EncodeToPNG();
}

std::string FxTexturePath(std::string_view name) {
    return kFxTextureFolder + std::string(name);
}

// ---- the materials ----

struct EffectPaint {
    const char* name;
    const char* color;    // #RRGGBBAA
    const char* texture;  // none: a plain glowing colour
    std::string_view shader = game::ThemeShaders::additiveParticlesShader;
    const char* fillTexture = nullptr;  // a firework's filled star
};
constexpr EffectPaint kEffectPaints[] = {
    {"Shield", "#7FD8FFE6", "Ring"},
    {"Floating", "#C9A8FFE6", "Pad"},
    {"FloatingEnd", "#FF9A50E6", "Pad"},
    {"Invincible", "#FFE07AFF", "Glow", game::ThemeShaders::glowShader},
    {"Revive", "#FFF4C0CC", "Glow"},
    {"Wings", "#D8F2FFE6", "Wing"},
    {"Hoop", "#FF8A2AFF", "Ring"},
    {"Successive", "#8AF0FFCC", "Ring"},
    {"Fly", "#FFFFFFB3", "Cloud"},
    {"Aura", "#FF6A3AE6", "Aura"},
    {"Clouds", "#B8B0FFB3", "Cloud"},
    {"SparkSky", "#BFEFFFFF", nullptr},
    {"SparkOrange", "#FFA040FF", nullptr},
    {"SparkCyan", "#8AF0FFFF", nullptr},
    {"FireworkGold", "#FFD24AFF", "Star", game::ThemeShaders::fireworkShader, "StarFill"},
    {"FireworkRose", "#FF5AA0FF", "Star", game::ThemeShaders::fireworkShader, "StarFill"},
    {"FireworkSky", "#6AD8FFFF", "Star", game::ThemeShaders::fireworkShader, "StarFill"},
};

// ---- the explosions: one-shot sprays of the older kind ----

// A spray of `count` particles leaving at once when its emitter is switched
// on: out at `velocity` plus up to `spread` each way, pulled by `force`,
// `grow` times their size a second. The colours are the theme's energy
// colours, which the particle manager gives every effect it starts; the
// ramp here (`color` fading in and out) stands until then.
struct Spray {
    const char* name = "";
    int count = 0;
    float minSize = 0, maxSize = 0, minLife = 0, maxLife = 0;
    V velocity{}, spread{}, force{};
    float grow = 0;
    V at{};
};

Node SprayNode(const Spray& s, const char* color) {
    // "#RRGGBBAA": its channels, at each alpha of the ramp.
    const auto channel = [color](int i) {
        return static_cast<float>(std::stoi(std::string(color + 1 + 2 * i, 2), nullptr, 16)) / 255.0f;
    };
    Json ramp = Json::array();
    for (float alpha : {0.0f, 1.0f, 0.67f, 0.33f, 0.0f})
        ramp.push_back(Json::array({channel(0), channel(1), channel(2), alpha}));
    return std::move(
        Node(s.name)
            .At(s.at)
            .With("ParticleEmitter", {{"emit", false},
                                      {"oneShot", true},
                                      {"minEmission", s.count},
                                      {"maxEmission", s.count},
                                      {"minSize", s.minSize},
                                      {"maxSize", s.maxSize},
                                      {"minEnergy", s.minLife},
                                      {"maxEnergy", s.maxLife},
                                      {"worldVelocity", {s.velocity.x, s.velocity.y, s.velocity.z}},
                                      {"rndVelocity", {s.spread.x, s.spread.y, s.spread.z}}})
            .With("ParticleAnimator", {{"colorAnimation", std::move(ramp)},
                                       {"force", {s.force.x, s.force.y, s.force.z}},
                                       {"sizeGrow", s.grow}})
            .With("ParticleRenderer", {{"sharedMaterial", Node::Asset("Base/Materials/Particle")}}));
}

// Track space: z is down, y forward. Effects stand where the ball was; they
// drift forward a little so that the camera, which follows the ball, keeps
// them in sight while they last.
constexpr float kFxDrift = 3;

// A flash: a few large soft particles that swell and fade, `ahead` of the
// spot so that a ball still there stays in sight in front of it.
Spray FxFlash(int count, float size, float life, float ahead = 0.6f) {
    return {.name = "flash",
            .count = count,
            .minSize = size * 0.8f,
            .maxSize = size,
            .minLife = life * 0.7f,
            .maxLife = life,
            .velocity = {0, kFxDrift, 0},
            .spread = {0.2f, 0.2f, 0.2f},
            .grow = 2.5f,
            .at = {0, ahead, 0}};
}

Node FxExplosion(std::string name, const char* color, std::vector<Spray> sprays) {
    Node root(std::move(name));
    for (const Spray& spray : sprays) root.Child(SprayNode(spray, color));
    return root;
}

// A gem's sparkle: a quick bright pop of sparks up and out.
Node PickupSparkle(std::string name, int count) {
    return FxExplosion(std::move(name), "#8AF0FFFF",
                       {FxFlash(2, 1.0f, 0.25f),
                        {.name = "sparkle",
                         .count = count,
                         .minSize = 0.16f,
                         .maxSize = 0.36f,
                         .minLife = 0.45f,
                         .maxLife = 0.8f,
                         .velocity = {0, kFxDrift, -1.8f},
                         .spread = {2.4f, 2.4f, 2.0f},
                         .force = {0, 0, 4},
                         .grow = -0.7f}});
}

// A crown: a ring of sparks out along the ground and a fountain rising.
Node CrownBurst(std::string name) {
    return FxExplosion(std::move(name), "#FFE680FF",
                       {FxFlash(3, 1.7f, 0.35f),
                        {.name = "ring",
                         .count = 40,
                         .minSize = 0.16f,
                         .maxSize = 0.34f,
                         .minLife = 0.45f,
                         .maxLife = 0.8f,
                         .velocity = {0, kFxDrift, -0.4f},
                         .spread = {3.6f, 3.6f, 0.4f},
                         .grow = -0.6f},
                        {.name = "rise",
                         .count = 18,
                         .minSize = 0.18f,
                         .maxSize = 0.36f,
                         .minLife = 0.6f,
                         .maxLife = 0.9f,
                         .velocity = {0, kFxDrift, -3.2f},
                         .spread = {0.7f, 0.7f, 1},
                         .force = {0, 0, 2},
                         .grow = -0.5f}});
}

// A box breaking: chunky pieces thrown up that fall back.
Node BoxBurst(std::string name) {
    return FxExplosion(std::move(name), "#FFD24AFF",
                       {FxFlash(2, 1.5f, 0.3f),
                        {.name = "chips",
                         .count = 28,
                         .minSize = 0.22f,
                         .maxSize = 0.45f,
                         .minLife = 0.5f,
                         .maxLife = 0.9f,
                         .velocity = {0, kFxDrift, -2.8f},
                         .spread = {2.4f, 2.4f, 1.5f},
                         .force = {0, 0, 8},
                         .grow = -0.4f}});
}

// The start portal's flash: a bright swell, a ring out along the ground and
// motes rising.
Node PortalFlash(std::string name) {
    return FxExplosion(std::move(name), "#7FD8FFFF",
                       {{.name = "flash",
                         .count = 6,
                         .minSize = 2.0f,
                         .maxSize = 2.8f,
                         .minLife = 0.35f,
                         .maxLife = 0.5f,
                         .spread = {0.3f, 0.3f, 0.3f},
                         .grow = 1.8f},
                        {.name = "ring",
                         .count = 50,
                         .minSize = 0.18f,
                         .maxSize = 0.36f,
                         .minLife = 0.4f,
                         .maxLife = 0.65f,
                         .spread = {4.5f, 4.5f, 0.3f},
                         .grow = -0.5f},
                        {.name = "motes",
                         .count = 20,
                         .minSize = 0.14f,
                         .maxSize = 0.28f,
                         .minLife = 0.6f,
                         .maxLife = 1.0f,
                         .velocity = {0, 0, -1.5f},
                         .spread = {1, 1, 1},
                         .grow = -0.3f}});
}

// The ball's destruction: a hot flash, the shards flying every way and
// falling back, and embers drifting up.
Node HeatShatter(std::string name) {
    return FxExplosion(std::move(name), "#FF8A30FF",
                       {FxFlash(4, 2.0f, 0.35f, 0),
                        {.name = "shards",
                         .count = 48,
                         .minSize = 0.18f,
                         .maxSize = 0.45f,
                         .minLife = 0.5f,
                         .maxLife = 1.0f,
                         .velocity = {0, 1, -1.5f},
                         .spread = {3.5f, 3.5f, 3.0f},
                         .force = {0, 0, 6},
                         .grow = -0.5f},
                        {.name = "embers",
                         .count = 20,
                         .minSize = 0.1f,
                         .maxSize = 0.2f,
                         .minLife = 0.8f,
                         .maxLife = 1.2f,
                         .velocity = {0, 0.5f, -1},
                         .spread = {1.5f, 1.5f, 1.5f},
                         .force = {0, 0, -1},
                         .grow = -0.2f}});
}

// The world's end: fireworks over the end portal, each a star that fills
// and fades (a Firework part, in its own colour) with its sparks thrown out
// and falling, the whole as long as the longest sparks.
Node EndFireworks(std::string name) {
    struct Shell {
        V at;
        float size, explodeTime, fadeTime;
        const char* material;
    };
    // High over the portal and wide, so that they read from the camera far
    // behind and over the screen that the end opens.
    const Shell shells[] = {{{-3.0f, 1, -2.5f}, 5.0f, 0.55f, 1.3f, "FireworkGold"},
                            {{3.2f, 2, -3.5f}, 5.5f, 0.7f, 1.2f, "FireworkRose"},
                            {{0.2f, 4, -5.5f}, 6.5f, 0.8f, 1.1f, "FireworkSky"}};
    Node root(std::move(name));
    int n = 0;
    for (const Shell& shell : shells) {
        const std::string id = std::to_string(++n);
        Node star("star" + id);
        star.At(shell.at)
            .Scaled({shell.size, shell.size, shell.size})
            .Drawn(Shape::Quad, EffectMaterial(shell.material))
            .With("Firework",
                  {{"explodeTime", shell.explodeTime}, {"growRate", 0.4f}, {"fadeTime", shell.fadeTime}});
        root.Child(std::move(star));
        const std::string sparks = "sparks" + id;
        const float reach = shell.size * 0.8f;
        const Spray spray{.name = sparks.c_str(),
                          .count = 60,
                          .minSize = 0.3f,
                          .maxSize = 0.6f,
                          .minLife = 1.2f,
                          .maxLife = 1.9f,
                          .spread = {reach, reach, reach},
                          .force = {0, 0, 1.6f},
                          .grow = -0.3f,
                          .at = shell.at};
        root.Child(SprayNode(spray, "#FFE6A0FF"));
    }
    return root;
}

}  // namespace

Node BurstNode(std::string name, const BurstLook& look) {
    const auto white = [](float alpha) { return Json::array({1, 1, 1, alpha}); };
    return std::move(
        Node(std::move(name))
            .With("ParticleSystem",
                  {{"loop", look.loop},
                   {"playOnAwake", look.playOnAwake},
                   {"duration", look.duration},
                   {"startLifetime", look.lifetime},
                   {"startSpeed", look.speed},
                   {"startSize", look.size},
                   {"rate", look.rate},
                   {"burstCount", look.count},
                   {"startColor", std::string(look.color)},
                   {"colorOverLifetime", Json::array({white(1), white(1), white(0)})},
                   {"maxParticles", look.count + static_cast<int>(std::ceil(look.rate * look.lifetime)) + 1}})
            .With("ParticleSystemRenderer", {{"sharedMaterial", Node::Asset("Base/Materials/Particle")}}));
}

std::vector<TemplateEntry> ExplosionEntries() {
    using P = PrefabName;
    return {
        {P::Particles_PickupBig, [](std::string n) { return PickupSparkle(std::move(n), 30); }},
        {P::Particles_PickupStar, nullptr},  // the same template as Particles_PickupBig
        // Loaded in place of the pickup sparkle on the weakest devices.
        {P::Particles_PickupBigLight, [](std::string n) { return PickupSparkle(std::move(n), 10); }},
        {P::Particles_PickupCrown, CrownBurst},
        {P::Particles_PickupBox, BoxBurst},
        {P::PortalStart, PortalFlash},
        {P::PortalEnd, EndFireworks},
        {P::Heat, HeatShatter},
        // The smash mode's tile hiding, which the manager plays as the one
        // effect of the newer kind.
        {P::newplay_Particle,
         [](std::string n) {
             return BurstNode(std::move(n),
                              {.color = "#FFFFFFFF", .count = 24, .speed = 1.8f, .size = 0.26f});
         }},
    };
}

std::string EffectMaterial(std::string_view name) {
    return "Effects/" + std::string(name);
}

std::vector<MaterialFile> EffectMaterials() {
    std::vector<MaterialFile> files;
    for (const EffectPaint& paint : kEffectPaints) {
        Json json{{"format", "mat1"},
                  {"name", std::string("Effect") + paint.name},
                  {"shader", std::string(paint.shader)},
                  {"colors", {{"_Color", paint.color}}}};
        if (paint.texture) json["textures"] = {{"_MainTex", FxTexturePath(paint.texture)}};
        if (paint.fillTexture) json["textures"]["_AltTex"] = FxTexturePath(paint.fillTexture);
        files.push_back({"Base/Materials/" + EffectMaterial(paint.name), std::move(json)});
    }
    return files;
}

std::vector<TextureFile> EffectTextures() {
    constexpr int kSide = 64;
    return {
        {FxTexturePath("Ring"), PaintedEffect(kSide, FxRing)},
        {FxTexturePath("Glow"), PaintedEffect(kSide, FxGlow)},
        {FxTexturePath("Pad"), PaintedEffect(kSide, FxPad)},
        {FxTexturePath("Wing"), PaintedEffect(kSide, FxWing)},
        {FxTexturePath("Cloud"), PaintedEffect(kSide, FxCloud)},
        {FxTexturePath("Aura"), PaintedEffect(kSide, FxAura)},
        {FxTexturePath("Star"),
         PaintedEffect(128, [](float u, float v) { return FxStar(u, v, 0.62f, 0.55f); })},
        {FxTexturePath("StarFill"),
         PaintedEffect(128, [](float u, float v) { return FxStar(u, v, 0.12f, 1.0f); })},
        {kGrainTexture, FxGrainPicture()},
    };
}

}  // namespace tools::templates
