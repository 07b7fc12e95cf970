#pragma once
// The shared half of the ball's role base: what the obstacles' set-up reads
// of it. The role base itself belongs to the ball and its roles, which set
// m_quality when they set the role up; shared::Ball::m_ballBase reaches it.

#include <functional>

#include "engine/core/Behaviour.h"
#include "services/bridge/DeviceQualityChecker.h"

namespace game::shared {

class BallBase : public engine::Behaviour {
public:
    // The quality level the role was set up with.
    DeviceQualityChecker::Quality m_quality = DeviceQualityChecker::Quality::Pour;
    // The reaction of a ChidouBall role to a smashed obstacle (its
    // PlayLeftAnimation): that role sets it when it is set up; every other
    // role leaves it empty, and nothing plays.
    std::function<void()> PlayLeftAnimationHandler;
    void PlayLeftAnimation() {
        if (PlayLeftAnimationHandler) PlayLeftAnimationHandler();
    }
};

}  // namespace game::shared
