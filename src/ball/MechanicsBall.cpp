// The clockwork ball: it does not spin; its clips roll, jump and die, on the
// body and, in clone mode, on the clone.

#include "ball/Ball.h"
#include "ball/LookRoles.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
// Plays the clockwork ball's clips in place of a spin. Initialize finds the animation under the
// body and starts the rolling loop; rolling, jumps and death then go through Play, which sends the
// same clip to body and clone. mAnimationNum records the last rolling or jump clip, so the
// frame-by-frame rolling call does not restart it.
constexpr std::string_view BodyClipsNode = "level_32_jixieqiu";
constexpr std::string_view CloneClipsPath = "GameObject/level_32_jixieqiu";
}  // namespace

void MechanicsBall::Play(std::string_view clip, engine::WrapMode wrapMode) {
    PlayClip(m_Animation, clip, wrapMode, 1);
    PlayClip(mCloneAnimation, clip, wrapMode, 1);
}

void MechanicsBall::Initialize() {
    BindBody();
    m_isCanRotation = false;
    // Its own nodes sit under the body node of the quality.
    const auto objects = ViewTools::CollectAllGameObjects(Poly());
    if (const auto clips = Named(objects, BodyClipsNode))
        m_Animation = clips->GetComponent<engine::Animation>();
    if (const auto weiqi = Named(objects, "tx_weiqi 01"))
        m_weiqi = weiqi->GetComponent<engine::ParticleSystem>();
    if (m_Animation) {
        Play("1", engine::WrapMode::Loop);
        mAnimationNum = 1;
    }
    ScaleParticlesWithHierarchy();
}

void MechanicsBall::OnRollingUpdate(engine::Vector3 /*ballPostion*/, shared::Ball::State ballState,
                                    engine::Ref<shared::Tile> /*tile*/) {
    using State = shared::Ball::State;
    // Rolling on either floor brings the loop back after a jump; other states leave the jump clip
    // alone.
    if ((ballState != State::Rolling && ballState != State::SecondFloorRolling) || mAnimationNum == 1) return;
    Play("1", engine::WrapMode::Loop);
    mAnimationNum = 1;
}

void MechanicsBall::OnJumpEnter(engine::Ref<shared::Tile> /*tile*/, bool isSuperJump) {
    // A super jump restarts "3" every time, while a plain jump is skipped if "4" was the last clip
    // started.
    if (isSuperJump) {
        Play("3", engine::WrapMode::Once);
        mAnimationNum = 3;
    } else if (mAnimationNum != 4) {
        Play("4", engine::WrapMode::Once);
        mAnimationNum = 4;
    }
}

void MechanicsBall::OnDeathEnter(DeathType /*deathType*/) {
    ReportDeath(BallType::MechanicsBall, 5);
}

void MechanicsBall::OnDeathUpdate(DeathType deathType) {
    // The flag lets "2" start once, though this is called repeatedly during the death.
    if (deathType != DeathType::COLLIDE || mIsPlayAnimation) return;
    mIsPlayAnimation = true;
    if (m_weiqi) m_weiqi->gameObject()->SetActive(false);
    Play("2", engine::WrapMode::Once);
}

void MechanicsBall::ShowCloneBall(engine::Ref<engine::GameObject> obj) {
    BallBase::ShowCloneBall(obj);
    const auto node = obj ? obj->transform()->Find(CloneClipsPath) : engine::Ref<engine::Transform>();
    // Assigned even when the node is missing, so an earlier clone's animation is not kept.
    mCloneAnimation =
        node ? node->gameObject()->GetComponent<engine::Animation>() : engine::Ref<engine::Animation>();
}

void MechanicsBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    // Dropped so that Play no longer drives the closed clone.
    mCloneAnimation = {};
}

}  // namespace game
