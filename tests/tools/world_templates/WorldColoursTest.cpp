// The first world's colours reach its objects: the templates draw with the
// shared master materials (the same assets the material manager is given
// from the same files), so each theme change of the world recolours every
// copy the pools make.

#include <gtest/gtest.h>

#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "level/LevelDesigner.h"
#include "numeric/EnumUtils.h"
#include "tests/themes/ThemeFixture.h"

namespace {

using game::MaterialManager;
using MaterialName = game::MaterialName;

class WorldColoursTest : public test::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        // As the game scene gives them: read through the resources.
        for (auto [name, field] : MaterialFields())
            (*manager).*field =
                engine::Resources::Load<engine::Material>("Base/Materials/" + game::EnumUtils::ToString(name, false));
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

}  // namespace
