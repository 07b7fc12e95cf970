#pragma once
// The play button's nudge: every 2 s the object swings five times by ±5°
// (5·sin(40 t) over the first π/4 s), then rests. The frame that reaches
// 2 s only restarts the clock and leaves the rotation as it is. Added at run
// time to the level sets' "play now" buttons.

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class LocalPlovinPlayShakeMono : public engine::Behaviour {
public:
    static constexpr float kSwingSeconds = 0.7853982f;
    static constexpr float kCycleSeconds = 2;
    static constexpr float kDegrees = 5;
    static constexpr float kSwingRate = 40;

    engine::Ref<engine::Transform> mTransform;
    float mShakeTime = 0;

    void Start() override { mTransform = transform(); }
    void Update() override;
};

}  // namespace game
