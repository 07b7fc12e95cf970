#pragma once
// The shared half of the run's follow camera: its state names and its pose
// state, which the narrow-screen camera fix, the tiles and the ball take, and
// the start of a camera shake, which obstacles, tiles and the ball ask for,
// and the camera group that the aiming obstacles turn toward.
// The follow camera itself, which steps the shake every frame, is
// game::CameraControl (run/CameraControl.h).

#include <functional>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace game::shared {

class CameraControl {
public:
    enum class CameraState {
        Normal = 0,
        OpenDoubleBall = 1,
        CloseDoubleBall = 2,
        Incline_Start_Right = 3,
        Incline_Start_Left = 4,
        Incline_End = 5,
        MoveWall_Start_Right = 6,
        MoveWall_Start_Left = 7,
        MoveWall_End = 8,
        Horizontally_Start = 9,
        Horizontally_End = 10,
    };

    // The pose state of the camera: track tiles and the run's frame step set
    // it, the ball's steering and special moves read it.
    static inline CameraState mCameraState = CameraState::Normal;

    // The camera poses the ball's special moves blend between, and the
    // camera offsets its second-floor and continuous-jump moves write and
    // apply to the camera's local position.
    static inline engine::Vector3 cinematicPosition{0, -1.5f, 0.5f};
    static inline engine::Quaternion cinematicQuaternion = engine::Quaternion::Euler(300, 0, 0);
    static inline engine::Quaternion normalQuaternion = engine::Quaternion::Euler(310, 0, 0);
    static inline engine::Vector3 SecondFloorPos;
    static inline engine::Vector3 ContinuousJumpPos;
    static inline engine::Vector3 LilliputEuler{-80, 0, 0};
    static inline engine::Vector3 LilliputPos{0, 0, 2.2f};
    static inline engine::Vector3 normalEuler{-50, 0, 0};

    static void SwitchCameraState(CameraState state) {
        if (answers.SwitchCameraStateHandler)
            answers.SwitchCameraStateHandler(state);
        else
            mCameraState = state;
    }
    static void ResetTime() {
        if (answers.ResetTimeHandler) answers.ResetTimeHandler();
    }
    static void SetVal() {
        if (answers.SetValHandler) answers.SetValHandler();
    }
    // Set all at once by InstallRun() (run/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The camera's pose modes that trigger tiles start: the camera switches
        // its state (and restarts its blend: ResetTime; SetVal takes the pose the
        // incline ends from) through these handlers once it is installed. Without
        // a camera only the state is recorded.
        std::function<void(CameraState state)> SwitchCameraStateHandler;
        std::function<void()> ResetTimeHandler;
        std::function<void()> SetValHandler;
        // The rig eases to the track's centre as the world's ending begins. The
        // camera sets it once it is installed; without a camera nothing centres.
        std::function<void()> StartCenteringHandler;
    };
    static inline Answers answers;
    static void StartCentering() {
        if (answers.StartCenteringHandler) answers.StartCenteringHandler();
    }

    // The shake under way. shakePercent holds a new shake's force until the
    // camera's first step of it, then the fraction still to run (1 falling
    // to 0), and 0 when none runs; the timer counts the force down in
    // seconds.
    static inline bool isShaking = false;
    static inline float shakePercent = 0;
    static inline float shakePercentStarting = 0;
    static inline float shakeTimer = 0;
    static inline float shakeTimerStarting = 0;

    // The camera group: the parent of the main camera's parent, set when the
    // camera is set up for a run; none before. The aiming obstacles read its
    // world position.
    static inline engine::Ref<engine::Transform> mainCamGroup;

    // Switches on the post effect of a shake (the post-effect manager's
    // ActivateEffect). The camera sets it once it has found the manager;
    // without one there is no post effect to switch on.
    static inline std::function<void()> ActivatePostEffectHandler;

    // Starts a shake of this force, lasting that many seconds, when it is
    // stronger than the one under way; a weaker request is ignored, so only
    // the strongest shake runs.
    static void ShakeCamera(float shakeForcePercent, bool posteffect_shake) {
        if (shakeForcePercent <= shakePercent) return;
        isShaking = true;
        shakePercent = shakePercentStarting = shakeTimer = shakeTimerStarting = shakeForcePercent;
        if (posteffect_shake && ActivatePostEffectHandler) ActivatePostEffectHandler();
    }
};

}  // namespace game::shared
