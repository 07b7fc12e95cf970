/*
 * Drives a countdown component against a fixed clock and reads the text it leaves on its label.
 * Countdown sets the start and end around kNow, tree.Frame lets the component update, and SetNow
 * moves the clock without real waiting. Finishing is seen through a counter raised by the callback
 * and through the component disabling itself. The fixed clock is static, so TearDown releases it.
 */
#include "widgets/TweenTime.h"

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "framework/DateTimeTool.h"
#include "tests/config/ConfigTableFixture.h"

namespace {

using game::DateTime;
using game::ETimeFormat;
using game::TimeSpan;
using game::TweenTime;

class TweenTimeTest : public test::ConfigTableFixture {
protected:
    static constexpr int kPattern = 500;

    void SetUp() override {
        ConfigTableFixture::SetUp();
        game::Language_languagetable row;
        row.id = kPattern;
        // Place 0 takes the minutes, 1 the seconds and 2 the index.
        row.chinesesimplified = "还剩{0}分{1}秒 第{2}关";
        PutRows(std::vector<game::Language_languagetable>{row});
        game::SystemClock::SetFixedNowForTests(kNow);
    }
    void TearDown() override {
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        ConfigTableFixture::TearDown();
    }

    // A countdown on a new label, ending `left` from now and started at
    // `started` (negative: in the past).
    engine::Ref<TweenTime> Countdown(TimeSpan left, TimeSpan started = -TimeSpan::FromHours(1)) {
        // The running number gives a fresh object name when one test makes several countdowns.
        auto object = tree.Add<ui::Label>("label" + std::to_string(++made))->gameObject();
        auto countdown = object->AddComponent<TweenTime>();
        countdown->m_startTime = kNow + started;
        countdown->m_endTime = kNow + left;
        countdown->onFinished = [this] { ++finished; };
        return countdown;
    }
    // The offset counts from kNow, not from the last time set, so repeated calls do not add up.
    static void SetNow(TimeSpan fromStart) { game::SystemClock::SetFixedNowForTests(kNow + fromStart); }

    static constexpr DateTime kNow{638'000'000'000'000'000, game::DateTimeKind::Utc};
    // Converts to ticks before dropping the fraction, so 0.4 seconds stays a positive span.
    static TimeSpan Seconds(double s) { return {static_cast<int64_t>(s * TimeSpan::TicksPerSecond)}; }

    engine::test::TreeBuilder tree;
    int finished = 0;
    int made = 0;
};

TEST_F(TweenTimeTest, ShowsWholeHoursMinutesAndSeconds) {
    struct Case {
        double secondsLeft;
        const char* text;
    };
    // 3723.5 seconds is 1 hour, 2 minutes and 3 whole seconds. Hours do not roll over into days,
    // and 0.4 seconds already reads as zero while the countdown is still running.
    for (const Case& c : {Case{3600 + 120 + 3.5, "01:02:03"}, Case{125 * 3600.0, "125:00:00"},
                          Case{0.4, "00:00:00"}, Case{59.9, "00:00:59"}}) {
        auto countdown = Countdown(Seconds(c.secondsLeft));
        tree.Frame();
        EXPECT_EQ(countdown->mLabel->text(), c.text) << c.secondsLeft;
        EXPECT_TRUE(countdown->enabled);
    }
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenTimeTest, TheLanguagePatternTakesTotalMinutesSecondsAndIndex) {
    // 3723 seconds gives 62 minutes, not 1 hour and 2, since this format has no place for hours.
    auto countdown = Countdown(Seconds(62 * 60 + 3));
    countdown->format = ETimeFormat::LANGUAGE_MINUTE_SECOND;
    countdown->languageID = kPattern;
    countdown->index = 7;
    tree.Frame();
    EXPECT_EQ(countdown->mLabel->text(), "还剩62分03秒 第7关");

    // A pattern missing from the table: the bare minutes and seconds.
    countdown->languageID = 4242;
    tree.Frame();
    EXPECT_EQ(countdown->mLabel->text(), "62:03");
}

TEST_F(TweenTimeTest, FinishesOnceWhenNoTimeIsLeft) {
    auto countdown = Countdown(Seconds(0.4));
    tree.Frame();
    EXPECT_EQ(finished, 0);
    // The clock now stands exactly on the end: zero time left counts as finished.
    SetNow(Seconds(0.4));
    // Further frames would raise the counter again if finishing did not stop the updates.
    tree.Frames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(countdown->enabled);
    EXPECT_EQ(countdown->mLabel->text(), "00:00:00");
}

TEST_F(TweenTimeTest, AStartStillToComeFinishesAtOnce) {
    auto countdown = Countdown(TimeSpan::FromHours(2), TimeSpan::FromHours(1));
    // With the reference emptied, the label has to be fetched from the object below. Its text is
    // still empty, so this path ends without writing a time.
    countdown->mLabel = {};
    tree.Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(countdown->enabled);
    EXPECT_EQ(countdown->gameObject()->GetComponent<ui::Label>()->text(), "");
}

TEST_F(TweenTimeTest, WithoutALabelNothingShowsUntilTheEnd) {
    auto countdown = tree.Add("plain")->AddComponent<TweenTime>();
    countdown->m_startTime = kNow - TimeSpan::FromHours(1);
    countdown->m_endTime = kNow + TimeSpan::FromHours(1);
    tree.Frame();
    EXPECT_TRUE(countdown->enabled);
    SetNow(TimeSpan::FromHours(2));
    // No onFinished was set here, so finishing also has to work with an empty callback.
    tree.Frame();
    EXPECT_FALSE(countdown->enabled);
}

}  // namespace
