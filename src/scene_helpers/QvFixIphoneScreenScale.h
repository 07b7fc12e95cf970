#pragma once
// How far back the follow camera stands on phones narrower than 9:16: the
// distance grows as the width-to-height ratio falls below the reference, up
// to a cap. It computes only when asked and reads the screen's size on every
// call, so it follows a resize at once. The last narrow-screen answer stays
// (curZPos) and is what a screen at or above the reference gets.
//
// The side-view fixes push a camera position further along z by an amount
// chosen by the player's view mode (QvTest::visualType).
//
// AspectRatio compares a desired width-to-height ratio with the screen's
// ratio when it was made. Nothing refreshes the values; each setter
// overwrites one alone.

#include "engine/core/Vector.h"
#include "engine/media/Camera.h"
#include "framework/SingletonMono.h"
#include "state/CameraControlShared.h"

namespace game {

class QvFixIphoneScreenScale : public SingletonMono<QvFixIphoneScreenScale> {
public:
    int width = 0;
    int height = 0;
    float whscale = 0;
    float defaultWHScale = 0.5625f;
    float defaultZPos = 4;
    float maxZPos = 5.5f;
    float curZPos = 4;
    float fixAddValue = 0.1f;
    bool fixCamera = false;

    float getCameraPosZEnd() { return fixCameraLogic(); }
    float fixCameraLogic();
    // Reads the screen size; recomputes the distance only with fixCamera on.
    void updateLogic();

    // lilliputPos plus (0, 0, 1.1) in view mode 1, plus (0, 0, 0.8) in view
    // mode 2, unchanged otherwise.
    static engine::Vector3 moveCameraLogicOfFix(engine::Vector3 lilliputPos);
    // The same addition, only in the two horizontal-view states.
    static engine::Vector3 getFixPos(shared::CameraControl::CameraState mCameraState,
                                     engine::Vector3 lilliputPos);
    // Blends the run manager's main camera from zero to the fixed position
    // while entering the horizontal view and back while leaving it; the
    // camera argument is not consulted.
    static void moveCameraLogic(shared::CameraControl::CameraState mCameraState,
                                const engine::Ref<engine::Camera>& m_mainCamera, engine::Vector3 lilliputPos,
                                float time);

private:
    void ReadScreen();
};

class AspectRatio {
public:
    explicit AspectRatio(float desired);

    float desired() const { return m_desired; }
    void SetDesired(float value) { m_desired = value; }
    float current() const { return m_current; }
    void SetCurrent(float value) { m_current = value; }
    // desired / current
    float divider() const { return m_divider; }
    void SetDivider(float value) { m_divider = value; }
    // current / desired
    float multiplier() const { return m_multiplier; }
    void SetMultiplier(float value) { m_multiplier = value; }

private:
    float m_desired;
    float m_current;
    float m_divider;
    float m_multiplier;
};

}  // namespace game
