#include "state/TimeManager.h"

#include "engine/Clock.h"
#include "state/GameManager.h"

namespace game {

void TimeManager::StartCountdown(float countdownTimeInSeconds) {
    countdownStart = engine::Clock::UtcTicks();
    countdownTime = countdownTimeInSeconds;
    inCountdown = true;
}

float TimeManager::GetCountdown() {
    if (!inCountdown) return 0;
    const double elapsed = static_cast<double>(engine::Clock::UtcTicks() - countdownStart) /
                           static_cast<double>(engine::DateTime::TicksPerSecond);
    if (elapsed >= countdownTime) {
        inCountdown = false;
        return 0;
    }
    const float left = static_cast<float>(countdownTime - elapsed);
    return left > shared::GameManager::SecondsPerRecharge ? 0 : left;
}

}  // namespace game
