#pragma once
// The theme forms' templates on the routines' one-segment board: a form is
// a world and theme slot (the ball's and the built rows') whose danger
// configuration gives a tile value that template. The fixture pools the
// described templates as the catalogue pools loaded ones, configures the
// board's tile as the builder fills a cell and tells how high a form stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "WorldContent.h"
#include "WorldTemplates.h"
#include "engine/assets/Template.h"
#include "engine/media/Renderer.h"
#include "framework/QvLogic.h"
#include "level/LevelDesigner.h"
#include "level/TileVal.h"
#include "level_builder/TileValTable.h"
#include "numeric/EnumUtils.h"
#include "numeric/Randomizer.h"
#include "obstacles/Install.h"
#include "state/TileAnimatorShared.h"
#include "tests/obstacles/ClipPlayerFixture.h"
#include "tests/support/Hooks.h"
#include "tests/tools/StageKeyLines.h"
#include "themes/Install.h"
#include "themes/MaterialManager.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"

namespace content_test {

struct Form {
    int world;
    int slot;
    game::TileVal value;
    game::PrefabName name;
};

inline std::ostream& operator<<(std::ostream& out, const Form& form) {
    return out << game::EnumUtils::ToString(form.name, false) << " (world " << form.world << ", slot "
               << form.slot << ")";
}

class FormFixture : public test::ClipPlayerFixture {
protected:
    test::HookReset hookReset;
    using BufferManager = game::BufferManager;
    using PrefabName = game::PrefabName;
    using PrefabType = game::PrefabType;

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
        SharedMaterials();
        game::InstallObstacles();
        masters = tree.Add("Masters", {.active = false});
        Pool(PrefabType::Ground, PrefabName::TileX);
    }
    void TearDown() override {
        for (auto& themes : game::LevelDesigner::worldThemes()) themes.Reset();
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

    // The tile configured for the form on its ground, the form's template
    // pooled: ready to be displayed.
    game::Tile& Shown(const Form& form) {
        if (!BufferManager::geoBuffers().find(form.name)) Pool(PrefabType::Enemy, form.name);
        game::Tile& tile = Configured(form);
        EXPECT_EQ(tile.AdditionPrefabID.prefabName, form.name) << "the theme gives this template";
        tile.CreateTile(PrefabType::Ground, PrefabName::TileX, game::MaterialName::General, 0);
        return tile;
    }

    // How high the form's highest shown part is above the ground (up is -z).
    static float Height(const engine::Ref<engine::Transform>& addition) {
        float top = -1000;
        for (const auto& renderer : addition->gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
            top = std::max(top, -renderer->transform()->position().z);
        return top;
    }

    // Nothing worse than information was logged; where world 93's key or
    // gate is in play, but its own debugging lines.
    void ExpectNoProblemLogged(bool stageKeyInPlay = false) {
        for (const auto& entry : log.entries()) {
            if (stageKeyInPlay && IsStageKeyLine(entry.text)) continue;
            if (entry.text == kPillarThemeLine) continue;
            EXPECT_LT(entry.severity, engine::LogSeverity::Warning) << entry.text;
        }
    }

    engine::Ref<engine::GameObject> masters;
};

}  // namespace content_test
