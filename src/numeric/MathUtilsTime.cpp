/*
 * Formats durations, prices, ranges and fractions as text, measures elapsed time and limits the
 * smoothed frame time. Date texts are parsed to an optional date first, so the text and date
 * overloads share one path that ends in a saturated tick division. Durations step through the unit
 * table from seconds upward, and the chosen unit writes its own number and plural. The minimum
 * frame rate is the one piece of state that callers can change here.
 */
#include "numeric/MathUtilsTime.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "numeric/MathUtilsRounding.h"
#include "numeric/NumberText.h"

namespace game::MathUtils {

namespace {
// Exactly "yyyy-MM-ddTHH:mm:ss", no zone; none for anything else.
std::optional<DateTime> ParseSortable(std::string_view text) {
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != shape.size()) return std::nullopt;
    for (size_t i = 0; i < shape.size(); ++i) {
        // The length test above keeps both indexes in range. The cast matters because isdigit is
        // undefined for a negative char.
        bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return std::nullopt;
    }
    auto number = [&](size_t at, size_t count) {
        int value = 0;
        for (size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    // Each pair is an offset and a length in the fixed shape, whose digits are already checked, so
    // number() needs no error path.
    return DateTime::FromParts(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2),
                               number(17, 2));
}

// Integer division drops the unfinished unit: 119 seconds are 1 minute. A date ahead of the clock
// gives a negative count, and counts beyond the int range are saturated.
int ElapsedSince(const DateTime& given, int64_t ticksPerUnit) {
    int64_t units = (SystemClock::NowUtc() - given).ticks / ticksPerUnit;
    return engine::SaturateToInt(units);
}

// "seconds", "days"; a consonant before a final y takes "ies" ("centuries").
std::string Plural(const std::string& name) {
    // Guards the look at the second-last character below.
    if (name.size() <= 1) return name;
    bool consonantY =
        name.back() == 'y' && std::string_view("aeiou").find(name[name.size() - 2]) == std::string_view::npos;
    if (!consonantY) return name + "s";
    return name.substr(0, name.size() - 1) + "ies";
}

std::string IntText(int64_t value) {
    return std::to_string(value);
}
}  // namespace

TimeUnit::TimeUnit(int level_, std::string name_, float inNext_, int decimalPlaces)
    : level(level_), name(std::move(name_)), inNext(inNext_) {
    // FormatPattern reads the decimals from the zeros after the point, so 2 places become "0.00";
    // 1 or fewer become "0.0".
    decimalFormat = "0." + std::string(static_cast<size_t>(decimalPlaces > 1 ? decimalPlaces : 1), '0');
}

std::string TimeUnit::ToString(float ammount) const {
    return NumberText::FormatPattern(ammount, decimalFormat) + " " + Plural(name);
}

const std::array<TimeUnit, 10>& TimeUnits() {
    // The order matters: inNext is how many of a unit make up the following entry, and
    // CanParseToTime divides by it while moving on. With 52 weeks to a year, a year here is 364
    // days.
    static const std::array<TimeUnit, 10> units{
        TimeUnit(1, "second", 60.0f, 2),    TimeUnit(1, "minute", 60.0f, 1),
        TimeUnit(1, "hour", 24.0f, 1),      TimeUnit(1, "day", 7.0f, 1),
        TimeUnit(1, "week", 52.0f, 1),      TimeUnit(1, "year", 10.0f, 1),
        TimeUnit(1, "decade", 10.0f, 1),    TimeUnit(1, "century", 10.0f, 1),
        TimeUnit(1, "millenium", 10.0f, 1), TimeUnit(1, "eternity", 2147483648.0f, 1)};
    return units;
}

FrameRate& FrameRateMinimum() {
    // One shared instance, built on the first call and handed out by reference, so a changed rate
    // moves the cap in SmoothedDeltaTime from its next call on.
    static FrameRate minimum(30.0f);
    return minimum;
}

float frameRateMin() {
    return FrameRateMinimum().value();
}
void SetFrameRateMin(float value) {
    FrameRateMinimum().SetValue(value);
}
float SmoothedDeltaTime() {
    // At 30 frames per second the cap is about 0.033, so a smoothed frame of 0.1 seconds is
    // returned as 0.033.
    return engine::Mathf::Min(engine::Time::smoothDelta(), FrameRateMinimum().deltaTime());
}

int MinutesSince(const DateTime& givenDateTime) {
    return ElapsedSince(givenDateTime, TimeSpan::TicksPerSecond * 60);
}
int SecondsSince(const DateTime& givenDateTime) {
    return ElapsedSince(givenDateTime, TimeSpan::TicksPerSecond);
}

bool TryGetTimeSince(std::optional<DateTime> givenDateTime, bool getInMinutes, int& totalSince) {
    if (!givenDateTime) {
        totalSince = -1;
        return false;
    }
    // Dereferencing selects the DateTime overloads. Passing the optional itself would select the
    // ones that call back into this function, without end.
    totalSince = getInMinutes ? MinutesSince(*givenDateTime) : SecondsSince(*givenDateTime);
    return true;
}
bool TryGetTimeSince(std::string_view givenDateTimeString, bool getInMinutes, int& totalSince) {
    return TryGetTimeSince(ParseSortable(givenDateTimeString), getInMinutes, totalSince);
}
bool TryGetMinutesSince(std::optional<DateTime> givenDateTime, int& minutesSince) {
    return TryGetTimeSince(givenDateTime, true, minutesSince);
}
bool TryGetMinutesSince(std::string_view givenDateTimeString, int& minutesSince) {
    return TryGetTimeSince(givenDateTimeString, true, minutesSince);
}
bool TryGetSecondsSince(std::optional<DateTime> givenDateTime, int& secondsSince) {
    return TryGetTimeSince(givenDateTime, false, secondsSince);
}
bool TryGetSecondsSince(std::string_view givenDateTimeString, int& secondsSince) {
    return TryGetTimeSince(givenDateTimeString, false, secondsSince);
}
int MinutesSince(std::optional<DateTime> givenDateTime) {
    // Needs no initial value, since the call below writes it on success and failure alike. A
    // result of -1 can also mean a date one minute ahead; the bool of the Try form tells the two
    // apart.
    int minutes;
    TryGetMinutesSince(givenDateTime, minutes);
    return minutes;
}
int MinutesSince(std::string_view givenDateTimeString) {
    int minutes;
    TryGetMinutesSince(givenDateTimeString, minutes);
    return minutes;
}
int SecondsSince(std::optional<DateTime> givenDateTime) {
    int seconds;
    TryGetSecondsSince(givenDateTime, seconds);
    return seconds;
}
int SecondsSince(std::string_view givenDateTimeString) {
    int seconds;
    TryGetSecondsSince(givenDateTimeString, seconds);
    return seconds;
}

bool CanParseToTime(float seconds, std::string& timeString) {
    const auto& units = TimeUnits();
    float amount = seconds;
    for (size_t i = 0; i < units.size(); ++i) {
        // The last unit takes whatever is left, however large. For example, 5400 is not below 60
        // and becomes 90, which is not below 60 and becomes 1.5, which is below 24: "1.5 hours". A
        // negative amount stops at seconds.
        if (amount < units[i].inNext || i + 1 == units.size()) {
            timeString = units[i].ToString(amount);
            return true;
        }
        amount = amount / units[i].inNext;
    }
    return true;
}

bool CannotParseToTime(float seconds, std::string& timeString) {
    // The result is always false, yet timeString is still filled.
    return !CanParseToTime(seconds, timeString);
}

std::string ToPriceString(float price, bool cents, bool spaced) {
    // Only an exact zero is free; 0.001 without cents reads "$0.00".
    if (price == 0.0f) return "FREE";
    float magnitude = std::fabs(price);
    std::string text;
    if (cents && magnitude < 1.0f)
        text = IntText(engine::SaturateToInt(magnitude * 100.0f)) + (spaced ? " c" : "c");
    else
        text = (spaced ? "$ " : "$") + NumberText::FormatPattern(magnitude, "0.00");
    // The text was built from the magnitude, so the sign lands before the currency mark: -1.5
    // gives "-$1.50".
    return price < 0.0f ? (spaced ? "- " : "-") + text : text;
}
std::string ToPriceString(float price) {
    return ToPriceString(price, false, false);
}
std::string ToPriceString(float price, bool cents) {
    return ToPriceString(price, cents, false);
}

std::string ToRangeString(float rangeMin, float rangeMax, float length) {
    std::string text =
        "range: " + engine::text::FormatFloat(rangeMin) + " to " + engine::text::FormatFloat(rangeMax);
    if (length != -1.0f) text += ", length: " + engine::text::FormatFloat(length);
    return text;
}
std::string ToRangeString(float rangeMin, float rangeMax) {
    return ToRangeString(rangeMin, rangeMax, -1.0f);
}
std::string ToRangeString(float rangeMax) {
    return ToRangeString(0.0f, rangeMax, -1.0f);
}

std::string FractionStringInt(int value, int divider) {
    // Tested before the divider, so 0 over 0 reads "0".
    if (value == 0) return "0";
    if (divider == 0) return "infinity";
    // Widened first, because the magnitude of the lowest int does not fit in an int.
    int64_t a = std::llabs(static_cast<int64_t>(value)), d = std::llabs(static_cast<int64_t>(divider));
    std::string text;
    if (a < d) {
        text = IntText(a) + "/" + IntText(d);
    } else {
        text = IntText(FlooredDivision(static_cast<float>(a), static_cast<float>(d)));
        int64_t remainder = a % d;
        // The remainder is smaller than d, so the nested call takes the plain fraction branch and
        // recursion ends there. Both arguments are positive, which leaves the sign to the outer
        // call: (7, -2) gives "3", then "3 1/2", then "-3 1/2".
        if (remainder > 0) text += " " + FractionStringInt(static_cast<int>(remainder), static_cast<int>(d));
    }
    return (value < 0) != (divider < 0) ? "-" + text : text;
}

float FromNullable(std::optional<float> nullableFloat, float valueIfNull) {
    return nullableFloat.value_or(valueIfNull);
}
int FromNullableInt(std::optional<int> nullableInt, int valueIfNull) {
    return nullableInt.value_or(valueIfNull);
}
std::string StringFromNullable(std::optional<float> nullableFloat, std::string_view valueIfNull,
                               std::string_view stringFormat) {
    // The fallback is returned as it stands; the format applies only to a present number.
    return nullableFloat ? NumberText::FormatPattern(*nullableFloat, stringFormat) : std::string(valueIfNull);
}
std::string StringFromNullableInt(std::optional<int> nullableInt, std::string_view valueIfNull) {
    return nullableInt ? std::to_string(*nullableInt) : std::string(valueIfNull);
}

}  // namespace game::MathUtils
