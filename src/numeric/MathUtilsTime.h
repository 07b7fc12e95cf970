#pragma once
// Time units, the frame-rate cap and text forms of MathUtils: the capped
// smoothed frame time, elapsed time since a date, a duration in the largest
// fitting unit, prices, ranges and mixed fractions, and the readers of
// optional values.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/DateTime.h"

namespace game::MathUtils {

struct TimeUnit {
    int level = 1;
    std::string name;  // singular
    float inNext = 1.0f;
    std::string decimalFormat;  // "0.0" plus one "0" per decimal beyond the first

    TimeUnit(int level_, std::string name_, float inNext_, int decimalPlaces);
    // The amount in decimalFormat and the name in the plural, 1 included.
    std::string ToString(float ammount) const;
};

class FrameRate {
public:
    explicit FrameRate(float value_) { SetValue(value_); }
    float value() const { return valueStored; }
    // Sets the rate and with it the frame length.
    void SetValue(float value_) {
        valueStored = value_;
        m_deltaTime = 1.0f / value_;
    }
    float deltaTime() const { return m_deltaTime; }
    void SetDeltaTime(float deltaTime_) { m_deltaTime = deltaTime_; }

private:
    float valueStored = 0.0f;
    float m_deltaTime = 0.0f;
};

// second, minute, hour, day, week, year, decade, century, millenium, eternity.
const std::array<TimeUnit, 10>& TimeUnits();
// 30 frames per second unless changed.
FrameRate& FrameRateMinimum();
float frameRateMin();
void SetFrameRateMin(float value);
// The engine's smoothed frame time, at most one frame of the minimum rate.
float SmoothedDeltaTime();

// Whole minutes (seconds) elapsed from the date to the current UTC time.
int MinutesSince(const DateTime& givenDateTime);
int SecondsSince(const DateTime& givenDateTime);
// -1 and false for an absent date or a text that is not exactly
// "yyyy-MM-ddTHH:mm:ss".
bool TryGetTimeSince(std::optional<DateTime> givenDateTime, bool getInMinutes, int& totalSince);
bool TryGetTimeSince(std::string_view givenDateTimeString, bool getInMinutes, int& totalSince);
bool TryGetMinutesSince(std::optional<DateTime> givenDateTime, int& minutesSince);
bool TryGetMinutesSince(std::string_view givenDateTimeString, int& minutesSince);
bool TryGetSecondsSince(std::optional<DateTime> givenDateTime, int& secondsSince);
bool TryGetSecondsSince(std::string_view givenDateTimeString, int& secondsSince);
int MinutesSince(std::optional<DateTime> givenDateTime);
int MinutesSince(std::string_view givenDateTimeString);
int SecondsSince(std::optional<DateTime> givenDateTime);
int SecondsSince(std::string_view givenDateTimeString);

// An amount of seconds in the largest fitting unit ("1.5 minutes",
// "-5.00 seconds"); always true.
bool CanParseToTime(float seconds, std::string& timeString);
bool CannotParseToTime(float seconds, std::string& timeString);
// "FREE", "$1.50", "$ 1.50", "50c", "- 25 c".
std::string ToPriceString(float price, bool cents, bool spaced);
std::string ToPriceString(float price);
std::string ToPriceString(float price, bool cents);
// "range: 0 to 5", plus ", length: ..." unless length is -1.
std::string ToRangeString(float rangeMin, float rangeMax, float length);
std::string ToRangeString(float rangeMin, float rangeMax);
std::string ToRangeString(float rangeMax);
// A mixed fraction, not reduced: "3 1/2", "2/4", "-1/3"; (0, d) "0", (v, 0)
// "infinity".
std::string FractionStringInt(int value, int divider);

float FromNullable(std::optional<float> nullableFloat, float valueIfNull);
int FromNullableInt(std::optional<int> nullableInt, int valueIfNull);
std::string StringFromNullable(std::optional<float> nullableFloat, std::string_view valueIfNull,
                               std::string_view stringFormat);
std::string StringFromNullableInt(std::optional<int> nullableInt, std::string_view valueIfNull);

}  // namespace game::MathUtils
