#include "ScreenIcons.h"

#include <cmath>

#include "engine/media/Texture.h"

namespace tools::templates {

namespace {

constexpr int kIconSize = 128;
// Samples per pixel side: the edges are smoothed over a 4 x 4 grid.
constexpr int kIconSamples = 4;

// The small levels' sign: three steps rising to the right, in fractions of
// the picture from its top-left corner.
bool OnSteps(float u, float v) {
    if (v > 0.72f || u < 0.26f || u > 0.74f) return false;
    if (u < 0.42f) return v >= 0.58f;
    if (u < 0.58f) return v >= 0.44f;
    return v >= 0.30f;
}

// A disc of the colour with a darker rim and a white sign, on a clear ground.
std::vector<uint8_t> SignBadge(engine::Color fill, bool (*sign)(float, float)) {
    engine::Texture2D texture(kIconSize, kIconSize, engine::TextureFormat::RGBA32);
    const engine::Color rim = engine::Color::Lerp(fill, engine::Color::black(), 0.3f);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kIconSamples; ++sy)
                for (int sx = 0; sx < kIconSamples; ++sx) {
                    const float u = (x + (sx + 0.5f) / kIconSamples) / kIconSize;
                    // Texture rows count from the bottom; the sign's from the top.
                    const float v = 1 - (y + (sy + 0.5f) / kIconSamples) / kIconSize;
                    const float d = std::hypot(u - 0.5f, v - 0.5f);
                    if (d > 0.48f) continue;
                    const engine::Color c = sign(u, v) ? engine::Color::white() : d > 0.42f ? rim : fill;
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    a += 1;
                }
            const float n = kIconSamples * kIconSamples;
            texture.SetPixel(x, y,
                             a > 0 ? engine::Color(r / a, g / a, b / a, a / n) : engine::Color(0, 0, 0, 0));
        }
    }
    texture.Apply(false);
    return texture.EncodeToPNG();
}

}  // namespace

std::vector<TextureFile> ScreenIcons() {
    return {{"Icon/smallactiv", SignBadge(engine::Color(1.0f, 0.77f, 0.22f, 1), OnSteps)}};
}

}  // namespace tools::templates
