/*
 * Checks the numeric buffer, a window of fixed capacity that drops its oldest entry once full, and
 * the statistics it computes over the entries still held. The same operations run over integers,
 * integer pairs and an enumeration that has no numeric support configured, which shows what the
 * results fall back to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionTestSupport.h"
#include "collections/NumericCollections.h"

using namespace game::ArrayUtils;
using collections_test::GateOpen;

namespace {
// Fills through Add, so giving more values than the capacity would keep just the newest ones.
Buffer<int32_t> BufferOf(int32_t capacity, const std::vector<int32_t>& values) {
    Buffer<int32_t> buffer(capacity);
    for (int32_t value : values) buffer.Add(value);
    return buffer;
}
}  // namespace

TEST(BufferTest, SlidesOnceFull) {
    Buffer<int32_t> buffer(3);
    std::vector<int32_t> returned;
    // Add returns the slot written. The fourth value pushes 1 out and lands in slot 2 again, so 2
    // is returned twice.
    for (int32_t value : {1, 2, 3, 4}) returned.push_back(buffer.Add(value));
    EXPECT_EQ(returned, (std::vector<int32_t>{0, 1, 2, 2}));
    EXPECT_EQ(buffer.ToString(), "2, 3, 4");
    EXPECT_EQ(buffer.Length(), 3);
    EXPECT_EQ(buffer.ToArray()->size(), 3u);

    // A capacity of 0 behaves as 1: each value replaces the one before it in slot 0.
    for (int32_t capacity : {0, 1}) {
        Buffer<int32_t> single(capacity);
        EXPECT_EQ(single.Add(5), 0);
        EXPECT_EQ(single.Add(6), 0);
        EXPECT_EQ(single.ToString(), "6") << capacity;
    }
}

TEST(BufferTest, InsertIntoAFullBufferSlidesThenOverwrites) {
    Buffer<int32_t> full = BufferOf(3, {1, 2, 3});
    // The oldest entry, 1, gives up its place, so 9 stands at index 1 between 2 and 3. With a free
    // slot, as below, nothing is lost.
    full.Insert(1, 9);
    EXPECT_EQ(full.ToString(), "2, 9, 3");
    Buffer<int32_t> roomy = BufferOf(4, {1, 2, 3});
    roomy.Insert(1, 9);
    EXPECT_EQ(roomy.ToString(), "1, 9, 2, 3");
}

TEST(BufferTest, Statistics) {
    struct Case {
        std::vector<int32_t> entries;
        int32_t minimum, maximum, smallest, largest, sum;
        float average;
        int32_t averageAsInt;
    };
    // Minimum and maximum compare by value, smallest and largest by distance from zero, where the
    // first of equals wins: in 3, -5, 5 the largest is -5. The integer average drops the fraction
    // towards zero, so -1.5 gives -1. Without entries the four extremes are -1, and sum and
    // average are 0.
    const Case cases[] = {
        {{3, 1, 1, 2}, 1, 3, 1, 3, 7, 1.75f, 1}, {{-3, 2, -2}, -3, 2, 2, -3, -3, -1.0f, -1},
        {{3, -5, 5}, -5, 5, 3, -5, 3, 1.0f, 1},  {{-1, -2}, -2, -1, -1, -2, -3, -1.5f, -1},
        {{}, -1, -1, -1, -1, 0, 0.0f, 0},
    };
    for (const Case& c : cases) {
        Buffer<int32_t> buffer = BufferOf(8, c.entries);
        std::string name = buffer.ToString();
        EXPECT_EQ(buffer.GetMinimum(), c.minimum) << name;
        EXPECT_EQ(buffer.GetMaximum(), c.maximum) << name;
        EXPECT_EQ(buffer.GetSmallest(), c.smallest) << name;
        EXPECT_EQ(buffer.GetLargest(), c.largest) << name;
        EXPECT_EQ(buffer.GetSum(), c.sum) << name;
        EXPECT_FLOAT_EQ(buffer.GetAverage(), c.average) << name;
        EXPECT_EQ(buffer.GetAverageAsInt(), c.averageAsInt) << name;
    }
    Buffer<int32_t> window = BufferOf(2, {10, 20});
    // The average is taken after the slide: 40 pushes out 10, and 20 and 40 give 30. Then 5 pushes
    // out 20.
    EXPECT_FLOAT_EQ(window.AddAndGetAverage(40), 30.0f);
    EXPECT_EQ(window.AddAndGetMinimum(5), 5);
}

TEST_F(GateOpen, BufferUnhandledGoalLogsOncePerLaterEntry) {
    Buffer<int32_t> buffer = BufferOf(3, {4, 1, 7});
    using Operation = Buffer<int32_t>::Operation;
    // The first entry is the starting result. The two later entries each meet the unknown
    // operation, log an error and leave the result at 4.
    EXPECT_EQ(buffer.Get(static_cast<Operation>(7)), 4);
    EXPECT_EQ(Errors("ARUT.CTBU: ERROR: Received unhandled Operation type 'goal' of 7 in "
                     "ClassTtypeBufferNumeric.Get()'s case statement.  Check logic"),
              2);
}

TEST_F(GateOpen, BufferOverPairsAndUnconfiguredTypes) {
    using game::MathUtils::IntPair;
    Buffer<IntPair> pairs(4);
    for (IntPair pair : {IntPair(5, -9), IntPair(0, 0), IntPair(3, 4)}) pairs.Add(pair);
    // The component sums are -4, 0 and 7, so 5, -9 is the minimum and 0, 0 is nearest to zero. The
    // average is the total of 3 divided by 3 entries.
    EXPECT_EQ(pairs.GetMinimum(), IntPair(5, -9)) << "ordered by the sum of the components";
    EXPECT_EQ(pairs.GetSmallest(), IntPair(0, 0));
    EXPECT_EQ(pairs.GetSum(), IntPair(8, -5));
    EXPECT_FLOAT_EQ(pairs.GetAverage(), 1.0f);
    EXPECT_EQ(Buffer<IntPair>(2).GetMaximum(), IntPair(-1, -1));

    // Creating the buffer logs the error, and it still stores entries. Without arithmetic the
    // maximum stays at the first entry, Pear, although Plum has the higher value, and the sum is
    // the zero member.
    Buffer<collections_test::Fruit> fruit(3);
    EXPECT_EQ(
        Errors(
            "PCPM: ERROR: Attempt to create a NumericInterface of type 'collections_test::Fruit'.   However, "
            "this specific type of NmericInterface which has not yet been configured"),
        1);
    fruit.Add(collections_test::Fruit::Pear);
    fruit.Add(collections_test::Fruit::Plum);
    EXPECT_EQ(fruit.GetMaximum(), collections_test::Fruit::Pear);
    EXPECT_EQ(fruit.GetSum(), collections_test::Fruit::Apple);
    EXPECT_FLOAT_EQ(fruit.GetAverage(), 0.0f);
}
