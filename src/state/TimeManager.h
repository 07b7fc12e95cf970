#pragma once
// Three small time services. The life-recharge count-down, measured on the
// device's UTC clock so it runs on while nothing reads it (the HUD's clock
// shows it). Texts for a number of seconds left. And the server time: the
// milliseconds of the last server answer, advanced by one second for every
// second of real time, so pauses and the run's time scale leave it alone.

#include <cstdint>
#include <string>

#include "framework/DateTime.h"

namespace game {

class TimeManager {
public:
    // Starts the one count-down; a new start replaces a running one.
    static void StartCountdown(float countdownTimeInSeconds);
    // Seconds left; 0 when none runs or it has ended (which ends it), and 0
    // while more than one full recharge is left, as after a clock set back.
    static float GetCountdown();
    // The same, and its text: the full form with words when showWords.
    static float GetCountdown(std::string& text, bool showWords);
    static std::string GetCountdownAsString(bool showWords);
    static bool InCountdown() { return inCountdown; }
    // Both read the flag only; it falls when GetCountdown notices the end.
    static bool IsCountdownFinished() { return !inCountdown; }

    // "9.4" below 10 s, "42" below a minute, "1:15" below an hour, whole
    // minutes rounded up below ten hours ("120"), then hours rounded up with
    // one decimal ("12.0"). Numbers round halves away from zero.
    static std::string ToCountdownString(float secondsLeft);
    // The same with the word for seconds (text 36), minutes (text 35) or
    // "hours" after it; "0 seconds!" at the end.
    static std::string ToCountdownStringFull(float secondsLeft);

    // NowTime - LastTime, in ticks of 100 ns (held at the range of int64).
    static int64_t DateDiff2(int64_t LastTime, int64_t NowTime);
    // The time between two instants, either way round: "d:h:m:s" from a
    // day, "h:m:s" from an hour, "m:s" from a minute, the seconds from one
    // second, else "0". No leading zeros.
    static std::string DateDiff(const DateTime& first, const DateTime& second);

    // Reads the server time last stored (KEY_CURRENTTIME, milliseconds) and,
    // when there is one and no tick runs yet, starts the tick in the routine
    // slot WAIT_FOR_SEVERTIME_TICK. An unreadable stored time reads as 0.
    static void TickServerTime();
    static int64_t m_CurrSeverTime() { return CurrSeverTime; }

private:
    static inline bool inCountdown = false;
    static inline DateTime countdownStart{};  // UTC
    static inline float countdownTime = 0;
    static inline int64_t CurrSeverTime = 0;
};

}  // namespace game
