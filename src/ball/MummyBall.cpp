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
constexpr float ShowSeconds = 1.0f;

template <class C>
engine::Ref<C> ComponentOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<C>() : engine::Ref<C>();
}
engine::Asset<engine::Material> FirstMaterial(const engine::Ref<engine::GameObject>& object) {
    const auto renderer = ComponentOf<engine::Renderer>(object);
    return renderer ? renderer->material() : engine::Asset<engine::Material>();
}
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetShown(const engine::Ref<engine::ParticleSystem>& particles, bool shown) {
    if (particles) particles->gameObject()->SetActive(shown);
}
void ShowAndPlay(const engine::Ref<engine::ParticleSystem>& particles) {
    if (!particles) return;
    particles->gameObject()->SetActive(true);
    particles->Play();
}
void StopAndHide(const engine::Ref<engine::ParticleSystem>& particles) {
    if (!particles) return;
    particles->Stop();
    particles->gameObject()->SetActive(false);
}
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
    m_DeadParticle = ComponentOf<engine::ParticleSystem>(Named(rootObjects, "tx_dead"));
    m_ClothParticle = ComponentOf<engine::ParticleSystem>(Named(objects, "tx_run"));
    m_HitParticle = ComponentOf<engine::ParticleSystem>(Named(objects, "tx_hit"));
    m_StartSuccess = ComponentOf<engine::ParticleSystem>(Named(objects, "tx_start_success"));
    m_StartFail = ComponentOf<engine::ParticleSystem>(Named(objects, "tx_start_fail"));
    mAnimationCurveForScale = ComponentOf<AnimationCurveForBall>(Named(objects, "AnimationCurveForOffset"));
    mSuccessBengdaiMaterial = FirstMaterial(Named(objects, "tx_bengdai"));
    mFailBengdaiMaterial = FirstMaterial(Named(objects, "tx_bengdai_fail"));
    m_RoleLife = Named(objects, "RoleLife");
    m_RoleDie = Named(objects, "RoleDie");
    SetShown(m_RoleLife, false);
    SetShown(m_RoleDie, true);
    SetShown(m_ClothParticle, false);
    SetShown(m_DeadParticle, false);
    SetShown(m_HitParticle, false);
    mStartTime = 0;
    Arm(TrialText(), EncodeConfig::Key::KEY_MUMMYBALL_PROBABILITY);
    ScaleParticlesWithHierarchy();
}

void MummyBall::ShowLooks() {
    SetShown(m_RoleLife, mIsUseSheild);
    SetShown(m_RoleDie, !mIsUseSheild);
}

void MummyBall::PlayStart() {
    ShowAndPlay(mIsUseSheild ? m_StartSuccess : m_StartFail);
}

void MummyBall::OnRollingWating() {
    if (LivesManager::OutOfLives()) return;
    if (mStartTime == 0) {
        PlayStart();
    } else if (mStartTime <= ShowSeconds) {
        const auto material = mIsUseSheild ? mSuccessBengdaiMaterial : mFailBengdaiMaterial;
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
    ShowLooks();
    const bool cloth = mIsUseSheild && m_quality == DeviceQualityChecker::Quality::High;
    if (cloth)
        ShowAndPlay(m_ClothParticle);
    else
        SetShown(m_ClothParticle, false);
    SetShown(m_StartSuccess, false);
    SetShown(m_StartFail, false);
    ForgetRoll(EncodeConfig::Key::KEY_MUMMYBALL_PROBABILITY);
    if (shared::Ball::IsChangeBall) {
        PlayStart();
        ShowLooks();
    }
}

void MummyBall::OnDeathEnter(DeathType /*deathType*/) {
    ReportDeath(BallType::MummyBall, 4);
}

void MummyBall::OnDeathUpdate(DeathType deathType) {
    if (deathType != DeathType::COLLIDE || mIsUseSheild || mIsPlayDeadAnimation) return;
    mIsPlayDeadAnimation = true;
    SetShown(Poly(), false);
    ShowAndPlay(m_DeadParticle);
}

void MummyBall::HandleProp(std::string_view name, PropState state) {
    if (!Fired(name, state)) return;
    Vibrate();
    ShowAndPlay(m_HitParticle);
    SetShown(m_ClothParticle, false);
    SetShown(m_RoleLife, false);
    SetShown(m_RoleDie, true);
    mIsUseSheild = false;
    if (!mIsCloneModle) return;
    SetShown(mCloneHunDun, false);
    SetShown(mCloneDie, true);
    SetShown(m_CloneClothParticle, false);
}

void MummyBall::ShowCloneBall(engine::Ref<engine::GameObject> obj) {
    BallBase::ShowCloneBall(obj);
    mCloneHunDun = ChildAt(obj, "GameObject/RoleLife");
    mCloneDie = ChildAt(obj, "GameObject/RoleDie");
    m_CloneClothParticle = ChildAt(obj, "GameObject/tx_run");
    SetShown(mCloneHunDun, mIsUseSheild);
    SetShown(mCloneDie, !mIsUseSheild);
}

void MummyBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    mCloneHunDun = mCloneDie = m_CloneClothParticle = {};
}

// ---- NanguaBall ----

void NanguaBall::Initialize() {
    m_isCanRotation = true;
    m_rotationSpeed = NanguaSpin;
    mIsUseSheild = true;
    isHightQuality = m_quality == DeviceQualityChecker::Quality::High;
    const auto rootObjects = BindBody();
    const auto objects = ViewTools::CollectAllGameObjects(Poly());
    mTxDeath = ComponentOf<engine::ParticleSystem>(Named(rootObjects, "tx_dead"));
    m_Animation = ComponentOf<engine::Animation>(Named(objects, "level_52_juesegua01"));
    mTxRun = ComponentOf<engine::ParticleSystem>(Named(objects, "tx_run"));
    mTxHit = ComponentOf<engine::ParticleSystem>(Named(objects, "tx_hit"));
    m_duration = m_data.m_ballData.duration;
    if (isHightQuality) ShowAndPlay(mTxRun);
    ScaleParticlesWithHierarchy();
}

void NanguaBall::OnDeathEnter(DeathType deathType) {
    if (deathType == DeathType::COLLIDE) {
        SetShown(Poly(), false);
        ShowAndPlay(mTxDeath);
    }
    ReportDeath(BallType::NanguaBall, 3);
    mIsUseSheild = false;
}

void NanguaBall::HandleProp(std::string_view name, PropState state) {
    if (!Fired(name, state)) return;
    ShowAndPlay(mTxHit);
    StopAndHide(mTxRun);
    if (mCloneAnimation) {
        ShowAndPlay(mCloneTxHit);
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
    mCloneAnimation = ComponentOf<engine::Animation>(Named(objects, "level_52_juesegua01"));
    mCloneTxRun = ComponentOf<engine::ParticleSystem>(Named(objects, "tx_run"));
    mCloneTxHit = ComponentOf<engine::ParticleSystem>(Named(objects, "tx_hit"));
    if (!mIsUseSheild && mCloneAnimation) mCloneAnimation->Play("death");
}

void NanguaBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    mCloneAnimation = {};
    mCloneTxRun = mCloneTxHit = {};
}

void NanguaBall::DestroyLocal() {
    if (m_Animation) engine::Destroy(m_Animation->gameObject());
    BallBase::DestroyLocal();
}

}  // namespace game
