/*
 * Moves a run's follow camera once per frame and sets the poses that lie on top of the follow.
 * UpdateCamera advances a running shake, then either follows the ball or coasts to a halt, writes
 * the shaker's place and last runs the pose state machine. The state is static and partly lives in
 * the shared half, so Initialize has to come before UpdateCamera does anything, and StartCamera
 * releases the camera from its waiting pose. A pose is entered through SwitchCameraState and,
 * unless it is the double ball's, measured from the place and the progress that ResetTime sets.
 * The fog and post-effect switches stand apart from this per-frame path.
 */
#include "run/CameraControl.h"

#include <cmath>
#include <exception>
#include <string>

#include "ball/BallBase.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/media/RenderSettings.h"
#include "framework/Debuger.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "scene_helpers/QvFixIphoneScreenScale.h"
#include "themes/CameraPostEffectManager.h"

namespace game {

namespace {
using engine::Vector3;

// The rig follows three quarters of the ball's offset from the track's
// centre.
constexpr float kFollowShare = 0.75f;
// With the ball at x = 4.5 the rig aims at 0.75 * 4.5 + 0.25 * 2.5 = 4; with the ball on the
// centre it aims at 2.5 itself.
constexpr float kCentre = 2.5f;
// Height behind a start portal, and the distance behind the ball while
// waiting and at the start of the opening ease.
constexpr float kPortalStartHeight = 5;
constexpr float kWaitingDistance = 3;
constexpr float kCoastSeconds = 2;
// A shake is seven vertical oscillations of half its force.
constexpr float kShakeOscillations = 7;
constexpr float kShakeAmplitude = 0.5f;
// The double ball's view: degrees per second, and the backdrop's limits.
constexpr float kFieldOfViewSpeed = 20;
constexpr float kNormalFieldOfView = 60;
constexpr float kDoubleBallFieldOfView = 75;
// The limits are tested before a step of 1, so the backdrop can pass them once: from 41.5 it grows
// to 60.5 at most, and from there it shrinks back to exactly 41.5.
constexpr float kBackdropGrowLimit = 60;
constexpr float kBackdropShrinkLimit = 42;
constexpr float kBackdropScale = 41.5f;
// The top-down view shrinks the body to this scale.
constexpr float kTopDownBodyScale = 0.6f;
// The world whose incline never returns to the normal pose.
constexpr int kEndlessInclineWorld = 76;

// Angles above 180 degrees read as negative.
float Signed(float angle) {
    // A reading of 308 becomes -52, so a transition back to a small angle turns the short way
    // instead of sweeping through 180.
    return angle > 180 ? angle - 360 : angle;
}

Vector3 LerpVector(Vector3 a, Vector3 b, float t) {
    return {engine::Mathf::Lerp(a.x, b.x, t), engine::Mathf::Lerp(a.y, b.y, t),
            engine::Mathf::Lerp(a.z, b.z, t)};
}

// The role the ball wears; none without one.
engine::Ref<BallBase> Role() {
    // An empty handle stands for both a missing ball and a ball without a role, so callers need a
    // single test.
    const auto ball = GameManager::TheBall();
    return ball ? ball->m_ballBase.As<BallBase>() : engine::Ref<BallBase>();
}

// The ball's body, none without a role set up.
engine::Ref<engine::Transform> Body() {
    const auto role = Role();
    if (!role || !role->m_ballObject) return {};
    return role->m_ballObject->transform();
}

void ScaleBody(float scale) {
    if (const auto body = Body()) body->SetLocalScale({scale, scale, scale});
}

void ScaleBackdrop(float change, bool grow) {
    const auto manager = GameManager::Script();
    if (!manager || !manager->background) return;
    const Vector3 scale = manager->background->localScale();
    // Only x is compared because the three axes change by the same amount.
    if (grow ? scale.x > kBackdropGrowLimit : scale.x < kBackdropShrinkLimit) return;
    manager->background->SetLocalScale({scale.x + change, scale.y + change, scale.z + change});
}
}  // namespace

float CameraControl::SCurve(float t) {
    // Clamping lets a timer that has just run below zero still give 0. The curve is flat at both
    // ends: 0.25 gives about 0.15, 0.5 gives 0.5 and 1 gives 1.
    const float clamped = engine::Mathf::Clamp01(t);
    return (engine::Mathf::Sin((clamped - 0.5f) * engine::Mathf::PI) + 1) / 2;
}

float CameraControl::BodyScaleAfterTopDown() {
    const auto role = Role();
    // Without a role the answer hardly matters, since ScaleBody then finds no body to scale.
    if (!role) return 1;
    using Type = shared::BallManager::BallType;
    switch (role->m_data.m_type) {
        case Type::ClownBall:
        case Type::SnowBall:
        case Type::SoundBall:
            return 0.75f;
        case Type::NanguaBall:
            return 0.85f;
        default:
            return 1;
    }
}

engine::Ref<engine::Camera> CameraControl::MainCamera() {
    // The camera is looked up through the manager on each call and not kept, so callers have to
    // handle none.
    const auto manager = GameManager::thisScript;
    return manager ? manager->m_mainCamera : engine::Ref<engine::Camera>();
}

void CameraControl::Initialize(bool portalStart) {
    const auto camera = MainCamera();
    // The nodes are found by walking up from the camera: its parent is the shaker and its
    // grandparent the rig. A missing link leaves the ones above it empty too.
    mainCamShaker = camera ? camera->transform()->parent() : engine::Ref<engine::Transform>();
    mainCamGroup = mainCamShaker ? mainCamShaker->parent() : engine::Ref<engine::Transform>();
    // The rest place is read only from a shaker not seen before. Reading it again from the same
    // node after a shake was cut short would take the displaced place for the rest.
    if (mainCamShaker && mainCamShaker != shakerOfRest) {
        shakerOfRest = mainCamShaker;
        shakerRest = mainCamShaker->localPosition();
    }
    postEffectManager =
        camera ? camera->GetComponent<CameraPostEffectManager>() : engine::Ref<CameraPostEffectManager>();
    // The handler captures nothing and tests the static manager when it is called, so it follows a
    // manager that is found or lost later.
    ActivatePostEffectHandler = [] {
        if (postEffectManager) postEffectManager->ActivateEffect();
    };
    // A missing rig is only reported here; Follow and Coast test for it before they move anything.
    if (!mainCamGroup)
        engine::Log::Error("CMCT: ERROR: mainCameraGroup NULL passed to CameraControl.Initialize()");
    camPosX.ForceSetTarget(kCentre);
    camPosZStart = portalStart ? kPortalStartHeight : GameManager::GetCameraPosZEnd();
    // One second of opening ease. It runs down only after StartCamera, because Follow leaves the
    // timer alone while paused.
    camPosTimer = 1;
    // Paused holds Follow in the waiting pose, and stopped keeps Coast from running if the ball
    // can't be followed yet. StartCamera clears both.
    isPaused = isStopped = true;
    isShaking = isSlowing = isCentering = false;
    shakePercent = 0;
    mCameraState = CameraState::Normal;
    ResetCameraValue();
    isInitialized = true;
}

void CameraControl::StartCamera() {
    isPaused = false;
    isStopped = false;
}

void CameraControl::Clear() {
    isInitialized = false;
    isCentering = false;
}

void CameraControl::UpdateCamera() {
    if (!isInitialized) return;
    // Taken before AdvanceShake, which may clear isShaking. Without it the last frame would skip
    // the write below and leave the shaker off its rest place.
    const bool wasShaking = isShaking;
    if (isShaking) AdvanceShake();
    // Coast runs only until it sets isStopped; after that the rig stays where it is.
    if (shared::Ball::IsTrackable())
        Follow();
    else if (!isStopped)
        Coast();
    // The frame a shake ends puts the shaker back at rest.
    if (wasShaking && mainCamShaker)
        mainCamShaker->SetLocalPosition(shakerRest + Vector3(0, 0, isShaking ? shakeAmmount : 0.0f));
    // Poses run in every initialized frame, so one under way goes on while the rig coasts or
    // stands still.
    UpdatePose();
}

void CameraControl::Follow() {
    camPosX.SetTargetAndUpdate(kFollowShare * GameManager::BallPosition().x + (1 - kFollowShare) * kCentre);
    float height = 0, distance = 0;
    if (isPaused) {
        height = camPosZStart;
        distance = kWaitingDistance;
    } else if (camPosTimer >= 0) {
        // The timer falls from 1 to 0, so w starts near 1 at the waiting pose and ends at 0 in the
        // running pose. At 0.5 the height is halfway between the two. The frame that takes the
        // timer below zero gives w = 0, which meets the running branch without a jump.
        camPosTimer -= engine::Time::delta();
        const float w = SCurve(camPosTimer);
        height = engine::Mathf::Lerp(GameManager::GetCameraPosZEnd(), camPosZStart, w);
        // The running distance is asked for the height just eased, not for the final one, so
        // distance and height change together.
        distance = engine::Mathf::Lerp(GameManager::GetCameraPosYEnd(height), kWaitingDistance, w);
    } else {
        height = GameManager::GetCameraPosZEnd();
        distance = GameManager::GetCameraPosYEnd(height);
    }
    // The spring and the ease have already advanced, but followPose and the speed buffer keep
    // their old values.
    if (!mainCamGroup) {
        Debuger::Log("CMCT: DEBUG: mainCamGroup null!");
        return;
    }
    followPose = engine::Vector2(height, distance);
    // Height is negated because up is negative z. Sideways the rig takes the spring's value, while
    // forward it is locked to the ball.
    const Vector3 rig{camPosX.SmoothValue(), GameManager::BallPosition().y - distance, -height};
    mainCamGroup->SetPosition(rig);
    // The buffer holds moves per frame, not per second, which is the unit Coast adds back. The
    // first frame has no earlier place and adds nothing.
    if (lastCamPosY) camSpeedBuffer.Add(rig.y - *lastCamPosY);
    lastCamPosY = rig.y;
    lastCamPosX = rig.x;
}

void CameraControl::Coast() {
    // Speed and time are fixed once, on the first frame of the coast; isSlowing keeps later frames
    // from starting it again.
    if (!isSlowing) {
        // An empty buffer (no frame followed yet) gives no speed.
        camSpeed = camSpeedBuffer.IsEmpty() ? 0 : camSpeedBuffer.GetAverage();
        slowTimer = kCoastSeconds;
        isSlowing = true;
    }
    slowTimer -= engine::Time::smoothDelta();
    // The last frame returns before moving, so the rig rests where the frame before left it.
    if (slowTimer <= 0) {
        isStopped = true;
        return;
    }
    if (!mainCamGroup) return;
    const float f = slowTimer / kCoastSeconds;
    Vector3 rig = mainCamGroup->position();
    // f falls from 1 towards 0, so the speed fades linearly. At 60 frames a second a speed of 0.1
    // carries the rig about 120 * 0.1 / 2 = 6 units.
    rig.y += camSpeed * f;
    // The blend starts from the stored lastCamPosX, not from the rig's current x, so it follows
    // the curve exactly instead of compounding each frame.
    rig.x = isCentering ? engine::Mathf::Lerp(kCentre, lastCamPosX, SCurve(f)) : lastCamPosX;
    mainCamGroup->SetPosition(rig);
}

void CameraControl::AdvanceShake() {
    shakeTimer -= engine::Time::smoothDelta();
    // Holding the timer at 0 makes the percentage and the sine 0 as well, so the shake ends
    // exactly at rest.
    if (shakeTimer <= 0) {
        shakeTimer = 0;
        isShaking = false;
    }
    // A shake of zero length gives 0 here instead of dividing by zero.
    shakePercent = shakeTimerStarting > 0 ? shakeTimer / shakeTimerStarting : 0;
    // The percentage runs from 1 to 0, and seven whole turns make the shake begin and end at zero.
    // The swing does not fade on the way: at 0.25 the sine of 3.5 pi is -1, which for a starting
    // force of 1 gives -0.5.
    shakeAmmount = engine::Mathf::Sin(2 * engine::Mathf::PI * kShakeOscillations * shakePercent) *
                   kShakeAmplitude * shakePercentStarting;
}

// Only the state and the field-of-view target change here. The incline, wall and top-down poses
// also need ResetTime, or they would go on from the progress and the place of the pose before.
void CameraControl::SwitchCameraState(CameraState state) {
    mCameraState = state;
    if (state == CameraState::OpenDoubleBall) mChangeFieldOfViewValues = kDoubleBallFieldOfView;
    if (state == CameraState::CloseDoubleBall) mChangeFieldOfViewValues = kNormalFieldOfView;
}

void CameraControl::ResetTime() {
    mCurrPosY = GameManager::BallPosition().y;
    mChangeProgress = 0;
    mChangeEndProgress = 0;
}

// The values come from the camera itself, so a pose ended before its ease was complete returns
// from where the camera really stands.
void CameraControl::SetVal() {
    const auto camera = MainCamera();
    if (!camera) return;
    const auto t = camera->transform();
    mCurrCameraEulerAnglesY = Signed(t->localEulerAngles().y);
    mCurrCameraEulerAnglesX = Signed(t->localEulerAngles().x);
    mCurrCameraPosX = t->localPosition().x;
}

void CameraControl::SetWallVal() {
    const auto camera = MainCamera();
    if (!camera) return;
    const auto t = camera->transform();
    mCurrCameraEulerAnglesY = Signed(t->localEulerAngles().y);
    // For a wall this field carries the roll about z, not x; MoveWall_End reads it back into
    // angles.z.
    mCurrCameraEulerAnglesX = Signed(t->localEulerAngles().z);
    mCurrCameraPosX = t->localPosition().x;
    mCurrCameraPosY = t->localPosition().y;
}

void CameraControl::ResetCameraValue() {
    if (const auto camera = MainCamera()) {
        camera->fieldOfView = kNormalFieldOfView;
        const auto t = camera->transform();
        t->SetLocalEulerAngles(normalEuler);
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({1, 1, 1});
        // Inclines and walls write only some components of these two vectors, so the others have
        // to start from the reset pose.
        CameraOriginalEulerAngles = t->localEulerAngles();
        CameraOriginalPosition = t->localPosition();
    }
    SecondFloorPos = ContinuousJumpPos = Vector3();
    const auto manager = GameManager::Script();
    if (manager && manager->background)
        manager->background->SetLocalScale({kBackdropScale, kBackdropScale, kBackdropScale});
}

void CameraControl::ApplyOriginal() {
    const auto camera = MainCamera();
    if (!camera) return;
    camera->transform()->SetLocalEulerAngles(CameraOriginalEulerAngles);
    camera->transform()->SetLocalPosition(CameraOriginalPosition);
}

void CameraControl::EndPose(CameraState endState) {
    GameInput::MoveWithoutMouse();
    // This zeroes mChangeEndProgress, from which the end state counts up.
    ResetTime();
    SwitchCameraState(endState);
}

void CameraControl::UpdatePose() {
    using engine::Mathf::Lerp;
    const float delta = engine::Time::smoothDelta();
    // Distance along the track since ResetTime, without sign. It ends the start poses, whereas the
    // end poses finish by progress.
    const float travelled = std::fabs(GameManager::BallPosition().y - mCurrPosY);
    // These alias the stored pose, so a component that a case does not write keeps its value from
    // earlier frames.
    Vector3& angles = CameraOriginalEulerAngles;
    Vector3& position = CameraOriginalPosition;
    switch (mCameraState) {
        case CameraState::Normal:
            return;
        case CameraState::OpenDoubleBall:
        case CameraState::CloseDoubleBall: {
            const auto camera = MainCamera();
            if (!camera) return;
            const bool opening = mCameraState == CameraState::OpenDoubleBall;
            // At 20 degrees a second the 15 degrees between 60 and 75 take 0.75 s. The backdrop
            // below instead changes by 1 per frame, whatever the frame's length.
            const float step = kFieldOfViewSpeed * engine::Time::delta();
            camera->fieldOfView += opening ? step : -step;
            ScaleBackdrop(opening ? 1.0f : -1.0f, opening);
            const bool done = opening ? camera->fieldOfView >= mChangeFieldOfViewValues
                                      : camera->fieldOfView <= mChangeFieldOfViewValues;
            if (done) {
                // Removes the overshoot of the last step, so that repeated opening and closing
                // does not drift.
                camera->fieldOfView = mChangeFieldOfViewValues;
                mCameraState = CameraState::Normal;
            }
            return;
        }
        case CameraState::Incline_Start_Right:
        case CameraState::Incline_Start_Left: {
            // Distance is tested before progress, so the pose ends after 30 units even if its ease
            // is not complete. The camera keeps its pose for this one frame.
            if (travelled >= FinshY) {
                SetVal();
                EndPose(CameraState::Incline_End);
                return;
            }
            // The right incline yaws by +15 and shifts x by -1.2; the left one mirrors both. The
            // pitch is the same for the two.
            const float side = mCameraState == CameraState::Incline_Start_Right ? 1.0f : -1.0f;
            // The progress counts seconds here, so an incline eases in over one second; walls and
            // the top-down view add twice delta and take half a second.
            mChangeProgress += delta;
            angles.x = Lerp(normalEuler.x, mChangeCameraEulerAnglesX, mChangeProgress);
            angles.y = Lerp(0, side * mChangeCameraEulerAnglesY, mChangeProgress);
            position.x = Lerp(0, side * mChangeCameraPosX, mChangeProgress);
            if (mChangeProgress >= 1) {
                // The exact target also clears roll, y and z, which the blend above does not
                // write.
                angles = {mChangeCameraEulerAnglesX, side * mChangeCameraEulerAnglesY, 0};
                position = {side * mChangeCameraPosX, 0, 0};
            }
            ApplyOriginal();
            return;
        }
        case CameraState::Incline_End:
            mChangeEndProgress += delta;
            angles.x = Lerp(mCurrCameraEulerAnglesX, normalEuler.x, mChangeEndProgress);
            angles.y = Lerp(mCurrCameraEulerAnglesY, 0, mChangeEndProgress);
            position.x = Lerp(mCurrCameraPosX, 0, mChangeEndProgress);
            if (mChangeEndProgress >= 1) {
                angles = normalEuler;
                position = Vector3();
                // In the excepted world the state stays Incline_End, so the normal pose is written
                // again every frame until another state is set.
                if (GameManager::WorldNum() != kEndlessInclineWorld) mCameraState = CameraState::Normal;
            }
            ApplyOriginal();
            return;
        case CameraState::MoveWall_Start_Right:
        case CameraState::MoveWall_Start_Left: {
            if (travelled >= FinshWallY) {
                SetWallVal();
                EndPose(CameraState::MoveWall_End);
                return;
            }
            // The left wall turns and rolls the other way and shifts the other
            // side; both rise the same.
            const float side = mCameraState == CameraState::MoveWall_Start_Right ? -1.0f : 1.0f;
            mChangeProgress += 2 * delta;
            angles.y = Lerp(0, side * mChangeCameraWallEulerAnglesY, mChangeProgress);
            angles.z = Lerp(0, side * mChangeCameraWallEulerAnglesZ, mChangeProgress);
            position.x = Lerp(0, side * mChangeCameraWallPosX, mChangeProgress);
            position.y = Lerp(0, mChangeCameraWallPosY, mChangeProgress);
            if (mChangeProgress >= 1) {
                angles = {normalEuler.x, side * mChangeCameraWallEulerAnglesY,
                          side * mChangeCameraWallEulerAnglesZ};
                position = {side * mChangeCameraWallPosX, mChangeCameraWallPosY, 0};
            }
            ApplyOriginal();
            return;
        }
        case CameraState::MoveWall_End:
            mChangeEndProgress += 2 * delta;
            angles.y = Lerp(mCurrCameraEulerAnglesY, 0, mChangeEndProgress);
            // The start value is the roll that SetWallVal stored in the X field.
            angles.z = Lerp(mCurrCameraEulerAnglesX, 0, mChangeEndProgress);
            position.x = Lerp(mCurrCameraPosX, 0, mChangeEndProgress);
            position.y = Lerp(mCurrCameraPosY, 0, mChangeEndProgress);
            if (mChangeEndProgress >= 1) {
                angles = normalEuler;
                position = Vector3();
                mCameraState = CameraState::Normal;
            }
            ApplyOriginal();
            return;
        case CameraState::Horizontally_Start: {
            if (travelled >= FinshHorizontallyY) {
                // No pose is recorded here: the end state starts from the full top-down pose, so
                // the half-second ease has to be over before the ball has gone 18 units.
                EndPose(CameraState::Horizontally_End);
                return;
            }
            const Vector3 topDown = QvFixIphoneScreenScale::getFixPos(mCameraState, LilliputPos);
            mChangeProgress += 2 * delta;
            angles = LerpVector(normalEuler, LilliputEuler, mChangeProgress);
            position = LerpVector(Vector3(), topDown, mChangeProgress);
            ScaleBody(Lerp(1, kTopDownBodyScale, mChangeProgress));
            ApplyOriginal();
            return;
        }
        case CameraState::Horizontally_End: {
            const Vector3 topDown = QvFixIphoneScreenScale::getFixPos(mCameraState, LilliputPos);
            const float finalScale = BodyScaleAfterTopDown();
            mChangeEndProgress += 2 * delta;
            angles = LerpVector(LilliputEuler, normalEuler, mChangeEndProgress);
            position = LerpVector(topDown, Vector3(), mChangeEndProgress);
            // A role whose final scale is 0.75 passes 0.675 at half progress, so the body grows
            // straight to its own size and not to 1 first.
            ScaleBody(Lerp(kTopDownBodyScale, finalScale, mChangeEndProgress));
            // The state changes before ApplyOriginal, which still writes this last pose; from the
            // next frame on Normal leaves the camera alone.
            if (mChangeEndProgress >= 1) mCameraState = CameraState::Normal;
            ApplyOriginal();
            return;
        }
    }
}

void CameraControl::TurnOnFog() {
    if (!engine::RenderSettings::fog) engine::RenderSettings::fog = true;
}

void CameraControl::TurnOffFog() {
    if (engine::RenderSettings::fog) engine::RenderSettings::fog = false;
}

engine::Ref<CameraPostEffectManager> CameraControl::FindPostEffects() {
    // A manager that was missing, or whose handle has become empty, is looked up again on each
    // call.
    if (!postEffectManager) {
        if (const auto camera = MainCamera())
            postEffectManager = camera->GetComponent<CameraPostEffectManager>();
    }
    return postEffectManager;
}

void CameraControl::TurnOffPostEffects() {
    // Tells the log how far the call came: 0 while setting the fog, 1 while looking up the
    // manager, 2 once the lookup has returned.
    int step = 0;
    try {
        TurnOnFog();
        step = 1;
        const auto manager = FindPostEffects();
        step = 2;
        // Throwing sends a missing manager down the same reporting path as a failure inside the
        // calls.
        if (!manager) throw std::runtime_error("the main camera has no post-effect manager");
        manager->TurnOff();
    } catch (const std::exception& e) {
        // A camera without its effects is reported and the run goes on
        // without them.
        const auto camera = MainCamera();
        const int children = camera ? camera->transform()->childCount() : 0;
        engine::Log::Error(
            "==>CameraControl.TurnOffPostEffects==>" + std::to_string(step) + "==>have camera?" +
            engine::text::FormatBool(static_cast<bool>(camera)) + ":" + std::to_string(children) +
            "==>postEffectManagerNull:" + engine::text::FormatBool(!postEffectManager) + "==>" + e.what());
    }
}

// Fog and these effects exclude each other: it goes off here and comes on in TurnOffPostEffects.
// Without a manager the fog still goes off and nothing is reported.
void CameraControl::TurnOnPostEffect(void (CameraPostEffectManager::*turnOn)()) {
    TurnOffFog();
    if (const auto manager = FindPostEffects()) (manager.get()->*turnOn)();
}

void CameraControl::TurnOnFilmGrainPostEffects() {
    TurnOnPostEffect(&CameraPostEffectManager::TurnOnFilmGrain);
}
void CameraControl::TurnOnGreenMonitorPostEffects() {
    TurnOnPostEffect(&CameraPostEffectManager::TurnOnGreenMonitor);
}
void CameraControl::TurnOnColorMonitorPostEffects() {
    TurnOnPostEffect(&CameraPostEffectManager::TurnOnColorMonitor);
}
void CameraControl::TurnOnRetroPostEffects() {
    TurnOnPostEffect(&CameraPostEffectManager::TurnOnRetro);
}

void CameraControl::ResetForTests() {
    mainCamGroup = mainCamShaker = shakerOfRest = {};
    shakerRest = Vector3();
    postEffectManager = {};
    ActivatePostEffectHandler = nullptr;
    camPosX.ForceSetTarget(0);
    camPosTimer = camPosZStart = camSpeed = 0;
    camSpeedBuffer = MathUtils::Buffer(10);
    // Without this the first follow step of the next test would add the jump from the old place to
    // the speed buffer.
    lastCamPosY.reset();
    lastCamPosX = 0;
    followPose.reset();
    isPaused = isSlowing = isStopped = isInitialized = isCentering = isShaking = false;
    shakeAmmount = shakePercent = shakePercentStarting = shakeTimer = shakeTimerStarting = 0;
    slowTimer = 0;
    mCameraState = CameraState::Normal;
    mChangeFieldOfViewValues = 60;
    CameraOriginalEulerAngles = CameraOriginalPosition = Vector3();
    mChangeProgress = mChangeEndProgress = 0;
    mCurrCameraEulerAnglesX = mCurrCameraEulerAnglesY = mCurrCameraPosX = mCurrCameraPosY = mCurrPosY = 0;
    SecondFloorPos = ContinuousJumpPos = Vector3();
}

}  // namespace game
