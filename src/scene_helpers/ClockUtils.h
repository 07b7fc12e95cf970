#pragma once
// A count-down shown on a clock of interface widgets: a label with the time
// left, a needle that turns with it and, for CountdownSeconds, a face that
// empties as the time runs out. The count-down itself is TimeManager's
// wall-clock one, so it runs on while the clock is not updated; the owner
// calls UpdateClock once per frame. The callback runs once per count-down,
// the first time an update finds no time left.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace game {

class ClockUtils : public engine::Behaviour {
public:
    enum class ClockType { Standard = 0, Countdown = 1, CountdownSeconds = 2 };
    using FunctionToCallOnCountdown = std::function<void()>;

    engine::Ref<ui::Sprite> clockFace;
    engine::Ref<ui::Sprite> clockNeedle;
    engine::Ref<ui::Label> clockCounting;
    ClockType Type = ClockType::Countdown;
    int32_t TotalSeconds = 60;
    int32_t TotalMinutes = 60;
    int32_t TotalHours = 24;
    bool Clockwise = true;
    // The seconds left at the last update.
    float SecondsLeft = 0;
    std::string m_Recharge_In;
    std::string m_Seconds_Word;

    void Initialize(float secondsToCountdown, FunctionToCallOnCountdown onCountdown) {
        Configure(secondsToCountdown, std::move(onCountdown));
    }
    // Sets the clock up for a new count-down and starts it; a Standard clock
    // is refused.
    void Configure(float secondsToCountdown, FunctionToCallOnCountdown onCountdown);
    void UpdateClock();
    engine::Vector3 GetAngles(float totalSeconds) const;
    const std::string& GetTimeLeftAsString() const { return timeLeftString; }
    void TryCallback();
    void DiscardCallbacks() { OnCountdown = nullptr; }

    bool IsInitialized() const { return isInitialized; }

private:
    float degreesPerSecond = 0;
    float degreesPerMinute = 0;
    std::optional<float> degreesPerHour;
    bool isInitialized = false;
    std::string timeLeftString;
    bool callbackTried = false;
    float angleDivider = 360;
    FunctionToCallOnCountdown OnCountdown;
};

}  // namespace game
