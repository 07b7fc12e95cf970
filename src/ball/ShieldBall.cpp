// The shield car (ShieldBall) and WystraBall: a shield fades in while the
// ball waits and stays when the power is armed, else fades away; its break
// flashes and swells it; the car plays the body clips.

#include "ball/Ball.h"
#include "ball/PassiveRoles.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "persistence/PlayerPrefences.h"
#include "state/LivesManager.h"
#include "state/PropUtil.h"
#include "themes/MaterialTool.h"

namespace game {

namespace {
// Plays a shield through its fade-in, its fade-out or its break, and the car's clips beside it.
// Initialize finds the parts and arms the role; OnRollingWating then runs the show, OnRollingEnter
// fixes its outcome, and HandleProp starts a break that OnRollingUpdate animates. SetShield is
// where curve values become glow and size. WystraBall reuses this flow and replaces the hooks for
// names, keys, death counting and clone parts.
constexpr float FadeSeconds = 1.0f;
constexpr float BreakSeconds = 0.5f;
// The clone of the Wystra and the sound roles faces the camera this way.
const engine::Vector3 CloneAngles(40, 180, 0);

template <class C>
engine::Ref<C> ShieldBallComponentOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<C>() : engine::Ref<C>();
}
// A missing curve counts as 0, which during the fade-in means no glow and a shield of size 0.
float Evaluate(const engine::Ref<AnimationCurveForBall>& curve, float time) {
    return curve ? curve->mAnimationCurve.Evaluate(time) : 0.0f;
}
}  // namespace

// Reads the counter kept by CountDeath. Before the first counted death it is "0" and Arm arms
// outright; from then on it is "1", "2" or "4" and the roll decides.
std::string ShieldBall::ArmingText() const {
    return EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE, std::string(NoRoll));
}

void ShieldBall::SetShield(float power, float scale) {
    if (mShieldMaterial) MaterialTool::SetMaterialFloat(*mShieldMaterial, "_AllPower", power);
    mScaleVector3 = engine::Vector3(scale, scale, scale);
    if (m_Shield) m_Shield->transform()->SetLocalScale(mScaleVector3);
}

void ShieldBall::Initialize() {
    mIsUseSheild = mIsShow = false;
    m_isCanRotation = false;
    // The returned map is not needed: this role finds its parts under Poly().
    BindBody();
    const auto objects = ViewTools::CollectAllGameObjects(Poly());
    m_Shield = Named(objects, "HuDunBall");
    mShieldMaterial = ShieldBallComponentOf<engine::Renderer>(m_Shield);
    mFailerAudioSource = ShieldBallComponentOf<engine::AudioSource>(m_Shield);
    m_Car.body = ShieldBallComponentOf<engine::Animation>(Named(objects, CarName()));
    mAnimationCurveForAlpha =
        ShieldBallComponentOf<AnimationCurveForBall>(Named(objects, "AnimationCurveForAlpha"));
    mAnimationCurveForScale =
        ShieldBallComponentOf<AnimationCurveForBall>(Named(objects, "AnimationCurveForScale"));
    mAnimationCurveForBroken =
        ShieldBallComponentOf<AnimationCurveForBall>(Named(objects, "AnimationCurveForBroken"));
    mAnimationCurveForCollision =
        ShieldBallComponentOf<AnimationCurveForBall>(Named(objects, "AnimationCurveForCollision"));
    mTx_Xing = ShieldBallComponentOf<engine::ParticleSystem>(Named(objects, "tx_xing"));
    mXingAudioSource = ShieldBallComponentOf<engine::AudioSource>(Named(objects, "tx_xing"));
    mBrokenAudioSource = ShieldBallComponentOf<engine::AudioSource>(Named(objects, "Broken_Sound"));
    if (m_Car.body) {
        PlayClip(m_Car.body, "1", engine::WrapMode::Loop, 1);
        // Keeps the number in step with the clip just started, so Rolling does not start the loop
        // a second time.
        m_Car.number = 1;
    }
    m_rotationSpeed = m_data.m_ballData.rotationspeed;
    m_duration = m_data.m_ballData.duration;
    m_probability = ProbabilityOf(m_data.m_ballData);
    // Needs m_probability from the line above. Both arguments come from virtual hooks, so
    // WystraBall is armed by its own text and key.
    Arm(ArmingText(), RollKey());
    ScaleParticlesWithHierarchy();
}

void ShieldBall::OnRollingWating() {
    // Without a shield renderer the whole show is skipped, its sounds included.
    if (!mShieldMaterial) return;
    if (LivesManager::OutOfLives()) {
        if (m_Shield) m_Shield->SetActive(false);
        return;
    }
    const float dt = engine::Time::delta();
    // Each call runs one phase. With frames of 0.5 s the clock reaches 0.5, 1.0 and 1.5 during the
    // fade-in, as 1.0 still passes the test; the fourth call plays the outcome's sound, and an
    // unarmed shield fades from the fifth.
    if (mStartTime <= FadeSeconds) {
        mStartTime += dt;
        // The power is twice the curve, so a curve value of 1 gives 2, the same power at which the
        // break starts.
        SetShield(2 * Evaluate(mAnimationCurveForAlpha, mStartTime),
                  Evaluate(mAnimationCurveForScale, mStartTime));
    } else if (!mIsShow) {
        mIsShow = true;
        if (mIsUseSheild && mTx_Xing) {
            mTx_Xing->gameObject()->SetActive(true);
            mTx_Xing->Play();
        }
        PlayIfSound(mIsUseSheild ? mXingAudioSource : mFailerAudioSource);
    } else if (!mIsUseSheild && mBrokenTime <= FadeSeconds) {
        mBrokenTime += dt;
        const float fade = Evaluate(mAnimationCurveForBroken, mBrokenTime);
        SetShield(2 * fade, fade);
    }
}

void ShieldBall::OnRollingEnter() {
    if (m_Shield) {
        m_Shield->SetActive(mIsUseSheild);
        // Rolling may begin in the middle of the fade-in, so an armed shield is brought to full
        // size here.
        if (mIsUseSheild) m_Shield->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    if (mIsUseSheild && mTx_Xing) mTx_Xing->gameObject()->SetActive(false);
    // The result holds from here on in mIsUseSheild; clearing the stored roll lets a later run
    // draw again.
    ForgetRoll(RollKey());
}

void ShieldBall::OnRollingUpdate(engine::Vector3 /*ballPostion*/, shared::Ball::State ballState,
                                 engine::Ref<shared::Tile> /*tile*/) {
    m_Car.Rolling(ballState);
    if (!m_IsPlayBrokenAnimation) return;
    if (mBrokenTime <= BreakSeconds) {
        mBrokenTime += engine::Time::delta();
        const float c = Evaluate(mAnimationCurveForCollision, mBrokenTime);
        // As the curve value c rises, the shield dims and swells: c = 0 gives power 2 and scale 1,
        // c = 0.5 gives 1 and 3, c = 1 gives 0 and 5.
        SetShield(2 - 2 * c, 4 * c + 1);
        return;
    }
    // Reached on the first update after the clock passes BreakSeconds; clearing the flag ends the
    // animation.
    if (m_Shield) m_Shield->SetActive(false);
    m_IsPlayBrokenAnimation = false;
}

void ShieldBall::OnJumpEnter(engine::Ref<shared::Tile> tile, bool isSuperJump) {
    BallBase::OnJumpEnter(tile, isSuperJump);
    m_Car.Jump(isSuperJump);
}

void ShieldBall::HandleProp(std::string_view name, PropState state) {
    if (!Fired(name, state)) return;
    m_IsPlayBrokenAnimation = true;
    // The power is gone at once, while the shield stays visible until the break animation ends.
    mIsUseSheild = false;
    // The same clock times the fade of an unarmed shield, so the break has to start it from 0.
    mBrokenTime = 0;
    // The break sounds even while the run's sounds are disabled.
    PlayIfSound(mBrokenAudioSource, true);
    if (mCloneHunDun) mCloneHunDun->SetActive(false);
    Vibrate();
}

void ShieldBall::CountDeath() {
    // The shield role's own trial counter: 1, 2, then 4 for good.
    const auto key = EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE;
    // A missing or unreadable counter counts as 0. Successive deaths store 1, 2 and 4; a stored 4
    // gives 5, which is above 2 and stores 4 again.
    const int n = engine::text::ParseInt(EncodeConfig::GetConfigUnecode(key, "0")).value_or(0) + 1;
    if (n > 2) {
        EncodeConfig::SetConfigUnecode(key, "4");
        // When the trial is used up and HasBall finds no such ball, the current ball entry goes
        // back to "1".
        if (!PropUtil::HasBall(shared::BallManager::ItemIdOf(BallType::ShieldBall)))
            EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_USER_BALL, "1");
    } else {
        EncodeConfig::SetConfigUnecode(key, std::to_string(n));
    }
    ReportShieldUse(2);
}

void ShieldBall::OnDeathEnter(DeathType deathType) {
    // Passing true keeps number at 2, which stops Rolling from looping clip "1" over the death.
    if (deathType == DeathType::COLLIDE && m_Car.body) m_Car.Death(true);
    // Virtual: ShieldBall advances its trial counter here, while WystraBall files a death report.
    CountDeath();
    mIsUseSheild = false;
}

// The clone must not be empty; ShowCloneBall checks that first. A part that is not found empties
// its handle, so nothing from an earlier clone remains.
void ShieldBall::FindCloneParts(const engine::Ref<engine::GameObject>& clone) {
    const auto hunDun = clone->transform()->Find("GameObject/HuDunBall");
    mCloneHunDun = hunDun ? hunDun->gameObject() : engine::Ref<engine::GameObject>();
    const auto car = clone->transform()->Find("GameObject/juese001_qiche");
    m_Car.clone =
        car ? ShieldBallComponentOf<engine::Animation>(car->gameObject()) : engine::Ref<engine::Animation>();
}

void ShieldBall::ShowCloneBall(engine::Ref<engine::GameObject> obj) {
    BallBase::ShowCloneBall(obj);
    if (!obj) return;
    FindCloneParts(obj);
    // A clone opened after the break shows no shield.
    if (mCloneHunDun) mCloneHunDun->SetActive(mIsUseSheild);
    PlayClip(m_Car.clone, "1", engine::WrapMode::Loop, 1);
}

void ShieldBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    mCloneHunDun = {};
    m_Car.clone = {};
}

void ShieldBall::DestroyLocal() {
    if (m_Car.body) engine::Destroy(m_Car.body->gameObject());
    BallBase::DestroyLocal();
}

// ---- WystraBall ----

void WystraBall::OnRollingUpdate(engine::Vector3 ballPostion, shared::Ball::State ballState,
                                 engine::Ref<shared::Tile> tile) {
    ShieldBall::OnRollingUpdate(ballPostion, ballState, tile);
    // The base rolling rule ignores this state, so the clip is started here. The number check
    // keeps repeated updates from restarting it, and the 3 lets Rolling bring the loop back later.
    if (ballState == shared::Ball::State::StartFlyBall && m_Car.number != 3) {
        PlayClip(m_Car.body, "3", engine::WrapMode::Once, 1);
        m_Car.number = 3;
    }
}

// Repeats the steps of ShieldBall::HandleProp with the vibration first and does not call it, so a
// change to the break has to be made in both.
void WystraBall::HandleProp(std::string_view name, PropState state) {
    if (!Fired(name, state)) return;
    Vibrate();
    m_IsPlayBrokenAnimation = true;
    mIsUseSheild = false;
    mBrokenTime = 0;
    PlayIfSound(mBrokenAudioSource, true);
    if (mCloneHunDun) mCloneHunDun->SetActive(false);
}

void WystraBall::CountDeath() {
    ReportDeath(BallType::WystraBall, 3);
}

// In this clone the parts sit directly under the root, without the "GameObject/" step used by
// ShieldBall.
void WystraBall::FindCloneParts(const engine::Ref<engine::GameObject>& clone) {
    clone->transform()->SetRotation(engine::Quaternion::Euler(CloneAngles));
    const auto hunDun = clone->transform()->Find("HuDunBall");
    mCloneHunDun = hunDun ? hunDun->gameObject() : engine::Ref<engine::GameObject>();
    const auto car = clone->transform()->Find("level_47_juese");
    m_Car.clone =
        car ? ShieldBallComponentOf<engine::Animation>(car->gameObject()) : engine::Ref<engine::Animation>();
}

}  // namespace game
