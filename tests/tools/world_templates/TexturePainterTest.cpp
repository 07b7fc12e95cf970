// The world textures painted from the colour sets: every kind reads as what
// it is (a tile with a rim, a cracked fragile face, a round ball, a sky with
// height), and themes with different colour sets never look alike.

#include "TexturePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "themes/MaterialManager.h"

namespace {

using engine::Color;
using game::MaterialManager;
using tools::templates::Picture;
using tools::templates::TextureKind;

float Lightness(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

Color Mean(const Picture& p) {
    Color sum(0, 0, 0, 0);
    for (const Color& c : p.pixels) sum = sum + c;
    return sum * (1.0f / static_cast<float>(p.pixels.size()));
}

// A tile's face: the mean colour inside its rim and groove.
Color FaceColour(const Picture& p) {
    Color sum(0, 0, 0, 0);
    int count = 0;
    for (int y = 4; y < p.height - 4; ++y)
        for (int x = 4; x < p.width - 4; ++x, ++count) sum = sum + p.At(x, y);
    return sum * (1.0f / static_cast<float>(count));
}

float Distance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Two tracks at least this far apart (summed over the channels) read as
// different at a glance.
constexpr float kTracksApart = 0.08f;

Picture Paint(TextureKind kind, int set) {
    return tools::templates::PaintTexture(kind, MaterialManager::ColorSetAt(set));
}

TEST(TexturePainterTest, EveryKindOfEverySetReadsAsWhatItIs) {
    for (int set = 0; set < MaterialManager::ColorSetCount; ++set) {
        SCOPED_TRACE(set);
        const auto palette = tools::templates::PaletteOf(MaterialManager::ColorSetAt(set));
        // A tile: its rim stands out from its face, and the face from the
        // haze it fades into and from the ball rolling on it.
        const Picture ground = Paint(TextureKind::General, set);
        ASSERT_EQ(ground.width, 64);
        EXPECT_GE(std::abs(Lightness(ground.At(0, 32)) - Lightness(ground.At(20, 40))), 0.15f);
        EXPECT_GE(std::abs(Lightness(palette.ground) - Lightness(palette.fog)), 0.1f);
        EXPECT_GE(std::abs(Lightness(palette.ground) - Lightness(palette.ball)), 0.15f);

        // A fragile face is cracked: some of it is much darker than its body,
        // which lets a little of what is behind it show.
        const Picture fragile = Paint(TextureKind::Fragile, set);
        int cracked = 0, seeThrough = 0;
        for (const Color& c : fragile.pixels) {
            cracked += Lightness(c) < Lightness(palette.fragile) * 0.6f;
            seeThrough += c.a < 1;
        }
        EXPECT_GT(cracked, 60);
        EXPECT_GT(seeThrough, 1000);

        // The ball: round and opaque in the middle, clear in the corners,
        // in the set's ball colour with a highlight.
        const Picture ball = Paint(TextureKind::BallQuad, set);
        EXPECT_EQ(ball.At(32, 32).a, 1);
        EXPECT_EQ(ball.At(1, 1).a, 0);
        EXPECT_EQ(ball.At(62, 62).a, 0);

        // The sky: the haze at the horizon (half-way up), the camera's
        // colour at the bottom edge (the screen past the backdrop), and not
        // one flat colour above.
        const Picture sky = Paint(TextureKind::Background, set);
        EXPECT_LT(Distance(sky.At(5, 63), palette.fog), 0.05f);
        EXPECT_LT(Distance(sky.At(5, 0), palette.sky), 0.05f);
        EXPECT_GT(Distance(sky.At(5, 127), sky.At(5, 66)), 0.1f);
    }
}

TEST(TexturePainterTest, ThemesWithDifferentSetsNeverLookAlike) {
    const TextureKind kinds[] = {TextureKind::General, TextureKind::Fragile, TextureKind::Mover,
                                 TextureKind::Enemy, TextureKind::Background};
    std::vector<std::vector<Picture>> looks;
    std::vector<std::vector<Color>> means;
    std::vector<std::vector<bool>> cracks;
    for (int set = 0; set < MaterialManager::ColorSetCount; ++set) {
        looks.emplace_back();
        means.emplace_back();
        for (TextureKind kind : kinds) {
            looks.back().push_back(Paint(kind, set));
            means.back().push_back(Mean(looks.back().back()));
        }
        const Picture& fragile = looks.back()[1];
        cracks.emplace_back();
        for (const Color& c : fragile.pixels)
            cracks.back().push_back(Lightness(c) < Lightness(means.back()[1]) * 0.6f);
    }
    // The sets the table holds twice look the same.
    for (const auto& [a, b] : {std::pair{4, 20}, std::pair{5, 10}, std::pair{12, 13}, std::pair{18, 19}})
        for (size_t k = 0; k < std::size(kinds); ++k)
            EXPECT_EQ(Distance(means[a][k], means[b][k]), 0) << a << " and " << b;

    const auto same = [](int a, int b) {
        const std::pair<int, int> twins[] = {{4, 20}, {5, 10}, {12, 13}, {18, 19}};
        for (const auto& [x, y] : twins)
            if ((a == x && b == y) || (a == y && b == x)) return true;
        return false;
    };
    for (int a = 0; a < MaterialManager::ColorSetCount; ++a)
        for (int b = a + 1; b < MaterialManager::ColorSetCount; ++b) {
            if (same(a, b)) continue;
            // Apart in the colours of some kind, or in the ground's pattern.
            float apart = 0;
            for (size_t k = 0; k < std::size(kinds); ++k)
                apart = std::max(apart, Distance(means[a][k], means[b][k]));
            const bool otherPattern =
                tools::templates::PaletteOf(MaterialManager::ColorSetAt(a)).variant % 4 !=
                tools::templates::PaletteOf(MaterialManager::ColorSetAt(b)).variant % 4;
            // Or in where the fragile faces crack.
            int otherCracks = 0;
            for (size_t i = 0; i < cracks[a].size(); ++i) otherCracks += cracks[a][i] != cracks[b][i];
            EXPECT_TRUE(apart > 0.08f || otherPattern || otherCracks > 100)
                << "sets " << a << " and " << b << " look alike";
        }
}

// The track a set paints: the colour of its ground tiles' faces. Many sets repeat
// an earlier set's interface hues; those are turned, so that any two sets of
// different values lay tracks of clearly different colours, while the first
// set keeps its own colours and sets of equal values share their turn.
TEST(TexturePainterTest, SetsOfDifferentValuesPaintTracksOfClearlyDifferentColours) {
    std::vector<Color> tracks;
    for (int set = 0; set < MaterialManager::ColorSetCount; ++set)
        tracks.push_back(FaceColour(Paint(TextureKind::General, set)));
    const auto twins = [](int a, int b) {
        const std::pair<int, int> equal[] = {{4, 20}, {5, 10}, {12, 13}, {18, 19}};
        return std::ranges::any_of(equal, [&](const auto& t) { return t == std::pair{a, b}; });
    };
    float lowest = 100;
    std::pair<int, int> closest;
    int turned = 0;
    for (int a = 0; a < MaterialManager::ColorSetCount; ++a) {
        const auto turn = tools::templates::TurnOf(MaterialManager::ColorSetAt(a));
        turned += turn.hue != 0 || turn.saturation != 1 || turn.lightness != 0;
        for (int b = a + 1; b < MaterialManager::ColorSetCount; ++b) {
            if (twins(a, b)) {
                EXPECT_EQ(Distance(tracks[a], tracks[b]), 0) << a << " and " << b;
                continue;
            }
            const float apart = Distance(tracks[a], tracks[b]);
            if (apart < lowest) {
                lowest = apart;
                closest = {a, b};
            }
            EXPECT_GE(apart, kTracksApart) << "sets " << a << " and " << b << " lay tracks alike";
        }
    }
    std::printf("tracks at least %.3f apart (sets %d and %d); %d sets turned\n", lowest, closest.first,
                closest.second, turned);
    const auto first = tools::templates::TurnOf(MaterialManager::ColorSetAt(0));
    EXPECT_EQ(first.hue, 0);
    EXPECT_EQ(first.saturation, 1);
    EXPECT_EQ(first.lightness, 0);
}

}  // namespace
