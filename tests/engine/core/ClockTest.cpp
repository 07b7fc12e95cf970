/*
 * Checks the process-wide clock in its two modes, scripted and system, by setting it through
 * ClockControl and reading it back through Clock. Each test ends on the system clock, so no
 * scripted time is left for tests that run later.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using namespace engine;

TEST(ClockTest, ScriptedAndSystemClocks) {
    ClockControl::SetFixedEpochMs(86'400'000, -300);  // 1970-01-02 00:00 UTC, five hours west
    EXPECT_TRUE(ClockControl::isScripted());
    EXPECT_EQ(Clock::EpochMs(), 86'400'000);
    EXPECT_EQ(Clock::UtcTicks(), DateTime::UnixEpochTicks + 86'400LL * DateTime::TicksPerSecond);
    EXPECT_EQ(Clock::NowUtc().kind, DateTimeKind::Utc);
    DateTime local = Clock::NowLocal();
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    // The offset is in minutes and is added to UTC, so at -300 local time runs 5 hours behind.
    EXPECT_EQ(Clock::NowUtc().ticks - local.ticks, 5LL * 3600 * DateTime::TicksPerSecond);
    ClockControl::Advance(DateTime::TicksPerSecond * 3 / 2);
    EXPECT_EQ(Clock::EpochMs(), 86'401'500);
    // An instant before the epoch survives the round trip through ticks.
    EXPECT_EQ(DateTime::FromEpochMs(-1).epochMs(), -1);

    ClockControl::UseSystem();
    EXPECT_FALSE(ClockControl::isScripted());
    int64_t now = Clock::EpochMs();
    EXPECT_GT(now, 1'600'000'000'000);                       // after 2020
    ClockControl::Advance(DateTime::TicksPerSecond * 3600);  // no effect on the system clock
    EXPECT_LT(Clock::EpochMs() - now, 60'000);
}

TEST(ClockTest, SkipMovesEitherClockOn) {
    ClockControl::SetFixedEpochMs(1'000, 60);
    ClockControl::Skip(DateTime::TicksPerSecond * 600);
    // 600 seconds are 600,000 ms on top of the starting 1,000.
    EXPECT_EQ(Clock::EpochMs(), 601'000);
    EXPECT_EQ(Clock::NowLocal().ticks - Clock::NowUtc().ticks, 3600 * DateTime::TicksPerSecond);

    ClockControl::UseSystem();
    const int64_t before = Clock::EpochMs();
    ClockControl::Skip(DateTime::TicksPerSecond * 6 * 3600);
    const int64_t after = Clock::EpochMs() - before;
    EXPECT_GE(after, 6 * 3'600'000);
    // The minute of slack allows for real time passing between the two readings.
    EXPECT_LT(after, 6 * 3'600'000 + 60'000);
    // Going back to the system clock drops the skip.
    ClockControl::UseSystem();
    EXPECT_LT(Clock::EpochMs() - before, 60'000);
}
