/*
 * Checks the float Range, its int counterpart RangeInt and Index, a position that steps through a
 * range and wraps at both ends. The range tests cover reversed bounds and changes made after
 * construction, where the length and the float forms have to follow. Index reports through its
 * return values whether a step or an assignment was accepted, so the tests check both that answer
 * and the value left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "numeric/Index.h"
#include "numeric/Randomizer.h"
#include "numeric/Range.h"
#include "tests/support/LogGate.h"

using namespace game::MathUtils;

TEST(RangeTest, FloatRange) {
    Range five(5);
    EXPECT_EQ(five.Min(), 0.0f);
    EXPECT_EQ(five.Length(), 5.0f);
    EXPECT_EQ(five.ToString(), "Range: 0 to 5");
    EXPECT_EQ(Range(0.5f, 4.9f).ToString(true), "Range: 0.5 to 4.9, length: 4.4");

    // The bounds stay as given, not sorted. Length, average and Contains cope with that, but
    // HasWithin(2) fails and Clamped(2) gives 1.
    Range reversed(3, 1);
    EXPECT_EQ(reversed.Length(), 2.0f);
    EXPECT_EQ(reversed.Average(), 2.0f);
    EXPECT_FALSE(reversed.HasWithin(2));
    EXPECT_EQ(reversed.Clamped(2), 1.0f);
    bool wasBelow = true;
    EXPECT_TRUE(reversed.Contains(2, wasBelow));

    Range eight(0, 8);
    // The flag inverts the fraction: 0.75 of 8 is 6.
    EXPECT_EQ(eight.FromPercent(0.25f, true), 6.0f);
    EXPECT_EQ(eight.ToPercent(10), 1.25f);
    EXPECT_EQ(eight.ToPercent01(10), 1.0f);
    EXPECT_TRUE(eight.DoesBorder(8));
    EXPECT_EQ(eight.Clamped(-1), 0.0f);
    EXPECT_EQ(eight.Indexed(10), 2.0f);
    EXPECT_EQ(eight.Rebounded(10), 6.0f);

    Range unit(0, 1);
    EXPECT_TRUE(unit.ContainsNot(1.5f, wasBelow));
    EXPECT_FALSE(wasBelow);
    EXPECT_TRUE(unit.ContainsNot(-0.5f, wasBelow));
    EXPECT_TRUE(wasBelow);
    float overshoot = 0;
    EXPECT_FALSE(unit.HasWithin(1.5f, overshoot));
    EXPECT_EQ(overshoot, 0.5f);

    unit.Shift(2);
    EXPECT_EQ(unit.ToString(true), "Range: 2 to 3, length: 1");
    // The minimum is still 2, so the maximum now lies below it; the length is recomputed as the
    // distance, 3.
    unit.SetMax(-1);
    EXPECT_EQ(unit.Length(), 3.0f);
}

TEST(RangeTest, IntRange) {
    EXPECT_EQ(RangeInt(0, 4).Length(), 4);
    // The flag counts both ends, so 0..4 has length 5 instead of 4.
    EXPECT_EQ(RangeInt(0, 4, true).Length(), 5);
    EXPECT_EQ(RangeInt(4, true).ToString(), "Range: 0 to 4, length: 5");
    RangeInt r(3, 7);
    EXPECT_EQ(r.ToPercent(5), 0.5f);
    EXPECT_EQ(r.ToPercent(5.0f), 0.5f);
    EXPECT_EQ(r.ToPercent(5, true), 0.5f);
    EXPECT_TRUE(r.DoesBorder(3) && r.DoesBorder(7));
    EXPECT_FALSE(r.DoesBorder(5));
    EXPECT_EQ(r.FromPercent(0.5f), 5.0f);
    EXPECT_EQ(r.Clamped(9), 7);
    int overshoot = 0;
    EXPECT_TRUE(r.ContainsNot(1, overshoot));
    // 1 lies 2 below the minimum of 3; the overshoot is a size without a sign.
    EXPECT_EQ(overshoot, 2);

    RangeInt positions(0, 4);
    EXPECT_EQ(positions.GetAppendedWithin(4), 0);
    EXPECT_EQ(positions.GetDescendedWithin(0), 4);
    EXPECT_EQ(positions.GetAppendedBetween(3), 4);
    EXPECT_EQ(positions.GetDescendedBetween(1), 0);

    RangeInt cached(2, 9);
    // Read once before shifting, so a float copy kept from this call would show up as a stale 2
    // below.
    EXPECT_EQ(cached.MinAsFloat(), 2.0f);
    cached.ShiftMin(3);
    EXPECT_EQ(cached.MinAsFloat(), 5.0f);
    EXPECT_EQ(cached.MaxAsFloat(), 9.0f);
    cached.ShiftMinMax(1);
    EXPECT_EQ(cached.MaxAsFloat(), 10.0f);
}

TEST(RangeTest, RandomMembersDrawThroughTheSharedSource) {
    game::Randomizer::SeedRandom(35);
    float a = Range(2, 4).Random();
    int b = RangeInt(0, 9).GetRandomWithin();
    game::Randomizer::SeedRandom(35);
    // Repeating the draws directly, in the same order from the same seed, shows that the members
    // add no draws of their own.
    EXPECT_EQ(game::Randomizer::GetRandom(2.0f, 4.0f), a);
    EXPECT_EQ(game::Randomizer::GetRandomInt(0, 9), b);
}

TEST(IndexTest, StepsWrapAtBothEnds) {
    Index five(5);
    std::vector<int> seen;
    // Each call steps first and then returns, so the sequence starts at 1 and ends at 0.
    for (int i = 0; i < 5; ++i) seen.push_back(five.GetNext());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(five.GetPrevious(), 4);
    five.Set(0);
    EXPECT_TRUE(five.Append(7));
    EXPECT_EQ(five.Value(), 2);
    EXPECT_TRUE(five.Descend(-1));
    EXPECT_EQ(five.Value(), 3);
    // The int minimum can't be negated in an int. Stepping down by it from 3 reaches 2147483651,
    // which is 1 mod 5.
    EXPECT_EQ(five.GetDescended(std::numeric_limits<int>::min()), 1);
    EXPECT_EQ(five.ToString(), "1");
    EXPECT_EQ(five.Length(), 5);
}

TEST(IndexTest, StartResetAndSet) {
    Index late(5, 7);
    // The start wraps as well, 7 to 2, and Reset returns to that wrapped start.
    EXPECT_EQ(late.Value(), 2);
    late.Append();
    late.Reset();
    EXPECT_EQ(late.Value(), 2);

    Index shifted(2, 6, 0);
    // Both bounds count, so 2..6 has five positions, and 0 lies two below the first, which wraps
    // to 5.
    EXPECT_EQ(shifted.Value(), 5);
    EXPECT_TRUE(shifted.IsValid());

    Index five(5);
    // Out of range values are answered with false, yet the index holds 4 after both, which is
    // where 9 and -1 wrap to.
    EXPECT_FALSE(five.Set(9));
    EXPECT_EQ(five.Value(), 4);
    EXPECT_FALSE(five.Set(-1));
    EXPECT_EQ(five.Value(), 4);
    EXPECT_TRUE(five.Set(3));
    EXPECT_TRUE(five.Set(late));
    EXPECT_EQ(five.Value(), 2);
    test::OpenLog log;
    // An empty optional leaves the value alone and logs an error.
    EXPECT_FALSE(five.Set(std::optional<int>()));
    EXPECT_EQ(five.Value(), 2);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "MTUT"), 1);
    std::vector<float> objects(3);
    EXPECT_EQ(Index(objects, 4).Value(), 1);
}

TEST(IndexTest, ShortOrNegativeIndexesNeverStep) {
    Index one(1);
    EXPECT_FALSE(one.IsValid());
    EXPECT_TRUE(one.IsntValid());
    EXPECT_EQ(one.Value(), 0);
    EXPECT_FALSE(one.Append());
    // A single position gives nowhere to step, so stepping answers -1 and the value stays 0.
    // Setting it to 0 still succeeds.
    EXPECT_EQ(one.GetNext(), -1);
    EXPECT_TRUE(one.Set(0));
    EXPECT_FALSE(Index(0).IsValid());
    // A lower bound below 0 makes the index invalid too, since -1 is the answer for a failed step.
    Index negative(-1, 3, 0);
    EXPECT_FALSE(negative.IsValid());
    EXPECT_EQ(negative.GetAppended(2), -1);
    EXPECT_EQ(negative.Value(), 0);
}
