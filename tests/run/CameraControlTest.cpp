// The follow camera over a camera rig of its own: the spring and the waiting
// and running heights, the coast, the shake and the poses.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/media/Camera.h"
#include "engine/media/RenderSettings.h"
#include "framework/Debuger.h"
#include "framework/QvTest.h"
#include "run/CameraControl.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/Install.h"

namespace {

using engine::Ref;
using engine::Vector3;
using game::CameraControl;
using CameraState = CameraControl::CameraState;
using game::shared::Ball;

// Builds a rig, shaker and camera chain and publishes the camera through the shared GameManager,
// because Initialize is given no nodes and has to reach them itself. The ball, the camera and the
// managers are static state, so they are reset on both sides of each test. The ball starts at the
// track's centre, x 2.5, and at row 10.
class CameraControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::QvTest::ResetForTests();
        game::GameManager::ResetForTests();
        CameraControl::ResetForTests();
        Ball::Position = Vector3(2.5f, 10, -0.5f);
        Ball::IsNotTrackable = false;
        rig = tree.Add("Rig")->transform();
        shaker = tree.Add("Rig/Shaker")->transform();
        camera = tree.Add<engine::Camera>("Rig/Shaker/Camera");
        manager = tree.Add<game::shared::GameManager>("GameManager");
        manager->m_mainCamera = camera;
        game::shared::GameManager::thisScript = manager;
    }
    void TearDown() override {
        CameraControl::ResetForTests();
        game::GameManager::ResetForTests();
        Ball::Position = Vector3();
        Ball::IsNotTrackable = false;
    }

    // One frame of game time, then the camera's step.
    void Step(int frames = 1) {
        // The frame comes first because it advances the game time that the camera's easing reads.
        // UpdateCamera is called by hand, once per frame, so 60 steps are one second.
        for (int i = 0; i < frames; ++i) {
            tree.Frame();
            CameraControl::UpdateCamera();
        }
    }
    // The ball rolls on at a row per frame.
    void Roll(int frames) {
        // The ball moves before the camera's step, so each step sees the new row. Once the opening
        // ease is over, the rig keeps up at one unit per frame.
        for (int i = 0; i < frames; ++i) {
            Ball::Position.y += 1;
            Step();
        }
    }

    engine::test::TreeBuilder tree;
    Ref<engine::Transform> rig, shaker;
    Ref<engine::Camera> camera;
    Ref<game::shared::GameManager> manager;
};

TEST_F(CameraControlTest, TheRigFindsItsNodesAndWaitsAtTheStartHeightUntilTheRunStarts) {
    CameraControl::Initialize(true);
    EXPECT_EQ(CameraControl::mainCamGroup, rig);
    EXPECT_EQ(CameraControl::mainCamShaker, shaker);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
    Step(5);
    EXPECT_FLOAT_EQ(rig->position().z, -5) << "behind a start portal";
    // The waiting rig stands 3 behind the ball, which is at row 10; running, it stands 3.5 behind,
    // as checked at the end.
    EXPECT_FLOAT_EQ(rig->position().y, 10 - 3);
    CameraControl::Initialize(false);
    Step();
    EXPECT_FLOAT_EQ(rig->position().z, -4);
    // After the tap the height and distance ease over a second of game time.
    CameraControl::Initialize(true);
    CameraControl::StartCamera();
    Step(30);
    // Thirty frames are half of the ease, so the height has to lie strictly between the two ends.
    // The 31 that follow make 61, one more than a second, so that rounding in the summed frame
    // times cannot leave the ease just short.
    EXPECT_GT(rig->position().z, -5);
    EXPECT_LT(rig->position().z, -4);
    Step(31);
    EXPECT_FLOAT_EQ(rig->position().z, -4);
    EXPECT_FLOAT_EQ(rig->position().y, 10 - 3.5f);
}

TEST_F(CameraControlTest, TheSpringFollowsThreeQuartersOfTheBallsOffsetFromTheCentre) {
    CameraControl::Initialize(false);
    CameraControl::StartCamera();
    // The centre is x 2.5. A ball at 5 is 2.5 away, and three quarters of that is 1.875, which
    // gives 4.375; a ball at 0 gives 2.5 - 1.875 = 0.625.
    for (const auto& [ballX, target] : {std::pair{5.0f, 4.375f}, std::pair{0.0f, 0.625f}}) {
        Ball::Position.x = ballX;
        // Ten seconds let the spring settle before the exact comparison.
        Step(600);
        EXPECT_FLOAT_EQ(rig->position().x, target) << ballX;
    }
    // Missing rig: said, nothing moves.
    engine::test::LogCapture log;
    // The message goes through the debug log, which has to be switched on. The switch is static,
    // so it is turned off again at the end.
    game::Debuger::EnableLog = true;
    CameraControl::mainCamGroup = {};
    Step();
    EXPECT_TRUE(log.Contains("CMCT: DEBUG: mainCamGroup null!"));
    game::Debuger::EnableLog = false;
}

TEST_F(CameraControlTest, AnUntrackableBallLeavesTheRigCoastingToRestOverTwoSecondsAndCentringWhenAsked) {
    CameraControl::Initialize(false);
    CameraControl::StartCamera();
    Ball::Position.x = 5;
    // Seventy frames outlast the one-second opening ease by ten. The distance to the ball is
    // constant in those ten, so each of them moves the rig by exactly the ball's one row.
    Roll(70);
    const float speed = 1;  // the last ten moves of the rig
    const Vector3 last = rig->position();
    Ball::IsNotTrackable = true;
    game::InstallRun();
    CameraControl::StartCentering();
    Step();
    EXPECT_TRUE(CameraControl::isSlowing);
    EXPECT_NEAR(CameraControl::camSpeed, speed, 1e-4f);
    // The speed falls evenly to zero over two seconds. After one frame 2 - 1/60 s are left, so the
    // first coasting step moves the rig 1 * 1.9833 / 2 = 0.9917.
    EXPECT_NEAR(rig->position().y, last.y + speed * (2 - 1.0f / 60) / 2, 1e-3f);
    EXPECT_FLOAT_EQ(rig->position().z, last.z);
    // With the step above this makes 119 frames, 1.983 s, so the rig is still just moving. The two
    // steps further down make 121 and pass the two seconds.
    Step(118);
    EXPECT_FALSE(CameraControl::isStopped);
    EXPECT_NEAR(rig->position().x, 2.5f, 0.01f) << "glided to the centre";
    Step(2);
    EXPECT_TRUE(CameraControl::isStopped);
    const Vector3 rest = rig->position();
    Step(10);
    EXPECT_EQ(rig->position(), rest);
}

TEST_F(CameraControlTest, OnlyAStrongerShakeStartsAndTheShakerIsBackAtRestWhenItEnds) {
    CameraControl::Initialize(false);
    CameraControl::ShakeCamera(0.5f, false);
    Step();
    EXPECT_TRUE(CameraControl::isShaking);
    EXPECT_NE(shaker->localPosition().z, 0);
    // 0.3 starts only once less than 30% of the running shake is left.
    Step(19);
    // Twenty frames have run, a third of a second, so 0.167 of the 0.5 s is left. That is 33%,
    // still above the 30% limit, and the weaker shake is refused.
    CameraControl::ShakeCamera(0.3f, false);
    EXPECT_FLOAT_EQ(CameraControl::shakeTimerStarting, 0.5f) << "a third left";
    Step(3);
    // After 23 frames 0.117 s is left, 23% of the shake, so the same call now replaces it.
    CameraControl::ShakeCamera(0.3f, false);
    EXPECT_FLOAT_EQ(CameraControl::shakeTimerStarting, 0.3f);
    int frames = 0;
    // The cap ends the loop if the shake never does; a shake of 0.3 s needs about 18 frames.
    while (CameraControl::isShaking && frames < 30) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 18, 1) << "a force of 0.3 lasts 0.3 s";
    EXPECT_EQ(shaker->localPosition(), Vector3());
}

// The scene's boom: a shaker placed behind and above the rig keeps that
// place, and a shake moves it along z from there and puts it back.
TEST_F(CameraControlTest, TheShakeMovesTheShakerFromItsRestPlaceInTheRig) {
    const Vector3 boom(0, -1.5f, -2);
    shaker->SetLocalPosition(boom);
    CameraControl::Initialize(false);
    // The second call checks that initializing again keeps the rest place as it is and does not
    // shift it by the boom's offset once more.
    CameraControl::Initialize(false);
    CameraControl::ShakeCamera(0.5f, false);
    Step(3);
    EXPECT_FLOAT_EQ(shaker->localPosition().y, boom.y);
    EXPECT_NE(shaker->localPosition().z, boom.z);
    // A shake of 0.5 s ends after 30 frames; these make 43, so the shaker has to be back by now.
    Step(40);
    EXPECT_FALSE(CameraControl::isShaking);
    EXPECT_EQ(shaker->localPosition(), boom);
}

TEST_F(CameraControlTest, AnInclineEndsAfterThirtyRowsAndReAnchorsTheSteering) {
    // An arbitrary value that a re-anchoring would not produce here, so the change can be seen
    // below. It is static and is put back to 0 at the end.
    game::GameInput::inputOffset = 1234;
    CameraControl::Initialize(false);
    CameraControl::ResetTime();
    CameraControl::SwitchCameraState(CameraState::Incline_Start_Right);
    // One second brings the full pose. The ball stands still meanwhile, so the pose runs on time,
    // while the end of the incline depends on the rows the ball covers.
    Step(60);
    EXPECT_NEAR(camera->transform()->localPosition().x, -1.2f, 1e-4f);
    EXPECT_NEAR(camera->transform()->localEulerAngles().y, 15, 1e-3f);
    Ball::Position.y += 30;
    Step();
    EXPECT_EQ(CameraControl::mCameraState, CameraState::Incline_End);
    EXPECT_NE(game::GameInput::inputOffset, 1234) << "the steering is re-anchored";
    // The engine reads the same angle as 308. A blend from 308 towards a small negative tilt would
    // swing the camera through almost a full turn, so the signed value is kept.
    EXPECT_NEAR(CameraControl::mCurrCameraEulerAnglesX, -52, 1e-3f) << "recorded between -180 and 180";
    Step(61);
    EXPECT_EQ(CameraControl::mCameraState, CameraState::Normal);
    EXPECT_NEAR(camera->transform()->localPosition().x, 0, 1e-4f);
    game::GameInput::inputOffset = 0;
}

TEST_F(CameraControlTest, InWorld76TheInclinesEndPoseNeverReturnsToNormal) {
    game::shared::GameManager::SetWorldNum(76);
    CameraControl::Initialize(false);
    CameraControl::ResetTime();
    CameraControl::SwitchCameraState(CameraState::Incline_Start_Left);
    Ball::Position.y += 30;
    // The first of these steps enters the end pose, since the ball has covered its 30 rows. The
    // rest give it over three seconds, where the test above is back to normal after about one.
    Step(200);
    EXPECT_EQ(CameraControl::mCameraState, CameraState::Incline_End);
    // 310 is a tilt of -50 degrees, read in the engine's 0 to 360 range.
    EXPECT_NEAR(camera->transform()->localEulerAngles().x, 310, 1e-3f);
}

TEST_F(CameraControlTest, TheDoubleBallViewWidensToSeventyFiveAtTwentyDegreesASecond) {
    CameraControl::Initialize(false);
    CameraControl::SwitchCameraState(CameraState::OpenDoubleBall);
    // Half a second at 20 degrees a second adds 10 to the starting 60.
    Step(30);
    EXPECT_NEAR(camera->fieldOfView, 70, 1e-3f);
    // The 15 degrees take 45 frames. The 46th overshoots to 75.33 unless it is clamped, so the
    // exact 75 checks the clamp as well.
    Step(16);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 75);
    EXPECT_EQ(CameraControl::mCameraState, CameraState::Normal);
    CameraControl::SwitchCameraState(CameraState::CloseDoubleBall);
    Step(46);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
}

// The tiles call the camera's shared half; once the run is installed those
// calls drive the camera itself.
TEST_F(CameraControlTest, ATilesPoseCallsReachTheCameraOnceTheRunIsInstalled) {
    using Shared = game::shared::CameraControl;
    game::InstallRun();
    CameraControl::Initialize(false);
    // An incline met far down the track runs its whole pose from where the
    // ball met it.
    Ball::Position.y = 100;
    Shared::ResetTime();
    Shared::SwitchCameraState(CameraState::Incline_Start_Right);
    Step(60);
    // The ball stands at row 100, well over 30. The pose can only still be running if the rows are
    // counted from where the incline was met and not from the start of the track.
    EXPECT_EQ(CameraControl::mCameraState, CameraState::Incline_Start_Right);
    EXPECT_NEAR(camera->transform()->localEulerAngles().y, 15, 1e-3f);

    // Its end tile blends back from the pose the camera holds.
    Shared::ResetTime();
    Shared::SetVal();
    Shared::SwitchCameraState(CameraState::Incline_End);
    Step();
    EXPECT_NEAR(CameraControl::mCurrCameraEulerAnglesY, 15, 1e-3f);
    // The one-second blend starts from the held yaw of 15, so one frame takes off a sixtieth: 15 *
    // 59 / 60 = 14.75.
    EXPECT_NEAR(camera->transform()->localEulerAngles().y, 15 * (1 - 1.0f / 60), 1e-2f);
    Step(60);
    EXPECT_EQ(CameraControl::mCameraState, CameraState::Normal);

    // The clone ball's door widens the view to 75, its merge narrows it back.
    Shared::SwitchCameraState(CameraState::OpenDoubleBall);
    Step(46);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 75);
    Shared::SwitchCameraState(CameraState::CloseDoubleBall);
    Step(46);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
}

TEST_F(CameraControlTest, WithoutThePostEffectsTheirSwitchReportsItsStepAndTheRunGoesOn) {
    engine::test::LogCapture log;
    CameraControl::Initialize(false);
    CameraControl::TurnOffPostEffects();
    EXPECT_TRUE(log.Contains(
        "==>CameraControl.TurnOffPostEffects==>2==>have camera?True:0==>postEffectManagerNull:True"));
    // No post-effect manager exists in this scene, so returning from both switches without one is
    // part of what is tested.
    CameraControl::TurnOnRetroPostEffects();
    EXPECT_FALSE(engine::RenderSettings::fog);
}

}  // namespace
