/*
 * Tests how the theme manager sets itself up, picks shaders, loads world textures and applies a
 * theme. Most tests share ThemeFixture and follow one pattern: prepare the quality, texture lists
 * or file lists, call Enable, then read the manager's static state and the log. That order
 * matters, because the set-up reads those inputs, and a second set-up does nothing until the state
 * has been cleared. Materials are looked up by MaterialName, and colours are compared with the set
 * of the same index in the table.
 */
#include <gtest/gtest.h>

#include "ThemeFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/media/Renderer.h"
#include "themes/MaterialTool.h"

namespace {

using test::ThemeFixture;
using MaterialName = game::MaterialName;
using game::MaterialManager;
namespace S = game::ThemeShaders;

// A plain TEST, without the fixture, so it installs the themes itself before looking up any
// shader.
TEST(ThemeShaders, EveryShippedMaterialNamesARegisteredShader) {
    game::InstallThemes();
    for (std::string_view name : S::Names()) EXPECT_TRUE(engine::Shader::Lookup(name)) << name;
    // Installing again keeps the shaders materials already hold.
    const auto before = engine::Shader::Lookup(S::unlitShader);
    game::InstallThemes();
    // Compares the shader handles: a fresh registration under the same name would leave materials
    // holding the old shader.
    EXPECT_TRUE(engine::Shader::Lookup(S::unlitShader) == before);

    for (auto [name, field] : ThemeFixture::MaterialFields()) {
        auto material = ThemeFixture::ShippedMaterial(name);
        // Stops here on a missing material, since the next check reads through the pointer.
        ASSERT_TRUE(material) << game::EnumUtils::ToString(name, false);
        ASSERT_TRUE(material->shader) << game::EnumUtils::ToString(name, false);
    }
    // The names the track's templates match their shared materials by.
    EXPECT_EQ(ThemeFixture::ShippedMaterial(MaterialName::Enemy)->name, "5_Enemy");
    EXPECT_EQ(ThemeFixture::ShippedMaterial(MaterialName::Pickup)->name, "4_Pickups");
}

TEST_F(ThemeFixture, SetUpRegistersTheTwentyFourMaterialsInOrder) {
    Enable();
    ASSERT_TRUE(MaterialManager::isSetup);
    EXPECT_EQ(MaterialManager::m_materialManager, manager);
    // The loop below reads entries 0 to 23 by index, so a wrong length ends the test first.
    ASSERT_EQ(MaterialManager::Materials->Length(), 24);
    const auto fields = MaterialFields();
    std::vector<MaterialName> expected = {
        MaterialName::General,   MaterialName::Fragile,       MaterialName::FragileActive,
        MaterialName::Mover,     MaterialName::MoverAuto,     MaterialName::Enemy,
        MaterialName::Midground, MaterialName::Background,    MaterialName::Pickup,
        MaterialName::Finish,    MaterialName::Laser,         MaterialName::Portal,
        MaterialName::Particle,  MaterialName::HudForeground, MaterialName::HudBackground,
        MaterialName::InGameHud, MaterialName::MenuOverlay,   MaterialName::NextWorldReveal,
        MaterialName::Ball,      MaterialName::BallQuad,      MaterialName::BallTrail,
        MaterialName::BallInner, MaterialName::Props,         MaterialName::DisplayDefaultBall};
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(MaterialManager::Materials->GetKeyByIndex(i), expected[static_cast<size_t>(i)]) << i;
        // The fixture's list need not be in registration order, so the field that belongs to a key
        // is searched by name. The registry must hold the very material of that field.
        for (auto [name, field] : fields) {
            if (name == expected[static_cast<size_t>(i)]) {
                EXPECT_TRUE(MaterialManager::Materials->GetValueByIndex(i) == (*manager).*field);
            }
        }
    }
    // LaserSafe is a valid name but not among the twenty-four, so asking for it gives nothing and
    // leaves a warning.
    EXPECT_FALSE(MaterialManager::MaterialOf(MaterialName::LaserSafe));
    EXPECT_GE(log.Warnings("LaserSafe"), 1);
    EXPECT_EQ(MaterialManager::getColorSetMsg(), "colorSetLen = 116");
}

TEST_F(ThemeFixture, OnlyTheFirstManagerLivesAndSetsUpOnce) {
    Enable();
    // Kept for comparison: the same registry object afterwards means that nothing was built again.
    auto registry = MaterialManager::Materials;
    manager->TrySetup();
    EXPECT_EQ(MaterialManager::Materials, registry) << "a second set-up without clearing does nothing";

    // Created inactive so that the component is already in place when the object wakes. The frame
    // after the activation lets the destruction take effect, and the reference then reads as
    // false.
    auto second = tree.Add("Later Materials", {.active = false});
    second->AddComponent<MaterialManager>();
    second->SetActive(true);
    tree.Frame();
    EXPECT_FALSE(second) << "the later copy destroys its own object";
    EXPECT_EQ(MaterialManager::m_materialManager, manager);
    EXPECT_EQ(MaterialManager::Materials, registry);
}

// The shader of each material the quality decides, per level.
TEST_F(ThemeFixture, DeviceQualityPicksTheShaderLevel) {
    // One quality level with the flags and shader names expected of it. FragileActive has no
    // column, because it is unlit at each level.
    struct Case {
        Quality quality;
        bool lit, full;
        std::string_view enemy, pickup, fragile, finish, ballInner;
    };
    // High and Low differ in the full flag, the pickup and the inner ball only. Pour drops the
    // rest to the unlit shader.
    const Case cases[] = {
        {Quality::High, true, true, S::litEnemyShader, S::fullPickupShader, S::transparentShader,
         S::transparentShader, S::fullBallInnerShader},
        {Quality::Low, true, false, S::litEnemyShader, S::litPickupShader, S::transparentShader,
         S::transparentShader, S::basicBallInnerShader},
        {Quality::Pour, false, false, S::unlitShader, S::unlitShader, S::unlitShader, S::unlitShader,
         S::basicBallInnerShader},
    };
    // The first level comes with the set-up, the others with a new choice.
    Enable();
    // The order of the cases counts: Pour comes last, and the two checks after the loop read what
    // it left behind.
    for (const Case& c : cases) {
        game::DeviceQualityChecker::SetQuality(c.quality);
        manager->ResetByQuality();
        const std::string at = "quality " + std::to_string(static_cast<int>(c.quality));
        EXPECT_EQ(MaterialManager::usingLitShaders, c.lit) << at;
        // The geometry ball has no column of its own, as it goes with the lit shaders.
        EXPECT_EQ(MaterialManager::usingGeoBall, c.lit) << at;
        EXPECT_EQ(MaterialManager::usingFullShaders, c.full) << at;
        EXPECT_EQ(ShaderOf(MaterialName::Enemy), c.enemy) << at;
        EXPECT_EQ(ShaderOf(MaterialName::Pickup), c.pickup) << at;
        EXPECT_EQ(ShaderOf(MaterialName::Fragile), c.fragile) << at;
        EXPECT_EQ(ShaderOf(MaterialName::FragileActive), S::unlitShader) << at;
        EXPECT_EQ(ShaderOf(MaterialName::Finish), c.finish) << at;
        EXPECT_EQ(ShaderOf(MaterialName::BallInner), c.ballInner) << at;
    }
    // Poorest: the quad body gets its shader; the lit ball keeps the last one.
    EXPECT_EQ(ShaderOf(MaterialName::BallQuad), S::unlitBallQuadShader);
    EXPECT_EQ(ShaderOf(MaterialName::Ball), S::litBallGeoShader);
}

TEST_F(ThemeFixture, PickupGlossIsSetAtOnceOnlyAtTheFullLevel) {
    // Chosen before Enable, because the set-up already picks shaders by the current quality.
    game::DeviceQualityChecker::SetQuality(Quality::Low);
    Enable();
    // A marker value: if ResetByQuality wrote the gloss at this level, 0.7 would be gone.
    Material(MaterialName::Pickup)->SetFloat("_Gloss", 0.7f);
    manager->ResetByQuality();
    EXPECT_FLOAT_EQ(Material(MaterialName::Pickup)->GetFloat("_Gloss"), 0.7f)
        << "kept until the next recolour";
    game::DeviceQualityChecker::SetQuality(Quality::High);
    manager->ResetByQuality();
    // The same call at the full level replaces the marker with 0.05.
    EXPECT_FLOAT_EQ(Material(MaterialName::Pickup)->GetFloat("_Gloss"), 0.05f);
    EXPECT_GE(log.Errors("ResetByQuality"), 1);
}

TEST_F(ThemeFixture, BuiltInSetsShareTheFragileTextureAmongThreeSlots) {
    // The lists must be filled before Enable, which builds WorldTextures from them.
    BuiltInTextures(3);
    Enable();
    EXPECT_FALSE(MaterialManager::bWorkInSpecTexture) << "no file lists for the built-in textures";
    ASSERT_EQ(MaterialManager::WorldTextures->Length(), 3);
    // This is a copy of the set, yet both work on one texture list. The replacement below is
    // therefore set through the copy and read back from WorldTextures.
    MaterialManager::TextureSet set = MaterialManager::WorldTextures->Item(2);
    EXPECT_EQ(set[MaterialName::Laser]->name, "Enemy 2");
    EXPECT_EQ(set[MaterialName::Finish]->name, "FragileActive 2");
    EXPECT_EQ(set[MaterialName::Midground]->name, "Fragile 2");
    EXPECT_EQ(set.Textures->LengthReal(), 8) << "eight textures serve fifteen slots";

    auto replacement = engine::MakeAsset<engine::Texture2D>(1, 1);
    // Written under one name, seen under three: Fragile, Pickup and Midground lead to the same
    // entry of the list. General has its own and keeps it.
    set.SetTexture(MaterialName::Fragile, replacement);
    for (MaterialName name : {MaterialName::Fragile, MaterialName::Pickup, MaterialName::Midground})
        EXPECT_TRUE(MaterialManager::WorldTextures->Item(2)[name] == replacement) << "a copy shares the list";
    EXPECT_EQ(set[MaterialName::General]->name, "General 2");
    EXPECT_FALSE(set[MaterialName::Ball]) << "a name without a slot gives none";
    EXPECT_GE(log.Errors(), 1);
}

TEST_F(ThemeFixture, MatchingBackgroundListsTurnTheNativeLoaderOn) {
    BuiltInTextures(4);
    // Four entries for four textures in each file list, each written as path|width|height. The
    // equal counts are what lets the loader come on.
    for (auto* list : FileLists())
        *list = {"Worlds/a.png|512|512", "Worlds/b.png|256|128", "c|256|128", "d|256|128"};
    Enable();
    ASSERT_TRUE(MaterialManager::bWorkInSpecTexture);
    // The first entry says 512, the last 256 by 128. One size is kept for a whole list, and it is
    // the last one read.
    EXPECT_EQ(MaterialManager::textuewidthlist->Item(7), 256) << "the last entry's size wins";
    EXPECT_EQ(MaterialManager::textueheightlist->Item(7), 128);
    // Indexed by list first and by file second. The name is kept without its size part.
    EXPECT_EQ(MaterialManager::textuenamelist->Item(0)[1], "Worlds/b.png");
    auto set1 = MaterialManager::WorldTextures->Item(1);
    auto set3 = MaterialManager::WorldTextures->Item(3);
    EXPECT_TRUE(set3[MaterialName::Background] == set1[MaterialName::Background])
        << "higher sets alias set 1";
    // Set 0 has a background of its own; the sharing begins with set 1.
    EXPECT_FALSE(set1[MaterialName::Background] ==
                 MaterialManager::WorldTextures->Item(0)[MaterialName::Background]);
    EXPECT_EQ(set1[MaterialName::Background]->width(), 256);
    EXPECT_EQ(set1[MaterialName::Background]->height(), 128);
    // The manager's own array is changed as well, so code that reads it directly sees the shared
    // texture too.
    EXPECT_TRUE(manager->WorldBackgroundTextures[2] == manager->WorldBackgroundTextures[1]);
}

TEST_F(ThemeFixture, TheNativeLoaderStaysOffWithoutMatchingListsOrPlugIn) {
    // One file too few is enough to refuse the loader, and the built-in textures stay in use.
    for (auto* list : FileLists()) list->assign(115, "w.png|4|4");
    Enable();
    EXPECT_FALSE(MaterialManager::bWorkInSpecTexture) << "116 textures, 115 files";
    EXPECT_EQ(MaterialManager::WorldTextures->Item(5)[MaterialName::General]->name, "General 5");

    // Without this the next TrySetup would return at once, because the manager is already set up.
    MaterialManager::ResetForTests();
    MaterialManager::NativePluginProbe = [] { return false; };
    // The counts match this time, so the missing plug-in alone keeps the loader off.
    for (auto* list : FileLists()) list->assign(116, "w.png|4|4");
    manager->TrySetup();
    EXPECT_FALSE(MaterialManager::bWorkInSpecTexture);
    EXPECT_EQ(log.Errors("plug-in Tarnisk is missing"), 1);
}

TEST_F(ThemeFixture, WorldPictureRecordsComeFromTheirEntries) {
    // Three kinds of entry: well formed, empty and malformed.
    manager->strWorldShowTextures = {"Show/1.png|300|200", "", "broken"};
    manager->strWorldThumbnailTextures = {"Thumb/1.png|30|20", "", "Thumb/3.png|x|2"};
    Enable();
    auto show = MaterialManager::m_worldShowLumPaths->Item(0);
    // The record keeps the whole entry next to the path cut from it.
    EXPECT_EQ(show->m_strPath, "Show/1.png|300|200");
    EXPECT_EQ(show->m_savePath, "Show/1.png");
    EXPECT_EQ(show->m_width, 300);
    EXPECT_EQ(show->m_height, 200);
    // An empty entry still gets a record, with no path and a width of 0, and counts as no error.
    auto empty = MaterialManager::m_worldThumbnailLumPaths->Item(1);
    EXPECT_TRUE(empty->m_savePath.empty());
    EXPECT_EQ(empty->m_width, 0);
    // The width x cannot be read, but the height after it is still taken.
    EXPECT_EQ(MaterialManager::m_worldThumbnailLumPaths->Item(2)->m_height, 2);
    EXPECT_EQ(log.Errors("is not path|width|height"), 2) << "the two malformed entries";
    // Only three entries were given, so world index 3 has no record although it is a valid world.
    EXPECT_FALSE(MaterialManager::m_worldShowLumPaths->Item(3));
    EXPECT_FALSE(MaterialManager::m_worldShowLumPaths->Item(94)) << "past the 94 worlds";
}

TEST_F(ThemeFixture, InitializeAppliesTheStartingThemeAtOnce) {
    auto camera = MainCamera();
    auto score = tree.Add<engine::TextMesh>("Hud/ScoreText");
    Enable();
    // Themes count from 1 and sets from 0, so theme 3 becomes index 2 everywhere below.
    MaterialManager::Initialize(3, score->transform());
    EXPECT_EQ(MaterialManager::currentColorNum, 2);
    // Last and current are equal and no transition runs: the theme is applied in one step, with
    // nothing to fade from.
    EXPECT_EQ(MaterialManager::lastColorNum, 2);
    EXPECT_FALSE(MaterialManager::transitioning);
    EXPECT_EQ(MaterialManager::worldNext->Value(), 2);
    EXPECT_TRUE(MaterialManager::mainLight);
    EXPECT_EQ(camera->backgroundColor, Set(2).Camera()->color);
    // Set 2 lies in the range whose fog ends at 25.
    EXPECT_EQ(engine::RenderSettings::fogEnd, 25.0f);
    EXPECT_EQ(score->color, Set(2).Score()->color);
    EXPECT_EQ(Material(MaterialName::General)->mainTexture()->name, "General 2");
    EXPECT_EQ(MaterialManager::GetCurrentBallIndex(), 2);
    EXPECT_EQ(Material(MaterialName::Ball)->GetFloat("_Ammount"), 0.0f);
    EXPECT_EQ(MaterialManager::GetCurrentBallColor(), Set(2).BallDiff()->color);
}

TEST_F(ThemeFixture, InitializeBeforeSetUpWarnsAndGoesOn) {
    // Enable has not been called, so no materials are registered. The theme number is taken all
    // the same, and ball colours can be read from the table.
    MaterialManager::Initialize(1);
    EXPECT_EQ(log.Warnings("BEFORE it was setup"), 1);
    EXPECT_EQ(MaterialManager::currentColorNum, 0);
    EXPECT_EQ(MaterialManager::GetCurrentBallColor(), Set(0).BallDiff()->color);
    // A theme number the level designer could not give (0) reads set 0.
    MaterialManager::Initialize(0);
    EXPECT_EQ(log.Errors("no colour set -1"), 1);
}

// The index goes to the ball's texture and the colour to its diffuse property, two separate ways
// to put a ball back after a flash.
TEST_F(ThemeFixture, BallFlashesRestoreThroughIndexAndColour) {
    Enable();
    MaterialManager::SetBallIndex(7);
    EXPECT_EQ(Material(MaterialName::BallQuad)->mainTexture()->name, "BallQuad 7");
    MaterialManager::setBallColor(engine::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(ColorOf(MaterialName::Ball, "_ColorD"), engine::Color(0.1f, 0.2f, 0.3f, 1));
}

TEST(MaterialTool, OverridesOneRendererAndReadsTheSharedMaterial) {
    engine::test::TreeBuilder tree;
    auto shared = engine::MakeAsset<engine::Material>();
    shared->SetFloat("_Ammount", 0.25f);
    auto a = tree.Add<engine::MeshRenderer>("A");
    auto b = tree.Add<engine::MeshRenderer>("B");
    // Both renderers use one material, so a write that reached it would change B as well.
    a->sharedMaterial = shared;
    b->sharedMaterial = shared;
    game::MaterialTool::SetMaterialFloat(*a, "_Ammount", 0.75f);
    game::MaterialTool::SetMaterialColor(*a, "_Color", engine::Color::red());
    // Read after the colour was set too: the second call adds to the renderer's block and does not
    // replace it.
    EXPECT_EQ(a->propertyBlock().GetFloat("_Ammount"), 0.75f);
    EXPECT_EQ(a->propertyBlock().GetColor("_Color"), engine::Color::red()) << "earlier overrides stay";
    EXPECT_FALSE(b->HasPropertyBlock());
    // The override of 0.75 is not seen here; the getter answers with the material's own 0.25.
    EXPECT_EQ(game::MaterialTool::GetMaterialFloat(*a, "_Ammount"), 0.25f) << "read from the shared material";
    // The block is static and serves every call, so anything left in it could end up on the next
    // renderer.
    EXPECT_TRUE(game::MaterialTool::prop.isEmpty());
    EXPECT_TRUE(a->sharedMaterial == shared) << "no material copy";
}

TEST_F(ThemeFixture, TheSceneNamesShadersAndMaterialsInItsTemplates) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find("MaterialManager");
    ASSERT_TRUE(type);
    const engine::FieldInfo* field = type->Field("litEnemyShader");
    ASSERT_TRUE(field);
    // std::any keeps the exact type it is given, so the name is made a std::string first. The
    // field takes that name and stores the shader registered under it; the getter below turns the
    // shader back into its name.
    ASSERT_TRUE(field->set(*manager, std::any(std::string(S::unlitShader))));
    EXPECT_EQ(manager->litEnemyShader->name, S::unlitShader);
    EXPECT_EQ(std::any_cast<std::string>(field->get(*manager)), S::unlitShader);
    // For these fields it is enough that the registry knows the name.
    for (const char* name :
         {"pickupMaterial", "WorldGeneralTextures", "strWorldBackgrounds", "basicBallInnerShader"})
        EXPECT_TRUE(type->Field(name)) << name;
}

}  // namespace
