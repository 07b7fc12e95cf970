/*
 * Builds a small scene around one material manager and gives tests short ways to read the result.
 * SetUp clears the static state that outlives a test, creates the manager and fills its materials,
 * shaders and textures; the test then adjusts what it needs and calls Enable(). From there tests
 * drive the manager through its static methods and read back with Material(), ShaderOf() and
 * ColorOf(), using Set() for the expected values. TearDown clears the same state again, so later
 * tests in the process do not inherit it.
 */
#pragma once
// A material manager as the game's scene gives it: the 24 shipped material
// files (read fresh for every test, so no test sees another's colours), the
// thirteen shaders by their registered names, and texture sets and file
// lists made in code. The manager's object starts inactive so a test can
// fill the scene members before Enable() runs the set-up.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BuildPaths.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/media/Camera.h"
#include "engine/media/RenderSettings.h"
#include "level/LevelDesigner.h"
#include "numeric/EnumUtils.h"
#include "platform/NativeTexture.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/GameManagerShared.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"
#include "themes/Install.h"
#include "themes/LumManager.h"
#include "themes/MaterialManager.h"
#include "themes/ThemeShaders.h"

namespace test {

// Members are destroyed in reverse order: the manager reference first, then the tree, then the
// log, and the hook reset last. The log therefore still exists while the scene objects go away.
class ThemeFixture : public ::testing::Test {
public:
    test::HookReset hookReset;
    using MaterialManager = game::MaterialManager;
    using MaterialName = game::MaterialName;
    using Quality = game::DeviceQualityChecker::Quality;
    using TextureRef = MaterialManager::TextureRef;

    OpenLog log;
    engine::test::TreeBuilder tree;
    engine::Ref<MaterialManager> manager;

    // The static resets come before the manager is created, so it starts from cleared state.
    // InstallThemes() runs ahead of the shader lookups in SetShaders().
    void SetUp() override {
        game::InstallThemes();
        MaterialManager::ResetForTests();
        game::LumManager::m_objects.clear();
        platform::NativeTexture::Reset();
        // The default for each test. A test that wants another quality sets it before Enable(), as
        // the unlit recolour test does.
        game::DeviceQualityChecker::SetQuality(Quality::High);
        game::shared::GameManager::SetWorldNum(1);
        game::LevelDesigner::DropTables();
        manager = tree.Add("Materials", {.active = false})->AddComponent<MaterialManager>();
        SetMaterials(*manager);
        SetShaders(*manager);
        // Needs the manager to exist already, because KindArrays() points into it.
        BuiltInTextures(MaterialManager::ColorSetCount);
    }
    // Runs while the members, and so the scene tree, are still alive. Quality is refreshed here
    // instead of being put back to High, which was only the fixture's choice.
    void TearDown() override {
        MaterialManager::ResetForTests();
        game::LumManager::m_objects.clear();
        platform::NativeTexture::Reset();
        game::DeviceQualityChecker::RefreshQuality();
        game::shared::GameManager::SetWorldNum(1);
        game::LevelDesigner::DropTables();
    }

    // Runs the set-up, as enabling the scene's manager does.
    void Enable() { manager->gameObject()->SetActive(true); }

    // A main camera with a light below it, which recolouring reads.
    engine::Ref<engine::Camera> MainCamera() {
        auto camera = tree.Add<engine::Camera>("Main Camera");
        // No test hands the camera to the manager, so the tag is what marks it as the main one.
        camera->gameObject()->tag = "MainCamera";
        tree.Add<engine::Light>("Main Camera/Light");
        return camera;
    }

    // `count` built-in texture sets: one texture of its own per kind and
    // set, named "<kind> <set>".
    void BuiltInTextures(int count) {
        // Each array is cleared first, so a test can call this again with another count and get
        // just that many sets. A count of 2 gives "Fragile 0" and "Fragile 1" for that kind.
        for (auto [array, kind] : KindArrays()) {
            array->clear();
            for (int i = 0; i < count; ++i) {
                auto texture = engine::MakeAsset<engine::Texture2D>(2, 2);
                texture->name = std::string(kind) + " " + std::to_string(i);
                array->push_back(texture);
            }
        }
    }

    // The material the manager holds for a name at this moment. The result can be empty, which
    // ShaderOf() allows for and ColorOf() does not.
    static engine::Asset<engine::Material> Material(MaterialName name) {
        return MaterialManager::MaterialOf(name);
    }
    // A missing material or shader gives an empty string, so a comparison fails with a readable
    // message instead of a crash.
    static std::string ShaderOf(MaterialName name) {
        auto material = Material(name);
        return material && material->shader ? material->shader->name : std::string();
    }
    static engine::Color ColorOf(MaterialName name, std::string_view property) {
        return Material(name)->GetColor(property);
    }
    // The index counts from zero and must lie within the table. It is one less than the number
    // given to Initialize(): 116 there is Set(115) here.
    static const game::ColorSet& Set(int index) {
        return *MaterialManager::colorSets()[static_cast<size_t>(index)];
    }

    // The shipped material of a name, read from its file.
    static engine::Asset<engine::Material> ShippedMaterial(MaterialName name) {
        // The file name is the enum value's text followed by ".mat.json", so renaming a value
        // means renaming its file too.
        const std::string file = std::string(ROLLING_RESOURCES_DIR) + "/Base/Materials/" +
                                 game::EnumUtils::ToString(name, false) + ".mat.json";
        std::ifstream in(file);
        std::stringstream text;
        // Nothing is copied from a file that did not open, and the parser then gets empty text.
        text << in.rdbuf();
        auto material = engine::Material::FromJson(text.str(), game::EnumUtils::ToString(name, false));
        // The parsed material is copied into a new asset on each call, so changes made by one test
        // stay out of the next. No parse result gives an empty asset.
        return material ? engine::MakeAsset<engine::Material>(*material) : engine::Asset<engine::Material>();
    }

    // Pairs each name with the manager member that holds it, as a pointer to member, so one loop
    // can fill any manager. A new material needs a row here, or SetMaterials() leaves its member
    // unset.
    static std::vector<std::pair<MaterialName, engine::Asset<engine::Material> MaterialManager::*>>
    MaterialFields() {
        using M = MaterialManager;
        return {{MaterialName::General, &M::generalMasterMaterial},
                {MaterialName::Fragile, &M::fragileMasterMaterial},
                {MaterialName::FragileActive, &M::fragileActiveMasterMaterial},
                {MaterialName::Mover, &M::moverMasterMaterial},
                {MaterialName::MoverAuto, &M::moverAutoMasterMaterial},
                {MaterialName::Enemy, &M::enemyMasterMaterial},
                {MaterialName::Midground, &M::midgroundMaterial},
                {MaterialName::Background, &M::backgroundMaterial},
                {MaterialName::Pickup, &M::pickupMaterial},
                {MaterialName::Finish, &M::finishMaterial},
                {MaterialName::Laser, &M::laserMaterial},
                {MaterialName::Portal, &M::portalMaterial},
                {MaterialName::Particle, &M::particleMaterial},
                {MaterialName::HudForeground, &M::hudForegroundMaterial},
                {MaterialName::HudBackground, &M::hudBackgroundMaterial},
                {MaterialName::InGameHud, &M::inGameHudMaterial},
                {MaterialName::MenuOverlay, &M::menuOverlayMaterial},
                {MaterialName::NextWorldReveal, &M::nextWorldRevealMaterial},
                {MaterialName::Ball, &M::ballMaterial},
                {MaterialName::BallQuad, &M::ballQuadMaterial},
                {MaterialName::BallTrail, &M::ballTrailMaterial},
                {MaterialName::BallInner, &M::ballInnerMaterial},
                {MaterialName::Props, &M::propMaterial},
                {MaterialName::DisplayDefaultBall, &M::displayDefaultBallMaterial}};
    }

    // The pointers lead into the live manager, so filling through them changes what Enable() will
    // find. The text is the first part of each texture's name, which tests compare, so changing it
    // breaks their expectations.
    std::vector<std::pair<MaterialManager::TextureArray*, const char*>> KindArrays() {
        MaterialManager& m = *manager;
        return {{&m.WorldBallQuadTextures, "BallQuad"}, {&m.WorldGeneralTextures, "General"},
                {&m.WorldFragileTextures, "Fragile"},   {&m.WorldFragileActiveTextures, "FragileActive"},
                {&m.WorldMoverTextures, "Mover"},       {&m.WorldMoverAutoTextures, "MoverAuto"},
                {&m.WorldEnemyTextures, "Enemy"},       {&m.WorldBackgroundTextures, "Background"}};
    }
    // Lists the kinds in the same order as KindArrays(), so one position means the same kind in
    // both. SetUp leaves these lists alone; a test that wants them fills them before Enable().
    std::vector<std::vector<std::string>*> FileLists() {
        MaterialManager& m = *manager;
        return {&m.strWorldBallQuads, &m.strWorldGenerals,   &m.strWorldFragiles, &m.strWorldFragileActives,
                &m.strWorldMovers,    &m.strWorldMoverAutos, &m.strWorldEnemys,   &m.strWorldBackgrounds};
    }

private:
    static void SetMaterials(MaterialManager& m) {
        // Applies each member pointer to the given manager, reading one file per row.
        for (auto [name, field] : MaterialFields()) m.*field = ShippedMaterial(name);
    }
    static void SetShaders(MaterialManager& m) {
        namespace S = game::ThemeShaders;
        auto find = [](std::string_view name) { return engine::Shader::Find(name); };
        m.unlitShader = find(S::unlitShader);
        m.unlitBallQuadShader = find(S::unlitBallQuadShader);
        m.litBallGeoShader = find(S::litBallGeoShader);
        m.litPickupShader = find(S::litPickupShader);
        m.litEnemyShader = find(S::litEnemyShader);
        m.fullPickupShader = find(S::fullPickupShader);
        m.transparentShader = find(S::transparentShader);
        // Background and midground each have a normal and a lerped shader. A cross-fade puts the
        // lerped ones on the materials and EndLerping() brings the normal ones back, so both of a
        // pair must be set.
        m.backgroundShaderNormal = find(S::backgroundShaderNormal);
        m.backgroundShaderLerped = find(S::backgroundShaderLerped);
        m.midgroundShaderNormal = find(S::midgroundShaderNormal);
        m.midgroundShaderLerped = find(S::midgroundShaderLerped);
        m.fullBallInnerShader = find(S::fullBallInnerShader);
        m.basicBallInnerShader = find(S::basicBallInnerShader);
    }
};

}  // namespace test
