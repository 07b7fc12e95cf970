/*
 * Steps the Timer, Ticker and Stepper of TimePeices through frames of known length and checks when
 * they elapse, tick or change value. SteadyFrame sets the frame time once, and each later update
 * call adds that same amount, so the expected frame can be worked out by multiplying. The engine's
 * time control is global and is reset on both sides of each test.
 */
#include "state/TimePeices.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "numeric/Randomizer.h"

using game::TimePeices;

namespace {
class TimePeicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TimeControl::Reset();
        // Allows frames of up to 1 s, so that the long steps used here, up to 0.4 s, reach the
        // timers whole.
        engine::Time::setMaxDelta(1.0f);
    }
    void TearDown() override { engine::TimeControl::Reset(); }
    // Five equal frames, so the smoothed frame time is exactly dt.
    static void SteadyFrame(float dt) {
        for (int i = 0; i < 5; ++i) engine::TimeControl::BeginFrame(dt);
    }
};
}  // namespace

TEST_F(TimePeicesTest, TimerHoldsAtItsLengthUnlessItMayOverflow) {
    SteadyFrame(0.4f);
    TimePeices::Timer timer(1.0f);
    // The sums are 0.4, 0.8 and 1.2 against a length of 1.0, so the third call elapses and the
    // excess 0.2 is cut off.
    EXPECT_FALSE(timer.UpdateAndCheckHasElapsed());
    EXPECT_FALSE(timer.UpdateAndCheckHasElapsed());
    EXPECT_TRUE(timer.UpdateAndCheckHasElapsed());
    EXPECT_FLOAT_EQ(timer.TimeElapsed, 1.0f);
    timer.Update();
    EXPECT_FLOAT_EQ(timer.TimeElapsed, 1.0f);
    EXPECT_FLOAT_EQ(timer.PercentLeft(), 0.0f);
    timer.Reset();
    EXPECT_FALSE(timer.HasElapsed);
    EXPECT_FLOAT_EQ(timer.TimeElapsed, 0.0f);

    TimePeices::Timer overflowing;
    // With overflow allowed the time goes on past the 0.5 length: three updates of 0.4 give 1.2.
    overflowing.InitializeTimePeice(0.5f, true);
    for (int i = 0; i < 3; ++i) overflowing.Update();
    EXPECT_TRUE(overflowing.HasElapsed);
    EXPECT_NEAR(overflowing.TimeElapsed, 1.2f, 1e-6f);
}

TEST_F(TimePeicesTest, TimerResetsWhenAskedToAfterElapsing) {
    SteadyFrame(0.3f);
    TimePeices::Timer timer(0.5f);
    EXPECT_FALSE(timer.UpdateAndRestetIfHasElapsed());
    // 0.3 + 0.3 passes 0.5. The call still returns true although it has already reset the timer,
    // so the return value is the only sign that the period ended.
    EXPECT_TRUE(timer.UpdateAndRestetIfHasElapsed());
    EXPECT_FALSE(timer.HasElapsed);
    EXPECT_FLOAT_EQ(timer.TimeElapsed, 0.0f);
}

TEST_F(TimePeicesTest, TickerDropsTheTimeBeyondEachPeriod) {
    SteadyFrame(0.2f);
    TimePeices::Ticker ticker(0.5f);
    std::vector<int> tickedFrames;
    // Frame 3 reaches 0.6 and ticks, and the 0.1 beyond the period is thrown away. Frames 4 to 6
    // build up 0.6 again; had the 0.1 been carried over, the second tick would have come at frame
    // 5. Frame 7 leaves 0.2.
    for (int frame = 1; frame <= 7; ++frame) {
        const bool ticked = ticker.Tick();
        EXPECT_EQ(ticked, ticker.JustTicked);
        if (ticked) tickedFrames.push_back(frame);
        if (frame == 3) {
            EXPECT_TRUE(ticker.WasFirstTick());
        }
    }
    EXPECT_EQ(tickedFrames, (std::vector<int>{3, 6}));
    EXPECT_EQ(ticker.Ticks, 2);
    EXPECT_TRUE(ticker.WasntFirstTick());
    EXPECT_FLOAT_EQ(ticker.TimeElapsed, 0.2f);
    ticker.ResetAll();
    EXPECT_EQ(ticker.Ticks, 0);
    EXPECT_FLOAT_EQ(ticker.TimeElapsed, 0.0f);
}

TEST_F(TimePeicesTest, RandomLengthsAreDrawnAgainAtEveryReset) {
    game::Randomizer::ResetForTests();
    TimePeices::Timer timer(2.0f, 3.0f);
    EXPECT_GE(timer.Length, 2.0f);
    EXPECT_LE(timer.Length, 3.0f);
    // SetLength on a randomized timer ends with a fresh draw, not the length given.
    timer.SetLength(10.0f);
    // 10 lies outside the drawn range, so a length between 2 and 3 proves the new draw.
    EXPECT_GE(timer.Length, 2.0f);
    EXPECT_LE(timer.Length, 3.0f);
    // Without the reset the given length stays.
    timer.SetLength(10.0f, false);
    EXPECT_FLOAT_EQ(timer.Length, 10.0f);
    game::Randomizer::ResetForTests();
}

TEST_F(TimePeicesTest, StepperClimbsOneStepPerTickToItsFinalValue) {
    SteadyFrame(0.25f);
    // Four steps give five values, because the starting 0 is reported as a change before the first
    // tick. The loop's limit of 12 frames, 3 s in all, keeps a stepper that never elapses from
    // hanging the test.
    TimePeices::Stepper stepper(2.0f, 4);
    std::vector<float> values;
    for (int frame = 0; frame < 12 && !stepper.HasElapsed; ++frame)
        if (stepper.UpdateAndCheckIfChanged()) values.push_back(stepper.GetValue());
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(stepper.HasElapsed);
    EXPECT_FLOAT_EQ(stepper.GetValue(), 1.0f);

    // Resetting starts the climb again, reporting a change at once.
    stepper.Reset();
    EXPECT_TRUE(stepper.UpdateAndCheckIfChanged());
    EXPECT_EQ(stepper.ticks(), 0);
}

TEST_F(TimePeicesTest, StepperHeightsOutsideZeroToOneBecomeFifths) {
    SteadyFrame(0.1f);
    // An int as second argument is a number of steps, a float is the height of one step. Heights
    // of 1, 0 and 1.5 are replaced by 0.2 and need 5 ticks; 0.5 is kept and needs 2.
    struct Case {
        TimePeices::Stepper stepper;
        int ticksToFinish;
    };
    // A single step is 1/1 = 1, which is not strictly inside 0..1.
    std::vector<Case> cases{{TimePeices::Stepper(1.0f, 1), 5},
                            {TimePeices::Stepper(1.0f, 0.0f), 5},
                            {TimePeices::Stepper(1.0f, 1.5f), 5},
                            {TimePeices::Stepper(1.0f, 0.5f), 2}};
    for (auto& c : cases) {
        int ticks = 0;
        for (int frame = 0; frame < 40 && !c.stepper.HasElapsed; ++frame)
            if (c.stepper.UpdateAndCheckIfChanged()) {
                c.stepper.GetValue();
                ticks = c.stepper.ticks();
            }
        EXPECT_TRUE(c.stepper.HasElapsed);
        EXPECT_EQ(ticks, c.ticksToFinish);
    }

    // A falling range stops at its final value too.
    TimePeices::Stepper falling(1.0f, 2, 0.0f, 10.0f);
    // -1 lies outside the range, so a final 0 must have come from GetValue.
    float last = -1;
    for (int frame = 0; frame < 40 && !falling.HasElapsed; ++frame)
        if (falling.UpdateAndCheckIfChanged()) last = falling.GetValue();
    EXPECT_FLOAT_EQ(last, 0.0f);
}
