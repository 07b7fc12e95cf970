#pragma once
// The life-recharge count-down, measured on the device's UTC clock, so it
// runs on while nothing reads it. Only the count-down is here so far.

#include <cstdint>

namespace game {

class TimeManager {
public:
    // Starts the one count-down; a new start replaces a running one.
    static void StartCountdown(float countdownTimeInSeconds);
    // Seconds left; 0 when none runs or it has ended (which ends it), and 0
    // while more than one full recharge is left, as after a clock set back.
    static float GetCountdown();
    static bool InCountdown() { return inCountdown; }
    static bool IsCountdownFinished() { return !inCountdown; }

private:
    static inline bool inCountdown = false;
    static inline int64_t countdownStart = 0;  // UTC ticks
    static inline float countdownTime = 0;
};

}  // namespace game
