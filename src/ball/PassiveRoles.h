#pragma once
// The roles with passive powers. Six carry a one-hit shield (ShieldBall 2,
// MummyBall 4, WystraBall 12, NanguaBall 13 here; SoundBall 8 and ClownBall
// 10 join them), FloatingBall 9 a one-fall float. Once per run the role
// decides whether its power is armed (PassiveRole::Arm) and registers its
// passive item with the run ("PropPassiveShield" or "PropPassiveFloating",
// for the role's duration); the run's death handling asks IsCanKillBall or
// IsCanFallBall and triggers the item in place of the death, and the item's
// TriggerEnter comes back through HandleProp, which plays the break and
// disarms the role.

#include <string>
#include <string_view>

#include "ball/AnimationCurveForBall.h"
#include "ball/BallBase.h"
#include "engine/core/Random.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "persistence/EncodeConfig.h"
#include "persistence/EncodeConfigKeys.h"

namespace game {

class PassiveRole : public BallBase {
public:
    using BallType = shared::BallManager::BallType;
    static constexpr std::string_view PassiveShield = "PropPassiveShield";
    static constexpr std::string_view PassiveFloating = "PropPassiveFloating";

    // Seconds the passive item absorbs further hits once it has fired.
    float m_duration = 0.7f;
    // The arming chance in percent, from the row's probability.
    int m_probability = 0;
    bool mIsUseSheild = false;
    // The role's own generator, seeded from the clock (not the run's seeded
    // source): whether the power is armed differs from run to run.
    engine::Rng m_random;
    int m_rangeNumber = 0;
    std::string mTestKey;
    // The clone ball's body animation while clone mode is on.
    engine::Ref<engine::Animation> mCloneAnimation;

    PassiveRole();

    // Clears the run's items (but a levitate's, on a switch) and registers
    // the role's passive item.
    void InitProp() override;
    void ChangeProp() override;
    bool IsCanKillBall() override { return mIsUseSheild; }
    bool DeadToNotDrop() override { return true; }

    // The roll key's value for "no roll kept", "rolled, not armed" and
    // "rolled, armed".
    static constexpr std::string_view NoRoll = "0", RolledUnarmed = "1", RolledArmed = "2";

protected:
    // The arming rule: armed while the trial text reads "0"; else by the roll
    // key: "2" armed, "1" not, "0" a draw 0..100 that arms when at most the
    // probability (stored "2" or "1"); any other value not armed.
    void Arm(const std::string& trialText, EncodeConfig::Key rollKey);
    // The trial text under the row's testkey ("0" when none is stored).
    std::string TrialText() const;
    static void ForgetRoll(EncodeConfig::Key rollKey);
    // The row's probability as a whole percent; an unreadable one is logged
    // and arms only on a draw of 0.
    static int ProbabilityOf(const Balls_ballsTable& row);
    virtual std::string_view PropName() const { return PassiveShield; }
    // The role's passive item fired.
    bool Fired(std::string_view name, PropState state) const {
        return name == PropName() && state == PropState::TriggerEnter;
    }
    static void Vibrate();
    // Plays the sound while sound is on and, unless told otherwise, while
    // the run's sounds are not disabled.
    static void PlayIfSound(const engine::Ref<engine::AudioSource>& sound, bool evenWhenDisabled = false);

private:
    void Register(bool keepFloating);
};

// The body-clip rule of the shield, Wystra and sound roles: the rolling loop
// "1", a super jump's "3", a plain jump's "4" (not replayed while current)
// and the death's "2", on the body and, in clone mode, on the clone.
struct BodyClips {
    engine::Ref<engine::Animation> body, clone;
    int number = 1;
    void Rolling(shared::Ball::State state);
    void Jump(bool isSuperJump);
    void Death(bool setNumber);
};

class ShieldBall : public PassiveRole {
public:
    engine::Ref<engine::GameObject> m_Shield;
    engine::Ref<engine::Renderer> mShieldMaterial;
    engine::Ref<engine::AudioSource> mFailerAudioSource, mXingAudioSource, mBrokenAudioSource;
    engine::Ref<engine::ParticleSystem> mTx_Xing;
    engine::Ref<AnimationCurveForBall> mAnimationCurveForAlpha, mAnimationCurveForScale,
        mAnimationCurveForBroken, mAnimationCurveForCollision;
    BodyClips m_Car;
    bool mIsShow = false;
    float mStartTime = 0, mBrokenTime = 0;
    engine::Vector3 mScaleVector3;
    bool m_IsPlayBrokenAnimation = false;
    engine::Ref<engine::GameObject> mCloneHunDun;

    void Initialize() override;
    void OnRollingEnter() override;
    void OnRollingWating() override;
    void OnRollingUpdate(engine::Vector3 ballPostion, shared::Ball::State ballState,
                         engine::Ref<shared::Tile> tile) override;
    void OnJumpEnter(engine::Ref<shared::Tile> tile, bool isSuperJump) override;
    void OnDeathEnter(DeathType deathType) override;
    void DestroyLocal() override;
    void HandleProp(std::string_view name, PropState state) override;
    void ShowCloneBall(engine::Ref<engine::GameObject> obj) override;
    void CloseCloneBall() override;

protected:
    // What WystraBall does otherwise.
    virtual std::string_view CarName() const { return "juese001_qiche"; }
    virtual std::string ArmingText() const;
    virtual EncodeConfig::Key RollKey() const { return EncodeConfig::Key::KEY_SHIELDBALL_PROBABILITY; }
    virtual void CountDeath();
    virtual void FindCloneParts(const engine::Ref<engine::GameObject>& clone);
    void SetShield(float power, float scale);
};

class WystraBall : public ShieldBall {
public:
    void OnRollingUpdate(engine::Vector3 ballPostion, shared::Ball::State ballState,
                         engine::Ref<shared::Tile> tile) override;
    void HandleProp(std::string_view name, PropState state) override;

protected:
    std::string_view CarName() const override { return "level_47_juese"; }
    std::string ArmingText() const override { return TrialText(); }
    EncodeConfig::Key RollKey() const override { return EncodeConfig::Key::KEY_WYSTRABALL_PROBABILITY; }
    void CountDeath() override;
    void FindCloneParts(const engine::Ref<engine::GameObject>& clone) override;
};

class MummyBall : public PassiveRole {
public:
    engine::Ref<engine::ParticleSystem> m_DeadParticle, m_ClothParticle, m_HitParticle, m_StartSuccess,
        m_StartFail;
    engine::Ref<AnimationCurveForBall> mAnimationCurveForScale;
    engine::Asset<engine::Material> mSuccessBengdaiMaterial, mFailBengdaiMaterial;
    engine::Ref<engine::GameObject> m_RoleLife, m_RoleDie;
    float mStartTime = 0;
    bool mIsWaitEnd = false, mIsPlayDeadAnimation = false;
    engine::Ref<engine::GameObject> mCloneHunDun, mCloneDie, m_CloneClothParticle;

    void Initialize() override;
    void OnRollingEnter() override;
    void OnRollingWating() override;
    void OnDeathEnter(DeathType deathType) override;
    void OnDeathUpdate(DeathType deathType) override;
    void HandleProp(std::string_view name, PropState state) override;
    void ShowCloneBall(engine::Ref<engine::GameObject> obj) override;
    void CloseCloneBall() override;

private:
    void ShowLooks();
    void PlayStart();
};

class NanguaBall : public PassiveRole {
public:
    static constexpr float NanguaSpin = 1.5f;

    engine::Ref<engine::ParticleSystem> mTxDeath, mTxRun, mTxHit;
    engine::Ref<engine::Animation> m_Animation;
    bool isHightQuality = false;
    engine::Ref<engine::ParticleSystem> mCloneTxRun, mCloneTxHit;

    void Initialize() override;
    void OnDeathEnter(DeathType deathType) override;
    void DestroyLocal() override;
    void HandleProp(std::string_view name, PropState state) override;
    void ShowCloneBall(engine::Ref<engine::GameObject> obj) override;
    void CloseCloneBall() override;
};

// The sound ball: a body that wears the skin of world themes 55, 56 and 57,
// with a shield shown by its own animation "dun_1".
class SoundBall : public PassiveRole {
public:
    static constexpr std::string_view PATH_Texture = "Base/Role/jueseqiu_yinxiang";

    engine::Ref<engine::AudioSource> mSuccessAudioSource, mFailerAudioSource, mBrokenAudioSource;
    engine::Ref<engine::ParticleSystem> mLeftParticleSystem, mRightParticleSystem;
    engine::Ref<engine::GameObject> mRoleObj;
    engine::Asset<engine::Material> mMaterial;
    engine::Asset<engine::Texture> mTheme1Texture, mTheme2Texture, mTheme3Texture;
    engine::Ref<engine::Animation> mShieldAnimation;
    // The body clips; mAnimaionNumber is their number (-1 before any).
    BodyClips mRoleAnimation{{}, {}, -1};
    // 1 "hudun_in" played, 2 "hudun_out" played, 3 "hudun_idle" looping,
    // 4 broken.
    int mShieldAnimationNumber = -1;
    int mChangeTheme = -1;
    engine::Ref<engine::GameObject> mCloneHunDun;

    void Initialize() override;
    void OnRollingEnter() override;
    void OnRollingWating() override;
    void OnRollingUpdate(engine::Vector3 ballPostion, shared::Ball::State ballState,
                         engine::Ref<shared::Tile> tile) override;
    void OnJumpEnter(engine::Ref<shared::Tile> tile, bool isSuperJump) override;
    void OnDeathEnter(DeathType deathType) override;
    void DestroyLocal() override;
    void PauseGame() override;
    void UnPauseGame() override;
    void HandleProp(std::string_view name, PropState state) override;
    void ShowCloneBall(engine::Ref<engine::GameObject> obj) override;
    void CloseCloneBall() override;
    // After a switch to this role during a run: the next rolling frame
    // restarts the rolling loop and a plain jump does not replay "4".
    void SetAnimaionNumber() { mRoleAnimation.number = 4; }

private:
    void PutOnSkin(int theme);
};

// The float: its power takes one fall ("PropPassiveFloating").
class FloatingBall : public PassiveRole {
public:
    static constexpr std::string_view PATH_Texture = "Base/Role/shengjiachong";

    engine::Ref<engine::ParticleSystem> mDeathParticleSystem, mSmokeParticleSystem, mSuccessParticleSystem,
        mFailParticleSystem;
    engine::Ref<engine::GameObject> mRoleObj;
    engine::Ref<engine::AudioSource> mXingAudioSource, mFailerAudioSource, mBrokenAudioSource;
    engine::Asset<engine::Material> mMaterial;
    engine::Asset<engine::Texture> mTheme1Texture, mTheme2Texture;
    // -1 free, 1 rolling loop, 2 float clip, 3 a jump.
    BodyClips mRoleAnimation{{}, {}, -1};
    bool mIsPlayRollingWatingParticleSystem = false;
    int mChangeTheme = -1;

    FloatingBall() { m_duration = 0; }
    void Initialize() override;
    void InitProp() override;
    void ChangeProp() override;
    void OnRollingEnter() override;
    void OnRollingWating() override;
    void OnRollingUpdate(engine::Vector3 ballPostion, shared::Ball::State ballState,
                         engine::Ref<shared::Tile> tile) override;
    void OnJumpEnter(engine::Ref<shared::Tile> tile, bool isSuperJump) override;
    void OnDeathEnter(DeathType deathType) override;
    bool IsCanKillBall() override;
    bool IsCanFallBall() override { return mIsUseSheild; }
    void HandleProp(std::string_view name, PropState state) override;
    void ShowCloneBall(engine::Ref<engine::GameObject> obj) override;
    void CloseCloneBall() override;

protected:
    std::string_view PropName() const override { return PassiveFloating; }

private:
    void PutOnSkin(int theme);
};

// The clown: armed, the skull "level_42_kulouqiu"; not armed, "level_42_kulou02".
class ClownBall : public PassiveRole {
public:
    static constexpr float CloneScale = 0.75f;

    engine::Ref<engine::ParticleSystem> mDeathParticleSystem, mSuccessParticleSystem, mFailParticleSystem;
    engine::Ref<engine::AudioSource> mSuccessAudioSource, mFailerAudioSource, mBrokenAudioSource;
    engine::Ref<engine::GameObject> mSuccessShieldObj, mFailShieldObj;
    engine::Ref<engine::Animation> mRoleAnimation;
    // 2 an armed super jump, 3 a plain jump; -1 before any.
    int mAnimationNumber = -1;
    float mOnRollingWatingTime = 0;
    bool mIsPlayWaiting = false;
    engine::Ref<engine::GameObject> mClone, mCloneHunDun, mCloneDie;

    ClownBall() { m_duration = 0; }
    void Initialize() override;
    void OnRollingEnter() override;
    void OnRollingWating() override;
    void OnRollingUpdate(engine::Vector3 ballPostion, shared::Ball::State ballState,
                         engine::Ref<shared::Tile> tile) override;
    void OnJumpEnter(engine::Ref<shared::Tile> tile, bool isSuperJump) override;
    void OnDeathEnter(DeathType deathType) override;
    void HandleProp(std::string_view name, PropState state) override;
    void ShowCloneBall(engine::Ref<engine::GameObject> obj) override;
    void CloseCloneBall() override;

private:
    void ShowLooks();
};

}  // namespace game
