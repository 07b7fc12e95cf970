/*
 * Checks conversions between values and fractions of a range, in float, int and index forms, with
 * reversed, empty and overshot ranges. The names ending in 01 clamp the fraction, while the plain
 * ones let it run past the ends: 15 in 0 to 10 is 1 or 1.5. The ThroughPercent calls chain both
 * directions, taking a value from one range to the matching place in another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/MathUtilsPercent.h"
#include "tests/support/LogGate.h"

using namespace game::MathUtils;

TEST(PercentTest, ClampedFloatFractionsAndTheirFlags) {
    struct Case {
        float value, minimum, maximum;
        bool inverse;
        float result;
        bool below, above;
    };
    // The flags describe the raw fraction, before clamping and inversion. 15 in 10..0 is (15 - 10)
    // / (0 - 10) = -0.5, so it counts as below although 15 is the larger number. In 5..5 the value
    // 6 divides 1 by 0, which is infinity and so above.
    const Case cases[] = {
        {15, 0, 10, false, 1, false, true},        {15, 10, 0, false, 0, true, false},
        {2.5f, 10, 0, false, 0.75f, false, false}, {-5, 0, 10, true, 1, true, false},
        {-5, 10, 0, false, 1, false, true},        {6, 5, 5, false, 1, false, true},
        {4, 5, 5, true, 1, true, false},
    };
    for (const Case& c : cases) {
        // Both flags start at the opposite of the expected value, so a flag the call fails to
        // write makes the row fail.
        bool below = !c.below, above = !c.above, within = false;
        EXPECT_FLOAT_EQ(ToPercent01(c.value, c.minimum, c.maximum, c.inverse, &below, &above), c.result)
            << c.value;
        EXPECT_EQ(below, c.below) << c.value << " " << c.minimum << " " << c.maximum;
        EXPECT_EQ(above, c.above) << c.value << " " << c.minimum << " " << c.maximum;
        // With a single pointer the flag means within the range, not below it.
        ToPercent01(c.value, c.minimum, c.maximum, c.inverse, &within);
        EXPECT_EQ(within, !c.below && !c.above);
    }
    bool below = true, above = true;
    // 0 / 0 is NaN, which is neither below nor above, so both flags are cleared.
    EXPECT_TRUE(std::isnan(ToPercent01(5.0f, 5.0f, 5.0f, &below, &above)));
    EXPECT_FALSE(below || above);
    EXPECT_EQ(ToPercent(15, 0, 10), 1.5f);
}

TEST(PercentTest, IntFractionsInvertBeforeClamping) {
    bool below = true, above = false;
    // Here the flags follow the inverted fraction: -5 gives -0.5, inverted 1.5, so it reports
    // above. The float form reports below for the same input.
    EXPECT_EQ(ToPercentInt01(-5, 0, 10, true, &below, &above), 1.0f);
    EXPECT_FALSE(below);
    EXPECT_TRUE(above);
    EXPECT_EQ(ToPercentInt01(15, 10, 0), 0.0f);
    EXPECT_EQ(ToPercentIndex01(7, 5, true), 0.0f);
}

TEST(PercentTest, FromPercentAndThroughPercent) {
    EXPECT_EQ(FromPercent(0.25f, 0, 8), 2.0f);
    EXPECT_EQ(FromPercent01(1.5f, 0, 8), 8.0f);
    EXPECT_EQ(FromPercent01(1.5f, 0, 8, true), 0.0f);
    EXPECT_EQ(ThroughPercent01(15, 0, 10, 100, 200), 200.0f);
    EXPECT_EQ(ThroughPercent(15, 0, 10, 100, 200), 250.0f);
    EXPECT_EQ(ThroughPercentInt(5, 0, 10, 0, 4, true), 2.0f);
    // Half of 4 is exactly 2, and ceiling raises a whole number by one, hence 3.
    EXPECT_EQ(FromPercentIntCeiled(0.5f, 0, 4), 3);
    EXPECT_EQ(FromPercentInt01Floored(2.0f, 0, 4), 4);
}

TEST(PercentTest, IndexRanges) {
    // Five entries span the positions 0 to 4, so index 2 is 2 / 4. A start of 1 shortens the span:
    // (2 - 1) / (4 - 1).
    EXPECT_EQ(ToPercentIndex(2, 5), 0.5f);
    EXPECT_FLOAT_EQ(ToPercentIndex(2, 5, 1), 1.0f / 3.0f);
    EXPECT_EQ(ToPercentIndex(2, 5, true), 0.5f);
    EXPECT_EQ(FromPercentIndex(0.5f, 5), 2);
    EXPECT_EQ(FromPercentIndexFloored(0.5f, 5), 2);
    EXPECT_EQ(FromPercentIndexCeiled(0.5f, 5), 3);
    EXPECT_EQ(FromPercentIndexCeiled(0.6f, 5), 3);
    EXPECT_EQ(FromPercentIndexRounded(0.6f, 5, true), 2);
    EXPECT_EQ(FromPercentIndexRounded(0.6f, 5, 1, false), 3);
    EXPECT_EQ(ThroughPercentIndex(2, 5, 9), 4);
    // One third of the way from 1 to 8 is 3.33, cut to 3.
    EXPECT_EQ(ThroughPercentIndex(2, 5, 1, 9, 1), 3);
    EXPECT_EQ(ThroughPercentIndex01(9, 5, 9), 8);
    EXPECT_TRUE(std::isnan(ToPercentIndex(0, 1)));
}

TEST(PercentTest, WholePercentagesBlendsAndDeviation) {
    EXPECT_EQ(ToPercentageInt(0.5f), 50);
    // Minus 50 is already whole, and flooring lowers negative whole numbers by one.
    EXPECT_EQ(ToPercentageInt(-0.5f), -51);
    EXPECT_EQ(FromPercentageInt(25), 0.25f);
    EXPECT_EQ(Lerp(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_EQ(Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Lerp(0, 10, 0.55f), 5);
    std::vector<int> ints{0, 10, 20};
    EXPECT_EQ(Lerp(ints, 1, 2, 0.5f), 15);
    std::vector<float> floats{1.0f, 3.0f};
    EXPECT_EQ(Lerp(floats, 0, 1, 0.5f), 2.0f);
    test::OpenLog log;
    // An index past the end or below 0 returns zero and logs one error per call, hence the count
    // of 2.
    EXPECT_EQ(Lerp(ints, 0, 3, 0.5f), 0);
    EXPECT_EQ(Lerp(floats, -1, 0, 0.5f), 0.0f);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "MTUT: ERROR: Lerp"), 2);
    // 8 lies 3 past the bound 5, and 3 / 5 is 0.6 when a share is asked for.
    EXPECT_FLOAT_EQ(ToDeviation(8, 0, 5, true), 0.6f);
    EXPECT_EQ(ToDeviation(8, 0, 5, false), 3.0f);
}
