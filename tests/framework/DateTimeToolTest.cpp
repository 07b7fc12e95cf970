/*
 * Checks conversions between dates, text and epoch counts, along with the day and interval tests.
 * The epoch methods work with local dates eight hours ahead of UTC and apply that offset
 * themselves. Bad input is reported by value and log: parsing gives no date, an out-of-range count
 * gives tick 0, and the tests count the logged errors through OpenLog. The test that needs the
 * present time fixes the system clock first.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/DateTimeTool.h"
#include "tests/support/LogGate.h"

using namespace game;

namespace {

// The result of FromParts is dereferenced without a check, so the parts must form a real date.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, ms);
}

// Fixes the clock at a UTC instant, with local time eight hours ahead.
struct FixedNow {
    explicit FixedNow(DateTime utc) { SystemClock::SetFixedNowForTests(utc, TimeSpan::FromHours(8)); }
    // The fixed time is static state, and the destructor clears it even when an ASSERT leaves the
    // test early.
    ~FixedNow() { SystemClock::SetFixedNowForTests(std::nullopt); }
};

}  // namespace

TEST(DateTimeToolTest, TextFormsRoundTripExactly) {
    const DateTime may = At(2020, 5, 1, 7, 8, 9, 250);
    struct Case {
        const char* pattern;
        const char* text;
    };
    // One-letter fields drop the leading zero, and quoted text and the escaped d come out as
    // literals, not as fields.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2020-05-01 07:08:09"},
        {"yyyyMMdd:HH", "20200501:07"},
        {"mm:ss", "08:09"},
        {"yy/M/d h:m:s tt", "20/5/1 7:8:9 AM"},
        {"HH:mm:ss.fff 'at' \\d", "07:08:09.250 at d"},
    };
    // The form that writes into a string gives the same text over what the
    // string held before.
    std::string into = "an earlier, longer text than any of the cases";
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeTool::DateTimeToString(may, c.pattern), c.text) << c.pattern;
        DateTimeTool::DateTimeToString(may, c.pattern, into);
        EXPECT_EQ(into, c.text) << c.pattern;
    }
    EXPECT_EQ(DateTimeTool::DateTimeToString(At(2020, 5, 1, 19, 0, 0), "hh tt"), "07 PM");

    auto read = DateTimeTool::StringToDateTime("2020-05-01 07:08:09");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, At(2020, 5, 1, 7, 8, 9));
    read = DateTimeTool::StringToDateTime("20200501:07", "yyyyMMdd:HH");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, At(2020, 5, 1, 7));
    read = DateTimeTool::StringToDateTime("07:08:09.250 at d", "HH:mm:ss.fff 'at' \\d");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Millisecond(), 250);
}

TEST(DateTimeToolTest, MalformedTextsGiveNoDateAndLog) {
    test::OpenLog capture;
    // Each text breaks the strict default form in its own way: empty, no time, a trailing space, a
    // one-digit month, 30 February, hour 24, full-width digits, and T in place of the space.
    const char* bad[] = {"",
                         "2020-05-01",
                         "2020-05-01 07:08:09 ",
                         "2020-5-01 07:08:09",
                         "2020-02-30 00:00:00",
                         "2020-05-01 24:00:00",
                         "２０２０-05-01 07:08:09",
                         "2020-05-01T07:08:09"};
    for (const char* text : bad) EXPECT_FALSE(DateTimeTool::StringToDateTime(text)) << text;
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "does not match"), static_cast<int>(std::size(bad)));
    EXPECT_FALSE(DateTimeTool::TimeSpanForDateTime("", At(2020, 1, 1)));
    EXPECT_EQ(DateTimeTool::TimeSpanForDateTime("2020-01-01 00:00:00", At(2020, 1, 2))->TotalHours(), 24.0);
}

TEST(DateTimeToolTest, DayAndIntervalTests) {
    struct DayCase {
        DateTime start, end;
        bool same;
    };
    const DayCase days[] = {
        {At(2020, 5, 1, 23, 59, 59), At(2020, 5, 1), true},
        {At(2020, 4, 30, 23, 59, 59), At(2020, 5, 1), false},
        {At(2020, 5, 2), At(2020, 5, 1), true},
    };
    // Nearly 24 hours apart on one date is the same day; one second apart across midnight is not.
    for (const DayCase& c : days) EXPECT_EQ(DateTimeTool::IsSameDay(c.start, c.end), c.same);

    FixedNow fixed(At(2020, 5, 1, 4));
    const DateTime now = DateTimeTool::NowTime();
    EXPECT_EQ(now, At(2020, 5, 1, 12));
    const TimeSpan second = TimeSpan::FromSeconds(1);
    // Both ends belong to the interval, so now counts as inside whether it is the start or the
    // end.
    EXPECT_TRUE(DateTimeTool::IsInTimeInterval({}, now, now + second));
    EXPECT_TRUE(DateTimeTool::IsInTimeInterval({}, now - second, now));
    EXPECT_FALSE(DateTimeTool::IsInTimeInterval({}, now - TimeSpan::FromHours(1), now - second));

    test::OpenLog capture;
    // Exactly 24 hours is no longer inside, but one second less is.
    EXPECT_FALSE(DateTimeTool::IsInIntervalTime(now, now + TimeSpan::FromHours(24), 24));
    EXPECT_TRUE(DateTimeTool::IsInIntervalTime(now, now + TimeSpan::FromHours(24) - second, 24));
    ASSERT_FALSE(capture.entries().empty());
    EXPECT_EQ(capture.entries()[0].text, "间隔时间 : 24");
}

TEST(DateTimeToolTest, EpochCountsUseTheFixedEightHourOffset) {
    const DateTime zero = DateTimeTool::MillisecondsToDateTime(0);
    EXPECT_EQ(zero, At(1970, 1, 1, 8));
    EXPECT_EQ(DateTimeTool::GetGreenSpaneTotalMilliseconds(zero), 0);
    // The two Total forms take the eight hours off again, but GetGreenSpane does not: 8 * 3600 =
    // 28800.
    EXPECT_EQ(DateTimeTool::GetGreenSpane(zero), 28800);
    EXPECT_EQ(DateTimeTool::GetGreenSpaneTotalseconds(zero), 0.0);

    // This is 23:00:00.123 UTC on 30 April, so the eight hours carry it to 07:00 on 1 May; the
    // text form drops the milliseconds.
    const int64_t serverMs = 1'588'287'600'123;  // a real server time, exact to the millisecond
    const DateTime server = DateTimeTool::MillisecondsToDateTime(serverMs);
    EXPECT_EQ(DateTimeTool::GetGreenSpaneTotalMilliseconds(server), serverMs);
    EXPECT_EQ(DateTimeTool::DateTimeToString(server), "2020-05-01 07:00:00");
    EXPECT_EQ(DateTimeTool::secondsToDateTime(1.5), At(1970, 1, 1, 8, 0, 1, 500));

    // Halves go to the even neighbour; the zone marker plays no part.
    struct Half {
        int ms;
        int64_t seconds;
    };
    // 500 ms gives 0 and 2500 gives 2, where rounding halves up would give 1 and 3.
    for (Half h : {Half{500, 0}, Half{1500, 2}, Half{2500, 2}, Half{-500, 0}, Half{-1500, -2}, Half{499, 0}})
        EXPECT_EQ(DateTimeTool::GetGreenSpaneTotalseconds(DateTimeTool::MillisecondsToDateTime(h.ms)),
                  static_cast<double>(h.seconds))
            << h.ms;
    DateTime utc = zero;
    utc.kind = DateTimeKind::Utc;
    EXPECT_EQ(DateTimeTool::GetGreenSpane(utc), 28800);

    test::OpenLog capture;
    // A trillion seconds is over 31,000 years, which lands far before year 1, so the result falls
    // back to tick 0 with one logged error.
    EXPECT_EQ(DateTimeTool::secondsToDateTime(-1e12).ticks, 0);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "range"), 1);
}
