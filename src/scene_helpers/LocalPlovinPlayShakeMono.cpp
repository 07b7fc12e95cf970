/*
 * Runs a clock through three phases: swing, upright rest, restart.
 */
#include "scene_helpers/LocalPlovinPlayShakeMono.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

ENGINE_COMPONENT(game::LocalPlovinPlayShakeMono, "LocalPlovinPlayShakeMono") {}

namespace game {

void LocalPlovinPlayShakeMono::Update() {
    mShakeTime += engine::Time::delta();
    if (!mTransform) return;
    // The sine has reached 40 × 0.7853982, about 10π, when the swing ends, so it is near zero and
    // the switch to rest shows no jump.
    if (mShakeTime < kSwingSeconds)
        mTransform->SetLocalEulerAngles({0, 0, kDegrees * std::sin(kSwingRate * mShakeTime)});
    else if (mShakeTime < kCycleSeconds)
        mTransform->SetLocalEulerAngles({0, 0, 0});
    else
        mShakeTime = 0;
}

}  // namespace game
