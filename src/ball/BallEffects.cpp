// The effect groups of the ball object that the run shows and hides.

#include "ball/AnimationCurveForBall.h"
#include "ball/Ball.h"
#include "ball/BallManager.h"
#include "engine/media/ParticleSystem.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "services/bridge/DeviceQualityChecker.h"

namespace game {

// The flag is set for every role, and ChangeBall reads it to hide the ball again. Only the default
// ball's body is hidden here; other roles keep theirs visible.
void Ball::Hide() {
    m_hiddenForPortal = true;
    if (BallManager::m_currentBallType != BallManager::BallType::DefaultBall) return;
    if (ballGeo) ballGeo->Hide();
}

void Ball::ShowShield() {
    if (!ShieldQuad) return;
    ShieldQuad->gameObject()->SetActive(true);
    TransformUtils::Show(ShieldQuad);
}

void Ball::HideShield() {
    if (!ShieldQuad) return;
    ShieldQuad->gameObject()->SetActive(false);
    TransformUtils::Hide(ShieldQuad);
}

void Ball::ShowInvincibleEffect(bool isShow) {
    if (InvincibleGroup) InvincibleGroup->SetActive(isShow);
}

// On devices that fail this quality test the group is never switched on here.
void Ball::ShowCollapsingForce() {
    if (DeviceQualityChecker::QualityIsPour()) return;
    ShowGroup(BreakThroughGroup, true);
}

void Ball::HideCollapsingForce() {
    if (DeviceQualityChecker::QualityIsPour()) return;
    ShowGroup(BreakThroughGroup, false);
}

// The group is switched before its particles are played, so that on showing they start inside an
// active group. A missing group, path node or particle system is passed over.
void Ball::ShowReviveEffect(bool isShow) {
    if (!ReviveGroup) return;
    ReviveGroup->SetActive(isShow);
    const auto path = ReviveGroup->transform()->Find("effect/path_01");
    if (!path) return;
    if (const auto particles = path->gameObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace game
