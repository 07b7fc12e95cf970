// The touch steering: the relative drag and its sensitivity, the anchor's
// drift, the touch-phase table, the mirrored steering, the clearing pause
// and the forced moves, driven by scripted touches through the engine's
// input feed.

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "framework/Debuger.h"
#include "framework/QvTest.h"
#include "run/GameInput.h"
#include "run/GameManager.h"

namespace {

namespace InputFeed = engine::InputFeed;
using game::GameInput;
using game::GameManager;
using State = GameInput::InputState;

// All scripted touches share this height, so just their x differs.
constexpr float kY = 500;
// The run's frame time of every step.
constexpr float kStep = 1.0f / 60;

// Drives the steering with scripted touches, one frame at a time. The input feed, the screen, the
// steering and the run's manager are static state and are reset around each test. A test calls
// UseScreen first, then alternates between placing the finger and calling Step.
class GameInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        InputFeed::Install();
        InputFeed::Reset();
        engine::Screen::Reset();
        game::QvTest::ResetForTests();
        GameManager::ResetForTests();
        GameInput::ResetForTests();
        // Presses during a run only test the HUD's buttons.
        GameManager::GameStarted = true;
    }
    void TearDown() override {
        InputFeed::Reset();
        engine::Screen::Reset();
        GameInput::ResetForTests();
        GameManager::ResetForTests();
    }

    // Initialize comes last because it works out the sensitivity and the anchor's drift speed from
    // the size and dots per inch set here.
    void UseScreen(int width, int height, float dpi) {
        engine::Screen::SetResolution(width, height, false);
        engine::Screen::setDpi(dpi);
        GameInput::Initialize();
    }
    // One frame: the frame time into the run's window, then the steering;
    // the target of the frame's conversion.
    float Step() {
        // The frame has to come first: it turns the scripted touch into the phase that
        // UpdateInputs then reads.
        tree.Frame();
        GameManager::InGameSmoothDeltaTime.Add(kStep);
        GameInput::UpdateInputs();
        return Target();
    }
    // The track is 5 wide, so a screen fraction of 0.5 is the centre at 2.5.
    static float Target() { return GameInput::m_screenPercentAdjusted * 5; }
    static float Gain() { return 1 + GameInput::sensitivity; }

    engine::test::TreeBuilder tree;
};

TEST_F(GameInputTest, TheSensitivityGrowsWithThePhysicalWidthAndIsTheDefaultWithoutDotsPerInch) {
    UseScreen(1080, 1920, 420);
    EXPECT_NEAR(GameInput::sensitivity, 0.4115f, 1e-4f);
    // The gain is 1.4115, so dragging across the whole screen moves the target 5 * 1.4115 = 7.06,
    // more than the track's width.
    EXPECT_NEAR(5 * Gain(), 7.06f, 0.01f) << "a full-width drag";
    EXPECT_FLOAT_EQ(GameInput::offsetNormalize, 216);
    UseScreen(1080, 1920, 0);
    // With no dots per inch the physical width cannot be worked out, so a fixed sensitivity is
    // used: 5 * 1.3 = 6.5.
    EXPECT_FLOAT_EQ(GameInput::sensitivity, 0.3f);
    EXPECT_FLOAT_EQ(5 * Gain(), 6.5f);
    EXPECT_FLOAT_EQ(GameInput::screenWidth, 1080) << "the shorter side";
}

TEST_F(GameInputTest, TheFirstPressMapsToTheCentreAndOnlyTheTravelAfterItSteers) {
    UseScreen(720, 1280, 160);
    // The press is far left of the screen's centre at 360, yet the target has to stay at 2.5.
    InputFeed::TouchDown(0, {100, kY});
    Step();
    EXPECT_EQ(GameInput::inputState, State::FirstPress);
    EXPECT_FLOAT_EQ(Step(), 2.5f) << "a still finger after the press";
    EXPECT_EQ(GameInput::inputState, State::Holding);
    // A tenth of the screen to the right; the anchor drifts by one frame of
    // its speed as the finger moves.
    InputFeed::TouchMove(0, {172, kY});
    // The drift speed is a fifth of the width per second, here 144 px, so 2.4 px in one frame. Of
    // the 72 px moved, 69.6 count towards the target.
    const float drift = GameInput::offsetNormalize / 60;
    EXPECT_NEAR(Step(), 2.5f + (72 - drift) / 720 * 5 * Gain(), 1e-4f);
}

TEST_F(GameInputTest, APressElsewhereAfterAReleaseContinuesFromWhereTheReleaseLeftTheTarget) {
    UseScreen(720, 1280, 160);
    InputFeed::TouchDown(0, {300, kY});
    Step();
    Step();
    InputFeed::TouchMove(0, {400, kY});
    const float atRelease = Step();
    InputFeed::TouchUp(0, {400, kY});
    Step();
    EXPECT_EQ(GameInput::inputState, State::Depressing);
    EXPECT_FLOAT_EQ(GameInput::HoldPercent, 0);
    Step();
    EXPECT_EQ(GameInput::inputState, State::Depressing) << "it stays so with no touch";
    // The finger lands 250 px to the right of where it was lifted. The press takes up that jump in
    // the anchor, so the target stays where the release left it.
    InputFeed::TouchDown(0, {650, kY});
    Step();
    EXPECT_NEAR(Step(), atRelease, 1e-4f);
}

TEST_F(GameInputTest, AStillFingerKeepsItsAnchorAndAMovingOneDriftsItToZero) {
    UseScreen(1080, 1920, 420);
    InputFeed::TouchDown(0, {440, kY});
    Step();
    // The screen's centre is 540, so a press at 440 leaves an offset of 440 - 540 = -100.
    EXPECT_FLOAT_EQ(GameInput::inputOffset, -100);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FLOAT_EQ(GameInput::inputOffset, -100);
    float x = 440;
    InputFeed::TouchMove(0, {x += 1, kY});
    Step();
    EXPECT_NEAR(GameInput::inputOffset, -100 + 216.0f / 60, 1e-3f);
    // Starts at 1 because the moving step above already counts as the first.
    int frames = 1;
    while (GameInput::inputOffset != 0 && frames < 100) {
        // The finger has to move on each frame, since a still one would stop the drift and the
        // loop would run to its cap.
        InputFeed::TouchMove(0, {x += 1, kY});
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 29) << "28 steps of 3.6 px end at 0.8 px, which snaps to 0";
}

TEST_F(GameInputTest, TheHoldFractionReachesOneAfterAFifthOfASecond) {
    UseScreen(720, 1280, 160);
    InputFeed::TouchDown(0, {360, kY});
    Step();
    Step();
    // The frame of the press does not count, so one frame of holding is 0.0167 / 0.2 = 0.083.
    EXPECT_NEAR(GameInput::HoldPercent, 1.0f / 60 / 0.2f, 1e-4f);
    // This makes 13 held frames, 0.217 s. Twelve would be 0.2 s to the digit and could fall short
    // by rounding.
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_TRUE(GameInput::holdRegistered);
    EXPECT_FLOAT_EQ(GameInput::HoldPercent, 1);
    InputFeed::TouchUp(0, {360, kY});
    Step();
    EXPECT_FLOAT_EQ(GameInput::HoldPercent, 0);
    // The release clears HoldPercent at once, but on the same frame this one still has its full
    // value.
    EXPECT_FLOAT_EQ(GameInput::HoldPercentSmart, 1);
}

TEST_F(GameInputTest, MirroredSteeringMovesTheTargetTheOtherWay) {
    UseScreen(720, 1280, 160);
    GameInput::m_IsReverse = true;
    InputFeed::TouchDown(0, {360, kY});
    Step();
    Step();
    // A drag of 72 px to the right would raise the target above the centre; mirrored, it has to
    // fall below it.
    InputFeed::TouchMove(0, {432, kY});
    EXPECT_LT(Step(), 2.5f);
}

// The state a touch phase leads to from each state, as the steering step
// reads touch 0.
struct PhaseCase {
    State before;
    engine::TouchPhase phase;
    State after;
};

// Runs one check per table row on the same fixture, with the row as its parameter.
class GameInputPhaseTest : public GameInputTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(GameInputPhaseTest, TheTouchPhaseMovesTheState) {
    UseScreen(720, 1280, 160);
    const PhaseCase c = GetParam();
    using engine::TouchPhase;
    // Put touch 0 into the phase for the next frame.
    if (c.phase != TouchPhase::Began) {
        // A touch is in its Began phase for its first frame, so for the other phases it goes down
        // one frame earlier. Left alone after that, it becomes Stationary, which is why that phase
        // needs no line below.
        InputFeed::TouchDown(0, {200, kY});
        tree.Frame();
    }
    if (c.phase == TouchPhase::Began) InputFeed::TouchDown(0, {200, kY});
    if (c.phase == TouchPhase::Moved) InputFeed::TouchMove(0, {260, kY});
    if (c.phase == TouchPhase::Ended) InputFeed::TouchUp(0, {200, kY});
    if (c.phase == TouchPhase::Canceled) InputFeed::FocusLost();
    tree.Frame();
    // Makes sure the feed really produced the row's phase; otherwise the row would pass or fail
    // for a different one.
    ASSERT_EQ(engine::Input::GetTouch(0).phase, c.phase);
    GameManager::InGameSmoothDeltaTime.Add(kStep);
    // Set just before the update so that nothing earlier can change it. UpdateInputs is called
    // directly because Step would run another frame and move the touch on to its next phase.
    GameInput::inputState = c.before;
    GameInput::UpdateInputs();
    EXPECT_EQ(GameInput::inputState, c.after);
}

using engine::TouchPhase;
// In these rows Began leads to FirstPress from either state, and None stays None for the phases
// other than Began. The value 7 is not a named state: it is replaced by Holding when the touch
// moves and by Depressed when it is canceled.
INSTANTIATE_TEST_SUITE_P(
    Table, GameInputPhaseTest,
    ::testing::Values(PhaseCase{State::None, TouchPhase::Began, State::FirstPress},
                      PhaseCase{State::Holding, TouchPhase::Began, State::FirstPress},
                      PhaseCase{State::None, TouchPhase::Ended, State::None},
                      PhaseCase{State::Holding, TouchPhase::Ended, State::Depressing},
                      PhaseCase{State::Depressed, TouchPhase::Ended, State::Depressing},
                      PhaseCase{State::None, TouchPhase::Moved, State::None},
                      PhaseCase{State::Holding, TouchPhase::Stationary, State::Holding},
                      PhaseCase{State::FirstPress, TouchPhase::Moved, State::Holding},
                      PhaseCase{State::Depressing, TouchPhase::Stationary, State::FirstPress},
                      PhaseCase{State::Depressed, TouchPhase::Moved, State::FirstPress},
                      PhaseCase{State::None, TouchPhase::Canceled, State::None},
                      PhaseCase{State::Depressed, TouchPhase::Canceled, State::Depressed},
                      PhaseCase{State::FirstPress, TouchPhase::Canceled, State::Holding},
                      PhaseCase{State::Depressing, TouchPhase::Canceled, State::Holding},
                      PhaseCase{static_cast<State>(7), TouchPhase::Moved, State::Holding},
                      PhaseCase{static_cast<State>(7), TouchPhase::Canceled, State::Depressed}));

TEST_F(GameInputTest, AnUnknownStateIsReportedAndReplaced) {
    engine::test::LogCapture log;
    game::Debuger::EnableLog = true;
    UseScreen(720, 1280, 160);
    InputFeed::TouchDown(0, {200, kY});
    tree.Frame();
    InputFeed::TouchMove(0, {220, kY});
    tree.Frame();
    // The touch is already in its Moved phase here, so the update meets the unknown state while
    // handling a live finger.
    GameInput::inputState = static_cast<State>(7);
    GameInput::UpdateInputs();
    EXPECT_TRUE(
        log.Contains("GMIN: ERROR: Received unhandled inputState case of '7' in GameInput.UpdateInputs()'s "
                     "first case statement.  Check logic"));
    game::Debuger::EnableLog = false;
}

TEST_F(GameInputTest, AClearingPauseForgetsTheDragSoTheNextPressAnchorsAtTheCentre) {
    UseScreen(720, 1280, 160);
    InputFeed::TouchDown(0, {300, kY});
    Step();
    Step();
    InputFeed::TouchMove(0, {500, kY});
    Step();
    InputFeed::TouchUp(0, {500, kY});
    Step();
    // Without a stored release position the check after the pause would pass without showing
    // anything.
    ASSERT_TRUE(GameInput::lastDepressPosition);
    GameInput::OnPause(true);
    EXPECT_FALSE(GameInput::m_isListen);
    EXPECT_FALSE(GameInput::lastDepressPosition);
    EXPECT_FLOAT_EQ(GameInput::inputOffset, 0);
    GameInput::OnPause(false);
    // Compare a press after a plain release, which continues from the old target. Here the release
    // at 500 is forgotten, so a press at 100 maps to the centre again.
    InputFeed::TouchDown(0, {100, kY});
    Step();
    EXPECT_FLOAT_EQ(Step(), 2.5f);
}

TEST_F(GameInputTest, DuringAForcedMoveNoTouchIsReadAndSteeringResumesFromTheBall) {
    UseScreen(720, 1280, 160);
    InputFeed::TouchDown(0, {360, kY});
    Step();
    Step();
    // While this is set the ball's x is moved by something other than the finger, so the release
    // scripted next must not change the state.
    GameInput::mInitiativeChangeX = true;
    InputFeed::TouchUp(0, {360, kY});
    Step();
    EXPECT_EQ(GameInput::inputState, State::Holding) << "the release is not seen";
    // The re-anchor maps the finger to the ball's x (0 without a ball: the
    // stored position).
    EXPECT_NEAR(GameInput::TargetFor(GameInput::m_pressedPosition), game::shared::Ball::Position.x, 1e-4f);
}

}  // namespace
