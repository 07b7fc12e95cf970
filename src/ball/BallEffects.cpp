// The effect groups of the ball object that the run shows and hides.

#include "ball/Ball.h"
#include "scene_helpers/TransformUtilsFind.h"

namespace game {

void Ball::Hide() {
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

}  // namespace game
