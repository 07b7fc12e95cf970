#pragma once
// Wall-clock timing on eleven numbered time streams (0 to 10), for load-time
// diagnostics: a stream starts at the present UTC time and reports the
// seconds since. One stream is selected at a time; 0 when the class loads.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"

namespace game {

class Benchmarking {
public:
    static constexpr int MaxTimeStream = 10;

    static inline std::array<std::optional<engine::DateTime>, MaxTimeStream + 1> benchmarkTimers;
    static inline int currentBenchmarkTimer = 0;

    // Selects the stream; a number outside 0 to 10 is logged and selects 0.
    static void SwitchToTimeStream(int timeStreamNumber);
    static void ResetTimeStream() { currentBenchmarkTimer = 0; }
    // The seconds timed so far on the selected stream (-1 when it never
    // started); then the stream restarts now.
    static float StartTiming();
    static float StartTiming(int timeStreamNumber);

    // The seconds since the selected stream started; false with -1 when it
    // never started.
    static bool CanGetSecondsTimed(float& totalSecondsTimed);
    static bool CanNotGetSecondsTimed(float& totalSecondsTimed) {
        return !CanGetSecondsTimed(totalSecondsTimed);
    }
    static float GetSecondsTimed();
    // The seconds as "0.00"; none when the stream never started.
    static bool CanGetSecondsTimedString(std::string& totalSecondsTimedString);
    static bool CanNotGetSecondsTimedString(std::string& totalSecondsTimedString) {
        return !CanGetSecondsTimedString(totalSecondsTimedString);
    }
    static std::optional<std::string> GetSecondsTimedString();
    // When the stream has a time: "BNMK: <seconds>" through the logging
    // gate, with the prefix between them ("BNMK: <prefix>: <seconds>").
    static void TryDebugSecondsTimed();
    static void TryDebugSecondsTimed(std::string_view debugPrefix);

    // Every stream stopped, stream 0 selected (tests).
    static void ResetForTests();
};

}  // namespace game
