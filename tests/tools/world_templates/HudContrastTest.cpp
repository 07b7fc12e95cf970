// The run's counters stay readable: every colour set's score colour (the
// percentage's, and through the HUD's tinted material every other counter's)
// keeps a contrast of at least 3:1 against its dark plate, whatever sky,
// track, obstacle or pickup colour of any set shows through the plate.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "GameScene.h"
#include "TexturePainter.h"
#include "themes/MaterialManager.h"

namespace {

using engine::Color;
using game::MaterialManager;

// The relative luminance of a screen colour, channels 0 to 1.
float Luminance(Color c) {
    const auto linear = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The plate as it shows over a colour behind it.
Color PlateOver(Color behind) {
    const float* p = tools::templates::kHudPlateColor;
    const float a = p[3];
    return Color(p[0] * a + behind.r * (1 - a), p[1] * a + behind.g * (1 - a), p[2] * a + behind.b * (1 - a),
                 1);
}

// Everything a run can show behind a counter: every set's sky, haze, track,
// obstacle, pickup and ball colours, and white (brighter than any of them).
std::vector<Color> Behind() {
    std::vector<Color> colours{Color::white()};
    for (int set = 0; set < MaterialManager::ColorSetCount; ++set) {
        const auto& s = MaterialManager::ColorSetAt(set);
        const auto p = tools::templates::PaletteOf(s);
        colours.insert(colours.end(),
                       {p.sky, p.fog, p.ground, p.edge, p.fragile, p.active, p.mover, p.arrow, p.enemy,
                        p.band, p.ball, s.PickupDiff()->color, s.PickupRefl()->color});
    }
    return colours;
}

TEST(HudContrast, EverySetsCountersReadAtThreeToOneOnTheirPlate) {
    const std::vector<Color> behind = Behind();
    float lowest = 100;
    int lowestSet = -1;
    for (int set = 0; set < MaterialManager::ColorSetCount; ++set) {
        const Color score = MaterialManager::ColorSetAt(set).Score()->color;
        for (const Color& b : behind) {
            const float contrast = Contrast(score, PlateOver(b));
            if (contrast < lowest) {
                lowest = contrast;
                lowestSet = set;
            }
            EXPECT_GE(contrast, 3.0f) << "colour set " << set << " over " << b.r << " " << b.g << " " << b.b;
        }
    }
    std::printf("lowest contrast %.2f:1 (colour set %d)\n", lowest, lowestSet);
}

}  // namespace
