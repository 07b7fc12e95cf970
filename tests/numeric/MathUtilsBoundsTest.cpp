/*
 * Checks range tests, clamps and small numeric helpers for ints and floats. IsWithin includes its
 * bounds and IsBetween excludes them. Forms with out parameters also report the side and distance
 * of a miss, and their results can differ from the plain forms when the bounds are reversed. The
 * tests preset outputs to wrong values so that a missing write shows up.
 */
#include <gtest/gtest.h>

#include <limits>

#include "numeric/MathUtilsBounds.h"
#include "numeric/Range.h"

using namespace game::MathUtils;

TEST(BoundsTest, PlainTestsUseTheBoundsAsPassedOutFormsOrderThem) {
    EXPECT_TRUE(IsWithin(5, 5, 10));
    EXPECT_FALSE(IsBetween(5, 5, 10));
    EXPECT_FALSE(IsWithin(5, 10, 0));
    EXPECT_TRUE(IsNotWithin(5, 10, 0));
    bool wasBelow = true;
    // The same reversed bounds that failed above pass here, because this form orders them to 0 and
    // 10 first.
    EXPECT_TRUE(IsWithin(5, 10, 0, wasBelow));
    EXPECT_FALSE(wasBelow);
    EXPECT_FALSE(IsWithin(5, IntPair(10, 0)));
    EXPECT_TRUE(IsWithin(5, IntPair(10, 0), wasBelow));
    EXPECT_FALSE(IsWithin(2.0f, RangeInt(3, 1).Min() * 1.0f, 1.0f));
    EXPECT_TRUE(IsWithin(0.5f, engine::Vector2(0, 1)));
    EXPECT_TRUE(IsWithin(3, 5));
    EXPECT_FALSE(IsWithin(6, 5));
}

TEST(BoundsTest, OutResults) {
    struct Case {
        bool between;
        int value, minimum, maximum;
        bool result, wasBelow;
        int outsideBy;
    };
    // For -2 in 0 to 10 the distance is 2, for 13 it is 3. A value on an excluded bound fails with
    // distance 0. In the reversed rows, 12 is measured from the passed maximum 0, giving 12, and
    // -1 from the passed minimum 10, giving 11.
    const Case cases[] = {
        {false, -2, 0, 10, false, true, 2},
        {false, 13, 0, 10, false, false, 3},
        {false, 7, 0, 10, true, false, 0},
        {true, 0, 0, 10, false, true, 0},
        {true, 10, 0, 10, false, false, 0},
        {true, 5, 0, 10, true, false, 0},
        // Reversed bounds: ordered for the test, as passed for the measure.
        {false, 12, 10, 0, false, false, 12},
        {false, -1, 10, 0, false, true, 11},
    };
    for (const Case& c : cases) {
        bool wasBelow = !c.wasBelow;
        int outsideBy = -99;
        bool result = c.between ? IsBetween(c.value, c.minimum, c.maximum, wasBelow, outsideBy)
                                : IsWithin(c.value, c.minimum, c.maximum, wasBelow, outsideBy);
        EXPECT_EQ(result, c.result) << c.value;
        EXPECT_EQ(wasBelow, c.wasBelow) << c.value;
        EXPECT_EQ(outsideBy, c.outsideBy) << c.value;
        // The negated forms invert the return value alone; side and distance must match the
        // positive forms.
        bool notBelow = !c.wasBelow;
        int notOutside = -99;
        bool negated = c.between ? IsNotBetween(c.value, c.minimum, c.maximum, notBelow, notOutside)
                                 : IsNotWithin(c.value, c.minimum, c.maximum, notBelow, notOutside);
        EXPECT_EQ(negated, !c.result) << c.value;
        EXPECT_EQ(notBelow, c.wasBelow) << c.value;
        EXPECT_EQ(notOutside, c.outsideBy) << c.value;
    }
    float outside = 0;
    EXPECT_FALSE(IsWithin(-0.5f, 0.0f, 1.0f, outside));
    EXPECT_EQ(outside, 0.5f);
    bool below = false;
    // Sitting exactly on the excluded minimum counts as below.
    EXPECT_FALSE(IsBetween01(0.0f, below));
    EXPECT_TRUE(below);
}

TEST(BoundsTest, OptionalBounds) {
    // A missing bound leaves that side open, so 7 fails here only because of the maximum 5.
    EXPECT_FALSE(IsWithin(7, std::nullopt, 5));
    EXPECT_TRUE(IsWithin(7, std::nullopt, std::nullopt));
    bool wasBelow = false;
    EXPECT_FALSE(IsWithin(7, 9, std::optional<int>(), wasBelow));
    EXPECT_TRUE(wasBelow);
    int outsideBy = 0;
    EXPECT_FALSE(IsWithin(8, std::nullopt, 5, wasBelow, outsideBy));
    EXPECT_FALSE(wasBelow);
    EXPECT_EQ(outsideBy, 3);
    // Not reordered: reversed optional bounds contain nothing.
    EXPECT_FALSE(IsWithin(5.0f, std::optional<float>(10.0f), std::optional<float>(0.0f)));
    EXPECT_TRUE(IsNotBetween(5.0f, std::optional<float>(5.0f), std::nullopt));
}

TEST(BoundsTest, IntConstantsAndBorders) {
    for (int v = -3; v <= 3; ++v) {
        // No int lies strictly between 0 and 1, and only 0 lies strictly between -1 and 1.
        EXPECT_FALSE(IsBetween01(v));
        EXPECT_EQ(IsBetween11(v), v == 0);
        EXPECT_EQ(IsWithin01(v), v == 0 || v == 1);
        EXPECT_EQ(DoesBorder01(v), v == 0 || v == 1);
        EXPECT_EQ(DoesBorder11(v), v == -1 || v == 1);
    }
    EXPECT_TRUE(DoesBorder(3, 3, 7));
    EXPECT_TRUE(DoesBorder(7, 3, 7));
    EXPECT_FALSE(DoesBorder(5, 3, 7));
    EXPECT_TRUE(DoesBorder(3, std::nullopt, 3));
    // A missing minimum is not read as 0, so 0 borders nothing here.
    EXPECT_FALSE(DoesBorder(0, std::nullopt, std::optional<int>(3)));
    EXPECT_TRUE(DoesNotBorder(5, IntPair(3, 7)));
    EXPECT_TRUE(DoesBorder(7, RangeInt(3, 7)));
}

TEST(BoundsTest, ClampsTestTheMaximumFirst) {
    // With reversed bounds the order of the tests decides: 5 is above the maximum 0 and becomes 0
    // before the minimum 10 is looked at. -5 passes the maximum and is raised to 10.
    EXPECT_EQ(Clamp(5, 10, 0), 0);
    EXPECT_EQ(Clamp(-5, 10, 0), 10);
    EXPECT_EQ(Clamp01(2), 1);
    EXPECT_EQ(Clamp11(-3), -1);
    bool below = true, above = false;
    EXPECT_EQ(Clamp01(1.5f, below, above), 1.0f);
    EXPECT_FALSE(below);
    EXPECT_TRUE(above);
    bool within = true;
    EXPECT_EQ(Clamp(-1.0f, 0.0f, 2.0f, within), 0.0f);
    EXPECT_FALSE(within);
    EXPECT_EQ(Clamp(3.0f, std::nullopt, std::optional<float>(2.0f)), 2.0f);
    EXPECT_EQ(Clamp(-3.0f, std::nullopt, std::optional<float>(2.0f)), -3.0f);
    int i = 9;
    // The pointer forms clamp the variable in place.
    Clamp(&i, 0, 4);
    EXPECT_EQ(i, 4);
    float f = -2.0f;
    Clamp11(&f);
    EXPECT_EQ(f, -1.0f);
    EXPECT_EQ(Clamp01(engine::Vector3(-1.0f, 0.5f, 2.0f)), engine::Vector3(0.0f, 0.5f, 1.0f));
}

TEST(BoundsTest, MagnitudesParityAndInversion) {
    EXPECT_EQ(Smallest(-2.0f, 3.0f), -2.0f);
    // The magnitudes tie, and both functions return -2, the second argument.
    EXPECT_EQ(Smallest(2.0f, -2.0f), -2.0f);
    EXPECT_EQ(Largest(2.0f, -2.0f), -2.0f);
    // The lowest int has a magnitude that does not fit an int, yet it must still rank above 5.
    EXPECT_EQ(SmallestInt(std::numeric_limits<int>::min(), 5), 5);
    // -3 / 2 is truncated toward zero, giving -1 and not -2.
    EXPECT_EQ(AverageInt(-3, 0), -1);
    EXPECT_EQ(AbsAsInt(-2.7f), 2);
    EXPECT_EQ(AbsInt(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
    // For floats, odd means not an even whole number, so 2.5 counts as odd.
    EXPECT_TRUE(IsOdd(2.5f));
    EXPECT_FALSE(IsEven(2.5f));
    EXPECT_TRUE(IsEven(-4.0f));
    EXPECT_TRUE(IsOdd(-3));
    EXPECT_TRUE(IsFractional(-0.5f));
    EXPECT_TRUE(IsntFractionOf1(-1.0f));
    // The inverse is 1 - v: 1.5 gives -0.5, clamped to 0, and 0.25 below gives 0.75.
    EXPECT_EQ(InverseClamped(1.5f), 0.0f);
    float v = 0.25f;
    Inverse(&v);
    EXPECT_EQ(v, 0.75f);
    int a = 1, b = 2;
    SwitchInt(a, b);
    // One number checks both variables: 21 needs a to be 2 and b to be 1.
    EXPECT_EQ(a * 10 + b, 21);
    EXPECT_EQ(BoolTo11Int(false), -1);
    EXPECT_EQ(BoolTo01(true), 1.0f);
}
