/*
 * Checks the fixed-length float and int buffers, then the running extremes and the stepped float.
 * Values go in through Add or an AddAndGet call, and the getters are compared with hand-worked
 * results. A full buffer drops its oldest value, and unfilled slots stay out of the averages and
 * extremes. Where an error is expected, the log object is declared before the buffer so that the
 * constructor's message falls within its lifetime.
 */
#include <gtest/gtest.h>

#include "numeric/Buffer.h"
#include "tests/support/LogGate.h"

using namespace game::MathUtils;

TEST(BufferTest, AFullWindowShiftsOutTheOldest) {
    Buffer buffer(3);
    // Four values into three slots push out 1, leaving 2, 3 and 4: the average is 9 / 3 = 3 and
    // the minimum is 2.
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f}) buffer.Add(v);
    EXPECT_EQ(buffer.GetAverage(), 3.0f);
    EXPECT_EQ(buffer.GetLast(), 4.0f);
    EXPECT_EQ(buffer.TotalStored(), 3);
    EXPECT_EQ(buffer.GetMinimum(), 2.0f);
    EXPECT_EQ(buffer.ToString(), "Buffer: [2.00, 3, 4]");

    Buffer frames(20);
    float average = 0;
    for (int i = 0; i < 30; ++i) average = frames.AddAndGetAverage(0.02f);
    EXPECT_FLOAT_EQ(average, 0.02f);
    // After Clear the average is -1, the answer for an empty buffer, and the emptied slots must
    // not pass for stored zeros.
    frames.Clear();
    EXPECT_EQ(frames.GetAverage(), -1.0f);
    EXPECT_TRUE(frames.IsEmpty());
    EXPECT_FALSE(frames.Contains(0));
}

TEST(BufferTest, MagnitudesAndSingleValues) {
    Buffer one(4);
    one.Add(5);
    for (float v :
         {one.GetAverage(), one.GetMinimum(), one.GetMaximum(), one.GetSmallest(), one.GetLargest()})
        EXPECT_EQ(v, 5.0f);
    // Minimum and maximum compare signed values, smallest and largest compare magnitudes: |-7|
    // beats |3|, so -7 is both the minimum and the largest.
    Buffer two(4);
    two.Add(3);
    EXPECT_EQ(two.AddAndGetMinimum(-7), -7.0f);
    EXPECT_EQ(two.GetMaximum(), 3.0f);
    EXPECT_EQ(two.GetLargest(), -7.0f);
    EXPECT_EQ(two.GetSmallest(), 3.0f);
    Buffer tie(2);
    tie.Add(-3);
    EXPECT_EQ(tie.AddAndGetSmallest(3), -3.0f);  // ties keep the earlier slot
    Buffer holdsTwo(2);
    holdsTwo.Add(2.0f);
    EXPECT_TRUE(holdsTwo.Contains(2));
    EXPECT_EQ(Buffer(3).ToString(), "Buffer: [empty]");
    Buffer partial(3);
    partial.Add(1.5f);
    EXPECT_EQ(partial.ToString(), "Buffer: [1.50, 0, 0]");
}

TEST(BufferTest, BadLengthsAndShrinkingResizes) {
    test::OpenLog log;
    Buffer tiny(0);
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Error,
                  "MTUT: CTBF: ERROR: attempt to create a buffer of length 0 - overriding to length of 1"),
        1);
    EXPECT_EQ(tiny.LengthMax(), 1);
    tiny.Add(1);
    tiny.Add(2);
    EXPECT_EQ(tiny.GetAverage(), 2.0f);

    BufferInt ints(4);
    ints.Add(7);
    ints.Add(8);
    // The count of 2 outlasts this shrink, so the next Add aims at index 2 of a one-slot array. It
    // logs and drops the 9, yet the count still rises to 3.
    ints.SetNewLength(1, false);
    ints.Add(9);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "MTUT: INBF: ERROR: attempt to add value 9 to index 2 of array of length 1"),
              1);
    EXPECT_EQ(ints.TotalStored(), 3);
    EXPECT_EQ(ints.GetLast(), 0);
    EXPECT_EQ(ints.GetMaximum(), 0);

    Buffer floats(3);
    floats.Add(1);
    floats.Add(2);
    floats.SetNew(1, false);
    floats.Add(0.5f);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "MTUT: FLBF: ERROR: attempt to add value 0.5 to index 2"),
              1);
    EXPECT_EQ(floats.GetLast(), 0.0f);
}

TEST(BufferIntTest, AverageAndText) {
    BufferInt ints(2);
    ints.Add(1);
    ints.Add(2);
    EXPECT_EQ(ints.AddAndGetAverage(4), 3.0f);
    EXPECT_TRUE(ints.Contains(4));
    EXPECT_FALSE(ints.Contains(1));
    EXPECT_EQ(ints.ToString(), "IntBuffer: [2, 4]");
    EXPECT_EQ(BufferInt(2).ToString(), "IntBuffer: [empty]");
    EXPECT_EQ(BufferInt(2).GetLast(), -1);
    EXPECT_EQ(ints.AddAndGetLargest(-9), -9);
}

TEST(RunningValueTest, FirstValueIsAlwaysTaken) {
    RunningInt highest(false);
    EXPECT_EQ(highest.result(), -1);
    // The initial -1 is a placeholder and not a rival: -5 is lower but still taken. Later values
    // must be strictly higher, so a second 3 is refused.
    EXPECT_TRUE(highest.CheckAgainst(-5));
    EXPECT_EQ(highest.result(), -5);
    EXPECT_TRUE(highest.CheckAgainst(3));
    EXPECT_FALSE(highest.CheckAgainst(3));
    RunningFloat lowest(true);
    lowest.Add(2.0f);
    lowest.Add(4.0f);
    lowest.Add(-1.0f);
    EXPECT_EQ(lowest.result(), -1.0f);
}

TEST(SteppedFloatTest, WrapsOrBounces) {
    SteppedFloat wrapping(0.25f, 0, 1);
    std::vector<float> values;
    // Quarter steps are exact in binary, which allows plain equality. The maximum 1.0 is returned
    // before the wrap to 0.0.
    for (int i = 0; i < 6; ++i) values.push_back(wrapping.GetNext());
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.0f, 0.25f}));
    SteppedFloat bouncing(0.25f, 0, 1, true);
    values.clear();
    for (int i = 0; i < 6; ++i) values.push_back(bouncing.GetNext());
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f}));
    SteppedFloat large(2.5f, 0, 1);
    EXPECT_EQ(large.GetNext(), 0.5f);
}
