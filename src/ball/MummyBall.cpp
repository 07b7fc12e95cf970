// The mummy (armed: the body "RoleLife", not armed: "RoleDie", with start
// particles and a cloth show while the ball waits) and the pumpkin
// (NanguaBall, armed on every run).

#include "ball/Ball.h"
#include "ball/PassiveRoles.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Material.h"
#include "state/LivesManager.h"

namespace game {

namespace {
// Drives two roles whose one-hit power shows on the body. Initialize looks the parts up by name
// and settles mIsUseSheild, by the arming rule for the mummy and outright for the pumpkin; later
// callbacks read that flag to choose looks, particles and clone parts. HandleProp is the turning
// point: when the passive item fires, it plays the break and clears the flag, so IsCanKillBall
// answers false from then on. Parts a body lacks stay empty handles, which the small helpers skip.
constexpr float MummyBallShowSeconds = 1.0f;

// Lets a name lookup feed straight into a component lookup: an object that was not found gives an
// empty handle instead of a call through one.
template <class C>
engine::Ref<C> MummyBallComponentOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<C>() : engine::Ref<C>();
}
engine::Asset<engine::Material> FirstMaterial(const engine::Ref<engine::GameObject>& object) {
    const auto renderer = MummyBallComponentOf<engine::Renderer>(object);
    return renderer ? renderer->material() : engine::Asset<engine::Material>();
}
void MummyBallSetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void MummyBallSetShown(const engine::Ref<engine::ParticleSystem>& particles, bool shown) {
    if (particles) particles->gameObject()->SetActive(shown);
}
// Activates the object before Play, because these particles may have been hidden by an earlier
// SetShown or StopAndHide.
void MummyBallShowAndPlay(const engine::Ref<engine::ParticleSystem>& particles) {
    if (!particles) return;
    particles->gameObject()->SetActive(true);
    particles->Play();
}
void StopAndHide(const engine::Ref<engine::ParticleSystem>& particles) {
    if (!particles) return;
    particles->Stop();
    particles->gameObject()->SetActive(false);
}
// A missing root or path gives an empty handle, so the clone code can pass the result straight to
// MummyBallSetShown.
engine::Ref<engine::GameObject> ChildAt(const engine::Ref<engine::GameObject>& root, std::string_view path) {
    const auto node = root ? root->transform()->Find(path) : engine::Ref<engine::Transform>();
    return node ? node->gameObject() : engine::Ref<engine::GameObject>();
}
}  // namespace

// ---- MummyBall ----

void MummyBall::Initialize() {
    m_rotationSpeed = m_data.m_ballData.rotationspeed;
    m_duration = m_data.m_ballData.duration;
    m_probability = ProbabilityOf(m_data.m_ballData);
    mTestKey = m_data.m_ballData.testkey;
    const auto rootObjects = BindBody();
    const auto objects = ViewTools::CollectAllGameObjects(Poly());
    // Taken from the map of the whole ball object, unlike the parts below: the collision death
    // hides Poly() and then plays this burst.
    m_DeadParticle = MummyBallComponentOf<engine::ParticleSystem>(Named(rootObjects, "tx_dead"));
    m_ClothParticle = MummyBallComponentOf<engine::ParticleSystem>(Named(objects, "tx_run"));
    m_HitParticle = MummyBallComponentOf<engine::ParticleSystem>(Named(objects, "tx_hit"));
    m_StartSuccess = MummyBallComponentOf<engine::ParticleSystem>(Named(objects, "tx_start_success"));
    m_StartFail = MummyBallComponentOf<engine::ParticleSystem>(Named(objects, "tx_start_fail"));
    mAnimationCurveForScale =
        MummyBallComponentOf<AnimationCurveForBall>(Named(objects, "AnimationCurveForOffset"));
    mSuccessBengdaiMaterial = FirstMaterial(Named(objects, "tx_bengdai"));
    mFailBengdaiMaterial = FirstMaterial(Named(objects, "tx_bengdai_fail"));
    m_RoleLife = Named(objects, "RoleLife");
    m_RoleDie = Named(objects, "RoleDie");
    // The body starts with the unarmed look whatever Arm decides below; the result stays hidden
    // until ShowLooks runs at the end of the wait or when rolling starts.
    MummyBallSetShown(m_RoleLife, false);
    MummyBallSetShown(m_RoleDie, true);
    MummyBallSetShown(m_ClothParticle, false);
    MummyBallSetShown(m_DeadParticle, false);
    MummyBallSetShown(m_HitParticle, false);
    mStartTime = 0;
    // Arm compares its draw with m_probability, so the probability has to be read before this
    // call.
    Arm(TrialText(), EncodeConfig::Key::KEY_MUMMYBALL_PROBABILITY);
    ScaleParticlesWithHierarchy();
}

void MummyBall::ShowLooks() {
    MummyBallSetShown(m_RoleLife, mIsUseSheild);
    MummyBallSetShown(m_RoleDie, !mIsUseSheild);
}

void MummyBall::PlayStart() {
    MummyBallShowAndPlay(mIsUseSheild ? m_StartSuccess : m_StartFail);
}

// Runs the waiting show on mStartTime. With frames of 0.25 s, the call at 0 plays the start
// particles, the calls at 0.25 to 1.0 slide the cloth texture, and the call at 1.25 reveals the
// look once. Out of lives, it returns before the clock moves, so the show stands still.
void MummyBall::OnRollingWating() {
    if (LivesManager::OutOfLives()) return;
    if (mStartTime == 0) {
        PlayStart();
    } else if (mStartTime <= MummyBallShowSeconds) {
        const auto material = mIsUseSheild ? mSuccessBengdaiMaterial : mFailBengdaiMaterial;
        // Without a curve the offset stays 0 and the texture does not slide.
        const float offset =
            mAnimationCurveForScale ? mAnimationCurveForScale->mAnimationCurve.Evaluate(mStartTime) : 0;
        if (material) material->SetTextureOffset("_MainTex", engine::Vector2(offset, 0));
    } else if (!mIsWaitEnd) {
        mIsWaitEnd = true;
        ShowLooks();
    }
    mStartTime += engine::Time::delta();
}

void MummyBall::OnRollingEnter() {
    // Rolling can start before the waiting show has reached its reveal, so the look is settled
    // here as well.
    ShowLooks();
    const bool cloth = mIsUseSheild && m_quality == DeviceQualityChecker::Quality::High;
    if (cloth)
        MummyBallShowAndPlay(m_ClothParticle);
    else
        MummyBallSetShown(m_ClothParticle, false);
    MummyBallSetShown(m_StartSuccess, false);
    MummyBallSetShown(m_StartFail, false);
    // The roll is kept through the wait, so a role initialized again before rolling gets the same
    // result. Clearing it here makes a later Arm draw afresh.
    ForgetRoll(EncodeConfig::Key::KEY_MUMMYBALL_PROBABILITY);
    // After a switch of ball the start particles play here instead of in the wait. This must
    // follow the two hides above, which would otherwise switch them off again.
    if (shared::Ball::IsChangeBall) {
        PlayStart();
        ShowLooks();
    }
}

void MummyBall::OnDeathEnter(DeathType /*deathType*/) {
    ReportDeath(BallType::MummyBall, 4);
}

// The body swap happens here rather than in OnDeathEnter, and mIsPlayDeadAnimation limits it to
// the first matching update. Other death types, or a mummy still armed, keep the body visible.
void MummyBall::OnDeathUpdate(DeathType deathType) {
    if (deathType != DeathType::COLLIDE || mIsUseSheild || mIsPlayDeadAnimation) return;
    mIsPlayDeadAnimation = true;
    MummyBallSetShown(Poly(), false);
    MummyBallShowAndPlay(m_DeadParticle);
}

void MummyBall::HandleProp(std::string_view name, PropState state) {
    if (!Fired(name, state)) return;
    Vibrate();
    MummyBallShowAndPlay(m_HitParticle);
    MummyBallSetShown(m_ClothParticle, false);
    MummyBallSetShown(m_RoleLife, false);
    MummyBallSetShown(m_RoleDie, true);
    // Disarming comes with the change to the "RoleDie" look, so a clone opened later also starts
    // unarmed.
    mIsUseSheild = false;
    // The clone handles are filled by ShowCloneBall, so they are touched only in clone mode.
    if (!mIsCloneModle) return;
    MummyBallSetShown(mCloneHunDun, false);
    MummyBallSetShown(mCloneDie, true);
    MummyBallSetShown(m_CloneClothParticle, false);
}

void MummyBall::ShowCloneBall(engine::Ref<engine::GameObject> obj) {
    BallBase::ShowCloneBall(obj);
    mCloneHunDun = ChildAt(obj, "GameObject/RoleLife");
    mCloneDie = ChildAt(obj, "GameObject/RoleDie");
    m_CloneClothParticle = ChildAt(obj, "GameObject/tx_run");
    // The clone copies the current state: opened after the break, it shows "RoleDie" at once.
    MummyBallSetShown(mCloneHunDun, mIsUseSheild);
    MummyBallSetShown(mCloneDie, !mIsUseSheild);
}

void MummyBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    mCloneHunDun = mCloneDie = m_CloneClothParticle = {};
}

// ---- NanguaBall ----

void NanguaBall::Initialize() {
    m_isCanRotation = true;
    m_rotationSpeed = NanguaSpin;
    // No roll and no Arm call: among the methods here, only this one sets the flag to true, so a
    // spent pumpkin needs another Initialize to be armed.
    mIsUseSheild = true;
    isHightQuality = m_quality == DeviceQualityChecker::Quality::High;
    const auto rootObjects = BindBody();
    const auto objects = ViewTools::CollectAllGameObjects(Poly());
    mTxDeath = MummyBallComponentOf<engine::ParticleSystem>(Named(rootObjects, "tx_dead"));
    m_Animation = MummyBallComponentOf<engine::Animation>(Named(objects, "level_52_juesegua01"));
    mTxRun = MummyBallComponentOf<engine::ParticleSystem>(Named(objects, "tx_run"));
    mTxHit = MummyBallComponentOf<engine::ParticleSystem>(Named(objects, "tx_hit"));
    m_duration = m_data.m_ballData.duration;
    if (isHightQuality) MummyBallShowAndPlay(mTxRun);
    ScaleParticlesWithHierarchy();
}

// A collision swaps the body for the burst, which comes from the whole ball object and not from
// Poly(). Other deaths leave the body visible, but every death is reported and disarms the role.
void NanguaBall::OnDeathEnter(DeathType deathType) {
    if (deathType == DeathType::COLLIDE) {
        MummyBallSetShown(Poly(), false);
        MummyBallShowAndPlay(mTxDeath);
    }
    ReportDeath(BallType::NanguaBall, 3);
    mIsUseSheild = false;
}

void NanguaBall::HandleProp(std::string_view name, PropState state) {
    if (!Fired(name, state)) return;
    MummyBallShowAndPlay(mTxHit);
    StopAndHide(mTxRun);
    // The clone's animation doubles as the test for an open clone; CloseCloneBall empties it.
    if (mCloneAnimation) {
        MummyBallShowAndPlay(mCloneTxHit);
        StopAndHide(mCloneTxRun);
        mCloneAnimation->Play("death");
    }
    if (m_Animation) m_Animation->Play("death");
    Vibrate();
    mIsUseSheild = false;
}

void NanguaBall::ShowCloneBall(engine::Ref<engine::GameObject> obj) {
    BallBase::ShowCloneBall(obj);
    if (!obj) return;
    obj->transform()->SetRotation(engine::Quaternion::Euler(engine::Vector3(40, 180, 0)));
    const auto objects = ViewTools::CollectAllGameObjects(obj);
    mCloneAnimation = MummyBallComponentOf<engine::Animation>(Named(objects, "level_52_juesegua01"));
    mCloneTxRun = MummyBallComponentOf<engine::ParticleSystem>(Named(objects, "tx_run"));
    mCloneTxHit = MummyBallComponentOf<engine::ParticleSystem>(Named(objects, "tx_hit"));
    // A clone opened after the break plays "death" too, so it matches a body whose power is gone.
    if (!mIsUseSheild && mCloneAnimation) mCloneAnimation->Play("death");
}

void NanguaBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    mCloneAnimation = {};
    mCloneTxRun = mCloneTxHit = {};
}

void NanguaBall::DestroyLocal() {
    // Destroys the animated body object before the base class does its own cleanup.
    if (m_Animation) engine::Destroy(m_Animation->gameObject());
    BallBase::DestroyLocal();
}

}  // namespace game
