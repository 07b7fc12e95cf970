/*
 * Checks TimeManager's three kinds of time work: the recharge countdown, the texts made from
 * seconds or from two dates, and the server time that ticks on by itself. The countdown tests fix
 * the engine clock and move it by hand, so what is left depends on clock differences and not on
 * frames. The server time test needs a tree instead, because its tick is a coroutine that advances
 * only while frames run.
 */
#include "state/TimeManager.h"

#include <gtest/gtest.h>

#include "config/LanguageManager.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "state/GameManagerShared.h"
#include "tests/state/StateFixture.h"

using game::TimeManager;

namespace {
constexpr int64_t kStart = 638'000'000'000'000'000;
[[maybe_unused]] constexpr int64_t kSecond = engine::DateTime::TicksPerSecond;

class TimeManagerTest : public test::StateFixture {
protected:
    void TearDown() override {
        // The server tick is a coroutine that keeps going once started, so it is destroyed here
        // before the shared state is reset and cannot run on into another test.
        game::CoroutineManager::DestroyAllCoroutine();
        engine::ClockControl::UseSystem();
        StateFixture::TearDown();
    }
    static std::string Word(int id) {
        // Expected texts take the minute and second words from the same table the code reads, so
        // they hold in whichever language is in force. The word "hours" and the "0 seconds!" text
        // are fixed.
        return game::Singleton<game::LanguageManager>::GetSingleton().GetInfoByID(id);
    }
    static game::DateTime At(int64_t ticks) { return {ticks, game::DateTimeKind::Utc}; }
};
}  // namespace

TEST_F(TimeManagerTest, CountdownRunsOnTheWallClock) {
    // One recharge of 300 s is also the most a countdown may show, which the last part of this
    // test relies on.
    game::shared::GameManager::SecondsPerRecharge = 300;
    engine::ClockControl::SetFixed(kStart);
    TimeManager::StartCountdown(300);
    engine::ClockControl::Advance(100 * kSecond);
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(), 200);
    EXPECT_TRUE(TimeManager::InCountdown());
    std::string text;
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(text, false), 200);
    EXPECT_EQ(text, "3:20");
    EXPECT_EQ(TimeManager::GetCountdownAsString(true), "3:20 " + Word(35));
    engine::ClockControl::Advance(200 * kSecond);
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(), 0);
    EXPECT_TRUE(TimeManager::IsCountdownFinished());
    EXPECT_EQ(TimeManager::GetCountdownAsString(true), "0 seconds!");

    // More than one recharge left reads as 0 (a clock set back) and keeps running.
    TimeManager::StartCountdown(600);
    // 600 - 299 leaves 301 s, just over one recharge, so 0 is reported. Two seconds later 299 are
    // left and the true value shows again, which proves that the countdown was not ended by the 0.
    engine::ClockControl::Advance(299 * kSecond);
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(), 0);
    engine::ClockControl::Advance(2 * kSecond);
    EXPECT_FLOAT_EQ(TimeManager::GetCountdown(), 299);
}

TEST_F(TimeManagerTest, CountdownTextsByTheSizeOfWhatIsLeft) {
    const std::string minutes = Word(35), seconds = Word(36);
    struct Case {
        float secondsLeft;
        std::string plain, full;
    };
    // The form changes with the size: one decimal at 9.44, whole seconds at 42.5, minutes and
    // seconds at 75.5, whole minutes from 7200 and hours at 40000. Minutes with seconds cut the
    // fraction, so 3599.9 stays 59:59. The two largest forms round up: 7201 s is just over 120
    // minutes and reads 121, and 40000 s is about 11.1 hours and reads 12.0. Zero, negative and
    // NaN input share one text.
    const Case cases[] = {
        {0, "0", "0 seconds!"},
        {-5, "0", "0 seconds!"},
        {std::nanf(""), "0", "0 seconds!"},
        {9.44f, "9.4", "9.4 " + seconds},
        {9.25f, "9.3", "9.3 " + seconds},  // halves away from zero
        {42.5f, "43", "43 " + seconds},
        {75.5f, "1:15", "1:15 " + minutes},
        {3599.9f, "59:59", "59:59 " + minutes},
        {7200, "120", "120 " + minutes},
        {7201, "121", "121 " + minutes},
        {40000, "12.0", "12.0 hours"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeManager::ToCountdownString(c.secondsLeft), c.plain) << c.secondsLeft;
        EXPECT_EQ(TimeManager::ToCountdownStringFull(c.secondsLeft), c.full) << c.secondsLeft;
    }
}

TEST_F(TimeManagerTest, DifferencesOfTimes) {
    const int64_t span = ((26 * 60 + 3) * 60 + 4) * kSecond;  // 1 d 2 h 3 min 4 s
    // Units run from days to seconds without padding, and leading units that are 0 are dropped,
    // while zeros after the first unit stay, as in 3:0:0. Swapping the dates gives the same text,
    // so the sign is lost.
    EXPECT_EQ(TimeManager::DateDiff(At(kStart), At(kStart + span)), "1:2:3:4");
    EXPECT_EQ(TimeManager::DateDiff(At(kStart + span), At(kStart)), "1:2:3:4");
    EXPECT_EQ(TimeManager::DateDiff(At(kStart), At(kStart + 3 * 3600 * kSecond)), "3:0:0");
    EXPECT_EQ(TimeManager::DateDiff(At(kStart), At(kStart + 125 * kSecond)), "2:5");
    EXPECT_EQ(TimeManager::DateDiff(At(kStart), At(kStart + 59 * kSecond)), "59");
    EXPECT_EQ(TimeManager::DateDiff(At(kStart), At(kStart + kSecond / 2)), "0");

    EXPECT_EQ(TimeManager::DateDiff2(100, 350), 250);
    EXPECT_EQ(TimeManager::DateDiff2(350, 100), -250);
    // The result is the second value less the first, held at the limits of 64 bits: 1 - INT64_MIN
    // would be 2^63 + 1, which does not fit, so it stops at INT64_MAX.
    EXPECT_EQ(TimeManager::DateDiff2(INT64_MIN, 1), INT64_MAX);
    EXPECT_EQ(TimeManager::DateDiff2(1, INT64_MIN), INT64_MIN);
}

TEST_F(TimeManagerTest, ServerTimeTicksOncePerSecondOfRealTime) {
    engine::test::TreeBuilder tree;
    using game::EncodeConfig;
    constexpr auto slot = game::CoroutineManagerType::WAIT_FOR_SEVERTIME_TICK;

    // With no stored server time the value stays 0 and the coroutine slot stays empty.
    TimeManager::TickServerTime();
    EXPECT_EQ(TimeManager::m_CurrSeverTime(), 0);
    EXPECT_FALSE(game::CoroutineManager::ContainsCoroutine(slot));

    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENTTIME, "1700000000000");
    TimeManager::TickServerTime();
    EXPECT_EQ(TimeManager::m_CurrSeverTime(), 1700000001000);  // the first second counts at once
    // A second call reads the stored time again and starts no second tick.
    TimeManager::TickServerTime();
    EXPECT_EQ(TimeManager::m_CurrSeverTime(), 1700000000000);

    // A paused game, or one at the run's time scale, changes nothing.
    engine::Time::setScale(0);
    // Time scale 0 would hold back a scaled wait, yet one tick of 1000 ms arrives: 60 frames make
    // a second, and one more carries the wait past its end.
    tree.Frames(61);
    EXPECT_EQ(TimeManager::m_CurrSeverTime(), 1700000001000);
    engine::Time::setScale(1.25f);
    // 540 frames are 9 s of real time but 11.25 s at scale 1.25. Exactly nine ticks are added,
    // from 1700000001000 to 1700000010000.
    tree.Frames(60 * 9);
    EXPECT_EQ(TimeManager::m_CurrSeverTime(), 1700000010000);

    // An unreadable stored time reads as 0 and is logged.
    engine::test::LogCapture log;
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENTTIME, "soon");
    TimeManager::TickServerTime();
    EXPECT_EQ(TimeManager::m_CurrSeverTime(), 0);
    EXPECT_TRUE(log.Contains("stored server time"));
}
