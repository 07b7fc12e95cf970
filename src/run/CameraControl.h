#pragma once
// The follow camera of a run. Its state names, pose state and the start of a
// shake are its shared half, shared::CameraControl (state/CameraControl.h),
// so CameraControl::CameraState names them here.
//
// So far only the calls the level's build and the run's start make are here,
// and they do nothing yet: the rig, the follow rule, the poses and the
// switching of the theme's post effects join this class with the follow
// camera and the camera effects.

#include "state/CameraControl.h"

namespace game {

class CameraControl : public shared::CameraControl {
public:
    // Finds the rig and resets the follow state for a new build.
    static void Initialize(bool /*portalStart*/) {}
    // The opening ease begins.
    static void StartCamera() {}
    static void Clear() {}
    static void TurnOffPostEffects() {}
    static void TurnOnFilmGrainPostEffects() {}
    static void TurnOnGreenMonitorPostEffects() {}
    static void TurnOnColorMonitorPostEffects() {}
    static void TurnOnRetroPostEffects() {}
};

}  // namespace game
