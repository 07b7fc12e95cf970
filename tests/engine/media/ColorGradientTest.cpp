/*
 * Checks hex colour parsing and printing, and gradient evaluation, largely from tables of cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/media/Gradient.h"

using namespace engine;

namespace {

TEST(ColorTest, HexForms) {
    struct Case {
        const char* text;
        std::optional<Color32> color;
    };
    const std::vector<Case> cases = {
        {"#FF8000", Color32(255, 128, 0, 255)},
        {"ff8000", Color32(255, 128, 0, 255)},
        {"#0000FF80", Color32(0, 0, 255, 128)},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
        {"##FF0000", std::nullopt},
    };
    for (const auto& c : cases) {
        auto parsed = Color::FromHex(c.text);
        // ASSERT leaves the test on a mismatch, so c.color holds a value when it is dereferenced
        // below.
        ASSERT_EQ(parsed.has_value(), c.color.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(Color32(*parsed), *c.color) << c.text;
        }
    }
    // 0.5 x 255 is 127.5, which is written as 80 hex (128).
    EXPECT_EQ(Color(1, 0.5f, 0).ToHexRGB(), "FF8000");
    EXPECT_EQ(Color::yellow().ToHexRGB(), "FFEB04");
    EXPECT_EQ(Color::grey(), Color::gray());
}

TEST(GradientTest, BlendsColourAndAlphaKeys) {
    // Colour and alpha keys have separate times. At 0.75 the colour is past its last key and stays
    // blue, while alpha is still falling from 1 to 0 and reads 0.25.
    Gradient g({{Color::red(), 0}, {Color::blue(), 0.5f}}, {{1, 0}, {0, 1}});
    struct Case {
        float t;
        Color c;
    };
    const std::vector<Case> cases = {
        {-1, {1, 0, 0, 1}},
        {0.25f, {0.5f, 0, 0.5f, 0.75f}},
        {0.75f, {0, 0, 1, 0.25f}},
        {2, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(g.Evaluate(c.t), c.c) << c.t;
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}

}  // namespace
