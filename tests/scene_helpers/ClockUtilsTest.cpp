/*
 * Drives a count-down clock with a fixed engine time and checks its text, needle, face and end
 * callback. SetUp freezes the time at startTicks and gives the clock its needle, face and label.
 * Configure starts a count-down at the current fixed time, UpdateAt moves that time and refreshes
 * the clock, and runs of the callback are counted in calls. The fixed time is shared engine state,
 * so TearDown returns it to the system clock.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Clock.h"
#include "run/GameManager.h"
#include "scene_helpers/ClockUtils.h"
#include "state/TimeManager.h"
#include "tests/support/LogGate.h"

using game::ClockUtils;
using Type = game::ClockUtils::ClockType;

namespace {
constexpr int64_t startTicks = 638'000'000'000'000'000;

class ClockUtilsTest : public ::testing::Test {
protected:
    test::OpenLog log;
    engine::test::TreeBuilder tree;
    engine::Ref<ClockUtils> clock;
    int calls = 0;

    void SetUp() override {
        game::GameManager::SecondsPerRecharge = 300;
        engine::ClockControl::SetFixed(startTicks);
        clock = tree.Add<ClockUtils>("Clock");
        clock->clockNeedle = tree.Add<ui::Sprite>("Clock/Needle");
        clock->clockFace = tree.Add<ui::Sprite>("Clock/Face");
        clock->clockCounting = tree.Add<ui::Label>("Clock/Text");
    }
    void TearDown() override { engine::ClockControl::UseSystem(); }

    void Configure(float seconds, Type type = Type::CountdownSeconds) {
        clock->Type = type;
        clock->Configure(seconds, [this] { ++calls; });
        // The language table is not part of these tests: give the clock its texts.
        clock->m_Recharge_In = "Next life in {0}";
        clock->m_Seconds_Word = "sec";
    }
    // Updates the clock with this many seconds left of the count-down.
    void UpdateAt(float secondsToCountdown, float left) {
        // The offset counts from startTicks, not from the last update, so the seconds left may go
        // up or down between calls. This needs a Configure made at startTicks with the same
        // secondsToCountdown. One second is 1e7 ticks: 60 with 9.96 left gives 50.04 s, about
        // 500,400,000 ticks.
        engine::ClockControl::SetFixed(startTicks + static_cast<int64_t>((secondsToCountdown - left) * 1e7));
        clock->UpdateClock();
    }
    float NeedleZ() const { return clock->clockNeedle->transform()->eulerAngles().z; }
};
}  // namespace

TEST_F(ClockUtilsTest, TextsFollowTheSecondsLeft) {
    Configure(60);
    EXPECT_EQ(clock->TotalSeconds, 300);
    struct Case {
        float left;
        const char* text;
    } cases[] = {{9.96f, "10.0 sec"}, {10.4f, "10 sec"}, {10.5f, "11 sec"}, {3.25f, "3.3 sec"}, {0, "0 sec"}};
    // The value before rounding picks the format: 9.96 is below 10 and keeps one decimal, 10.4
    // gets none, and zero is a plain 0.
    for (const auto& c : cases) {
        UpdateAt(60, c.left);
        EXPECT_EQ(clock->GetTimeLeftAsString(), c.text) << c.left;
        EXPECT_EQ(clock->clockCounting->text(), std::string("Next life in ") + c.text);
    }
}

TEST_F(ClockUtilsTest, NeedleAndFaceTurnOverOneRecharge) {
    Configure(150);
    // No UpdateClock has run yet: Configure itself already sets the needle and the face.
    EXPECT_FLOAT_EQ(clock->SecondsLeft, 150);
    EXPECT_NEAR(NeedleZ(), 270, 1e-3f);  // 90 - 180 = -90
    EXPECT_FLOAT_EQ(clock->clockFace->fillAmount, 0.5f);

    clock->Type = Type::Countdown;
    // 125 s is 2 min 5 s, so the minutes give 12 degrees and the seconds 6.
    const auto angles = clock->GetAngles(125);
    EXPECT_FLOAT_EQ(angles.y, 2 * 6.0f);
    EXPECT_FLOAT_EQ(angles.z, 5 * 1.2f);

    // Counter-clockwise every angle is negative, and whole negative degrees
    // floor to the next lower one; the face's fill stays positive.
    clock->Clockwise = false;
    Configure(150);
    EXPECT_FLOAT_EQ(clock->GetAngles(150).z, -181);
    EXPECT_NEAR(clock->clockFace->fillAmount, 181.0f / 360.0f, 1e-6f);
    EXPECT_EQ(calls, 0);
}

TEST_F(ClockUtilsTest, CallbackRunsOncePerCountdown) {
    Configure(30);
    UpdateAt(30, 1);
    EXPECT_EQ(calls, 0);
    UpdateAt(30, 0);
    UpdateAt(30, -5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock->GetTimeLeftAsString(), "0 sec");

    struct Case {
        float seconds;
        const char* why;
    } overAlready[] = {{0, "already over"}, {600, "longer than one recharge reads as over"}};
    for (const auto& c : overAlready) {
        calls = 0;
        Configure(c.seconds);
        clock->UpdateClock();
        EXPECT_EQ(calls, 1) << c.why;
    }

    clock->DiscardCallbacks();
    // UpdateAt measures from startTicks, so the time must be back there before the clock is
    // configured.
    engine::ClockControl::SetFixed(startTicks);
    clock->Configure(10, nullptr);
    UpdateAt(10, 0);
    EXPECT_TRUE(clock->IsInitialized());
}

TEST_F(ClockUtilsTest, StandardClocksAreRefused) {
    game::TimeManager::StartCountdown(100);
    clock->Type = Type::Standard;
    clock->Configure(20, [this] { ++calls; });
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "CLOK: ERROR: Clock created of type Standard, which has not yet been setup"),
              1);
    // The count-down already running keeps its 100 s; the refused 20 does not replace it.
    EXPECT_FLOAT_EQ(game::TimeManager::GetCountdown(), 100);
    clock->UpdateClock();
    EXPECT_EQ(clock->GetTimeLeftAsString(), "");
    EXPECT_EQ(calls, 0);
}
