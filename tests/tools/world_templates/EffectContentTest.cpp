// The run's effects as the build writes them, played as the game plays
// them: every explosion the particle manager starts shows particles in the
// theme's colours; every burst a role, the ball or a checkpoint plays shows
// particles; the ball's template holds every group and sound the ball
// shows and plays; world 73's pendulums strike with their sound.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BallTemplate.h"
#include "EffectTemplates.h"
#include "RoleBodies.h"
#include "WorldContent.h"
#include "WorldTemplates.h"
#include "ball/Ball.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "numeric/EnumUtils.h"
#include "obstacles/AnimationEvtByBaichui.h"
#include "persistence/UserSettings.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/GameManagerShared.h"
#include "tests/tools/ContentWorldFixture.h"
#include "themes/Install.h"
#include "themes/MaterialManager.h"
#include "track/BufferManager.h"
#include "track/Firework.h"
#include "track/ParticleManager.h"

namespace {

using game::PrefabName;

// Live particles of both kinds under the object.
int ParticlesUnder(engine::GameObject& object) {
    int count = 0;
    object.ForEachComponentInChildren<engine::ParticleSystem>(
        [&](const engine::ParticleSystem& system) { count += system.particleCount(); }, true);
    object.ForEachComponentInChildren<engine::ParticleEmitter>(
        [&](const engine::ParticleEmitter& emitter) { count += emitter.particleCount(); }, true);
    return count;
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(1.0f / 30);
}

// The ball's template, under the path the catalogue gives it.
constexpr const char* kBallTemplate = "Base/World/Core/02_ball";

engine::Ref<engine::GameObject> Made(const std::string& path) {
    auto asset = engine::Resources::Load<engine::Template>(path);
    EXPECT_TRUE(asset) << path;
    return asset ? engine::Instantiate(asset) : engine::Ref<engine::GameObject>();
}

class EffectContentTest : public content_test::ContentWorldFixture {
protected:
    void SetUp() override {
        ContentWorldFixture::SetUp();
        game::InstallThemes();
        content_test::SharedMaterials();
        game::ParticleManager::ResetForTests();
        engine::TimeControl::Reset();
    }
    void TearDown() override {
        game::ParticleManager::ResetForTests();
        engine::TimeControl::Reset();
        game::MaterialManager::Materials.reset();
        ContentWorldFixture::TearDown();
    }
};

TEST_F(EffectContentTest, EveryExplosionShowsParticlesInTheThemesColours) {
    content_test::FillWorldPools();
    auto ball = tree.Add("Ball");
    ball->transform()->SetPosition({2.5f, 20, -0.5f});
    game::ParticleManager::Initialize(ball);
    const auto& energy = game::MaterialManager::GetCurrentEnergyParticleColors();
    ASSERT_TRUE(energy);

    std::set<PrefabName> played;
    for (const auto& entry : tools::templates::ExplosionEntries()) {
        if (!entry.build || !game::ParticleManager::ExplosionIsValid(entry.name)) continue;
        const std::string name = game::EnumUtils::ToString(entry.name, false);
        SCOPED_TRACE(name);
        game::ParticleManager::Detonate(entry.name);
        auto parent = engine::GameObject::Find(game::ParticleManager::explosionsParentName);
        ASSERT_TRUE(parent);
        const auto effect =
            parent->transform()->GetChild(parent->transform()->childCount() - 1)->gameObject();
        Frames(3);
        int shown = ParticlesUnder(*effect);
        effect->ForEachComponentInChildren<game::Firework>(
            [&](const game::Firework& firework) { shown += firework.transform()->localScale().x > 0; }, true);
        EXPECT_GT(shown, 0);
        effect->ForEachComponentInChildren<engine::ParticleAnimator>(
            [&](const engine::ParticleAnimator& animator) { EXPECT_EQ(animator.colorAnimation, *energy); },
            true);
        played.insert(entry.name);
    }
    // The pickups' bursts, the portal's flash, the death and the world's end.
    for (PrefabName name :
         {PrefabName::Particles_PickupBig, PrefabName::Particles_PickupCrown, PrefabName::Particles_PickupBox,
          PrefabName::PortalStart, PrefabName::PortalEnd, PrefabName::Heat})
        EXPECT_TRUE(played.contains(name))
            << game::EnumUtils::ToString(name, false) << " is not in the pools";
}

// Every particle system of the roles' bodies, the ball and the checkpoint
// wall: those their owners play show particles at once, the trails once
// their object is shown.
TEST_F(EffectContentTest, EveryBurstAndTrailTheOwnersPlayShowsParticles) {
    std::vector<std::string> paths = {kBallTemplate, "Base/World/Explosions/archivingGameobject"};
    for (const auto& role : tools::templates::RoleTemplates()) paths.push_back(role.path);
    int systems = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto object = Made(path);
        ASSERT_TRUE(object);
        std::vector<engine::Ref<engine::ParticleSystem>> found;
        object->ForEachComponentInChildren<engine::ParticleSystem>(
            [&](engine::ParticleSystem& system) { found.emplace_back(&system); }, true);
        for (const auto& system : found) {
            SCOPED_TRACE(system->gameObjectName());
            // Shown as its owner shows it: its object and those above.
            for (auto at = system->transform(); at; at = at->parent()) at->gameObject()->SetActive(true);
            if (!system->playOnAwake) system->Play(false);
            Frames(system->loop ? 6 : 1);
            EXPECT_GT(system->particleCount(), 0);
            ++systems;
        }
        engine::Destroy(object);
    }
    EXPECT_GT(systems, 30);
}

TEST_F(EffectContentTest, TheBallHoldsEveryGroupAndSoundItShowsAndPlays) {
    auto object = Made(kBallTemplate);
    ASSERT_TRUE(object);
    const auto ball = object->GetComponent<game::Ball>();
    ASSERT_TRUE(ball);
    const engine::ComponentType* type = engine::ComponentRegistry::Find("Ball");
    ASSERT_TRUE(type);
    // The role's set-up points these at its own body.
    const std::set<std::string> byTheRole = {"GeoGroup", "FragmentsGroup"};
    for (const engine::FieldInfo& field : type->fields) {
        if (byTheRole.contains(field.name)) continue;
        const std::any value = field.get(*ball);
        bool set = false;
        if (const auto* transform = std::any_cast<engine::Ref<engine::Transform>>(&value))
            set = bool(*transform);
        if (const auto* node = std::any_cast<engine::Ref<engine::GameObject>>(&value)) set = bool(*node);
        if (const auto* sound = std::any_cast<engine::Ref<engine::AudioSource>>(&value))
            set = *sound && (*sound)->clip;
        if (const auto* system = std::any_cast<engine::Ref<engine::ParticleSystem>>(&value))
            set = bool(*system);
        EXPECT_TRUE(set) << field.name;
    }
    for (const auto& [field, effect] : tools::templates::BallSounds()) {
        const engine::FieldInfo* info = type->Field(field);
        ASSERT_TRUE(info) << field;
        const auto sound = std::any_cast<engine::Ref<engine::AudioSource>>(info->get(*ball));
        ASSERT_TRUE(sound && sound->clip) << field;
        EXPECT_GT(sound->clip->length(), 0.1f) << field << " plays " << effect;
    }

    // The shield and the levitate show on the ball, back from where the
    // run's reset parks them; the revive plays its sparks; the
    // invincibility glow breathes by its curve.
    const engine::Vector3 shieldAt = ball->ShieldQuad->localPosition();
    const engine::Vector3 levitateAt = ball->FloatingGroup->transform()->localPosition();
    const engine::Vector3 levitateEndAt = ball->FloatingEndGroup->transform()->localPosition();
    // As the run's reset does.
    game::TransformUtils::Hide(ball->ShieldQuad);
    game::TransformUtils::Hide(ball->FloatingGroup);
    game::TransformUtils::Hide(ball->FloatingEndGroup);
    ball->ShowShield();
    EXPECT_TRUE(ball->ShieldQuad->gameObject()->activeInHierarchy());
    EXPECT_EQ(ball->ShieldQuad->localPosition(), shieldAt);
    ball->ShowFloating();
    EXPECT_TRUE(ball->FloatingGroup->activeInHierarchy());
    EXPECT_EQ(ball->FloatingGroup->transform()->localPosition(), levitateAt);
    ball->ShowFloatingEnd();
    EXPECT_TRUE(ball->FloatingEndGroup->activeInHierarchy());
    EXPECT_EQ(ball->FloatingEndGroup->transform()->localPosition(), levitateEndAt);
    ball->ShowReviveEffect(true);
    Frames(1);
    EXPECT_GT(ParticlesUnder(*ball->ReviveGroup), 0);
    ball->ShowInvincibleEffect(true);
    ball->ShowInvincibleBreathe(0.25f);
    const auto glow = ball->InvincibleGroup->GetComponent<engine::Renderer>()->sharedMaterial;
    ASSERT_TRUE(glow);
    const float low = glow->GetFloat("_AllPower");
    ball->ShowInvincibleBreathe(0.5f);
    EXPECT_LT(low, glow->GetFloat("_AllPower"));
    game::DeviceQualityChecker::SetQuality(game::DeviceQualityChecker::Quality::High);
    ball->ShowShockWave();
    Frames(1);
    EXPECT_GT(ball->ShockWave->particleCount(), 0);
    game::DeviceQualityChecker::RefreshQuality();
    engine::Destroy(object);
}

TEST_F(EffectContentTest, WorldSeventyThreesPendulumsStrikeAtTheEndOfTheirSwing) {
    for (PrefabName name :
         {PrefabName::Enemy_874_Level73_baichui_R, PrefabName::Enemy_875_Level73_baichui_L}) {
        const auto described = tools::templates::DescribedTemplate(name);
        ASSERT_TRUE(described);
        const auto text = described->TemplateJson().dump();
        EXPECT_NE(text.find("AnimationEvtByBaichui"), std::string::npos);
    }
    int strikes = 0;
    for (const auto& clip : tools::templates::WorldClips()) {
        if (clip.path.find("/strike_") == std::string::npos) continue;
        ASSERT_TRUE(clip.json.contains("events")) << clip.path;
        EXPECT_EQ(clip.json["events"][0]["function"], "Execute") << clip.path;
        ++strikes;
    }
    EXPECT_GT(strikes, 0);

    // Swung in a started run with the sound on, the pendulum sounds its
    // strike once its clip reaches the mark.
    auto pendulum = Made("Pack/World/Enemies/Enemy_874_Level73_baichui_R");
    ASSERT_TRUE(pendulum);
    const auto part = pendulum->transform()->Find("part1");
    ASSERT_TRUE(part);
    const auto striker = part->gameObject()->GetComponent<game::AnimationEvtByBaichui>();
    ASSERT_TRUE(striker && striker->sound && striker->sound->clip);
    EXPECT_EQ(striker->sound->clip->name, "Pendulum");
    game::UserSettings::SetSoundTo(true);
    game::shared::GameManager::GameStarted = true;
    part->gameObject()->GetComponent<engine::Animation>()->Play();
    Frames(12);
    EXPECT_FALSE(striker->sound->isPlaying()) << "not before the mark";
    Frames(15);
    EXPECT_TRUE(striker->sound->isPlaying());
    EXPECT_FLOAT_EQ(striker->sound->volume, 0.25f);
    game::shared::GameManager::GameStarted = false;
    engine::Destroy(pendulum);
}

// The winter themes' gift figure: its figure under "Offset" carries the
// clip "anim1", which bobs it while it flies ahead of the ball.
TEST_F(EffectContentTest, TheGiftFigureBobsByItsClip) {
    auto gift = Made("Base/World/Core/08_Gift");
    ASSERT_TRUE(gift);
    const auto figure = gift->transform()->Find("Offset/level_33_shengdanlaoren002");
    ASSERT_TRUE(figure);
    const auto clips = figure->gameObject()->GetComponent<engine::Animation>();
    ASSERT_TRUE(clips && (*clips)["anim1"]);
    EXPECT_GT(figure->childCount(), 3) << "a figure, not a box";
    clips->Play("anim1");
    const float rest = figure->localPosition().z;
    Frames(12);
    EXPECT_NE(figure->localPosition().z, rest);
    engine::Destroy(gift);
}

}  // namespace
