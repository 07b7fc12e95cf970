/*
 * Checks a persisted date: its text form in the store, its fallback for unreadable text and its
 * distances in time. A loaded date answers from memory, so a fresh object on the same key is what
 * proves that a text can be read back. The time-span test runs on a fixed clock, which TearDown
 * releases.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "framework/DateTime.h"
#include "persistence/Persistant.h"

using game::Persistant;
using game::TimeSpan;
namespace store = engine::PlayerPrefs;

namespace {

// The parts must name a real date, because the result is dereferenced directly.
game::DateTime At(int year, int month, int day, int hour, int minute, int second) {
    return *game::DateTime::FromParts(year, month, day, hour, minute, second);
}

class PersistantDateTimeTest : public test::StoreFixture {
protected:
    void TearDown() override {
        // The fixed time is not tied to one test object, so without this it would carry over into
        // later tests.
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        test::StoreFixture::TearDown();
    }
};

}  // namespace

TEST_F(PersistantDateTimeTest, StoresTheFixedTextFormAndReadsItBack) {
    const auto start = At(2020, 5, 1, 7, 8, 9);
    Persistant::DateTime withStart("d", "Start", start);
    EXPECT_EQ(withStart.Get(), start);
    EXPECT_FALSE(store::HasKey("d"));
    EXPECT_TRUE(withStart.HasValue());

    Persistant::DateTime none("e");
    EXPECT_EQ(none.GetTicks(), 0);
    EXPECT_FALSE(none.HasValue());

    none.Set(At(2021, 12, 31, 23, 59, 58));
    EXPECT_EQ(store::GetString("e"), "2021-12-31 23:59:58");
    Persistant::DateTime reread("e");
    EXPECT_EQ(reread.GetYear(), 2021);
    EXPECT_EQ(reread.GetMonth(), 12);
    EXPECT_EQ(reread.GetDay(), 31);
    EXPECT_EQ(reread.GetDayOfYear(), 365);
    EXPECT_EQ(reread.GetHour(), 23);
    EXPECT_EQ(reread.GetMinute(), 59);
    EXPECT_EQ(reread.GetSecond(), 58);
    // The 64-bit tick count is too large for an int, so the int form is its low 32 bits and may be
    // negative.
    EXPECT_EQ(reread.GetTicksAsInt(), static_cast<int32_t>(static_cast<uint32_t>(reread.GetTicks())));

    // Set loads first: the stored instant is not written again.
    store::SetString("f", "2020-05-01 07:08:09");
    Persistant::DateTime same("f");
    same.Set(start);
    store::SetString("f", "changed behind its back");
    same.Set(start);
    EXPECT_EQ(store::GetString("f"), "changed behind its back");
}

TEST_F(PersistantDateTimeTest, MalformedStoredTextCountsAsAbsent) {
    engine::test::LogCapture log;
    store::SetString("d", "01/05/2020");
    Persistant::DateTime withStart("d", At(2000, 1, 1, 0, 0, 0));
    EXPECT_EQ(withStart.GetYear(), 2000);
    EXPECT_TRUE(withStart.HasValue());
    store::SetString("e", "");
    Persistant::DateTime none("e");
    EXPECT_EQ(none.GetTicks(), 0);
    EXPECT_FALSE(none.HasValue());
    // Both objects were asked twice, yet two errors are logged in all: one per object, not one per
    // read.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "PRST: ERROR: The stored date of"), 2);
    EXPECT_EQ(store::GetString("d"), "01/05/2020");  // kept until a new date is set
}

TEST_F(PersistantDateTimeTest, SpansSinceAndSinceNowUseUtc) {
    const auto now = At(2024, 3, 10, 12, 0, 0);
    // Local time is 8 hours ahead here, so storing it would give 20:00; the expected 12:00 shows
    // that UTC is written.
    game::SystemClock::SetFixedNowForTests(now, TimeSpan::FromHours(8));
    Persistant::DateTime stamp("t");
    stamp.SetAsNow();
    EXPECT_EQ(stamp.GetSecondsSinceNowAsInt(), 0);
    EXPECT_EQ(store::GetString("t"), "2024-03-10 12:00:00");

    // Moves the clock on by 36 hours and 90 seconds. Whole units are cut, not rounded: about 1.501
    // days give 1, and 2161.5 minutes give 2161.
    game::SystemClock::SetFixedNowForTests(now + TimeSpan::FromSeconds(36 * 3600 + 90),
                                           TimeSpan::FromHours(8));
    EXPECT_EQ(stamp.GetDaysSinceNowAsInt(), 1);
    bool requiredLoading = false;
    EXPECT_EQ(stamp.GetHourSincesNowAsInt(requiredLoading), 36);
    EXPECT_TRUE(requiredLoading);
    EXPECT_EQ(stamp.GetMinutesSinceNowAsInt(), 36 * 60 + 1);
    EXPECT_FLOAT_EQ(stamp.GetDaysSinceNow(), 1.5f + 90.0f / 86400.0f);
    // The stamp is subtracted from the argument, so a moment before the stamp gives a negative
    // span.
    EXPECT_EQ(stamp.GetSince(now - TimeSpan::FromSeconds(30)).ticks, -30 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(stamp.GetSecondsSinceAsInt(now - TimeSpan::FromSeconds(30)), -30);
}
