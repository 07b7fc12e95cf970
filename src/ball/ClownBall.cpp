// The clown: its start show while the ball waits, the skull of its armed
// look, and the big jump it makes in an armed super jump.

#include "ball/Ball.h"
#include "ball/PassiveRoles.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
// Seconds of frame time between the start particles and the sound with the skull in
// OnRollingWating.
constexpr float ShowSeconds = 1.0f;
const engine::Vector3 BigJumpAngles(60, 180, 0);

// An empty object gives an empty reference, so the members filled through this are tested before
// they are used directly.
template <class C>
engine::Ref<C> ComponentOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<C>() : engine::Ref<C>();
}
// Ignoring an empty object lets HandleProp switch the clone's skulls even when no clone is up.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
engine::Ref<engine::GameObject> ChildOf(const engine::Ref<engine::GameObject>& root, std::string_view name) {
    const auto node = root ? root->transform()->Find(name) : engine::Ref<engine::Transform>();
    return node ? node->gameObject() : engine::Ref<engine::GameObject>();
}
}  // namespace

void ClownBall::Initialize() {
    const auto rootObjects = BindBody();
    m_rotationSpeed = m_data.m_ballData.rotationspeed;
    m_duration = m_data.m_ballData.duration;
    m_probability = ProbabilityOf(m_data.m_ballData);
    const auto objects = ViewTools::CollectAllGameObjects(Poly());
    mDeathParticleSystem = ComponentOf<engine::ParticleSystem>(Named(rootObjects, "death"));
    mSuccessAudioSource = ComponentOf<engine::AudioSource>(Named(rootObjects, "Success_Sound"));
    mFailerAudioSource = ComponentOf<engine::AudioSource>(Named(rootObjects, "Failer_Sound"));
    mBrokenAudioSource = ComponentOf<engine::AudioSource>(Named(rootObjects, "Broken_Sound"));
    mSuccessShieldObj = Named(objects, "level_42_kulouqiu");
    mRoleAnimation = ComponentOf<engine::Animation>(mSuccessShieldObj);
    mFailShieldObj = Named(objects, "level_42_kulou02");
    mSuccessParticleSystem = ComponentOf<engine::ParticleSystem>(Named(objects, "kulou_start_success"));
    mFailParticleSystem = ComponentOf<engine::ParticleSystem>(Named(objects, "kulou_start_fail"));
    // Both skulls stay hidden until ShowLooks picks one, so the look is not given away before the
    // waiting show ends.
    SetShown(mSuccessShieldObj, false);
    SetShown(mFailShieldObj, false);
    // Neither 2 (big jump) nor 3 (ordinary jump), so the first ordinary jump starts its clip.
    mAnimationNumber = -1;
    mTestKey = m_data.m_ballData.testkey;
    Arm(TrialText(), EncodeConfig::Key::KEY_CLOWNBALL_PROBABILITY);
    ScaleParticlesWithHierarchy();
}

// Shows one skull and hides the other according to mIsUseSheild, so the two looks never appear
// together after this call.
void ClownBall::ShowLooks() {
    SetShown(mSuccessShieldObj, mIsUseSheild);
    SetShown(mFailShieldObj, !mIsUseSheild);
}

// Runs on each frame of a waiting ball, with mOnRollingWatingTime as its clock. At 0.25 seconds a
// frame, the first call starts the particles and the fifth, with the clock at 1, plays the sound
// and shows the skull. mIsPlayWaiting then makes later calls return at once.
void ClownBall::OnRollingWating() {
    if (mIsPlayWaiting) return;
    if (mOnRollingWatingTime == 0) {
        const auto start = mIsUseSheild ? mSuccessParticleSystem : mFailParticleSystem;
        if (start) start->Play();
    }
    if (mOnRollingWatingTime >= ShowSeconds) {
        PlayIfSound(mIsUseSheild ? mSuccessAudioSource : mFailerAudioSource);
        ShowLooks();
        mIsPlayWaiting = true;
        return;
    }
    // After a ball change the skull is shown straight away instead of at the end of the second.
    if (shared::Ball::IsChangeBall) ShowLooks();
    mOnRollingWatingTime += engine::Time::delta();
}

// Settles the look here as well, because the waiting show may not have reached its end. ForgetRoll
// must get the same key that Initialize gives to Arm.
void ClownBall::OnRollingEnter() {
    if (mSuccessParticleSystem) mSuccessParticleSystem->Stop();
    if (mFailParticleSystem) mFailParticleSystem->Stop();
    ShowLooks();
    ForgetRoll(EncodeConfig::Key::KEY_CLOWNBALL_PROBABILITY);
}

void ClownBall::OnRollingUpdate(engine::Vector3 /*ballPostion*/, shared::Ball::State ballState,
                                engine::Ref<shared::Tile> /*tile*/) {
    using State = shared::Ball::State;
    // Gives back the rotation that an armed super jump switched off in OnJumpEnter; other states
    // leave the flag as it is.
    if (ballState == State::Rolling || ballState == State::SecondFloorRolling) m_isCanRotation = true;
}

void ClownBall::OnJumpEnter(engine::Ref<shared::Tile> tile, bool isSuperJump) {
    BallBase::OnJumpEnter(tile, isSuperJump);
    // The big jump needs the call's flag, the ball's own inSuperJump and the shield together. A
    // super jump without the shield falls through to the ordinary clip.
    if (isSuperJump && m_ball && m_ball->inSuperJump && mIsUseSheild) {
        m_isCanRotation = false;
        if (const auto body = Poly()) body->transform()->SetLocalEulerAngles(BigJumpAngles);
        PlayClip(mRoleAnimation, "bigjump", engine::WrapMode::Once, 1);
        // The clone gets the same angles and clip as the body, so both make the same jump.
        if (mClone) mClone->transform()->SetLocalEulerAngles(BigJumpAngles);
        PlayClip(mCloneAnimation, "bigjump", engine::WrapMode::Once, 1);
        mIsForwardRotation = true;
        mAnimationNumber = 2;
    } else if (mAnimationNumber != 3) {
        PlayClip(mRoleAnimation, "jump", engine::WrapMode::Once, 1);
        PlayClip(mCloneAnimation, "jump", engine::WrapMode::Once, 1);
        mAnimationNumber = 3;
    }
}

void ClownBall::OnDeathEnter(DeathType deathType) {
    // Only a collision plays the burst and hides the failed skull, while the trial death is raised
    // for every death type.
    if (deathType == DeathType::COLLIDE) {
        if (mDeathParticleSystem) mDeathParticleSystem->Play();
        SetShown(mFailShieldObj, false);
    }
    RaiseTrialDeath(BallType::ClownBall);
}

// Once Fired accepts the prop, the shield breaks: body and clone both swap to the failed skull.
// Clearing mIsUseSheild also makes later super jumps use the ordinary clip and later clones appear
// with the failed skull.
void ClownBall::HandleProp(std::string_view name, PropState state) {
    if (!Fired(name, state)) return;
    Vibrate();
    if (mDeathParticleSystem) mDeathParticleSystem->Play();
    PlayIfSound(mBrokenAudioSource);
    SetShown(mSuccessShieldObj, false);
    SetShown(mFailShieldObj, true);
    mIsUseSheild = false;
    SetShown(mCloneHunDun, false);
    SetShown(mCloneDie, true);
}

void ClownBall::ShowCloneBall(engine::Ref<engine::GameObject> obj) {
    BallBase::ShowCloneBall(obj);
    mClone = obj;
    if (!obj) return;
    obj->transform()->SetLocalScale(engine::Vector3(CloneScale, CloneScale, CloneScale));
    mCloneHunDun = ChildOf(obj, "level_42_kulouqiu");
    mCloneAnimation = ComponentOf<engine::Animation>(mCloneHunDun);
    mCloneDie = ChildOf(obj, "level_42_kulou02");
    // The clone takes the shield's present state, so one made after the shield broke matches the
    // body.
    SetShown(mCloneHunDun, mIsUseSheild);
    SetShown(mCloneDie, !mIsUseSheild);
}

// Drops the references to the clone, so later jumps and props no longer reach its objects.
void ClownBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    mClone = mCloneHunDun = mCloneDie = {};
    mCloneAnimation = {};
}

}  // namespace game
