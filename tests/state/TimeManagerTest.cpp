#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"

using game::TimeManager;

TEST(TimeManagerTest, CountdownRunsOnTheWallClock) {
    constexpr int64_t start = 638'000'000'000'000'000;
    constexpr int64_t second = engine::DateTime::TicksPerSecond;
    game::shared::GameManager::SecondsPerRecharge = 300;
    engine::ClockControl::SetFixed(start);
    TimeManager::StartCountdown(300);
    engine::ClockControl::Advance(100 * second);
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(), 200);
    EXPECT_TRUE(TimeManager::InCountdown());
    engine::ClockControl::Advance(200 * second);
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(), 0);
    EXPECT_TRUE(TimeManager::IsCountdownFinished());

    // More than one recharge left reads as 0 (a clock set back) and keeps running.
    TimeManager::StartCountdown(600);
    engine::ClockControl::Advance(299 * second);
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(), 0);
    engine::ClockControl::Advance(2 * second);
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(), 299);
    engine::ClockControl::UseSystem();
}
