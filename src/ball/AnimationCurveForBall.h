#pragma once
// Two small components that sit on nodes of role and ball templates.
// AnimationCurveForBall holds an easing curve whose keys come with the
// template; role code finds it by node and evaluates it over time (the ball's
// invincibility glow breathes by it). AnimationEvt shows its effect object
// when a clip of the body it sits on calls "ShowMag".

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/media/AnimationCurve.h"

namespace game {

class AnimationCurveForBall : public engine::Behaviour {
public:
    engine::AnimationCurve mAnimationCurve;
};

class AnimationEvt : public engine::Behaviour {
public:
    AnimationEvt();
    engine::Ref<engine::GameObject> m_Effect;
    // Activates the effect; nothing without one.
    void ShowMag();
};

}  // namespace game
