/*
 * Converts between calendar fields and a single tick count, using the chrono calendar for month
 * lengths and leap years. FromParts goes from fields to ticks, and Year, Month and Day go back
 * through CivilDate. The clock functions wrap the engine's clock and label the reading as
 * universal or local.
 */
#include "framework/DateTime.h"

#include <chrono>

#include "engine/core/Clock.h"

namespace game {

namespace {

using namespace std::chrono;

// Day 0 of the tick count, 0001-01-01, in the days of the system clock.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;

// The division drops the time of day. Tick 0 gives day -719162 of the system clock, 0001-01-01,
// and day number 719162 gives 1970-01-01.
year_month_day CivilDate(int64_t ticks) {
    return year_month_day(sys_days(days(ticks / TimeSpan::TicksPerDay - kDaysBeforeUnixEpoch)));
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (year < 1 || year > 9999) return std::nullopt;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // The ok test knows the calendar: 29 February passes for 2024 and fails for 2023.
    if (month < 1 || day < 1 || !date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const int64_t dayNumber = sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    // The 60LL moves the sum to 64 bits. For 01:02:03.004 it is 3723 seconds plus 4 milliseconds,
    // 37,230,040,000 ticks.
    const int64_t timeOfDay = ((hour * 60LL + minute) * 60 + second) * TimeSpan::TicksPerSecond +
                              millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime{dayNumber * TimeSpan::TicksPerDay + timeOfDay, kind};
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks).day()));
}

// Day number 719162, 1970-01-01, gives 719163 % 7 = 4, a Thursday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((DayNumber() + 1) % 7);
}

namespace SystemClock {

// The engine's clock is the one reader of the wall clock; headless runs and
// tests script it, and every date the game computes follows.
DateTime NowUtc() {
    return {engine::Clock::UtcTicks(), DateTimeKind::Utc};
}

DateTime NowLocal() {
    return {engine::Clock::NowLocal().ticks, DateTimeKind::Local};
}

// The offset reaches the engine in whole minutes, 480 for eight hours, and any smaller remainder
// is cut off. Without an instant the offset is ignored.
void SetFixedNowForTests(std::optional<DateTime> utc, TimeSpan localOffset) {
    if (utc)
        engine::ClockControl::SetFixed(utc->ticks,
                                       static_cast<int>(localOffset.ticks / (TimeSpan::TicksPerSecond * 60)));
    else
        engine::ClockControl::UseSystem();
}

}  // namespace SystemClock

}  // namespace game
