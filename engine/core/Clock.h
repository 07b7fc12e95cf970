#pragma once
// The wall clock: the only place the engine reads the date and time of day
// (frame time never does). Tests and headless runs replace it with a scripted
// clock. DateTime here is the bare instant; the game's calendar helpers build
// on its ticks.

#include <compare>
#include <cstdint>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// An instant in ticks of 100 ns since 0001-01-01 00:00:00, and whether it is
// read as universal or local time.
struct DateTime {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    // 1970-01-01 00:00:00 in ticks.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr DateTime FromEpochMs(int64_t ms, DateTimeKind kind = DateTimeKind::Utc) {
        return {UnixEpochTicks + ms * TicksPerMillisecond, kind};
    }
    constexpr int64_t epochMs() const { return (ticks - UnixEpochTicks) / TicksPerMillisecond; }
    constexpr bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    constexpr auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
};

namespace Clock {
DateTime NowUtc();
// Universal time plus the local zone's offset at that instant.
DateTime NowLocal();
int64_t UtcTicks();
// Milliseconds since 1970-01-01 UTC.
int64_t EpochMs();
}  // namespace Clock

namespace ClockControl {
// A scripted clock standing at `utcTicks`, `localOffsetMinutes` east of UTC.
void SetFixed(int64_t utcTicks, int localOffsetMinutes = 0);
void SetFixedEpochMs(int64_t epochMs, int localOffsetMinutes = 0);
// Moves a scripted clock on (nothing on the system clock).
void Advance(int64_t ticks);
// Moves either clock on: a scripted one as Advance does, the system clock by
// reading it that much later from now on (as though the machine had been
// away so long); UseSystem and SetFixed drop what was skipped.
void Skip(int64_t ticks);
bool isScripted();
// Back to the system clock.
void UseSystem();
}  // namespace ClockControl

}  // namespace engine
