#include "ScreenIcons.h"

#include <cmath>

#include "engine/media/Texture.h"

namespace tools::templates {

namespace {

constexpr int kIconSize = 64;

// A filled disc of the colour with a lighter rim, on a clear ground.
std::vector<uint8_t> Badge(engine::Color fill) {
    engine::Texture2D texture(kIconSize, kIconSize, engine::TextureFormat::RGBA32);
    const float centre = (kIconSize - 1) * 0.5f;
    const float radius = kIconSize * 0.5f - 1;
    const engine::Color rim = engine::Color::Lerp(fill, engine::Color::white(), 0.5f);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const float distance = std::hypot(x - centre, y - centre);
            engine::Color c = distance > radius       ? engine::Color(0, 0, 0, 0)
                              : distance > radius - 4 ? rim
                                                      : fill;
            texture.SetPixel(x, y, c);
        }
    }
    texture.Apply(false);
    return texture.EncodeToPNG();
}

}  // namespace

std::vector<TextureFile> ScreenIcons() {
    return {{"Icon/smallactiv", Badge(engine::Color(0.25f, 0.55f, 0.95f, 1))}};
}

}  // namespace tools::templates
