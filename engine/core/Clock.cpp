/*
 * Answers the date and time from one process-wide state, which either holds a scripted instant or
 * adds a shift to the machine's clock. UtcTicks makes that choice, and the other readings build on
 * it; NowLocal chooses again for the offset, taking the scripted minutes or asking the system
 * zone. The ClockControl functions change what later readings return.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
struct ClockState {
    bool scripted = false;
    int64_t utcTicks = 0;
    int offsetMinutes = 0;
    // How far the system clock is read ahead of the machine's (Skip).
    int64_t systemShift = 0;
};

ClockState& ClockGlobals() {
    static ClockState state;
    return state;
}

int64_t SystemUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto hundredNs =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime::UnixEpochTicks + hundredNs.count();
}

// The system zone's offset from UTC at that instant, in ticks.
int64_t SystemOffsetTicks(int64_t utcTicks) {
    // localtime_r takes whole seconds since 1970, so the ticks are rebased and the fraction
    // dropped; a failed conversion counts as offset 0.
    std::time_t seconds =
        static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}
}  // namespace

namespace Clock {
int64_t UtcTicks() {
    return ClockGlobals().scripted ? ClockGlobals().utcTicks : SystemUtcTicks() + ClockGlobals().systemShift;
}

DateTime NowUtc() {
    return {UtcTicks(), DateTimeKind::Utc};
}

DateTime NowLocal() {
    int64_t utc = UtcTicks();
    // Offset minutes become ticks: 120 gives 120 * 60 * 10,000,000 = 72,000,000,000, two hours.
    int64_t offset = ClockGlobals().scripted
                         ? int64_t(ClockGlobals().offsetMinutes) * 60 * DateTime::TicksPerSecond
                         : SystemOffsetTicks(utc);
    return {utc + offset, DateTimeKind::Local};
}

int64_t EpochMs() {
    return NowUtc().epochMs();
}
}  // namespace Clock

namespace ClockControl {
void SetFixed(int64_t utcTicks, int localOffsetMinutes) {
    // The list leaves out systemShift, so it returns to 0 and earlier skips are forgotten.
    ClockGlobals() = {true, utcTicks, localOffsetMinutes};
}

void SetFixedEpochMs(int64_t epochMs, int localOffsetMinutes) {
    SetFixed(DateTime::FromEpochMs(epochMs).ticks, localOffsetMinutes);
}

void Advance(int64_t ticks) {
    if (ClockGlobals().scripted) ClockGlobals().utcTicks += ticks;
}

void Skip(int64_t ticks) {
    if (ClockGlobals().scripted)
        ClockGlobals().utcTicks += ticks;
    else
        ClockGlobals().systemShift += ticks;
}

bool isScripted() {
    return ClockGlobals().scripted;
}

void UseSystem() {
    ClockGlobals() = {};
}
}  // namespace ClockControl

}  // namespace engine
