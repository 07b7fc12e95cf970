/*
 * Checks the colour maths with worked numbers: how integer and float arguments become channels,
 * what the derived colours come out as, and how amounts outside 0 to 1 behave. The static helpers
 * take and return plain colours, which ExpectColor compares channel by channel. The shared named
 * colours are reached through pointers, so the test that changes one works on a copy.
 */
#include <gtest/gtest.h>

#include "numeric/SmartColor.h"

using engine::Color;
using game::SmartColor;

namespace {
// Compares with a tolerance of 0.00001 for each channel, because results such as 0.6 + 0.2 need
// not be exact in floats.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}
}  // namespace

TEST(SmartColorTest, ConstructorsDivideIntsBy255) {
    SmartColor grey(128);
    EXPECT_FLOAT_EQ(grey.r(), 128 / 255.0f);
    EXPECT_EQ(grey.a(), 1);
    EXPECT_EQ(SmartColor::Gray->color, grey.color);
    EXPECT_FLOAT_EQ(SmartColor(255, 0, 0, 128).a(), 128 / 255.0f);
    SmartColor level(200, 0.5f);
    EXPECT_FLOAT_EQ(level.g(), 200 / 255.0f);
    EXPECT_FLOAT_EQ(level.a(), 0.5f);
    // An int alpha is divided by 255 even beside a float grey: 51 / 255 = 0.2, while the 0.25 is
    // stored as it is.
    EXPECT_FLOAT_EQ(SmartColor(0.25f, 51).a(), 0.2f);
    EXPECT_EQ(SmartColor(0.25f, 51).r(), 0.25f);
}

TEST(SmartColorTest, DerivedColours) {
    const Color c(0.6f, 0.4f, 0.2f, 0.5f);
    // The values fit pushing each channel away from 0.4: 0.6 + 1 * (0.6 - 0.4) = 0.8, and 0.2
    // falls to 0. The result's alpha is 1, not the input's 0.5.
    ExpectColor(SmartColor::GetSaturated(c, 1.0f), {0.8f, 0.4f, 0.0f, 1});
    ExpectColor(SmartColor::GetSaturated(c, 0.5f), {0.7f, 0.4f, 0.1f, 1});
    ExpectColor(SmartColor::GetSaturated(c, 3.0f, true), {1, 0.4f, 0, 1});
    ExpectColor(SmartColor::GetDesaturated(c, 0.0f), {0.6f, 0.4f, 0.2f, 1});
    const Color d(0.8f, 0.6f, 0.4f, 0.3f);
    ExpectColor(SmartColor::GetDarkened(d, 0.5f), {0.4f, 0.3f, 0.2f, 1});
    // Amount 0 gives the colour back with its own alpha of 0.3, whereas the real darkening above
    // sets alpha to 1.
    ExpectColor(SmartColor::GetDarkened(d, 0), d);
    // Lightening moves alpha too: 0.3 + 0.5 * (1 - 0.3) = 0.65.
    ExpectColor(SmartColor::GetLightened(d, 0.5f), {0.9f, 0.8f, 0.7f, 0.65f});
    ExpectColor(SmartColor::GetLightened(d, 2), Color::white());
    ExpectColor(SmartColor::GetLightened(d, -0.5f), SmartColor::GetDarkened(d, 0.5f));
    ExpectColor(SmartColor(0.3f, 0.7f, 0.1f).GetBurnt(1), Color::black());
    ExpectColor(SmartColor::GetBlended(c, d, 1.5f), d);
    ExpectColor(SmartColor::GetBlended(c, d, -1), c);
    EXPECT_EQ(SmartColor::GetLightest(Color(0.5f, 0, 0), Color(0, 0.5f, 0)), Color(0.5f, 0, 0));
    // Unlike GetBlended, Lerp does not clamp its amount: 1 + (3 - 1) * 2 = 5.
    EXPECT_EQ(SmartColor::Lerp(1, 3, 2), 5);
}

TEST(SmartColorTest, TextsAndAlpha) {
    EXPECT_EQ(SmartColor::Red->ToString(), "255.0, 0.0, 0.0");
    EXPECT_EQ(SmartColor::Null->ToString(), "0.0, 0.0, 0.0, 0.0");
    EXPECT_FALSE(SmartColor(1.0f, 1.0f).HasAlpha());
    EXPECT_FALSE(SmartColor(1.0f, 1.2f).HasAlpha());
    SmartColor copy = SmartColor::White->GetCopy();
    copy.Darken(1);
    EXPECT_EQ(SmartColor::White->color, Color::white());
}
