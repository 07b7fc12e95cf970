/*
 * Checks the stopwatch streams and the text and log lines made from them. The fixture clears the
 * timer's static state and pins the engine clock to a fixed epoch, so a test makes time pass by
 * setting a later epoch instead of waiting. A stream has to be started before it has a time; until
 * then the number is -1 and there is no text or log line.
 */
#include "run/Benchmarking.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "tests/support/LogGate.h"

using game::Benchmarking;

namespace {

class BenchmarkingTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartMs = 1'700'000'000'000;

    void SetUp() override {
        Benchmarking::ResetForTests();
        engine::ClockControl::SetFixedEpochMs(kStartMs);
    }
    void TearDown() override {
        Benchmarking::ResetForTests();
        engine::ClockControl::UseSystem();
    }

    test::OpenLog log;
};

}  // namespace

TEST_F(BenchmarkingTest, AStreamThatNeverStartedHasNoTime) {
    float seconds = 0;
    EXPECT_FALSE(Benchmarking::CanGetSecondsTimed(seconds));
    EXPECT_EQ(seconds, -1.0f);
    EXPECT_EQ(Benchmarking::GetSecondsTimed(), -1.0f);
    EXPECT_FALSE(Benchmarking::GetSecondsTimedString());
    Benchmarking::TryDebugSecondsTimed("prefix");
    Benchmarking::TryDebugSecondsTimed();
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(BenchmarkingTest, AStartedStreamReportsTheSecondsSince) {
    EXPECT_EQ(Benchmarking::StartTiming(3), -1.0f);
    engine::ClockControl::SetFixedEpochMs(kStartMs + 2'505);
    EXPECT_FLOAT_EQ(Benchmarking::GetSecondsTimed(), 2.505f);
    // The text keeps two decimals, so 2.505 s reads 2.51.
    EXPECT_EQ(Benchmarking::GetSecondsTimedString(), "2.51");
    Benchmarking::TryDebugSecondsTimed("Load");
    EXPECT_TRUE(log.Contains("BNMK: Load: 2.51"));
    // Another stream has its own start.
    Benchmarking::SwitchToTimeStream(4);
    EXPECT_EQ(Benchmarking::GetSecondsTimed(), -1.0f);
    // Restarting returns the time so far and counts from now.
    Benchmarking::SwitchToTimeStream(3);
    EXPECT_FLOAT_EQ(Benchmarking::StartTiming(), 2.505f);
    EXPECT_EQ(Benchmarking::GetSecondsTimed(), 0.0f);
}

TEST_F(BenchmarkingTest, AStreamOutsideTheRangeSelectsStreamZero) {
    for (int stream : {11, -1}) {
        // Stream 5 is selected first in each round, so a 0 afterwards comes from the fallback and
        // not from the stream chosen before.
        Benchmarking::SwitchToTimeStream(5);
        Benchmarking::SwitchToTimeStream(stream);
        EXPECT_EQ(Benchmarking::currentBenchmarkTimer, 0);
    }
    // The message names the rejected number, so the round with -1 does not add to this count.
    EXPECT_EQ(
        log.Errors("BNMK: ERROR: Attempt to switch to time stream number 11, which is outside the valid "
                   "range of 0 to 10. Defaulting to 0"),
        1);
}

TEST_F(BenchmarkingTest, ACountOfEventsAddsTheSecondsPerEvent) {
    EXPECT_FALSE(Benchmarking::GetSecondsTimedString(75)) << "never started";
    Benchmarking::StartTiming(2);
    engine::ClockControl::SetFixedEpochMs(kStartMs + 1'250);
    EXPECT_EQ(Benchmarking::GetSecondsTimedString(75), "75 in 1.250 = 0.0167");
    // The shown count is rounded but the division is not: 1.250 / 2.5 gives 0.5000, while dividing
    // by the shown 3 would give 0.4167.
    EXPECT_EQ(Benchmarking::GetSecondsTimedString(2.5f), "3 in 1.250 = 0.5000");
    EXPECT_EQ(Benchmarking::GetSecondsTimedString(0), "0 in 1.250 = 0.0000") << "no events, no division";
    Benchmarking::TryDebugSecondsTimed("Rows", 75);
    Benchmarking::TryDebugSecondsTimed(75, "Tiles");
    Benchmarking::TryDebugSecondsTimed(10);
    EXPECT_TRUE(log.Contains("BNMK: Rows: 75 in 1.250 = 0.0167"));
    EXPECT_TRUE(log.Contains("BNMK: Tiles: 75 in 1.250 = 0.0167"))
        << "the prefix after the count is logged too";
    EXPECT_TRUE(log.Contains("BNMK: 10 in 1.250 = 0.1250"));
}
