// The sound ball and the float: bodies that wear the skins of their world
// themes.

#include "ball/Ball.h"
#include "ball/PassiveRoles.h"
#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/media/Material.h"
#include "engine/media/Texture.h"
#include "framework/DebugConfig.h"
#include "level/LevelDesigner.h"
#include "repository/ResourcesManager.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {

// A missing object gives an empty reference instead of a failure, so Initialize can look up every
// part by name without checks and the later uses test the result.
template <class C>
engine::Ref<C> SoundBallComponentOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<C>() : engine::Ref<C>();
}
// This returns the renderer's shared material, so a texture that PutOnSkin sets on it may also
// show on other renderers using that material.
engine::Asset<engine::Material> SharedMaterial(const engine::Ref<engine::GameObject>& object) {
    const auto renderer = SoundBallComponentOf<engine::MeshRenderer>(object);
    return renderer ? renderer->sharedMaterial : engine::Asset<engine::Material>();
}
void Play(const engine::Ref<engine::ParticleSystem>& particles) {
    if (particles) particles->Play();
}

// The sound ball's skins by theme, with the start colour of its particles.
struct SoundSkin {
    int theme;
    const char* path;
    engine::Color color;
};
// The row order is fixed by other code: Initialize loads rows 0, 1 and 2 into mTheme1Texture,
// mTheme2Texture and mTheme3Texture, and PutOnSkin ties those to themes 55, 56 and 57. The colours
// are byte values divided by 255, so an alpha of 170 becomes about 0.67.
const SoundSkin SoundSkins[] = {
    {55, "Base/Role/jueseqiu_yinxiang", engine::Color(167 / 255.0f, 1, 0, 170 / 255.0f)},
    {56, "Base/Role/jueseqiu_yinxiang1", engine::Color(1, 32 / 255.0f, 230 / 255.0f, 170 / 255.0f)},
    {57, "Base/Role/jueseqiu_yinxiang2",
     engine::Color(248 / 255.0f, 86 / 255.0f, 165 / 255.0f, 170 / 255.0f)},
};
const engine::Vector3 CloneAngles(40, 180, 0);
constexpr float CloneScale = 0.75f;

}  // namespace

// ---- SoundBall ----

void SoundBall::PutOnSkin(int theme) {
    // A theme without a row changes nothing, not even mChangeTheme. Theme 56 takes the second row:
    // mTheme2Texture goes on the material and both particle systems get that row's colour. The
    // textures must be loaded before the first call.
    for (const SoundSkin& skin : SoundSkins) {
        if (skin.theme != theme) continue;
        const auto& texture = theme == 55 ? mTheme1Texture : theme == 56 ? mTheme2Texture : mTheme3Texture;
        if (mMaterial) mMaterial->setMainTexture(texture);
        if (mLeftParticleSystem) mLeftParticleSystem->startColor = skin.color;
        if (mRightParticleSystem) mRightParticleSystem->startColor = skin.color;
        // OnRollingUpdate compares this with the world's theme, which keeps the skin from being
        // set again every frame.
        mChangeTheme = theme;
    }
}

void SoundBall::Initialize() {
    m_isCanRotation = false;
    mIsUseSheild = false;
    const auto rootObjects = BindBody();
    // Two sets of names are used: the sounds are looked up among the objects BindBody returns, the
    // visible parts and particles among those collected from the body node.
    const auto objects = ViewTools::CollectAllGameObjects(Poly());
    mSuccessAudioSource = SoundBallComponentOf<engine::AudioSource>(Named(rootObjects, "Success_Sound"));
    mFailerAudioSource = SoundBallComponentOf<engine::AudioSource>(Named(rootObjects, "Failer_Sound"));
    mBrokenAudioSource = SoundBallComponentOf<engine::AudioSource>(Named(rootObjects, "Broken_Sound"));
    mLeftParticleSystem = SoundBallComponentOf<engine::ParticleSystem>(Named(objects, "L"));
    mRightParticleSystem = SoundBallComponentOf<engine::ParticleSystem>(Named(objects, "R"));
    mRoleObj = Named(objects, "level_37_juseqiu");
    mRoleAnimation.body = SoundBallComponentOf<engine::Animation>(mRoleObj);
    mMaterial = SharedMaterial(Named(objects, "jueseqiu3702"));
    mTheme1Texture = ResourcesManager::Load<engine::Texture>(SoundSkins[0].path);
    mTheme2Texture = ResourcesManager::Load<engine::Texture>(SoundSkins[1].path);
    mTheme3Texture = ResourcesManager::Load<engine::Texture>(SoundSkins[2].path);
    mShieldAnimation = SoundBallComponentOf<engine::Animation>(Named(objects, "dun_1"));
    // The third skin until the theme says otherwise; the theme is then put
    // on afresh.
    PutOnSkin(57);
    // No theme in the table is -1, so the first rolling update in themes 55 to 57 puts its skin
    // on, even when that is 57 again. In other themes the third skin stays.
    mChangeTheme = -1;
    mTestKey = m_data.m_ballData.testkey;
    m_probability = ProbabilityOf(m_data.m_ballData);
    Arm(TrialText(), EncodeConfig::Key::KEY_SOUNDBALL_PROBABILITY);
    ScaleParticlesWithHierarchy();
}

void SoundBall::OnRollingWating() {
    // The shield number records the last shield clip: 1 "hudun_in", 2 "hudun_out", 3 the idle
    // loop, 4 broken. With 1 or 2 the outcome has already been shown, so repeated calls while
    // waiting neither restart the clip nor repeat the sound.
    if (mShieldAnimationNumber == 1 || mShieldAnimationNumber == 2) return;
    PlayClip(mShieldAnimation, mIsUseSheild ? "hudun_in" : "hudun_out", engine::WrapMode::Once, 1);
    mShieldAnimationNumber = mIsUseSheild ? 1 : 2;
    PlayIfSound(mIsUseSheild ? mSuccessAudioSource : mFailerAudioSource);
}

// With a shield, the idle loop takes over from the entry clip. Without one, "hudun_dead" plays and
// the shield number keeps its value. The body starts its rolling clip in both cases.
void SoundBall::OnRollingEnter() {
    if (mIsUseSheild) {
        PlayClip(mShieldAnimation, "hudun_idle", engine::WrapMode::Loop, 1);
        mShieldAnimationNumber = 3;
    }
    PlayClip(mRoleAnimation.body, "1", engine::WrapMode::Loop, 1);
    mRoleAnimation.number = 1;
    if (!mIsUseSheild) PlayClip(mShieldAnimation, "hudun_dead", engine::WrapMode::Once, 1);
    ForgetRoll(EncodeConfig::Key::KEY_SOUNDBALL_PROBABILITY);
}

void SoundBall::OnRollingUpdate(engine::Vector3 /*ballPostion*/, shared::Ball::State ballState,
                                engine::Ref<shared::Tile> /*tile*/) {
    // One skin change a frame, the first theme that wants one.
    const int theme = LevelDesigner::CurrentWorldThemeNumber();
    // The loop looks for the row of the present theme and acts only if that skin is not on yet. In
    // a world that moves from theme 55 to 56, the first frame in 56 finds mChangeTheme at 55 and
    // changes the skin, and the next frame finds 56 and does nothing.
    for (const SoundSkin& skin : SoundSkins)
        if (theme == skin.theme && mChangeTheme != skin.theme) {
            PutOnSkin(skin.theme);
            break;
        }
    mRoleAnimation.Rolling(ballState);
}

void SoundBall::OnJumpEnter(engine::Ref<shared::Tile> tile, bool isSuperJump) {
    BallBase::OnJumpEnter(tile, isSuperJump);
    mRoleAnimation.Jump(isSuperJump);
}

void SoundBall::PauseGame() {
    if (mRoleAnimation.body) mRoleAnimation.body->Stop();
    // The number -1 stands for no clip. UnPauseGame then starts the rolling clip afresh, so a jump
    // clip cut off by the pause is not resumed.
    mRoleAnimation.number = -1;
}

void SoundBall::UnPauseGame() {
    PlayClip(mRoleAnimation.body, "1", engine::WrapMode::Loop, 1);
    mRoleAnimation.number = 1;
}

void SoundBall::OnDeathEnter(DeathType deathType) {
    // Only a collision plays the death animation, while the report below is made for every kind of
    // death.
    if (deathType == DeathType::COLLIDE) mRoleAnimation.Death(false);
    ReportDeath(BallType::SoundBall, 3);
}

void SoundBall::HandleProp(std::string_view name, PropState state) {
    // Everything below spends the shield, so it must run only when Fired accepts this item and
    // state.
    if (!Fired(name, state)) return;
    PlayIfSound(mBrokenAudioSource);
    Vibrate();
    PlayClip(mShieldAnimation, "hudun_dead", engine::WrapMode::Once, 1);
    mShieldAnimationNumber = 4;
    // Once this is false, a clone shown later appears without a shield, since ShowCloneBall copies
    // the flag.
    mIsUseSheild = false;
    // A clone already on show has its shield switched off at once, without the breaking clip that
    // the ball's own shield plays.
    if (mCloneHunDun) mCloneHunDun->SetActive(false);
}

void SoundBall::ShowCloneBall(engine::Ref<engine::GameObject> obj) {
    BallBase::ShowCloneBall(obj);
    // The base class still gets the call for an empty object, but there is then nothing to scale,
    // turn or animate.
    if (!obj) return;
    const auto root = obj->transform();
    root->SetLocalScale(engine::Vector3(CloneScale, CloneScale, CloneScale));
    root->SetLocalRotation(engine::Quaternion::Euler(CloneAngles));
    const auto body = root->Find("level_37_juseqiu");
    mRoleAnimation.clone =
        body ? SoundBallComponentOf<engine::Animation>(body->gameObject()) : engine::Ref<engine::Animation>();
    // The clone starts "1" from its beginning, so the time of the body's own "1" is copied over to
    // keep the two in step: with the body 0.4 into the clip, the clone jumps to 0.4 as well. This
    // needs the clip on both animations.
    if (PlayClip(mRoleAnimation.clone, "1", engine::WrapMode::Loop, 1) && mRoleAnimation.body) {
        const engine::AnimationState* present = (*mRoleAnimation.body)["1"];
        if (engine::AnimationState* copy = (*mRoleAnimation.clone)["1"]; present && copy)
            copy->time = present->time;
    }
    const auto hunDun = root->Find("level_37_juseqiu/jueseqiu37010/hudun");
    mCloneHunDun = hunDun ? hunDun->gameObject() : engine::Ref<engine::GameObject>();
    // Without a shield node the clone is already complete. With one, its visibility follows
    // mIsUseSheild, and the idle loop is started only for a shield that shows.
    if (!mCloneHunDun) return;
    mCloneHunDun->SetActive(mIsUseSheild);
    if (!mIsUseSheild) return;
    if (const auto dun = hunDun->Find("dun_1"))
        PlayClip(SoundBallComponentOf<engine::Animation>(dun->gameObject()), "hudun_idle",
                 engine::WrapMode::Loop, 1);
}

void SoundBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    // Emptying both references keeps later clips and HandleProp from reaching into a clone that
    // has been closed.
    mRoleAnimation.clone = {};
    mCloneHunDun = {};
}

void SoundBall::DestroyLocal() {
    // The role lets go of its texture references before the paths are unloaded and unused assets
    // are collected, so these members no longer hold on to them.
    mTheme1Texture = mTheme2Texture = mTheme3Texture = {};
    ResourcesManager::Unload({SoundSkins[0].path, SoundSkins[1].path, SoundSkins[2].path});
    ResourcesManager::UnloadUnusedAssets();
    BallBase::DestroyLocal();
}

// ---- FloatingBall ----

void FloatingBall::PutOnSkin(int theme) {
    // Every theme other than 58 gets the second texture, so both callers first make sure that the
    // theme is 58 or 59.
    const auto& texture = theme == 58 ? mTheme1Texture : mTheme2Texture;
    if (mMaterial) mMaterial->setMainTexture(texture);
    mChangeTheme = theme;
}

void FloatingBall::Initialize() {
    const auto rootObjects = BindBody();
    mDeathParticleSystem = SoundBallComponentOf<engine::ParticleSystem>(Named(rootObjects, "lv40_glow_02_1"));
    m_isCanRotation = false;
    m_rotationSpeed = m_data.m_ballData.rotationspeed;
    // InitProp and ChangeProp pass this duration on under the debug switch, so it has to be read
    // before either of them runs.
    m_duration = m_data.m_ballData.duration;
    m_probability = ProbabilityOf(m_data.m_ballData);
    mTestKey = m_data.m_ballData.testkey;
    Arm(TrialText(), EncodeConfig::Key::KEY_FLOATBALL_PROBABILITY);
    const auto objects = ViewTools::CollectAllGameObjects(Poly());
    mRoleObj = Named(objects, "level40_shengjiachong");
    mRoleAnimation.body = SoundBallComponentOf<engine::Animation>(mRoleObj);
    mSmokeParticleSystem = SoundBallComponentOf<engine::ParticleSystem>(Named(objects, "lv40_smoke_04"));
    mSuccessParticleSystem = SoundBallComponentOf<engine::ParticleSystem>(Named(objects, "lv40_glow_05"));
    mFailParticleSystem = SoundBallComponentOf<engine::ParticleSystem>(Named(objects, "lv40_glow_14"));
    mXingAudioSource = SoundBallComponentOf<engine::AudioSource>(Named(objects, "xing_Sound"));
    mFailerAudioSource = SoundBallComponentOf<engine::AudioSource>(Named(objects, "Fail_Sound"));
    mBrokenAudioSource = SoundBallComponentOf<engine::AudioSource>(Named(objects, "Broken_Sound"));
    mMaterial = SharedMaterial(Named(objects, "shengjiaqiu08"));
    mTheme1Texture = ResourcesManager::Load<engine::Texture>(std::string(PATH_Texture) + "01");
    mTheme2Texture = ResourcesManager::Load<engine::Texture>(std::string(PATH_Texture) + "02");
    const int theme = LevelDesigner::CurrentWorldThemeNumber();
    // The material and both textures have to be in place by now. In any other theme the skin is
    // left alone, and OnRollingUpdate puts one on when the world reaches 58 or 59.
    if (theme == 58 || theme == 59) PutOnSkin(theme);
    // Coming after Arm, the debug switch has the last word on whether the role has its power.
    if (DebugConfig::RoleDebug) mIsUseSheild = true;
    ScaleParticlesWithHierarchy();
}

// The debug switch adds the shield item on top of what PassiveRole sets up, with the role's own
// duration. ChangeProp does the same after its base call.
void FloatingBall::InitProp() {
    PassiveRole::InitProp();
    if (DebugConfig::RoleDebug) shared::PropManager::AddProp(PassiveShield, m_duration);
}

void FloatingBall::ChangeProp() {
    PassiveRole::ChangeProp();
    if (DebugConfig::RoleDebug) shared::PropManager::AddProp(PassiveShield, m_duration);
}

// Both conditions are needed: a role that has its power still answers false while the debug switch
// is off.
bool FloatingBall::IsCanKillBall() {
    return mIsUseSheild && DebugConfig::RoleDebug;
}

void FloatingBall::OnRollingWating() {
    // The flag lets the outcome of the roll show once, however often this is called during the
    // wait.
    if (mIsPlayRollingWatingParticleSystem) return;
    mIsPlayRollingWatingParticleSystem = true;
    if (mIsUseSheild) {
        PlayClip(mRoleAnimation.body, "2", engine::WrapMode::Once, 1);
        Play(mSuccessParticleSystem);
        PlayIfSound(mXingAudioSource);
        // Only success changes the clip number, because the failing branch plays particles and a
        // sound but no body clip.
        mRoleAnimation.number = 2;
    } else {
        Play(mFailParticleSystem);
        PlayIfSound(mFailerAudioSource);
    }
}

void FloatingBall::OnRollingEnter() {
    PlayClip(mRoleAnimation.body, "1", engine::WrapMode::Loop, 1);
    mRoleAnimation.number = 1;
    Play(mSmokeParticleSystem);
    ForgetRoll(EncodeConfig::Key::KEY_FLOATBALL_PROBABILITY);
}

void FloatingBall::OnJumpEnter(engine::Ref<shared::Tile> tile, bool isSuperJump) {
    BallBase::OnJumpEnter(tile, isSuperJump);
    // A normal jump is ignored while a jump clip is already recorded, but a super jump always
    // takes over. Both record 3, so after "3" a second normal jump changes nothing, while a super
    // jump starts "6".
    if (isSuperJump || mRoleAnimation.number != 3) {
        const char* clip = isSuperJump ? "6" : "3";
        PlayClip(mRoleAnimation.body, clip, engine::WrapMode::Once, 1);
        PlayClip(mRoleAnimation.clone, clip, engine::WrapMode::Once, 1);
        mRoleAnimation.number = 3;
    }
    // The smoke belongs to rolling. OnRollingUpdate starts it again when it brings back clip "1".
    if (mSmokeParticleSystem) mSmokeParticleSystem->Stop();
}

void FloatingBall::OnRollingUpdate(engine::Vector3 /*ballPostion*/, shared::Ball::State ballState,
                                   engine::Ref<shared::Tile> /*tile*/) {
    using State = shared::Ball::State;
    const int number = mRoleAnimation.number;
    // Number 1 means the rolling clip is already on, and 2 is the power clip, which rolling must
    // not cut short; 5 is left alone as well. A 3 after a jump, or the -1 that HandleProp leaves
    // behind, leads back to "1" on the next rolling frame.
    if ((ballState == State::Rolling || ballState == State::SecondFloorRolling) && number != 1 &&
        number != 2 && number != 5) {
        PlayClip(mRoleAnimation.body, "1", engine::WrapMode::Loop, 1);
        PlayClip(mRoleAnimation.clone, "1", engine::WrapMode::Loop, 1);
        Play(mSmokeParticleSystem);
        mRoleAnimation.number = 1;
    }
    const int theme = LevelDesigner::CurrentWorldThemeNumber();
    if ((theme == 58 || theme == 59) && mChangeTheme != theme) PutOnSkin(theme);
}

void FloatingBall::OnDeathEnter(DeathType deathType) {
    // Only a collision hides the body and plays the burst. The trial's death event and the base
    // handling follow for every kind of death.
    if (deathType == DeathType::COLLIDE) {
        if (const auto body = Poly()) body->SetActive(false);
        Play(mDeathParticleSystem);
    }
    RaiseTrialDeath(BallType::FloatBall);
    BallBase::OnDeathEnter(deathType);
}

void FloatingBall::HandleProp(std::string_view name, PropState state) {
    // Under the role debug switch the role keeps its power and the run's
    // debug panel names what it took: 1 a crash (the shield), 2 a fall.
    if (name == PassiveShield && DebugConfig::RoleDebug) {
        if (state == PropState::TriggerEnter) {
            mIsUseSheild = true;
            shared::GameManager::sGUIShowText = 1;
        } else if (state == PropState::TriggerExit) {
            shared::GameManager::sGUIShowText = 0;
        }
        // Under the debug switch shield events end here, whatever their state. The exit clears
        // only the panel's text and leaves the power on.
        return;
    }
    // With the debug switch off, shield events are dropped here along with every other item except
    // the floating one.
    if (name != PassiveFloating) return;
    if (state == PropState::TriggerEnter) {
        PlayClip(mRoleAnimation.body, "2", engine::WrapMode::Once, 1);
        // This number keeps OnRollingUpdate from replacing the power clip with "1" while the item
        // lasts.
        mRoleAnimation.number = 2;
        PlayClip(mRoleAnimation.clone, "2", engine::WrapMode::Loop, 1);
        PlayIfSound(mBrokenAudioSource);
        if (DebugConfig::RoleDebug)
            shared::GameManager::sGUIShowText = 2;
        else
            mIsUseSheild = false;
    } else if (state == PropState::TriggerExit) {
        shared::GameManager::sGUIShowText = 0;
        // Dropping the number to -1 makes the next rolling frame restart "1" and the smoke, on the
        // clone too.
        mRoleAnimation.number = -1;
    }
}

void FloatingBall::ShowCloneBall(engine::Ref<engine::GameObject> obj) {
    BallBase::ShowCloneBall(obj);
    const auto body =
        obj ? obj->transform()->Find("role/level40_shengjiachong") : engine::Ref<engine::Transform>();
    // An empty object or a missing body node clears the reference, so no clip goes to an earlier
    // clone.
    mRoleAnimation.clone =
        body ? SoundBallComponentOf<engine::Animation>(body->gameObject()) : engine::Ref<engine::Animation>();
}

void FloatingBall::CloseCloneBall() {
    BallBase::CloseCloneBall();
    mRoleAnimation.clone = {};
}

}  // namespace game
