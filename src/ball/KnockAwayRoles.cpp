// The roles whose body is knocked away when they explode: the basketball and
// the football spin at twice the forward motion; the weekly competition's
// ChidouBall walks, jumps and turns with its clips instead of spinning.

#include "ball/Ball.h"
#include "ball/LookRoles.h"

namespace game {

namespace {
constexpr float BallSpin = 2.0f;
constexpr float ChidouClipSpeed = 1.2f;
// "left" counts as over this far through.
constexpr float LeftNearlyOverAt = 0.9f;
}  // namespace

void Basketball::Initialize() {
    BindBody();
    m_rotationSpeed = BallSpin;
    ScaleParticlesWithHierarchy();
}

void Football::Initialize() {
    BindBody();
    m_rotationSpeed = BallSpin;
    ScaleParticlesWithHierarchy();
}

void ChidouBall::Initialize() {
    const auto objects = BindBody();
    m_isCanRotation = false;
    if (const auto chidou = Named(objects, "chidou")) show_ani = chidou->GetComponent<engine::Animation>();
    PlayLeftAnimationHandler = [this] { PlayLeftAnimation(); };
}

void ChidouBall::OnRollingUpdate(engine::Vector3 /*ballPostion*/, shared::Ball::State ballState,
                                 engine::Ref<shared::Tile> /*tile*/) {
    if (!show_ani) return;
    if (show_ani->IsPlaying("left")) {
        const engine::AnimationState* left = (*show_ani)["left"];
        if (left && left->normalizedTime() >= LeftNearlyOverAt) m_AnimIndex = LeftNearlyOver;
    }
    if (ballState == shared::Ball::State::Rolling && m_AnimIndex != Walk && m_AnimIndex != Left) {
        PlayClip(show_ani, "walk", engine::WrapMode::Loop, ChidouClipSpeed);
        m_AnimIndex = Walk;
    }
}

void ChidouBall::OnJumpEnter(engine::Ref<shared::Tile> /*tile*/, bool isSuperJump) {
    PlayClip(show_ani, isSuperJump ? "datiao" : "tiao", engine::WrapMode::Once, ChidouClipSpeed);
    m_AnimIndex = isSuperJump ? Datiao : Tiao;
}

void ChidouBall::PlayLeftAnimation() {
    if (m_AnimIndex == Left) return;
    PlayClip(show_ani, "left", engine::WrapMode::Once, 1);
    m_AnimIndex = Left;
}

}  // namespace game
