#pragma once
// Date operations of the game core. Stored dates are texts of the pattern
// "yyyy-MM-dd HH:mm:ss"; server times (milliseconds or seconds since 1970)
// convert with a fixed eight-hour offset, whatever the device's zone.
// Text forms always use Latin digits, the Gregorian calendar and the
// pattern's own separators, whatever the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/DateTime.h"

namespace game {

class DateTimeTool {
public:
    static inline const std::string DefaultPattern = "yyyy-MM-dd HH:mm:ss";

    static DateTime NowTime() { return SystemClock::NowLocal(); }
    static DateTime NowGreenTime() { return SystemClock::NowUtc(); }

    // Pattern letters: yyyy yy y, MM M, dd d, HH H, hh h, mm m, ss s,
    // f... (fraction digits), tt t (AM/PM); 'quoted' text and \x are literal,
    // every other character stands for itself.
    static std::string DateTimeToString(const DateTime& time,
                                        std::string_view shortDatePattern = DefaultPattern);
    // The same into `out`, reusing its room: a pattern written before
    // allocates nothing.
    static void DateTimeToString(const DateTime& time, std::string_view shortDatePattern, std::string& out);
    // The text must match the pattern exactly. A text that does not (an empty
    // one, a malformed stored date) logs an error and gives none.
    static std::optional<DateTime> StringToDateTime(std::string_view time,
                                                    std::string_view shortDatePattern = DefaultPattern);

    static TimeSpan TimeSpanForDateTime(const DateTime& startTime, const DateTime& endTime) {
        return endTime - startTime;
    }
    // None when the stored start does not parse.
    static std::optional<TimeSpan> TimeSpanForDateTime(std::string_view startTime, const DateTime& endTime);

    // True when start's calendar date is the same as or later than end's: a
    // stored date in the future (a clock set back) counts as today too.
    static bool IsSameDay(const DateTime& start, const DateTime& end);
    // Whether now lies from startTime to endTime, both included; `time` is
    // not consulted.
    static bool IsInTimeInterval(const DateTime& time, const DateTime& startTime, const DateTime& endTime);
    // Whether strictly less than intervalHours passed from lastTime to nowTime.
    static bool IsInIntervalTime(const DateTime& lastTime, const DateTime& nowTime, int intervalHours);

    // Whole seconds from 1970-01-01 00:00:00.
    static int64_t GetGreenSpane(const DateTime& time);
    // Whole milliseconds and seconds from 1970-01-01 08:00:00.
    static int64_t GetGreenSpaneTotalMilliseconds(const DateTime& time);
    static double GetGreenSpaneTotalseconds(const DateTime& time);
    // 1970-01-01 00:00:00 plus the value plus eight hours.
    static DateTime MillisecondsToDateTime(int64_t milliseconds);
    static DateTime secondsToDateTime(double seconds);
};

}  // namespace game
