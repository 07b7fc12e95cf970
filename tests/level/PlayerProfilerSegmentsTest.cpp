/*
 * Checks the statistics that PlayerProfiler keeps over runs: play times, segment counts, deaths
 * and survivals per segment type, and the farthest row. Each simulated run starts the profiler,
 * moves a fixed clock, fills in the tracker and ball position, and then reports a death. All of
 * that state is static or stored in PlayerPrefs, so it is cleared both before and after a test.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "level/SegmentTracker.h"
#include "level/SegmentType.h"
#include "state/GameManagerShared.h"
#include "state/PlayerProfiler.h"
#include "tests/support/Hooks.h"

namespace game {
namespace {

constexpr int64_t kNow = 638'000'000'000'000'000;
constexpr int64_t kSecond = engine::DateTime::TicksPerSecond;

class PlayerProfilerSegmentsTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        PlayerProfiler::ResetForTests();
        SegmentTracker::Reset();
        // With a fixed clock, time passes only through Advance, which makes the play times exact.
        engine::ClockControl::SetFixed(kNow);
    }
    void TearDown() override {
        engine::ClockControl::UseSystem();
        shared::Ball::TilePosition.y = 0;
        SegmentTracker::Reset();
        PlayerProfiler::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
    }
    // A run that starts now and dies after `seconds` in a segment of that
    // type, `segments` segments and `row` rows in.
    static void Run(SegmentType type, int seconds, int segments, int row) {
        PlayerProfiler::OnGameplayStart();
        engine::ClockControl::Advance(seconds * kSecond);
        SegmentTracker::CurrentSegmentID.Type = type;
        SegmentTracker::CurrentSegmentCount = segments;
        shared::Ball::TilePosition.y = row;
        PlayerProfiler::OnDeath();
    }
};

TEST_F(PlayerProfilerSegmentsTest, TheNewestTenRunsAndTheRunningMeansOfAll) {
    for (int i = 1; i <= 11; ++i) Run(SegmentType::Level, i * 10, i, 5);
    // Play times 10 ... 110 s, segment counts 1 ... 11.
    EXPECT_FLOAT_EQ(PlayerProfiler::GetAveragePlaytime(), 60);
    // The mean of all runs is 660 / 11 = 60. The recent one leaves out the first run and covers 20
    // to 110 seconds: 650 / 10 = 65.
    EXPECT_FLOAT_EQ(PlayerProfiler::GetRecentAveragePlaytime(), 65);
    EXPECT_EQ(PlayerProfiler::GetRecentAveragePlaytimeAsInt(), 65);
    EXPECT_FLOAT_EQ(PlayerProfiler::GetAverageSgementCount(), 6);
    EXPECT_FLOAT_EQ(PlayerProfiler::GetRecentAverageSgementCount(), 6.5f);
    // The recent segment counts 2 to 11 have a mean of 65 / 10 = 6.5, which becomes 6 as a whole
    // number, not 7.
    EXPECT_EQ(PlayerProfiler::GetRecentAverageSgementCountAsInt(), 6);
    EXPECT_EQ(PlayerProfiler::GetLastSegmentCount(), 11);
    EXPECT_EQ(PlayerProfiler::GetLastSegmentCountAsString(), "11");
    EXPECT_EQ(PlayerProfiler::GetTimesDied(SegmentType::Level), 11);
}

TEST_F(PlayerProfilerSegmentsTest, RatiosOfTriesToDeathsPerSegmentType) {
    // Before the first death there is no text at all, which differs from an empty string.
    EXPECT_EQ(PlayerProfiler::GetDeathsDebugString(), std::nullopt);
    PlayerProfiler::AddNewSurvived(SegmentType::Start);
    PlayerProfiler::AddNewSurvived(SegmentType::Start);
    Run(SegmentType::Start, 3, 1, 4);
    // A try is either a survival or a death: 2 + 1 = 3 tries, and 3 / 1 gives the ratio. A type
    // without deaths answers -1, so the division by zero never shows.
    EXPECT_EQ(PlayerProfiler::GetTimesTried(SegmentType::Start), 3);
    EXPECT_EQ(PlayerProfiler::GetTimesDied(SegmentType::Start), 1);
    EXPECT_FLOAT_EQ(PlayerProfiler::GetRatio(SegmentType::Start), 3);
    EXPECT_FLOAT_EQ(PlayerProfiler::GetRatio(SegmentType::End), -1);
    // Level is the largest kind and never gets a ratio.
    Run(SegmentType::Level, 3, 1, 4);
    EXPECT_FLOAT_EQ(PlayerProfiler::GetRatio(SegmentType::Level), -1);
    // A new survival makes the ratios stale.
    PlayerProfiler::AddNewSurvived(SegmentType::Start);
    EXPECT_FLOAT_EQ(PlayerProfiler::GetRatio(SegmentType::Start), 4);
    EXPECT_EQ(PlayerProfiler::GetDeathsDebugString(), "Start = 1, Level = 1");
    // The short form uses the enum's numbers, with Start as 0 and Level as 2. End has no deaths
    // and is left out.
    EXPECT_EQ(PlayerProfiler::GetDeathsString(), "0:1, 2:1");
}

TEST_F(PlayerProfilerSegmentsTest, TheLastDeathIsReportedOncePerDeath) {
    Run(SegmentType::End, 1, 1, 1);
    // Asking what the last death was not doesn't use up the report, but a matching LastDeathWas
    // does. The next death makes it available again, here asked for by End's number, 1.
    EXPECT_TRUE(PlayerProfiler::LastDeathWasNot(SegmentType::Start));
    EXPECT_TRUE(PlayerProfiler::LastDeathWas(SegmentType::End));
    EXPECT_FALSE(PlayerProfiler::LastDeathWas(SegmentType::End));
    Run(SegmentType::End, 1, 1, 1);
    EXPECT_TRUE(PlayerProfiler::LastDeathWas(1));
}

TEST_F(PlayerProfilerSegmentsTest, TheFarthestRowRisesOnlyBeyondItself) {
    // Row 25 comes after 40 and must not lower the record; 41 beats it by the smallest step.
    const int rows[] = {40, 25, 41};
    const int expected[] = {40, 40, 41};
    for (int i = 0; i < 3; ++i) {
        Run(SegmentType::Level, 1, 1, rows[i]);
        EXPECT_EQ(PlayerProfiler::GetRowsHighscore(), expected[i]);
    }
    EXPECT_EQ(PlayerProfiler::GetRowsHighscoreAsString(), "41");
    // The record is also written to PlayerPrefs, so renaming this key would lose stored values.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GRN"), 41);
}

}  // namespace
}  // namespace game
