// The first world's colours reach its objects: the templates draw with the
// shared master materials (the same assets the material manager is given
// from the same files), so each theme change of the world recolours every
// copy the pools make.

#include <gtest/gtest.h>

#include "TexturePainter.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "level/LevelDesigner.h"
#include "numeric/EnumUtils.h"
#include "state/GameManagerShared.h"
#include "tests/support/Hooks.h"
#include "tests/themes/ThemeFixture.h"
#include "themes/Install.h"

namespace {

using game::MaterialManager;
using MaterialName = game::MaterialName;

class WorldColoursTest : public test::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        // As the game scene gives them: read through the resources.
        for (auto [name, field] : MaterialFields())
            (*manager).*field = engine::Resources::Load<engine::Material>(
                "Base/Materials/" + game::EnumUtils::ToString(name, false));
        MainCamera();
        Enable();
    }

    engine::Ref<engine::GameObject> Copy(const std::string& path) {
        auto object = engine::Instantiate(engine::Resources::Load<engine::Template>("Base/World/" + path));
        made.push_back(object);
        return object;
    }
    static engine::Asset<engine::Material> MaterialOfPart(const engine::Ref<engine::GameObject>& object,
                                                          std::string_view part) {
        const auto node = object->transform()->Find(part);
        return node ? node->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial
                    : engine::Asset<engine::Material>();
    }
    void TearDown() override {
        for (auto& object : made) engine::Destroy(object);
        ThemeFixture::TearDown();
    }

    std::vector<engine::Ref<engine::GameObject>> made;
};

TEST_F(WorldColoursTest, EveryThemeOfTheWorldRecoloursTheCopiesOfItsTemplates) {
    const auto roller = Copy("Enemies/Roller");
    const auto gem = Copy("Pickups/01_pickup");
    const auto drum = MaterialOfPart(roller, "anim/altAnim/drum");
    const auto shine = MaterialOfPart(gem, "pickup/gem");
    ASSERT_TRUE(drum);
    ASSERT_TRUE(shine);
    EXPECT_EQ(drum.get(), Material(MaterialName::Enemy).get()) << "the shared master, not a copy";
    EXPECT_EQ(shine.get(), Material(MaterialName::Pickup).get());

    const auto& themes = game::LevelDesigner::worldThemes()[0].themes;
    ASSERT_GE(themes.size(), 2u);
    MaterialManager::Initialize(themes[0].WorldThemeIndex + 1);
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.WorldThemeIndex);
        MaterialManager::StartRecolorTo(theme.WorldThemeIndex);
        MaterialManager::Recolor(1);
        EXPECT_EQ(drum->GetColor("_Color"), Set(theme.WorldThemeIndex).EnemySpec()->color);
        EXPECT_EQ(shine->GetColor("_ColorD"), Set(theme.WorldThemeIndex).PickupDiff()->color);
    }
}

// The material manager the game scene includes: built from its template, it
// gives every theme of the world the eight textures painted from the theme's
// colours, so that a run shows the look its card is drawn with.
TEST(WorldLookTest, TheManagersTemplateGivesEachThemeItsTextures) {
    test::HookReset hooks;
    game::InstallThemes();
    MaterialManager::ResetForTests();
    game::shared::GameManager::SetWorldNum(1);
    game::LevelDesigner::Reset();
    const auto object =
        engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/Game/MaterialManager"));
    ASSERT_TRUE(object);
    ASSERT_TRUE(MaterialManager::m_materialManager);
    ASSERT_TRUE(MaterialManager::WorldTextures);
    EXPECT_EQ(MaterialManager::WorldTextures->Length(), MaterialManager::ColorSetCount);

    const std::pair<MaterialName, tools::templates::TextureKind> slots[] = {
        {MaterialName::General, tools::templates::TextureKind::General},
        {MaterialName::Midground, tools::templates::TextureKind::Fragile},
        {MaterialName::Background, tools::templates::TextureKind::Background},
        {MaterialName::BallQuad, tools::templates::TextureKind::BallQuad},
    };
    for (const auto& theme : game::LevelDesigner::worldThemes()[0].themes) {
        SCOPED_TRACE(theme.WorldThemeIndex);
        const auto& set = MaterialManager::WorldTextures->Item(theme.WorldThemeIndex);
        for (const auto& [name, kind] : slots) {
            const auto texture = set[name].as<engine::Texture2D>();
            ASSERT_TRUE(texture);
            const auto painted =
                tools::templates::PaintTexture(kind, MaterialManager::ColorSetAt(theme.WorldThemeIndex));
            ASSERT_EQ(texture->width(), painted.width);
            ASSERT_EQ(texture->height(), painted.height);
            // The middle pixel, through the file's eight bits a channel.
            const engine::Color expected = painted.At(painted.width / 2, painted.height / 2);
            const engine::Color got = texture->GetPixel(painted.width / 2, painted.height / 2);
            EXPECT_NEAR(got.r, expected.r, 0.01f);
            EXPECT_NEAR(got.g, expected.g, 0.01f);
            EXPECT_NEAR(got.b, expected.b, 0.01f);
        }
    }
    engine::Destroy(object);
    MaterialManager::ResetForTests();
}

// The loading sequence puts the built-in start-up textures into set 0 before
// any texture file is read; they are that set's own fragile and background
// looks, so the swap shows nothing.
TEST(WorldLookTest, TheStartupTexturesKeepTheFirstSetsLook) {
    test::HookReset hooks;
    game::InstallThemes();
    MaterialManager::ResetForTests();
    const auto object =
        engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/Game/MaterialManager"));
    ASSERT_TRUE(MaterialManager::m_materialManager);
    const auto pixels = [](MaterialName name) {
        const auto texture = MaterialManager::WorldTextures->Item(0)[name].as<engine::Texture2D>();
        return texture ? texture->GetPixels32() : std::vector<engine::Color32>();
    };
    const auto fragile = pixels(MaterialName::Fragile);
    const auto background = pixels(MaterialName::Background);
    ASSERT_FALSE(fragile.empty());
    ASSERT_FALSE(background.empty());

    MaterialManager::m_materialManager->SetinitialTextures(0);
    const auto set = MaterialManager::WorldTextures->Item(0);
    EXPECT_TRUE(set[MaterialName::Fragile] ==
                engine::Resources::Load<engine::Texture>("Base/Texture/Fragile1"));
    EXPECT_TRUE(set[MaterialName::Background] ==
                engine::Resources::Load<engine::Texture>("Base/Texture/Background1"));
    EXPECT_EQ(pixels(MaterialName::Fragile), fragile);
    EXPECT_EQ(pixels(MaterialName::Background), background);
    engine::Destroy(object);
    MaterialManager::ResetForTests();
}

}  // namespace
