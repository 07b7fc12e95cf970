/*
 * Keeps one optional start time per stream and works out elapsed seconds from the present UTC
 * time. The reading, formatting and logging methods all go through CanGetSecondsTimed on the
 * selected stream, so switching streams changes what each of them reports. An empty start time
 * means never started, which comes out as -1, false or no text, depending on the method. The state
 * is static and has no lock.
 */
#include "run/Benchmarking.h"

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "numeric/NumberText.h"

namespace game {

namespace {
// Returns a reference, so StartTiming can write through it. The index is not checked here: whoever
// sets currentBenchmarkTimer directly must keep it within 0 to MaxTimeStream.
std::optional<engine::DateTime>& Selected() {
    return Benchmarking::benchmarkTimers[static_cast<size_t>(Benchmarking::currentBenchmarkTimer)];
}
}  // namespace

void Benchmarking::SwitchToTimeStream(int timeStreamNumber) {
    if (timeStreamNumber < 0 || timeStreamNumber > MaxTimeStream) {
        Debuger::LogError("BNMK: ERROR: Attempt to switch to time stream number " +
                          std::to_string(timeStreamNumber) + ", which is outside the valid range of 0 to " +
                          std::to_string(MaxTimeStream) + ". Defaulting to 0");
        timeStreamNumber = 0;
    }
    currentBenchmarkTimer = timeStreamNumber;
}

float Benchmarking::StartTiming() {
    // Read before the start time is overwritten, otherwise the finished span would be lost.
    const float timed = GetSecondsTimed();
    Selected() = engine::Clock::NowUtc();
    return timed;
}

float Benchmarking::StartTiming(int timeStreamNumber) {
    // An out-of-range number such as 11 selects stream 0, so it is stream 0 that restarts.
    SwitchToTimeStream(timeStreamNumber);
    return StartTiming();
}

bool Benchmarking::CanGetSecondsTimed(float& totalSecondsTimed) {
    const auto& start = Selected();
    if (!start) {
        totalSecondsTimed = -1;
        return false;
    }
    const int64_t ticks = engine::Clock::NowUtc().ticks - start->ticks;
    // The division is done in double and narrowed to float only at the end: 2500 milliseconds give
    // 2.5 seconds.
    const double milliseconds = static_cast<double>(ticks) / engine::DateTime::TicksPerMillisecond;
    totalSecondsTimed = static_cast<float>(milliseconds / 1000);
    return true;
}

float Benchmarking::GetSecondsTimed() {
    float seconds = -1;
    CanGetSecondsTimed(seconds);
    return seconds;
}

bool Benchmarking::CanGetSecondsTimedString(std::string& totalSecondsTimedString) {
    float seconds = -1;
    // On false the caller's string is left as it was.
    if (!CanGetSecondsTimed(seconds)) return false;
    totalSecondsTimedString = engine::text::FormatFixed(seconds, 2);
    return true;
}

std::optional<std::string> Benchmarking::GetSecondsTimedString() {
    std::string text;
    if (!CanGetSecondsTimedString(text)) return std::nullopt;
    return text;
}

bool Benchmarking::CanGetSecondsTimedString(std::string& totalSecondsTimedString, float totalEventsCounted) {
    float seconds = -1;
    if (!CanGetSecondsTimed(seconds)) return false;
    // 2.5 seconds over 10 events give 0.25 each, and the text reads "10 in 2.500 = 0.2500".
    const float perEvent = totalEventsCounted != 0 ? seconds / totalEventsCounted : 0.0f;
    totalSecondsTimedString = NumberText::FormatPattern(totalEventsCounted, "0") + " in " +
                              NumberText::FormatPattern(seconds, "0.000") + " = " +
                              NumberText::FormatPattern(perEvent, "0.0000");
    return true;
}

std::optional<std::string> Benchmarking::GetSecondsTimedString(float totalEventsCounted) {
    std::string text;
    if (!CanGetSecondsTimedString(text, totalEventsCounted)) return std::nullopt;
    return text;
}

void Benchmarking::TryDebugSecondsTimed(float totalEventsCounted) {
    // A stream that never started gives no text, so nothing is logged.
    if (auto text = GetSecondsTimedString(totalEventsCounted)) Debuger::Log("BNMK: " + *text);
}

void Benchmarking::TryDebugSecondsTimed(std::string_view debugPrefix, float totalEventsCounted) {
    if (auto text = GetSecondsTimedString(totalEventsCounted))
        Debuger::Log("BNMK: " + std::string(debugPrefix) + ": " + *text);
}

void Benchmarking::TryDebugSecondsTimed() {
    if (auto text = GetSecondsTimedString()) Debuger::Log("BNMK: " + *text);
}

void Benchmarking::TryDebugSecondsTimed(std::string_view debugPrefix) {
    if (auto text = GetSecondsTimedString()) Debuger::Log("BNMK: " + std::string(debugPrefix) + ": " + *text);
}

void Benchmarking::ResetForTests() {
    benchmarkTimers = {};
    currentBenchmarkTimer = 0;
}

}  // namespace game
