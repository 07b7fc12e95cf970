#pragma once
// The follow camera of a run: keeps the main camera behind and above the
// ball. The camera is three nested nodes: the rig (mainCamGroup, placed in
// world space by the follow rule), the shaker (its child, moved along its
// local z by a shake) and the main camera (the shaker's child), whose local
// angles and position the poses set. Once per frame after all movement the
// run calls UpdateCamera: the rig follows the ball sideways through a spring
// and forward locked to it, coasts to a stop when the ball can no longer be
// followed, shakes, and runs the small state machine of poses that track
// tiles start (inclines, walls, the top-down view, the double ball's wider
// view). Its state is class-wide. The state names, the pose state, the
// fields the ball's special moves use and the start of a shake are its
// shared half, shared::CameraControl (state/CameraControlShared.h).
//
// Angles are Euler angles in degrees; x is across the track, y forward, z
// vertical with negative values up.

#include <optional>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/media/Camera.h"
#include "numeric/Buffer.h"
#include "scene_helpers/Elastic.h"
#include "state/CameraControlShared.h"

namespace game {

class CameraPostEffectManager;

class CameraControl : public shared::CameraControl {
public:
    // Forward distances after which the incline, wall and top-down poses end.
    static constexpr float FinshY = 30;
    static constexpr float FinshWallY = 12;
    static constexpr float FinshHorizontallyY = 18;

    static inline engine::Ref<engine::Transform> mainCamShaker;
    // Where the shaker rests in the rig: the scene's boom, read from the
    // shaker when it is first found. The shake moves it along z from there.
    static inline engine::Vector3 shakerRest;
    static inline engine::Ref<engine::Transform> shakerOfRest;
    static inline engine::Ref<CameraPostEffectManager> postEffectManager;
    // The rig's smoothed sideways position.
    static inline Elastic::Single camPosX{6.5f, 0, 0, 0.001f};
    // The opening ease's time left, and the height it starts from.
    static inline float camPosTimer = 0;
    static inline float camPosZStart = 0;
    // The coast: the rig's forward speed per frame when the ball stopped
    // being followed, from the last ten forward moves.
    static inline float camSpeed = 0;
    static inline MathUtils::Buffer camSpeedBuffer{10};
    // The rig's place in the previous frame. The forward one survives a new
    // build; its stale move washes out of the ten-entry buffer.
    static inline std::optional<float> lastCamPosY;
    static inline float lastCamPosX = 0;
    // The height and the distance behind the ball the last follow step gave
    // the rig (waiting, easing or running); none before the first.
    static inline std::optional<engine::Vector2> followPose;
    static inline bool isPaused = false, isSlowing = false, isStopped = false, isInitialized = false;
    // While set, the coast also eases the rig to the track's centre; the
    // ball asks for it as the world's ending begins (StartCentering).
    static inline bool isCentering = false;
    static inline float shakeAmmount = 0;
    static inline float slowTimer = 0;

    // The double ball's target field of view, and the pose targets of the
    // incline and the wall poses.
    static inline float mChangeFieldOfViewValues = 60;
    static inline float mChangeCameraEulerAnglesX = -52, mChangeCameraEulerAnglesY = 15,
                        mChangeCameraPosX = -1.2f;
    static inline float mChangeCameraWallEulerAnglesY = -60, mChangeCameraWallEulerAnglesZ = 60,
                        mChangeCameraWallPosX = 4, mChangeCameraWallPosY = -2.2f;
    // The camera's local angles and position that a pose transition builds.
    static inline engine::Vector3 CameraOriginalEulerAngles, CameraOriginalPosition;
    static inline float mChangeProgress = 0, mChangeEndProgress = 0;
    // The pose when an end transition started, and the ball's forward place
    // when a pose began.
    static inline float mCurrCameraEulerAnglesX = 0, mCurrCameraEulerAnglesY = 0, mCurrCameraPosX = 0,
                        mCurrCameraPosY = 0;
    static inline float mCurrPosY = 0;

    // Finds the rig, the shaker and the post effects under the run's main
    // camera and resets the follow state for a new build; the camera waits
    // at height 5 behind a start portal, else at its running height.
    static void Initialize(bool portalStart);
    // The opening ease begins.
    static void StartCamera();
    static void UpdateCamera();
    // Stops every update until the next Initialize.
    static void Clear();
    static void SwitchCameraState(CameraState state);
    static void ResetTime();
    // Records the pose an incline's or a wall's end transition starts from.
    static void SetVal();
    static void SetWallVal();
    static void ResetCameraValue();

    static void TurnOnFog();
    static void TurnOffFog();
    static void TurnOffPostEffects();
    static void TurnOnFilmGrainPostEffects();
    static void TurnOnGreenMonitorPostEffects();
    static void TurnOnColorMonitorPostEffects();
    static void TurnOnRetroPostEffects();

    static bool isNotPaused() { return !isPaused; }
    static bool isNotSlowing() { return !isSlowing; }
    static bool isNotStopped() { return !isStopped; }

    // The rise of the opening ease and the coast's glide: half a sine wave
    // from 0 to 1 over 0..1.
    static float SCurve(float t);
    // The ball body's scale at the end of the top-down view: smaller for the
    // clown, snow and sound roles and the pumpkin role.
    static float BodyScaleAfterTopDown();

    // Every member of both halves back to its state when the class loads
    // (tests).
    static void ResetForTests();

private:
    static engine::Ref<engine::Camera> MainCamera();
    static void Follow();
    static void Coast();
    static void AdvanceShake();
    static void UpdatePose();
    // The camera takes CameraOriginalEulerAngles and CameraOriginalPosition.
    static void ApplyOriginal();
    // Ends a pose at its distance: re-anchors the steering, restarts the
    // progress and enters the end state.
    static void EndPose(CameraState endState);
    // The post-effect manager, looked up on the main camera when missing.
    static engine::Ref<CameraPostEffectManager> FindPostEffects();
    static void TurnOnPostEffect(void (CameraPostEffectManager::*turnOn)());
};

}  // namespace game
