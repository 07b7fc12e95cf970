/*
 * Checks how a ball keeps its position, cell and velocity, and how one call of UpdateBall moves
 * it. Much of the state is static and shared with the game manager, camera, board and input, so
 * the fixture sets it before each test and clears it afterwards. A typical test places the ball
 * with Rolling, gives it a target or a speed coefficient, and then steps it with Frames. With
 * frames of 0.1 seconds, a velocity of 10 moves the ball one unit a frame.
 */
#include <gtest/gtest.h>

#include "ball/Ball.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "framework/QvTest.h"
#include "level/LevelDesigner.h"
#include "obstacles/TileAnimator.h"
#include "state/CameraControlShared.h"
#include "state/GameInputShared.h"
#include "state/GameManagerShared.h"
#include "track/SmartBoard.h"

namespace game {
namespace {

using engine::Vector3;
using State = Ball::State;
using CameraState = shared::CameraControl::CameraState;

class BallTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;
    engine::Ref<Ball> ball;

    // Initialize comes last because it reads what the lines before it set: the quality picks the
    // detail level, the level designer gives the starting velocity, and an archiving type of
    // InSitu would keep an old speed coefficient.
    void SetUp() override {
        QvTest::ResetForTests();
        DeviceQualityChecker::SetQuality(DeviceQualityChecker::Quality::High);
        shared::GameManager::SetWorldNum(1);
        LevelDesigner::Reset();
        shared::GameManager::GameOver = false;
        shared::GameManager::archivingType = EArchivingType::None;
        shared::CameraControl::mCameraState = CameraState::Normal;
        SmartBoard::TileBoard.WorldIsFinished = false;
        SmartBoard::TileBoard.FinalRow = 0;
        // Every frame of these tests lasts a tenth of a second.
        SetFrameTime(0.1f);
        ball = tree.Add<Ball>("Ball");
        ball->Initialize(2.5f, 2, 0);
    }
    // The input feed has to be reset because the incline test ends with a mouse button still down,
    // which would suppress the drift in a later test.
    void TearDown() override {
        shared::GameManager::worldNumStored.reset();
        shared::GameManager::GameOver = false;
        shared::CameraControl::mCameraState = CameraState::Normal;
        SmartBoard::TileBoard.WorldIsFinished = false;
        SmartBoard::TileBoard.FinalRow = 0;
        engine::InputFeed::Reset();
        DeviceQualityChecker::RefreshQuality();
    }

    // The game time is an average over samples. Clearing first leaves one sample, so the average
    // is exactly the given value.
    static void SetFrameTime(float seconds) {
        shared::GameManager::InGameSmoothDeltaTime.Clear();
        shared::GameManager::InGameSmoothDeltaTime.Add(seconds);
    }
    // A rolling ball at (x, y) that moves only as the test says.
    void Rolling(float x, float y, float velocity = 0) {
        // The velocity is set after StartRolling, so the forward speed is the one the test asked
        // for. StartRolling leaves a ball that already rolls as it is, so this can be called
        // repeatedly in one test.
        ball->SetPositionTo(Vector3(x, y, Ball::GroundHeight));
        ball->StartRolling();
        ball->SetVelocity(velocity);
    }
    // UpdateBall is called directly and not through the tree, so the number of steps is exact and
    // their length comes from SetFrameTime.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ball->UpdateBall();
    }
};

// SetUp has already initialised the ball, so the flags are first set to wrong values by hand.
// Otherwise the checks could pass without the second Initialize resetting anything.
TEST_F(BallTest, TheSetUpPlacesTheBallOnItsStartingCellWaitingWithEveryFlagAtItsStart) {
    ball->IsDead = ball->IsImmortal = ball->isEnding = true;
    ball->mBallSpeedcoefficient = 2;
    Ball::coefficientNum = 140;
    shared::GameManager::Game_Not_Death = true;
    shared::GameInput::m_IsReverse = true;
    ball->Initialize(2.5f, 2, 0);

    EXPECT_EQ(Ball::Position, Vector3(2.5f, 2, -0.5f));
    EXPECT_EQ(ball->transform()->position(), Vector3(2.5f, 2, -0.5f));
    EXPECT_EQ(Ball::TilePosition, MathUtils::IntPair(2, 2));
    EXPECT_EQ(ball->state, State::Waiting);
    EXPECT_EQ(Ball::Velocity, LevelDesigner::VelocityMin());
    EXPECT_EQ(Ball::ballMoveVector, Vector3(0, LevelDesigner::VelocityMin(), 0));
    EXPECT_EQ(ball->currentTargetXPos, 2.5f);
    EXPECT_FALSE(ball->IsDead || ball->IsImmortal || ball->isEnding);
    EXPECT_EQ(ball->mBallSpeedcoefficient, 1);
    EXPECT_EQ(Ball::coefficientNum, -1);
    EXPECT_FALSE(shared::GameManager::Game_Not_Death);
    EXPECT_FALSE(shared::GameInput::m_IsReverse);
    EXPECT_EQ(ball->mBackTileRow, -1);
    EXPECT_EQ(Ball::breakNum, -1);
    EXPECT_EQ(ball->ballGeoNumber, 2);

    // Starting at SecondHeight puts the ball at z -6.5, six units from the -0.5 of the ground
    // floor, and in that floor's own waiting state.
    ball->Initialize(1.5f, 40, Ball::SecondHeight);
    EXPECT_EQ(Ball::Position, Vector3(1.5f, 40, -6.5f));
    EXPECT_EQ(ball->state, State::SecondFloorWaiting);
}

// The InSitu archiving type makes Initialize skip the reset of the coefficient and its end row.
// Resumed at row 120 with end row 140, the ball still has 20 rows at 1.5 times its speed.
TEST_F(BallTest, ARunResumedInPlaceKeepsItsSpeedCoefficientAndItsEndRow) {
    ball->mBallSpeedcoefficient = 1.5f;
    Ball::coefficientNum = 140;
    shared::GameManager::archivingType = EArchivingType::InSitu;
    ball->Initialize(2.5f, 120, 0);
    EXPECT_EQ(ball->mBallSpeedcoefficient, 1.5f);
    EXPECT_EQ(Ball::coefficientNum, 140);
}

TEST_F(BallTest, TheDetailLevelFollowsTheDeviceQuality) {
    struct Case {
        DeviceQualityChecker::Quality quality;
        int level;
    } cases[] = {{DeviceQualityChecker::Quality::Pour, 0},
                 {DeviceQualityChecker::Quality::Low, 1},
                 {DeviceQualityChecker::Quality::High, 2}};
    for (const Case& c : cases) {
        DeviceQualityChecker::SetQuality(c.quality);
        // The detail level is worked out in Initialize, so a change of quality needs a new call to
        // show.
        ball->Initialize(2.5f, 2, 0);
        EXPECT_EQ(ball->ballGeoNumber, c.level);
    }
}

// The cell is the floor of x and y, so x -0.5 gives column -1 where truncation would give 0. In
// clone mode, column 3 puts the clone in column 1, its mirror across column 2. Past a known final
// row of 500, y 503.75 gives cell row 500 and distance 500, while the clone's row stays 503 and
// the row percent 0.75.
TEST_F(BallTest, ThePositionGivesTheCellTheRowPercentAndTheDistance) {
    struct Case {
        Vector3 position;
        bool clone;
        int finalRow;  // 0: the world's end is not known yet
        MathUtils::IntPair cell, cloneCell;
        float distance, rowPercent;
    } cases[] = {
        {{3.99f, 10.25f, -0.5f}, false, 0, {3, 10}, {3, 10}, 10.25f, 0.25f},
        {{3.99f, 10.25f, -0.5f}, true, 0, {3, 10}, {1, 10}, 10.25f, 0.25f},
        {{-0.5f, 7.5f, -0.5f}, false, 0, {-1, 7}, {-1, 7}, 7.5f, 0.5f},
        {{2.5f, 503.75f, -0.5f}, false, 500, {2, 500}, {2, 503}, 500, 0.75f},
        {{2.5f, 499.5f, -0.5f}, false, 500, {2, 499}, {2, 499}, 499.5f, 0.5f},
    };
    for (const Case& c : cases) {
        // Both board fields are written on each pass, so a final row from one case cannot cap the
        // next.
        SmartBoard::TileBoard.WorldIsFinished = c.finalRow != 0;
        SmartBoard::TileBoard.FinalRow = c.finalRow;
        ball->m_IsCloneMode = c.clone;
        ball->SetPositionTo(c.position);
        EXPECT_EQ(Ball::Position, c.position);
        EXPECT_EQ(Ball::TilePosition, c.cell) << c.position.ToString();
        EXPECT_EQ(Ball::CloneTilePosition, c.cloneCell) << c.position.ToString();
        EXPECT_EQ(Ball::Distance, c.distance) << c.position.ToString();
        EXPECT_NEAR(Ball::RowPercent, c.rowPercent, 1e-5f) << c.position.ToString();
        // The game manager's row is the capped one: 500, not 503, for the ball at 503.75.
        EXPECT_EQ(shared::GameManager::BallRowNum(), c.cell.y);
    }
    // The last case left the ball in row 499, so these zeros can come only from the reset.
    Ball::ResetStoredPosition();
    EXPECT_EQ(Ball::Position, Vector3());
    EXPECT_EQ(Ball::TilePosition, MathUtils::IntPair(0, 0));
    EXPECT_EQ(Ball::Distance + Ball::RowPercent + Ball::Velocity, 0);
}

// The velocity of 10 is ignored while waiting. The target is 1 unit away, which gives a sideways
// speed of 4, and a tenth of a second of that moves x from 2.5 to 2.9.
TEST_F(BallTest, AWaitingBallOnlySlidesSideways) {
    ball->SetVelocity(10);
    ball->SetTargetHorizontalWorldXPos(3.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Ball::Position.x, 2.9f);
    EXPECT_EQ(Ball::Position.y, 2);
    EXPECT_EQ(Ball::Position.z, -0.5f);
    EXPECT_EQ(TileAnimator::BallPos, Ball::Position);
}

TEST_F(BallTest, ARollingBallMovesAtItsVelocityOverTheSmoothedFrameTime) {
    Rolling(2.5f, 2, 10);
    SetFrameTime(0.05f);
    // The samples 0.05 and 0.15 average 0.1, so y goes from 2 to 3. Using just the newest sample
    // would give 3.5.
    shared::GameManager::InGameSmoothDeltaTime.Add(0.15f);
    Frames(1);
    EXPECT_EQ(ball->state, State::Rolling);
    EXPECT_FLOAT_EQ(Ball::Position.y, 3);
    EXPECT_EQ(TileAnimator::BallPos, Ball::Position);
}

// Jumping and Exploded pass through unchanged, so a late call cannot cut a jump short or bring a
// broken ball back.
TEST_F(BallTest, StartingToRollLeavesOnlyTheWaitingStates) {
    struct Case {
        State from, to;
    } cases[] = {{State::Waiting, State::Rolling},
                 {State::SecondFloorWaiting, State::SecondFloorRolling},
                 {State::Jumping, State::Jumping},
                 {State::Exploded, State::Exploded}};
    for (const Case& c : cases) {
        ball->state = c.from;
        ball->StartRolling();
        EXPECT_EQ(ball->state, c.to);
    }
}

// The speed is four times the distance at the moment the target is given, 4.4 for 1.1 units, and
// is not recomputed as the ball comes nearer.
TEST_F(BallTest, TheSidewaysSpeedIsFixedByTheDistanceWhenTheTargetIsGivenAndStopsNearIt) {
    Rolling(2.5f, 10);
    ball->SetTargetHorizontalWorldXPos(3.5f);
    EXPECT_EQ(Ball::ballMoveVector.x, 4);
    Rolling(2.5f, 10);
    ball->SetTargetHorizontalWorldXPos(3.6f);
    EXPECT_FLOAT_EQ(Ball::ballMoveVector.x, 4.4f);
    Frames(1);
    EXPECT_FLOAT_EQ(Ball::Position.x, 2.94f);
    Frames(1);
    EXPECT_FLOAT_EQ(Ball::Position.x, 3.38f);
    // The stop margin is 0.2, so the ball stops from 3.4 on. At 3.38 it is still short of that and
    // takes one more full step, which carries it past the target of 3.6 to 3.82.
    Frames(1);
    EXPECT_FLOAT_EQ(Ball::Position.x, 3.82f);
    // Past target - 0.2 the next frame stops before it moves.
    Frames(2);
    EXPECT_FLOAT_EQ(Ball::Position.x, 3.82f);
    EXPECT_EQ(ball->currentHorizMove, Ball::HorizMoveDir::Straight);
}

// The distances are 0, 0.1 and 0.15, all inside the 0.2 margin. The stop is checked before the
// move, so even the first frame does not shift the ball.
TEST_F(BallTest, ATargetAtTheBallOrWithinTheMarginNeverMovesIt) {
    for (float target : {2.5f, 2.4f, 2.65f}) {
        Rolling(2.5f, 10);
        ball->SetTargetHorizontalWorldXPos(target);
        Frames(3);
        EXPECT_EQ(Ball::Position.x, 2.5f) << target;
    }
}

TEST_F(BallTest, TheSensitivityScalesOnlyTheSidewaysMotion) {
    // The distance of 2 gives a speed of 8, and a tenth of a second at half sensitivity moves x by
    // 0.4. The forward step stays a full unit.
    QvTest::Instance()->buffTime = 0.5f;
    Rolling(2.5f, 10, 10);
    ball->SetTargetHorizontalWorldXPos(4.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Ball::Position.x, 2.9f);
    EXPECT_FLOAT_EQ(Ball::Position.y, 11);
}

// The usual factor of 4 per unit of distance becomes 8 towards the incline's side and 2 away from
// it, with the sign taken from the target's side.
TEST_F(BallTest, AnInclineSpeedsTheMoveTowardsItsSideAndDriftsTheBallWhileNoFingerHolds) {
    struct Case {
        CameraState camera;
        float target, speed;
    } cases[] = {{CameraState::Incline_Start_Right, 3.5f, 8},
                 {CameraState::Incline_Start_Left, 3.5f, 2},
                 {CameraState::Incline_Start_Right, 1.5f, -2},
                 {CameraState::Incline_Start_Left, 1.5f, -8},
                 {CameraState::Normal, 3.5f, 4}};
    for (const Case& c : cases) {
        // The camera state must be set before the target, because the factor is applied when the
        // target is given.
        shared::CameraControl::mCameraState = c.camera;
        Rolling(2.5f, 10);
        ball->SetTargetHorizontalWorldXPos(c.target);
        EXPECT_EQ(Ball::ballMoveVector.x, c.speed);
    }

    // Moving away from the incline the stop margin is 2: the ball stops at
    // once and drifts towards the incline's side.
    shared::CameraControl::mCameraState = CameraState::Incline_Start_Left;
    Rolling(2.5f, 10);
    ball->SetTargetHorizontalWorldXPos(3.5f);
    // The target is 1 unit away, inside the margin of 2, so the first frame already drifts: 1.5
    // units per second to the left, or 0.15 a frame.
    Frames(1);
    EXPECT_FLOAT_EQ(Ball::Position.x, 2.35f);
    Frames(1);
    EXPECT_FLOAT_EQ(Ball::Position.x, 2.2f);

    // A held finger keeps the motion as it is.
    engine::InputFeed::MouseDown(0);
    // The press is gathered so that it is part of the input state when the ball asks for it.
    engine::InputFeed::Gather();
    shared::CameraControl::mCameraState = CameraState::Incline_Start_Right;
    ball->StopMovingLeftRight();
    // A new drift towards the right would have a positive sign, so the unchanged -1.5 shows that
    // the held button blocked it.
    EXPECT_EQ(Ball::ballMoveVector.x, -1.5f);
}

TEST_F(BallTest, ASpeedCoefficientScalesEveryComponentUntilItsEndRow) {
    Rolling(2.5f, 100.5f, 10);
    ball->mBallSpeedcoefficient = 2;
    ball->SetTargetHorizontalWorldXPos(3.5f);
    // Forward, 10 times 0.1 times 2 adds 2 units. Sideways, 4 times 0.1 times 2 adds 0.8. The end
    // row is fixed on this first scaled frame, 40 rows after row 100.
    Frames(1);
    EXPECT_FLOAT_EQ(Ball::Position.y, 102.5f);
    EXPECT_FLOAT_EQ(Ball::Position.x, 3.3f);
    EXPECT_EQ(Ball::coefficientNum, 140);

    // A new coefficient keeps the end row already fixed.
    ball->mBallSpeedcoefficient = 0.5f;
    // From row 102 a fresh coefficient of 0.5 would end at 122, so 140 shows that the earlier row
    // was kept.
    Frames(1);
    EXPECT_EQ(Ball::coefficientNum, 140);

    // Reaching the end row ends it after that frame, but not while the game
    // is over.
    ball->mBallSpeedcoefficient = 2;
    ball->SetPositionTo(Vector3(2.5f, 140.2f, -0.5f));
    shared::GameManager::GameOver = true;
    EXPECT_EQ(ball->ChangeBallSpeed(Vector3(1, 1, 1)), Vector3(2, 2, 2));
    EXPECT_EQ(ball->mBallSpeedcoefficient, 2);
    shared::GameManager::GameOver = false;
    // The vector is scaled before the coefficient is dropped, so the frame that reaches the end
    // row still runs at double speed. An end row of -1 means that none is fixed.
    EXPECT_EQ(ball->ChangeBallSpeed(Vector3(1, 1, 1)), Vector3(2, 2, 2));
    EXPECT_EQ(ball->mBallSpeedcoefficient, 1);
    EXPECT_EQ(Ball::coefficientNum, -1);
    EXPECT_EQ(ball->ChangeBallSpeed(Vector3(1, 1, 1)), Vector3(1, 1, 1));
}

TEST_F(BallTest, TheCoefficientsRunDependsOnTheTheme) {
    // The run lengths below are those of themes other than 62, so the test first makes sure that
    // its world has a different one.
    EXPECT_NE(LevelDesigner::CurrentWorldThemeNumber(), 62);
    struct Case {
        float coefficient;
        int endRow;
    } cases[] = {{2, 40}, {1.5f, 40}, {0.5f, 20}};
    for (const Case& c : cases) {
        // An end row is fixed just when none is set. Without this line the third case would keep
        // the 40 of the case before it and not get its 20.
        Ball::coefficientNum = -1;
        ball->mBallSpeedcoefficient = c.coefficient;
        ball->SetPositionTo(Vector3(2.5f, 0.5f, -0.5f));
        ball->ChangeBallSpeed(Vector3());
        EXPECT_EQ(Ball::coefficientNum, c.endRow) << c.coefficient;
    }
}

// Falling is towards positive z. The first frame still moves the ball and records the depth of
// 24.5; the second finds it past the limit, raises it to 30 and leaves the ball in place.
TEST_F(BallTest, ADeadBallThatHasFallenAbout24UnitsStopsUpdating) {
    Rolling(2.5f, 10, 10);
    shared::GameManager::GameOver = true;
    ball->SetPositionTo(Vector3(2.5f, 10, 24.5f));
    Frames(1);
    EXPECT_FLOAT_EQ(Ball::Position.y, 11);
    EXPECT_EQ(ball->fallDepth, 24.5f);
    Frames(1);
    EXPECT_EQ(ball->fallDepth, 30);
    Frames(3);
    EXPECT_FLOAT_EQ(Ball::Position.y, 11);

    // The stop depends on the game being over, so clearing that flag lets the ball move again
    // although the depth was at 30.
    shared::GameManager::GameOver = false;
    Frames(1);
    EXPECT_FLOAT_EQ(Ball::Position.y, 12);
}

TEST_F(BallTest, AfterADeathTheObstaclesFollowTheCoastingPosition) {
    tree.Frame();
    Rolling(2.5f, 10, 10);
    // The coasting position starts at 10 while the real position passed below is 11, so the two
    // can be told apart in what the obstacles receive.
    ball->animateWithFakeBallPos = true;
    ball->fakeBallPos = Vector3(2.5f, 10, -0.5f);
    ball->fakeBallSpeed = 6;
    ball->AnimateWorldMethon(Vector3(2.5f, 11, -0.5f));
    EXPECT_GT(TileAnimator::BallPos.y, 10);
    EXPECT_EQ(TileAnimator::BallPos.y, ball->fakeBallPos.y);
    // If the flag outlived a new start, the obstacles would go on following the coasting position
    // of the last death.
    ball->Initialize(2.5f, 2, 0);
    EXPECT_FALSE(ball->animateWithFakeBallPos);
}

}  // namespace
}  // namespace game
