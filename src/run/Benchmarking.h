#pragma once
// Wall-clock timing on eleven numbered time streams (0 to 10), for load-time
// diagnostics: a stream starts at the present UTC time and reports the
// seconds since. One stream is selected at a time; 0 when the class loads.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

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
    // The seconds with a count of events: "<count> in <seconds> = <seconds
    // per event>" ("0", "0.000", "0.0000"); none when the stream never
    // started. A count of 0 gives 0 seconds per event.
    static bool CanGetSecondsTimedString(std::string& totalSecondsTimedString, float totalEventsCounted);
    static bool CanGetSecondsTimedString(std::string& totalSecondsTimedString, int totalEventsCounted) {
        return CanGetSecondsTimedString(totalSecondsTimedString, static_cast<float>(totalEventsCounted));
    }
    template <class Count>
    static bool CanNotGetSecondsTimedString(std::string& totalSecondsTimedString, Count totalEventsCounted) {
        return !CanGetSecondsTimedString(totalSecondsTimedString, totalEventsCounted);
    }
    static std::optional<std::string> GetSecondsTimedString(float totalEventsCounted);
    static std::optional<std::string> GetSecondsTimedString(int totalEventsCounted) {
        return GetSecondsTimedString(static_cast<float>(totalEventsCounted));
    }
    // When the stream has a time: "BNMK: <seconds>" through the logging
    // gate, with the prefix between them ("BNMK: <prefix>: <seconds>"), and
    // the counted text when a count is given (the prefix before or after
    // it).
    static void TryDebugSecondsTimed();
    static void TryDebugSecondsTimed(std::string_view debugPrefix);
    static void TryDebugSecondsTimed(float totalEventsCounted);
    static void TryDebugSecondsTimed(int totalEventsCounted) {
        TryDebugSecondsTimed(static_cast<float>(totalEventsCounted));
    }
    static void TryDebugSecondsTimed(std::string_view debugPrefix, float totalEventsCounted);
    static void TryDebugSecondsTimed(std::string_view debugPrefix, int totalEventsCounted) {
        TryDebugSecondsTimed(debugPrefix, static_cast<float>(totalEventsCounted));
    }
    template <class Count>
    static void TryDebugSecondsTimed(Count totalEventsCounted, std::string_view debugPrefix) {
        TryDebugSecondsTimed(debugPrefix, totalEventsCounted);
    }

    // Every stream stopped, stream 0 selected (tests).
    static void ResetForTests();
};

}  // namespace game
