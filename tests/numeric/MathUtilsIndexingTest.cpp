/*
 * Pins the results of the helpers that bring a number into a range, by wrapping or by reflecting,
 * along with index tests, grid layouts and some geometry. Most tests loop over a table of cases
 * and stream the inputs, so a failure names the row that broke. Tests that expect a log message
 * hold a test::OpenLog during the call and count its entries afterwards.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "numeric/MathUtilsBounds.h"
#include "numeric/MathUtilsGeometry.h"
#include "numeric/MathUtilsIndexing.h"
#include "numeric/Range.h"
#include "tests/support/LogGate.h"

using namespace game::MathUtils;

TEST(IndexingTest, WrapsIntoRangesWithBothEndsIncluded) {
    struct Case {
        int value, length, expected;
    };
    // Wrapping yields 0 to length - 1, so -7 in 5 becomes -7 + 10 = 3. A negative length counts by
    // its size, and length 0 returns the value unchanged. The int minimum is 3 * -715827883 + 1,
    // hence 1.
    for (Case c : {Case{7, 5, 2}, Case{-1, 5, 4}, Case{-5, 5, 0}, Case{-7, 5, 3}, Case{3, 0, 3},
                   Case{7, -5, 2}, Case{std::numeric_limits<int>::min(), 3, 1}}) {
        EXPECT_EQ(Indexed(c.value, c.length), c.expected) << c.value << " in " << c.length;
    }
    // Both bounds belong to the range, so 3..7 holds five values: 12 - 3 = 9, 9 mod 5 = 4, and 3 +
    // 4 = 7. Swapped bounds give the same range, and equal bounds return that bound.
    EXPECT_EQ(Indexed(12, 3, 7), 7);
    EXPECT_EQ(Indexed(2, 7, 3), 7);
    EXPECT_EQ(Indexed(9, 4, 4), 4);
    EXPECT_EQ(Indexed(-1, RangeInt(2, 6)), 4);
    EXPECT_EQ(Indexed(4, "abc"), 1);

    struct FloatCase {
        float value, max, expected;
    };
    // The float form keeps max itself: 4 stays 4, while the next multiple, 8, becomes 0. From
    // below, -4 lands on 4 rather than 0.
    for (FloatCase c : {FloatCase{10, 4, 2}, FloatCase{8, 4, 0}, FloatCase{4, 4, 4}, FloatCase{-4, 4, 4},
                        FloatCase{-1, 4, 3}}) {
        EXPECT_EQ(IndexedFloat(c.value, c.max), c.expected) << c.value;
    }
    EXPECT_EQ(IndexedFloat(7.0f, 2.0f, 4.0f), 3.0f);
    EXPECT_EQ(IndexedFloat(7.0f, 4.0f, 4.0f), 4.0f);
    float min = 5, max = 2, shift = -1, shiftFinal = -1;
    // The reversed bounds 5 and 2 are put in order and moved to start at 0, giving 0 and 3, and
    // shift receives the old lower bound. Both shift variables start at -1 to show that the call
    // writes them.
    EXPECT_TRUE(RangeShifted(min, max, shift, shiftFinal));
    EXPECT_EQ(min, 0.0f);
    EXPECT_EQ(max, 3.0f);
    EXPECT_EQ(shift, 2.0f);
    EXPECT_EQ(shiftFinal, 0.0f);
}

TEST(IndexingTest, ToWithinLogsABadLengthAtThePlainLevel) {
    test::OpenLog log;
    EXPECT_EQ(ToWithin(-5, 5), 0);
    EXPECT_EQ(ToWithin(-6, 5), 4);
    EXPECT_EQ(ToWithin(std::numeric_limits<int>::max(), 1), 0);
    // Must come before the call with length 0, because the log collects for the whole scope.
    // Negative and huge values are legal input; only the length draws a message.
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(ToWithin(3, 0), 0);
    EXPECT_EQ(log.Count(engine::LogSeverity::Info,
                        "MTUT: ERROR: EXV: recieved unexpected value for 'arrayLength' of '0'"),
              1);
}

TEST(IndexingTest, ReboundsTurnAtEachBound) {
    struct Case {
        int value, lo, hi, expected;
    };
    // Reflection in 0..10 repeats every 20 steps: 32 acts like 12, which turns at 10 and comes
    // back to 8. Reversed bounds behave like ordered ones, and equal bounds return the bound.
    for (Case c :
         {Case{12, 0, 10, 8}, Case{-3, 0, 10, 3}, Case{25, 0, 10, 5}, Case{32, 0, 10, 8}, Case{6, 4, 4, 4},
          Case{-13, 0, 10, 7}, Case{20, 0, 10, 0}, Case{5, 10, 0, 5}, Case{12, 10, 0, 8}}) {
        EXPECT_EQ(Rebounded(c.value, c.lo, c.hi), c.expected) << c.value << " in " << c.lo << ".." << c.hi;
    }
    // The form with one number takes a length, so 5 means 0..4 and 6 reflects to 4 - 2 = 2.
    EXPECT_EQ(Rebounded(6, 5), 2);
    EXPECT_EQ(ReboundedFloat(12.5f, 0, 10), 7.5f);
    EXPECT_EQ(ReboundedFloat(-22.5f, 0, 10), 2.5f);
    EXPECT_EQ(ReboundedFloat(1.0f, Range(2, 2)), 2.0f);
}

TEST(IndexingTest, IndexTestsMirrorsAndSearches) {
    std::vector<int> three{1, 2, 3};
    EXPECT_TRUE(IndexIsWithin(2, three));
    EXPECT_FALSE(IndexIsWithin(3, three));
    EXPECT_TRUE(IndexIsNotWithin(-1, three));
    // With a null container both tests answer false, so IndexIsNotWithin cannot be replaced by a
    // negated IndexIsWithin.
    const std::vector<int>* missing = nullptr;
    EXPECT_FALSE(IndexIsWithin(0, missing));
    EXPECT_FALSE(IndexIsNotWithin(0, missing));
    EXPECT_EQ(Reversed(0, 5), 4);
    EXPECT_EQ(Flipped(three), (std::vector<int>{3, 2, 1}));
    // Key 1 occurs twice and the first pair wins, giving 5 and not 7. A miss overwrites j with -1.
    std::vector<IntPair> pairs{{1, 5}, {2, 6}, {1, 7}};
    int j = 0;
    EXPECT_TRUE(ArrayContains(pairs, 1, j));
    EXPECT_EQ(j, 5);
    EXPECT_TRUE(ArrayContainsNot(pairs, 3, j));
    EXPECT_EQ(j, -1);
    EXPECT_TRUE(ArrayContains(three, 2));
    EXPECT_TRUE(ArrayContainsNot(std::vector<std::string>{"a"}, std::string("b")));
    EXPECT_EQ(GetLength(three), 3);
}

TEST(IndexingTest, ParameterGrid) {
    using Grid = std::vector<std::vector<int>>;
    // Indexes run down the columns, and each column gets at least one. With 4 indexes in 3 rows
    // and 2 columns, the first column takes 0, 1, 2 and the second repeats 3. If there are too
    // many, the rest is left out.
    EXPECT_EQ(ToParamsIndices(6, 3, 2), (Grid{{0, 3}, {1, 4}, {2, 5}}));
    EXPECT_EQ(ToParamsIndices(4, 3, 2), (Grid{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(ToParamsIndices(2, 3, 2), (Grid{{0, 1}, {0, 1}, {0, 1}}));
    EXPECT_EQ(ToParamsIndices(5, 2, 4), (Grid{{0, 2, 3, 4}, {1, 2, 3, 4}}));
    EXPECT_EQ(ToParamsIndices(6, 2, 4), (Grid{{0, 2, 4, 5}, {1, 3, 4, 5}}));
    EXPECT_EQ(ToParamsIndices(3, 1, 2), (Grid{{0, 1}}));
    EXPECT_TRUE(ToParamsIndices(3, -1, 2).empty());
}

TEST(IndexingTest, GridPlaces) {
    int place = 0, row = 0;
    ToGrid(7, 3, place, row);
    // Packs both results into one number: 13 means place 1 in row 3. Places and rows count from 1
    // here, while the true flag below counts them from 0.
    EXPECT_EQ(place * 10 + row, 13);
    ToGrid(6, 3, place, row);
    EXPECT_EQ(place * 10 + row, 32);
    ToGrid(0, 3, place, row);
    EXPECT_EQ(place * 10 + row, 1);
    EXPECT_EQ(ToGridPair(7, 3, true), IntPair(0, 2));
    EXPECT_EQ(ToGridVector(7, 3, true), engine::Vector2(0, 2));
    // A float cannot hold 2000000001 exactly, so this row would be wrong if the division went
    // through one.
    EXPECT_EQ(ToGridPair(2000000001, 1), IntPair(1, 2000000001));
    test::OpenLog log;
    EXPECT_EQ(ToGridPair(5, 0), IntPair(5, 1));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "MTUT: ERROR: ToGrid"), 1);
}

TEST(GeometryTest, DistancesCurvesAndRanges) {
    EXPECT_EQ(Distance(3, 5, false), -2.0f);
    EXPECT_EQ(Distance(3.0f, 5.0f), 2.0f);
    // The arguments come in pairs per axis: 0 to 3 and 0 to 4 are the legs, 5 the hypotenuse.
    EXPECT_EQ(DistanceInt(0, 3, 0, 4), 5.0f);
    EXPECT_EQ(Distance(engine::Vector3(0, 0, 0), engine::Vector3(2, 3, 6)), 7.0f);
    EXPECT_EQ(MathParabola(2, 4, 1), 3.0f);
    EXPECT_EQ(ToZollyDistance(90), 0.5f);
    EXPECT_FLOAT_EQ(ToDegrees(HalfPi), 90.0f);
    EXPECT_FLOAT_EQ(ArcTanInDegrees(1.0f, 1.0f), 45.0f);
    engine::Vector2 curved = FromCurvedX(Pi, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(curved.x, -4.0f);

    Range pos(0.5f, 1.0f), neg(0.5f, 1.0f);
    struct Case {
        float distance;
        const char* state;
        float percent;
    };
    // Both ranges hold sizes, so -0.75 is measured as 0.75 against neg. Too near gives Special
    // False with percent 1, and too far gives False with percent 0.
    for (Case c :
         {Case{0.75f, "True", 0.5f}, Case{-0.75f, "Special True", 0.5f}, Case{0.25f, "Special False", 1.0f},
          Case{1.5f, "False", 0.0f}, Case{-1.5f, "False", 0.0f}}) {
        float percent = -1;
        EXPECT_EQ(WithinRanges(c.distance, pos, neg, percent).ToString(), c.state) << c.distance;
        EXPECT_EQ(percent, c.percent) << c.distance;
    }
}
