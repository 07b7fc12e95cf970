#include "state/LivesManager.h"

#include <gtest/gtest.h>

#include "persistence/PlayerPrefences.h"
#include "tests/state/StateFixture.h"

using namespace game;

namespace {
using LivesManagerTest = test::StateFixture;
}  // namespace

TEST_F(LivesManagerTest, TheLastLifeTakenLeavesThePlayerOut) {
    PropUtil::Set_Ball(1);
    EXPECT_TRUE(LivesManager::HasALife());
    LivesManager::TakeLife();
    EXPECT_EQ(LivesManager::LivesLeft(), 0);
    EXPECT_EQ(LivesManager::LivesLeftAsString(), "0");
    EXPECT_TRUE(LivesManager::OutOfLives());
    EXPECT_FALSE(LivesManager::HasALife());
    LivesManager::TakeLife();
    EXPECT_EQ(LivesManager::LivesLeft(), -1);
    LivesManager::RechargeLives(10);
    EXPECT_EQ(LivesManager::LivesLeft(), 9);

    // A running play package (or bought premium) is never out of lives.
    PropUtil::Set_Ball(0);
    PlayerProfiler::answers.IsInExperienceSource = [] { return true; };
    EXPECT_FALSE(LivesManager::OutOfLives());
}

TEST_F(LivesManagerTest, TheRefillPeriodRunsFromTheStoredStartAcrossRestarts) {
    engine::ClockControl::SetFixed(kNow);
    EXPECT_FALSE(LivesManager::LivesAreRechargingNow());
    float left = -1;
    // Asked for the first time, the refill starts.
    EXPECT_FALSE(LivesManager::LivesHaveRecharged(300, left));
    EXPECT_FLOAT_EQ(left, 300);
    EXPECT_TRUE(PlayerPrefences::HasKey("RIS"));
    EXPECT_TRUE(PlayerPrefences::HasKey("RTI"));
    EXPECT_TRUE(LivesManager::LivesAreRechargingNow());

    engine::ClockControl::Advance(299 * kSecond);
    EXPECT_FALSE(LivesManager::HasCompletedRecharge(300));
    EXPECT_FALSE(LivesManager::LivesHaveRecharged(300, left));
    EXPECT_FLOAT_EQ(left, 1);

    // A restart reads the stored start again.
    LivesManager::ResetForTests();
    engine::ClockControl::Advance(2 * kSecond);
    EXPECT_TRUE(LivesManager::HasCompletedRecharge(300));
    EXPECT_TRUE(LivesManager::LivesHaveRecharged(300));

    // A new start measures from now; recharging stays on.
    LivesManager::StartLivesRecharging();
    EXPECT_FALSE(LivesManager::HasCompletedRecharge(300));
    EXPECT_TRUE(LivesManager::LivesAreRechargingNow());

    // A start in the future (the clock set back an hour) is a refill over.
    engine::ClockControl::Advance(-3600 * kSecond);
    EXPECT_TRUE(LivesManager::HasCompletedRecharge(300));
    EXPECT_TRUE(LivesManager::LivesHaveRecharged(300, left));
    EXPECT_FLOAT_EQ(left, 0);
}

TEST_F(LivesManagerTest, StartingLivesTurnRemoteOnInitialisation) {
    platform::Desktop::SetAnswer("Publisher", "getIntValue", {.returns = int64_t{20}});
    EXPECT_EQ(LivesManager::StartingLives, 15);
    LivesManager::TryInitialize();
    EXPECT_EQ(LivesManager::StartingLives, 20);
}

TEST_F(LivesManagerTest, TheRechargedLivesMarker) {
    EXPECT_FALSE(LivesManager::HasRechargeLives());
    LivesManager::SetRechargeLives();
    EXPECT_TRUE(LivesManager::HasRechargeLives());
    EXPECT_EQ(PlayerPrefences::GetInt("LMHASRECLIVE"), 1);
}
