// The theme forms that stand on their tile (pillars, switchers, shrine
// gates, the themes' risers and trees, palm trees, buildings, pyramids),
// each from its described template: a tile of a world and theme that give
// the form is configured, shown from a pool of the template and set up by
// the game's own recipe, and its routine runs as the ball comes from 20
// rows away to 5 rows past. Nothing throws, nothing worse than information
// is logged, and near the ball the form stands above the ground.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "WorldContent.h"
#include "WorldTemplates.h"
#include "engine/Renderer.h"
#include "engine/Template.h"
#include "framework/QvLogic.h"
#include "level/LevelDesigner.h"
#include "level/TileVal.h"
#include "level_builder/TileValTable.h"
#include "numeric/EnumUtils.h"
#include "numeric/Randomizer.h"
#include "obstacles/Install.h"
#include "state/TileAnimator.h"
#include "tests/obstacles/ClipPlayerFixture.h"
#include "themes/Install.h"
#include "themes/MaterialManager.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"

namespace {

using game::BufferManager;
using game::PrefabName;
using game::PrefabType;
using game::TileVal;

// A form: the world and theme slot (the ball's and the built rows') that
// give the tile value that template.
struct Form {
    int world;
    int slot;
    TileVal value;
    PrefabName name;
};

std::ostream& operator<<(std::ostream& out, const Form& form) {
    return out << game::EnumUtils::ToString(form.name, false) << " (world " << form.world << ", slot "
               << form.slot << ")";
}

class StackFormsTest : public test::ClipPlayerFixture, public ::testing::WithParamInterface<Form> {
protected:
    static constexpr int kRow = 5;
    static constexpr int kColumn = 2;

    void SetUp() override {
        ClipPlayerFixture::SetUp();
        BufferManager::ResetForTests();
        BufferManager::SetGeoBuffers({});
        BufferManager::Prefabs = std::make_unique<BufferManager::TemplateSet>();
        game::QvLogic::ResetForTests();
        game::QvLogic::Instance()->FOLLOW_ITEM_LOGIC = false;
        game::Randomizer::SeedRandom(35);
        game::InstallThemes();
        content_test::SharedMaterials();
        game::InstallObstacles();
        masters = tree.Add("Masters", {.active = false});
        Pool(PrefabType::Ground, PrefabName::TileX);
    }
    void TearDown() override {
        for (auto& themes : game::LevelDesigner::worldThemes()) themes.Reset();
        game::Tile::CreateAnimatorHandler = nullptr;
        game::shared::TileAnimator::TryRemoveHandler = nullptr;
        BufferManager::ResetForTests();
        game::MaterialManager::Materials.reset();
        game::QvLogic::ResetForTests();
        ClipPlayerFixture::TearDown();
    }

    // A pool of the described template of the name, as the catalogue makes
    // one from the template file.
    void Pool(PrefabType type, PrefabName name) {
        const auto root = tools::templates::DescribedTemplate(name);
        ASSERT_TRUE(root) << "no template is described";
        std::string error;
        std::vector<std::string> problems;
        auto read = engine::Template::Read(root->TemplateJson().dump(), root->name(), &error, &problems);
        ASSERT_TRUE(read) << error;
        EXPECT_TRUE(problems.empty()) << problems.front();
        const auto master = engine::Instantiate(engine::Asset<engine::Template>::Adopt(std::move(read)),
                                                masters->transform());
        ASSERT_TRUE(master);
        (*BufferManager::Prefabs)[type][name] = master;
        BufferManager::geoBuffers().add(
            name, std::make_shared<BufferManager::GeoBuffer>(game::PrefabID(type, name), 2));
    }

    // The board tile configured as the builder fills a cell of the value,
    // again while a coin of the configuration gives another template.
    game::Tile& Configured(const Form& form) {
        game::shared::GameManager::SetWorldNum(form.world);
        auto& themes = game::LevelDesigner::worldThemes()[static_cast<size_t>(form.world - 1)];
        themes.themeIndexCurrent = themes.themeIndexGenerating = form.slot;
        const game::TileValRow& row = game::TileValTable::Find(static_cast<int>(form.value)).row;
        game::Tile& tile = TileOf({0, kRow, kColumn});
        for (int toss = 0; toss < 24; ++toss) {
            tile.ResetTile();
            tile.SetAttributes(tile.gameObject(), 0, 0, kRow, kColumn, kColumn + 0.5f, kRow + 0.5f, 0,
                               static_cast<int>(form.value), false, row.kind, row.ground, row.pickup,
                               row.danger, row.anim, row.direction, row.edge, row.animValue);
            if (tile.AdditionPrefabID.prefabName == form.name) break;
        }
        return tile;
    }

    // How high the form's highest shown part is above the ground (up is -z).
    static float Height(const engine::Ref<engine::Transform>& addition) {
        float top = -1000;
        for (const auto& renderer : addition->gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
            top = std::max(top, -renderer->transform()->position().z);
        return top;
    }

    engine::Ref<engine::GameObject> masters;
};

TEST_P(StackFormsTest, TheFormIsSetUpAndRunsItsRoutineFromItsTemplate) {
    const Form& form = GetParam();
    Pool(PrefabType::Enemy, form.name);
    game::Tile& tile = Configured(form);
    ASSERT_EQ(tile.AdditionPrefabID.prefabName, form.name) << "the theme gives this template";
    tile.CreateTile(PrefabType::Ground, PrefabName::TileX, game::MaterialName::General, 0);
    ASSERT_NO_THROW(tile.Display());
    ASSERT_TRUE(tile.AdditionTransform());
    ASSERT_TRUE(tile.IsAnimated) << "set up by its recipe";
    float nearBall = 0;
    for (float d = 20; d >= -5; d -= 0.125f) {
        ASSERT_NO_THROW(PassAt(d, kRow)) << "at " << d;
        if (d == 1.5f) nearBall = Height(tile.AdditionTransform());
    }
    EXPECT_GT(nearBall, 0.4f) << "it stands up from the ground by the ball";
    for (const auto& entry : log.entries())
        EXPECT_LT(entry.severity, engine::LogSeverity::Warning) << entry.text;
}

// The pillars by theme (the topplers among them), and a safe pillar's gap.
INSTANTIATE_TEST_SUITE_P(
    Pillars, StackFormsTest,
    ::testing::Values(Form{4, 0, TileVal::EnemyPillar1, PrefabName::Pillar},
                      Form{8, 0, TileVal::EnemyPillar2, PrefabName::Lv8Pillar},
                      Form{9, 0, TileVal::EnemyPillar3Safe, PrefabName::Lv9Pillar},
                      Form{10, 0, TileVal::EnemyPillar4, PrefabName::Lv10Pillar},
                      Form{91, 0, TileVal::EnemyPillar2Safe, PrefabName::Lv9Switcher},
                      Form{4, 0, TileVal::EnemyPillarLaser, PrefabName::PillarLaser},
                      Form{9, 0, TileVal::EnemyPillarLaser, PrefabName::Lv9PillarLaser},
                      Form{11, 0, TileVal::EnemyPillarLaser, PrefabName::Lv11EnemyPillarLaser},
                      Form{10, 0, TileVal::Lv10LeaningGeneralCube3, PrefabName::Lv10PillarLaser}));

INSTANTIATE_TEST_SUITE_P(Switchers, StackFormsTest,
                         ::testing::Values(Form{4, 0, TileVal::SwitcherLeft, PrefabName::Switcher},
                                           Form{8, 0, TileVal::SwitcherRight, PrefabName::Lv8Switcher},
                                           Form{9, 0, TileVal::SwitcherLeft, PrefabName::Lv9Switcher},
                                           Form{10, 0, TileVal::SwitcherRight, PrefabName::Lv10Pillar}));

// The rising and the falling gates.
INSTANTIATE_TEST_SUITE_P(ShrineGates, StackFormsTest,
                         ::testing::Values(Form{4, 0, TileVal::EnemyShinto, PrefabName::Shinto},
                                           Form{8, 1, TileVal::EnemyShintoUnsafe, PrefabName::Lv8Shinto},
                                           Form{8, 0, TileVal::EnemyShinto, PrefabName::Them14Shinto},
                                           Form{10, 0, TileVal::EnemyShintoUnsafe, PrefabName::Lv10Shinto},
                                           Form{14, 0, TileVal::EnemyShinto, PrefabName::LV14Shinto},
                                           Form{17, 0, TileVal::EnemyShintoUnsafe, PrefabName::LV17Shinto}));

// The risers of the themes without trees, and the trees of the tree themes
// (a small tree's coin gives its two forms, the second the special growth).
INSTANTIATE_TEST_SUITE_P(
    RisersAndTrees, StackFormsTest,
    ::testing::Values(Form{10, 0, TileVal::EnemyRiser, PrefabName::Lv10Riser},
                      Form{14, 0, TileVal::EnemyRiser, PrefabName::LV14EnemyRiser},
                      Form{15, 0, TileVal::EnemyRiser, PrefabName::Lv15Riser},
                      Form{38, 0, TileVal::EnemyRiser, PrefabName::EnemyLv32ColumnSlider},
                      Form{34, 0, TileVal::EnemyRiserSliderLeft, PrefabName::EnemyLv34ColumnSlider},
                      Form{8, 1, TileVal::EnemyRiser, PrefabName::Lv8TreeSmall1},
                      Form{8, 1, TileVal::EnemyRiser, PrefabName::Lv8TreeSmall2},
                      Form{8, 0, TileVal::EnemyRiser, PrefabName::Them14TreeSmall1},
                      Form{11, 0, TileVal::EnemyRiser, PrefabName::Lv11TreeSmall},
                      Form{8, 1, TileVal::EnemyTallTree, PrefabName::Lv8TreeTall},
                      Form{8, 0, TileVal::EnemyTallTree, PrefabName::Them14TreeTall},
                      Form{11, 0, TileVal::EnemyTallTreeSliderRight, PrefabName::LV11TreeTall},
                      Form{14, 0, TileVal::EnemyTallTree, PrefabName::LV14EnemyBuilding},
                      Form{15, 0, TileVal::EnemyTallTree, PrefabName::Lv15Talltree},
                      Form{38, 0, TileVal::EnemyTallTree, PrefabName::EnemyLv32LongColumnSlider},
                      Form{34, 0, TileVal::EnemyTallTree, PrefabName::EnemyLv34Tree2}));

INSTANTIATE_TEST_SUITE_P(PalmsBuildingsPyramids, StackFormsTest,
                         ::testing::Values(Form{4, 0, TileVal::EnemyPalmTree, PrefabName::TreePalm},
                                           Form{6, 0, TileVal::EnemyTallTree, PrefabName::Building},
                                           Form{9, 0, TileVal::EnemyRiser, PrefabName::PyramidSmall}));

}  // namespace
