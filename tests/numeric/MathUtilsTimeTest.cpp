/*
 * Checks the texts made from numbers, durations, prices, ranges and fractions, then elapsed time
 * and the smoothed frame time. The last two tests change state shared by the whole program: the
 * fixed clock, the engine's TimeControl and the minimum frame rate. Each puts that state back at
 * its end, so a new check belongs before those closing calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "numeric/MathUtilsTime.h"
#include "numeric/NumberText.h"
#include "tests/support/LogGate.h"

using namespace game::MathUtils;
namespace NumberText = game::NumberText;

TEST(NumberTextTest, PatternsRoundHalvesAwayFromZero) {
    struct Case {
        float value;
        const char* pattern;
        const char* text;
    };
    // Rounding works on the decimal digits a reader sees: 1.005f is stored slightly below 1.005,
    // yet gives 1.01. A negative that rounds to zero loses its minus sign, zeros before the point
    // set a minimum width without the sign, and an empty pattern prints the plain number.
    const Case cases[] = {
        {1.5f, "0.00", "1.50"},
        {1.005f, "0.00", "1.01"},
        {0.125f, "0.00", "0.13"},
        {-0.125f, "0.00", "-0.13"},
        {2.5f, "0", "3"},
        {-2.5f, "0.", "-3"},
        {-0.001f, "0.00", "0.00"},
        {999.996f, "0.00", "1000.00"},
        {0.0f, "0.0", "0.0"},
        {5.0f, "00.0", "05.0"},
        {-5.0f, "00", "-05"},
        {1e20f, "0.0", "100000000000000000000.0"},
        {0.0004f, "0.000", "0.000"},
        {0.0005f, "0.000", "0.001"},
        {4.9f, "", "4.9"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::FormatPattern(c.value, c.pattern), c.text) << c.value;
    test::OpenLog log;
    // A pattern with # is not supported: it logs one error and falls back to the plain number.
    EXPECT_EQ(NumberText::FormatPattern(2.5f, "#.##"), "2.5");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "MTUT"), 1);
}

TEST(TimeTextTest, DurationsInTheLargestFittingUnit) {
    struct Case {
        float seconds;
        const char* text;
    };
    // A value that reaches a unit exactly moves up to it, so 60 is already minutes. Negative
    // durations stay in seconds. A century is 100 * 365 * 86400 seconds, without leap days.
    for (Case c : {Case{-5, "-5.00 seconds"}, Case{30, "30.00 seconds"}, Case{60, "1.0 minutes"},
                   Case{90, "1.5 minutes"}, Case{7200, "2.0 hours"}, Case{86400, "1.0 days"},
                   Case{3153600000.0f, "1.0 centuries"}}) {
        std::string text;
        EXPECT_TRUE(CanParseToTime(c.seconds, text));
        EXPECT_EQ(text, c.text);
    }
    std::string text;
    // The text is filled in even when the answer is that the value can't be parsed.
    EXPECT_FALSE(CannotParseToTime(1e30f, text));
    EXPECT_NE(text.find(" eternities"), std::string::npos);
    EXPECT_EQ(TimeUnits()[9].inNext, 2147483648.0f);
    EXPECT_EQ(TimeUnits()[0].decimalFormat, "0.00");
}

TEST(TimeTextTest, PricesRangesFractionsAndOptionals) {
    EXPECT_EQ(ToPriceString(0), "FREE");
    EXPECT_EQ(ToPriceString(1.5f), "$1.50");
    EXPECT_EQ(ToPriceString(1.5f, false, true), "$ 1.50");
    // The first flag writes amounts below 1 as cents, so 2 still prints in dollars; the second
    // flag adds spaces. A minus sign goes before the currency sign.
    EXPECT_EQ(ToPriceString(0.5f, true), "50c");
    EXPECT_EQ(ToPriceString(-0.25f, true, true), "- 25 c");
    EXPECT_EQ(ToPriceString(2, true), "$2.00");
    EXPECT_EQ(ToPriceString(-3.5f), "-$3.50");
    EXPECT_EQ(ToRangeString(5), "range: 0 to 5");
    EXPECT_EQ(ToRangeString(0.5f, 2, 1.5f), "range: 0.5 to 2, length: 1.5");

    struct Fraction {
        int value, divider;
        const char* text;
    };
    // The sign is written once, in front of the whole part, whichever operand carries it.
    // Fractions are not reduced, so 2/4 stays. A divider of 0 gives infinity, except for 0/0,
    // which gives 0.
    for (Fraction f : {Fraction{7, 2, "3 1/2"}, Fraction{-7, 2, "-3 1/2"}, Fraction{1, -3, "-1/3"},
                       Fraction{6, 3, "2"}, Fraction{2, 4, "2/4"}, Fraction{0, 0, "0"},
                       Fraction{5, 0, "infinity"}, Fraction{-9, -4, "2 1/4"}}) {
        EXPECT_EQ(FractionStringInt(f.value, f.divider), f.text) << f.value << "/" << f.divider;
    }
    EXPECT_EQ(FromNullableInt(std::nullopt, 7), 7);
    EXPECT_EQ(StringFromNullableInt(12, "-"), "12");
    EXPECT_EQ(StringFromNullable(std::optional<float>(0.125f), "none", "0.00"), "0.13");
    EXPECT_EQ(StringFromNullable(std::nullopt, "none", "0.00"), "none");
}

TEST(TimeTextTest, ElapsedTimeAgainstTheUtcClock) {
    using game::DateTime;
    auto now = DateTime::FromParts(2024, 5, 1, 13, 45, 0, 0, game::DateTimeKind::Utc);
    game::SystemClock::SetFixedNowForTests(now);
    auto then = DateTime::FromParts(2024, 5, 1, 11, 44, 30);
    // The gap is 2 hours and 30 seconds: 120.5 minutes, cut to 120, or 7230 seconds.
    EXPECT_EQ(MinutesSince(*then), 120);
    EXPECT_EQ(SecondsSince(*then), 7230);
    int since = 0;
    EXPECT_TRUE(TryGetMinutesSince("2024-05-01T12:45:00", since));
    EXPECT_EQ(since, 60);
    // The rejected texts have a space for the T, a month of one digit, hour 24, nothing at all,
    // and a day February lacks.
    for (const char* bad :
         {"2024-05-01 13:45:00", "2024-5-01T13:45:00", "2024-05-01T24:00:00", "", "2024-02-30T00:00:00"}) {
        // Cleared each time, so the -1 checked below must come from this call.
        since = 0;
        EXPECT_FALSE(TryGetSecondsSince(bad, since)) << bad;
        EXPECT_EQ(since, -1) << bad;
    }
    EXPECT_FALSE(TryGetTimeSince(std::optional<DateTime>(), true, since));
    EXPECT_EQ(since, -1);
    EXPECT_EQ(SecondsSince(std::optional<DateTime>()), -1);
    // Releases the fixed clock; otherwise later tests would keep reading this moment as now.
    game::SystemClock::SetFixedNowForTests(std::nullopt);
}

TEST(TimeTextTest, SmoothedDeltaTimeIsCappedByTheMinimumRate) {
    engine::TimeControl::Reset();
    // Five equal frames let the smoothed time settle. 0.05 is longer than 1/30, the longest step a
    // minimum rate of 30 allows, so the cap applies.
    for (int i = 0; i < 5; ++i) engine::TimeControl::BeginFrame(0.05);
    EXPECT_FLOAT_EQ(SmoothedDeltaTime(), 1.0f / 30.0f);
    for (int i = 0; i < 5; ++i) engine::TimeControl::BeginFrame(0.02);
    EXPECT_FLOAT_EQ(SmoothedDeltaTime(), 0.02f);
    SetFrameRateMin(60);
    EXPECT_FLOAT_EQ(SmoothedDeltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(frameRateMin(), 60.0f);
    // Restores the rate that the first check of this test depends on.
    SetFrameRateMin(30);
    engine::TimeControl::Reset();
    FrameRate rate(50);
    EXPECT_FLOAT_EQ(rate.deltaTime(), 0.02f);
    rate.SetDeltaTime(1);
    EXPECT_EQ(rate.value(), 50.0f);
}
