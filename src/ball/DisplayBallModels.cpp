// The showcase models of the roles: each its pose, its own objects and its
// display clips. Positions and angles are local to the model's parent.

#include "ball/AnimationCurveForBall.h"
#include "ball/BallBase.h"
#include "ball/DisplayBall.h"
#include "engine/core/Time.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "persistence/UserSettings.h"
#include "repository/ResourcesManager.h"

namespace game {

namespace {
using engine::Vector3;
using engine::WrapMode;
// Poses the showcase models and plays their clips. ChangeBall calls OnStart once on a new model,
// and DisplayBallMono calls OnUpdate on each frame after that. Except for DisplayDefault, each
// OnStart also runs the base one, which shows the body of the quality. The shield and the mummy
// step through an opening sequence kept in flags and mStartTime, then repeat an idle clip. Models
// with an empty OnUpdate neither turn nor float, so their clips are their only motion.
constexpr float DisplayBallModelsShowSeconds = 1.0f;
// The float's glow starts this much later than its template says.
constexpr float GlowDelay = 0.8f;

// Takes a null object, so the result of Object can be passed straight in.
void DisplayBallModelsSetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void ShowAndPlay(const engine::Ref<engine::ParticleSystem>& particles) {
    if (!particles) return;
    particles->gameObject()->SetActive(true);
    particles->Play();
}
}  // namespace

// ---- DisplayDefault ----

DisplayDefault::DisplayDefault(engine::Ref<engine::GameObject> model, Quality quality)
    : DisplayBall(model, quality, true) {}

void DisplayDefault::OnStart() {
    // No flip-book frame: the body stays as placed, the quad moved aside.
    if (mFragmentsGroup) mFragmentsGroup->gameObject()->SetActive(false);
    if (mGeoQuad) mGeoQuad->SetLocalPosition(Vector3(-FrameAnim::hideDistance, 0, 0));
    Place(Vector3(0, -0.04f, 1.6f));
}

void DisplayDefault::OnUpdate() {
    // Set again on each frame, so ball_frag returns even if something else hid it. The base update
    // is not called, so this model floats without turning.
    DisplayBallModelsSetShown(Object("ball_frag"), true);
    Floating();
}

// ---- DisplayShield ----

DisplayShield::DisplayShield(engine::Ref<engine::GameObject> model, Quality quality)
    : DisplayBall(model, quality), mCar(Component<engine::Animation>("juese001_qiche")) {}

void DisplayShield::OnStart() {
    DisplayBall::OnStart();
    DisplayBallModelsSetShown(Object("HuDunBall"), false);
    DisplayBallModelsSetShown(Object("huzhao"), false);
    // As a child of the car node, tx_weiqi follows the car's movement. Both nodes must exist, or
    // the parent is left as it is.
    if (const auto weiqi = Object("tx_weiqi"); weiqi && Object("juese001_qiche"))
        weiqi->transform()->SetParent(Object("juese001_qiche")->transform());
    Place(Vector3(0, -0.04f, 1.4f));
}

void DisplayShield::OnUpdate() {
    // Read before any clip is started below, so it tells whether the clip from an earlier call is
    // still running.
    const bool carPlaying = mCar && mCar->isPlaying();
    if (mShowStartAni) {
        if (mShowEnter) {
            BallBase::PlayClip(mCar, "6", WrapMode::Once, 1);
            mShowEnter = false;
            // Leaves at once because carPlaying was read before clip "6" began; going on would
            // take the clip as finished and show huzhao too early.
            return;
        }
        // The second counts only while the car is still. With frames of 0.4 s, mStartTime goes
        // 0.4, 0.8, 1.2, and the third call also passes the test below and ends the opening.
        if (!carPlaying && mStartTime <= DisplayBallModelsShowSeconds) {
            DisplayBallModelsSetShown(Object("huzhao"), true);
            mStartTime += engine::Time::delta();
        }
        if (mStartTime >= DisplayBallModelsShowSeconds) {
            ShowAndPlay(Component<engine::ParticleSystem>("tx_xing"));
            const auto sound = Component<engine::AudioSource>("tx_xing");
            // The sound setting is read at this moment, while the particles play whatever it says.
            if (sound && UserSettings::IsSoundOn()) sound->Play();
            mShowStartAni = false;
        }
        return;
    }
    // Starts clip "5" at half speed each time the car has stopped, which repeats it without a loop
    // mode.
    if (!carPlaying) BallBase::PlayClip(mCar, "5", WrapMode::Once, 0.5f);
}

// ---- the plain poses ----

void DisplayBasketball::OnStart() {
    DisplayBall::OnStart();
    Place(Vector3(0, 0, 1.4f));
}

void DisplayFootball::OnStart() {
    DisplayBall::OnStart();
    Place(Vector3(0, 0, 1.4f));
}

void DisplayWystraBall::OnStart() {
    DisplayBall::OnStart();
    Place(Vector3(0, -0.04f, 1.6f));
}

void DisplayEye::OnStart() {
    DisplayBall::OnStart();
    const auto body = Poly();
    // Searched under the body Poly returns, not in the name map, so the still eye hidden here and
    // the animated one played below belong to the same body.
    const auto eye = body ? body->transform()->Find("level_29_yanjing") : engine::Ref<engine::Transform>();
    if (eye) eye->gameObject()->SetActive(false);
    Place(Vector3(0, 0, 1.4f));
    // Turns the body's parent rather than the model, so this angle adds to the model's own pose.
    if (const auto parent = PolyParent()) parent->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
    const auto clips =
        body ? body->transform()->Find("level_29_yanjing_ani") : engine::Ref<engine::Transform>();
    if (clips)
        BallBase::PlayClip(clips->gameObject()->GetComponent<engine::Animation>(), "1", WrapMode::Loop, 1);
}

void DisplayMechanics::OnStart() {
    DisplayBall::OnStart();
    Place(Vector3(0, 0, 1.6f));
    if (const auto parent = PolyParent()) parent->transform()->SetLocalEulerAngles(Vector3(-5, 0, 0));
    BallBase::PlayClip(Component<engine::Animation>("level_32_jixieqiu"), "5", WrapMode::Loop, 1);
}

void DisplaySnow::OnStart() {
    DisplayBall::OnStart();
    Place(Vector3(0, -0.04f, 1.6f), Vector3(35, 0, 180));
    BallBase::PlayClip(Component<engine::Animation>("level_33_xueqiu"), "anim1", WrapMode::Loop, 1);
}

// ---- DisplaySoundBall ----

DisplaySoundBall::DisplaySoundBall(engine::Ref<engine::GameObject> model, Quality quality)
    : DisplayBall(model, quality) {
    const auto renderer = Component<engine::MeshRenderer>("jueseqiu3702");
    // The skin goes on the shared material, so another renderer using that material would show it
    // too.
    if (renderer && renderer->sharedMaterial)
        renderer->sharedMaterial->setMainTexture(ResourcesManager::Load<engine::Texture>(Skin));
    BallBase::PlayClip(Component<engine::Animation>("dun_1"), "hudun_idle", WrapMode::Loop, 1);
}

void DisplaySoundBall::OnStart() {
    DisplayBall::OnStart();
    Place(Vector3(0, -0.04f, 1.9f));
    if (const auto parent = PolyParent()) parent->transform()->SetLocalEulerAngles(Vector3(-5, 0, 0));
    BallBase::PlayClip(Component<engine::Animation>("level_37_juseqiu"), "5", WrapMode::Loop, 1);
}

void DisplaySoundBall::DestroyBallObj() {
    // The model is destroyed first, then the skin it wore is unloaded. The destructor does not
    // unload it, so whoever drops this model must call DestroyBallObj before.
    DisplayBall::DestroyBallObj();
    ResourcesManager::Unload({Skin});
    ResourcesManager::UnloadUnusedAssets();
}

// ---- DisplayFloatBall ----

void DisplayFloatBall::OnStart() {
    Place(Vector3(0, -0.2f, 1.8f), Vector3(15, 0, 0));
    const auto glow = Object("lv40_glow_05");
    // The delay is added to each system's own value, so 0.2 becomes 1.0 and their relative timing
    // holds. A second OnStart on the same model would add it again. Passing true takes in inactive
    // children.
    if (glow)
        for (const auto& particles : glow->GetComponentsInChildren<engine::ParticleSystem>(true))
            particles->startDelay += GlowDelay;
    DisplayBall::OnStart();
    if (glow) glow->transform()->SetLocalPosition(Vector3(0, 0, -0.2f));
}

void DisplayFloatBall::OnUpdate() {
    const auto clips = Component<engine::Animation>("level40_shengjiachong");
    // Waits for the clip to end, so clip and glow restart together, once per pass. This also
    // starts the first pass if nothing is playing yet.
    if (!clips || clips->isPlaying()) return;
    BallBase::PlayClip(clips, "7", WrapMode::Once, 1);
    // Replayed on high quality only; the other levels get the clip without it.
    if (const auto glow = Component<engine::ParticleSystem>("lv40_glow_05");
        glow && mQuality == Quality::High)
        glow->Play();
}

// ---- DisplayClown ----

void DisplayClown::OnStart() {
    DisplayBall::OnStart();
    Place(Vector3(0, -0.35f, 2.2f), Vector3(0, 180, 0));
    DisplayBallModelsSetShown(Object("level_42_kulouqiu"), true);
    BallBase::PlayClip(Component<engine::Animation>("level_42_kulouqiu"), "show", WrapMode::Loop, 1);
}

// ---- DisplayNanguaBall ----

void DisplayNanguaBall::OnStart() {
    DisplayBall::OnStart();
    Place(Vector3(0, -0.04f, 1.6f));
    BallBase::PlayClip(Component<engine::Animation>("level_52_juesegua01"), "show", WrapMode::Once, 1);
}

void DisplayNanguaBall::OnUpdate() {
    const auto clips = Component<engine::Animation>("level_52_juesegua01");
    // "show" runs once from OnStart and "stand" follows. Testing for both keeps "stand" from
    // cutting "show" short and from being restarted on each frame.
    if (!clips || clips->IsPlaying("show") || clips->IsPlaying("stand")) return;
    BallBase::PlayClip(clips, "stand", WrapMode::Loop, 1);
}

// ---- DisplayMummy ----

DisplayMummy::DisplayMummy(engine::Ref<engine::GameObject> model, Quality quality)
    : DisplayBall(model, quality) {}

void DisplayMummy::OnStart() {
    DisplayBall::OnStart();
    DisplayBallModelsSetShown(Object("RoleDieGuangzhao"), false);
    if (const auto parent = PolyParent()) parent->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
    Place(Vector3(0, -0.04f, 1.3f));
}

void DisplayMummy::OnUpdate() {
    const auto die = Component<engine::Animation>("RoleDie");
    // The opening has three stages: clip "1" on RoleDie, the cloth sliding for about a second,
    // then the change to RoleLife.
    if (mShowStartAni) {
        if (mPlayJump) {
            BallBase::PlayClip(die, "1", WrapMode::Once, 1);
            mPlayJump = false;
        }
        // mPlayClothing is still true only during the first stage, so once the clip has ended, the
        // animation can no longer hold back the later ones. Without an animation the first stage
        // is skipped.
        if (die && die->isPlaying() && mPlayClothing) return;
        if (mPlayClothing) {
            mPlayClothing = false;
            ShowAndPlay(Component<engine::ParticleSystem>("tx_start_success"));
        }
        // The curve is read before the time is added. With frames of 0.4 s it is evaluated at 0,
        // 0.4 and 0.8, and the fourth call finds 1.2 and goes on to the change.
        if (mStartTime <= DisplayBallModelsShowSeconds) {
            if (const auto roleDie = Object("RoleDie")) roleDie->transform()->SetLocalPosition(Vector3());
            const auto curve = Component<AnimationCurveForBall>("AnimationCurveForOffset");
            const auto cloth = Component<engine::Renderer>("tx_bengdai");
            if (curve && cloth && cloth->material())
                cloth->material()->setMainTextureOffset(
                    engine::Vector2(curve->mAnimationCurve.Evaluate(mStartTime), 0));
            mStartTime += engine::Time::delta();
            return;
        }
        // RoleLife is shown in the same call that hides RoleDie, so no frame passes without a
        // figure.
        DisplayBallModelsSetShown(Object("tx_run"), true);
        DisplayBallModelsSetShown(Object("RoleLife"), true);
        DisplayBallModelsSetShown(Object("RoleDie"), false);
        mShowStartAni = false;
        return;
    }
    const auto life = Component<engine::Animation>("RoleLife");
    // Restarted whenever it has ended, which repeats the clip for as long as the model stands.
    if (life && !life->isPlaying()) BallBase::PlayClip(life, "1", WrapMode::Once, 1);
}

}  // namespace game
