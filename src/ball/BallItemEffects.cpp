// The ball's looks for the run items: the levitate's effect groups, the
// reversed-steering effect and the breathing of the invincibility glow. A
// group the ball's template lacks is skipped.

#include "ball/AnimationCurveForBall.h"
#include "ball/Ball.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "scene_helpers/TransformUtilsFind.h"

namespace game {

// The run's setup parks the levitate's groups out of sight (as it does the
// shield's quad): showing one brings it back to the ball as well.
void Ball::ShowFloating() {
    ShowGroup(FloatingGroup, true);
    if (FloatingGroup) TransformUtils::Show(FloatingGroup);
}
void Ball::HideFloating() {
    ShowGroup(FloatingGroup, false);
}
void Ball::ShowFloatingEnd() {
    ShowGroup(FloatingEndGroup, true);
    if (FloatingEndGroup) TransformUtils::Show(FloatingEndGroup);
}
void Ball::HideFloatingEnd() {
    ShowGroup(FloatingEndGroup, false);
}
void Ball::ShowXunYunEffects(bool isShow) {
    ShowGroup(XunYunGroup, isShow);
}

void Ball::ShowInvincibleBreathe(float time) {
    if (!m_curveInvincible && InvincibleGroup) {
        m_curveInvincible = InvincibleGroup->GetComponent<AnimationCurveForBall>();
        if (const auto renderer = InvincibleGroup->GetComponent<engine::Renderer>())
            m_matInvincible = renderer->material();
    }
    if (m_curveInvincible && m_matInvincible)
        m_matInvincible->SetFloat("_AllPower", m_curveInvincible->mAnimationCurve.Evaluate(time));
}

}  // namespace game
