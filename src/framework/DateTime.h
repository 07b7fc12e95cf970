#pragma once
// A calendar date and time of day in ticks of 100 ns since 0001-01-01
// 00:00:00 (proleptic Gregorian), and a signed span of ticks. The kind
// records whether the reading is local or universal time; arithmetic and
// comparisons ignore it.

#include <compare>
#include <cstdint>
#include <optional>

namespace game {

struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerHour = TicksPerSecond * 3600;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(int64_t seconds) { return {seconds * TicksPerSecond}; }
    static constexpr TimeSpan FromHours(int64_t hours) { return {hours * TicksPerHour}; }
    static constexpr TimeSpan FromMilliseconds(int64_t ms) { return {ms * TicksPerMillisecond}; }

    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return {-ticks}; }
    constexpr TimeSpan operator*(int64_t factor) const { return {ticks * factor}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // None for a field out of range (month 13, 30 February, hour 24, ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / TimeSpan::TicksPerHour); }
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / (TimeSpan::TicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return SubSecondTicks() / static_cast<int>(TimeSpan::TicksPerMillisecond); }
    // Ticks within the second, 0 to 9,999,999.
    int SubSecondTicks() const { return static_cast<int>(TimeOfDayTicks() % TimeSpan::TicksPerSecond); }
    // 0 Sunday ... 6 Saturday.
    int DayOfWeek() const;
    // Whole days since 0001-01-01: the calendar date alone.
    int64_t DayNumber() const { return ticks / TimeSpan::TicksPerDay; }
    int64_t TimeOfDayTicks() const { return ticks % TimeSpan::TicksPerDay; }

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks, kind}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks, kind}; }
    TimeSpan operator-(const DateTime& other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

// The wall clock. Tests may fix the instant that Now* reads.
namespace SystemClock {
DateTime NowLocal();
DateTime NowUtc();
// While set, NowUtc reads this instant and NowLocal it plus the zone offset
// given (none restores the real clock).
void SetFixedNowForTests(std::optional<DateTime> utc, TimeSpan localOffset = {});
}  // namespace SystemClock

}  // namespace game
