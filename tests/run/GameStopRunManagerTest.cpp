// The idle frame-rate saver: the count-down's length from the remote
// configuration, the drop to one frame a second, and its cancel.

#include "run/GameStopRunManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/io/ApplicationInfo.h"
#include "platform/Desktop.h"

namespace {

using game::GameStopRunManager;

// The saver is all static, so Reset puts it back before and after each test. The tests call
// RunTimerUpdate themselves as the timer's step.
class GameStopRunManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        platform::Desktop::Reset();
        engine::Application::SetTargetFrameRate(-1);
    }
    static void Reset() {
        GameStopRunManager::countDownTime = GameStopRunManager::stopTime = 0;
        GameStopRunManager::IsStopGame = false;
        GameStopRunManager::isRun = true;
        engine::Application::SetTargetFrameRate(-1);
    }
};

TEST_F(GameStopRunManagerTest, TheDefaultCountDownDropsTheRateAtTheFirstStep) {
    GameStopRunManager::SetDrapFrameFlag();
    // Nothing answers the remote value here, so the count-down has no length and the very first
    // step finds it run out.
    EXPECT_EQ(GameStopRunManager::countDownTime, 0);
    GameStopRunManager::RunTimerUpdate();
    EXPECT_TRUE(GameStopRunManager::IsStopGame);
    EXPECT_FALSE(GameStopRunManager::isRun);
    EXPECT_EQ(engine::Application::targetFrameRate(), 1);

    // A cancel straight after the drop keeps the low rate.
    GameStopRunManager::CancelRunTimer();
    // isRun is still false from the drop, so the cancel clears the stop flag without giving the
    // rate back.
    EXPECT_FALSE(GameStopRunManager::IsStopGame);
    EXPECT_EQ(engine::Application::targetFrameRate(), 1);
}

TEST_F(GameStopRunManagerTest, ACancelAfterTheCountDownRanOnRestoresTheDisplaysRate) {
    platform::Desktop::SetAnswer("Publisher", "getIntValue", platform::Answer{.returns = int32_t{2}});
    GameStopRunManager::SetDrapFrameFlag();
    EXPECT_EQ(GameStopRunManager::countDownTime, 2);
    EXPECT_EQ(GameStopRunManager::stopTime, 2);
    // Skips the two-step wait, so the next update drops the rate at once.
    GameStopRunManager::stopTime = 0;
    GameStopRunManager::RunTimerUpdate();
    ASSERT_EQ(engine::Application::targetFrameRate(), 1);
    // One more step after the drop turns isRun back on, and the cancel needs that to restore the
    // rate.
    GameStopRunManager::RunTimerUpdate();
    EXPECT_TRUE(GameStopRunManager::isRun);
    GameStopRunManager::CancelRunTimer();
    EXPECT_FALSE(GameStopRunManager::IsStopGame);
    // The cancel also winds the count-down back to its full length, ready for the next idle spell.
    EXPECT_EQ(GameStopRunManager::stopTime, 2);
    // A target of -1 leaves the rate to the platform's default.
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
}

}  // namespace
