/*
 * Counts down from a configured length and lowers the frame rate when the time is used up.
 * SetDrapFrameFlag must run first, since it fills both the length and the remaining time.
 * RunTimerUpdate then takes off one frame's time per call, and CancelRunTimer puts the full length
 * back.
 */
#include "run/GameStopRunManager.h"

#include "engine/core/Time.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/QvLog.h"
#include "services/bridge/NativeUtils.h"

namespace game {

namespace {
// The engine's frame rate of one frame per screen refresh.
constexpr int kDisplayRate = -1;
constexpr int kIdleRate = 1;
}  // namespace

void GameStopRunManager::SetDrapFrameFlag() {
    countDownTime = static_cast<float>(getCloudDrapFrameFlag());
    stopTime = countDownTime;
}

int GameStopRunManager::getCloudDrapFrameFlag() {
    return NativeUtils::Call_int("getIntValue", {int32_t{3}, std::string("drapFrame_cloud_setting"),
                                                 std::string("drapFrame_prepare_retry_times"), int32_t{0}});
}

void GameStopRunManager::RunTimerUpdate() {
    // The test comes before the subtraction, so the rate drops one call after the time runs out:
    // 0.01 left and a frame of 0.016 give -0.006, and the next call acts.
    if (stopTime <= 0) {
        IsStopGame = true;
        stopTime = countDownTime;
        GameStopRun();
        isRun = false;
        return;
    }
    stopTime -= engine::Time::delta();
    isRun = true;
}

void GameStopRunManager::CancelRunTimer() {
    stopTime = countDownTime;
    if (!isRun) {
        isRun = true;
        IsStopGame = false;
    }
    if (IsStopGame) {
        IsStopGame = false;
        GameRun();
    }
}

void GameStopRunManager::GameStopRun() {
    engine::Application::SetTargetFrameRate(kIdleRate);
    QvLog::Log("Application.targetFrameRate  = " + std::to_string(kIdleRate));
}

void GameStopRunManager::setTargetFrameRate() {
    engine::Application::SetTargetFrameRate(kDisplayRate);
}

}  // namespace game
