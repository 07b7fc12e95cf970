/*
 * Checks small value types in which -1 or an empty optional stands for a missing number. The
 * records come first, then the range with optional bounds, then the pair of ranges for two axes.
 * Many expectations build on the calls before them, because shifting, expanding and compressing
 * change the range in place.
 */
#include <gtest/gtest.h>

#include "numeric/RangeNullable.h"
#include "numeric/ValueRecords.h"
#include "tests/support/LogGate.h"

using namespace game;
using MathUtils::RangeNullable;
using MathUtils::RangePair;

TEST(ValueRecordsTest, VectorsAndPairs) {
    EXPECT_EQ(Vector5(2.0f), Vector5(2, 2, 2, 2, 2));
    EXPECT_EQ(Vector6::One(), Vector6(1, 1, 1, 1, 1, 1));
    EXPECT_EQ(Vector5::Zero().v, 0.0f);
    // A single argument fills i and leaves j at the missing mark -1. So hasNull, which needs one
    // missing part, is true, and isNull, which needs both, is false.
    intPair three(3);
    EXPECT_EQ(three.j, -1);
    EXPECT_TRUE(three.hasNull());
    EXPECT_FALSE(three.isNull());
    EXPECT_TRUE(intPair(-1, -1).isNull());
    // Floats are cut toward zero and not rounded: 2.9 gives 2 and -2.9 gives -2.
    EXPECT_EQ(intPair(2.9f, -2.9f), intPair(2, -2));
    EXPECT_EQ(intPair(7.5f).i, 7);
}

TEST(ValueRecordsTest, FloatTriBool) {
    floatTriBool half(0.5f, true);
    EXPECT_TRUE(half.hasNull());
    EXPECT_TRUE(half.NotNull(0));
    EXPECT_FALSE(half.NotNull(1));
    test::OpenLog log;
    // A bad index does not throw: Get answers -1, Set changes nothing and NotNull answers true.
    // Each call logs one message at Info severity, hence the count of 3 below.
    EXPECT_EQ(half.Get(3), -1.0f);
    half.Set(-1, 5);
    EXPECT_TRUE(half.NotNull(9));
    EXPECT_EQ(
        log.Count(
            engine::LogSeverity::Info,
            "Error OOR - recieved an 'index' index with an invalid value of 3(outside range of 0 to 2)"),
        1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Error OOR"), 3);
    EXPECT_EQ(half, floatTriBool(0.5f, true));
    half.Set(2, 4);
    EXPECT_EQ(half.Get(2), 4.0f);
    floatTriBool full(1, 2, 3, true);
    // Nullify clears the three floats but leaves the flag alone.
    full.Nullify();
    EXPECT_TRUE(full.isNull());
    EXPECT_TRUE(full.boolean);
}

TEST(RangeNullableTest, OrderingMissingBoundsAndShifts) {
    // Bounds given in the wrong order are swapped.
    RangeNullable ordered(std::optional<float>(5), std::optional<float>(2));
    EXPECT_EQ(ordered.Min(), 2.0f);
    EXPECT_EQ(ordered.Max(), 5.0f);
    EXPECT_EQ(ordered.Length(), 3.0f);
    EXPECT_EQ(ordered.ToString(true), "2 to 5, length: 3");

    RangeNullable open(std::optional<int>(2), std::nullopt);
    EXPECT_TRUE(open.HasAValue());
    EXPECT_FALSE(open.HasValues());
    EXPECT_EQ(open.Length(), std::nullopt);
    // With one bound missing, Average and ToPercent answer -1, which a caller can't tell from a
    // real -1. Length returns an empty optional instead.
    EXPECT_EQ(open.Average(), -1.0f);
    EXPECT_EQ(open.ToPercent(3), -1.0f);
    EXPECT_EQ(open.ToString(), "2 to Null");
    // A missing bound does not limit its side, so every value from 2 up is inside.
    EXPECT_TRUE(open.Contains(1000));
    bool wasBelow = false;
    EXPECT_TRUE(open.ContainsNot(1, wasBelow));
    EXPECT_TRUE(wasBelow);
    EXPECT_EQ(open.Clamped(-3), 2.0f);

    RangeNullable none{std::optional<float>(), std::optional<float>()};
    EXPECT_EQ(none.ToString(), "Null");
    // With the flag true a missing bound counts as 0, so the lower one becomes 0 + 4. Expand then
    // gives 4 - 4 = 0 below and 0 + 4 = 4 above.
    none.ShiftMin(4, true);
    EXPECT_EQ(none.Min(), 4.0f);
    none.Expand(4, true);
    EXPECT_EQ(none.ToString(), "0 to 4");
    none.Shift(1, false);
    EXPECT_EQ(none.ToString(), "1 to 5");
    none.SetMax(std::nullopt);
    // With the flag false a missing bound stays missing: the lower one goes from 1 to 2 and the
    // upper one stays Null.
    none.Shift(1, 2, false);
    EXPECT_EQ(none.ToString(), "2 to Null");

    RangeNullable ten(std::optional<int>(0), std::optional<int>(10));
    ten.Compress(1, false);
    EXPECT_EQ(ten.ToString(), "1 to 9");
    EXPECT_EQ(ten.Clamped(12), 9.0f);
    // The true flag measures from the upper end: 9 - 0.25 * 8 = 7.
    EXPECT_EQ(ten.FromPercent(0.25f, true), 7.0f);
    EXPECT_TRUE(ten.DoesBorder(9));
}

TEST(RangePairTest, TwoAxes) {
    RangePair pair(4, 2);
    EXPECT_TRUE(pair.Contains(3, 1));
    EXPECT_FALSE(pair.Contains(engine::Vector2(5, 1)));
    // ContainsNot is not the opposite of Contains: it needs both axes outside. At (5, 1) only X is
    // outside, so both calls answer false.
    EXPECT_FALSE(pair.ContainsNot(5, 1));
    EXPECT_TRUE(pair.ContainsNot(5, 3));
    EXPECT_EQ(pair.ToPercentY(1), 0.5f);
    EXPECT_EQ(pair.FromPercentY(0.5f), 1.0f);
    EXPECT_EQ(pair.Clamp(9, -1), engine::Vector2(4, 0));
    pair.SetMaxX(8);
    EXPECT_EQ(pair.MaxX(), 8.0f);
    EXPECT_EQ(pair.MaxY(), 2.0f);
    pair.ShiftMax(engine::Vector2(1, 1));
    EXPECT_EQ(pair.MaxX(), 9.0f);
    EXPECT_EQ(pair.MaxY(), 3.0f);
    EXPECT_TRUE(pair.DoesBorderY(3));
    // The last argument asks for both axes. X touches its bound 9 but 1 lies inside 0 to 3, so one
    // axis is enough here and not in the next call.
    EXPECT_TRUE(pair.DoesBorder(9, 1, false));
    EXPECT_FALSE(pair.DoesBorder(9, 1, true));
    EXPECT_EQ(pair.ToString(), "(RangePair: X 0 to 9, Y 0 to 3)");
    EXPECT_EQ(pair.ToString(false), "RangePair: X 0 to 9, Y 0 to 3");
    EXPECT_EQ(pair.ToString(true, true), "(RangePair: X 0 to 9, length: 9; Y 0 to 3, length: 3)");
    // Without the brackets the axes are parted by a comma, not a semicolon, even when lengths are
    // shown.
    EXPECT_EQ(pair.ToString(false, true), "RangePair: X 0 to 9, length: 9, Y 0 to 3, length: 3");
    EXPECT_EQ(pair.ToStringX(true), "Range: 0 to 9, length: 9");
    EXPECT_EQ(pair.Average(), engine::Vector2(4.5f, 1.5f));
}
