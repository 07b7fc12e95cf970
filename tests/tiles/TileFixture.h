#pragma once
// A fixture for the tile tests that configure obstacle tiles: tiles filled
// as the segment construction fills them, the current world's themes (the
// current theme under the ball and the generating theme ahead of it, kept
// apart so that a test sees which one a rule reads), and a scripted random
// source that counts draws.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "numeric/Randomizer.h"
#include "state/GameManagerShared.h"
#include "tests/numeric/ScriptedRandom.h"
#include "tests/support/Hooks.h"
#include "tiles/Tile.h"

namespace tiles_test {

using game::Tile;
using Danger = Tile::DangerType;
using Anim = Tile::AnimType;

// The flags of the generating theme that the danger configuration reads.
struct Generating {
    bool trees = false;
    bool pyramids = false;
    bool towers = false;
    bool teslas = false;
    bool buildings = false;
    bool hammersAndSlashers = false;
    bool hammers = true;
    bool slashers = false;
    bool floodLights = false;
};

// What a layout cell gives SetAttributes for an obstacle.
struct EnemyCell {
    Danger danger = Danger::Null;
    int typeVal = 1;
    game::Direction direction = game::Direction::Null;
    Anim anim = Anim::Null;
    int segment = 0;
    int row = 0;
    int column = 0;
};

class TileFixture : public ::testing::Test {
protected:
    test::HookReset hookReset;
    // The generating theme's number; no rule lists it, so a rule that read
    // it in place of the current theme would take its "other" entry.
    static constexpr int kGeneratingThemeNumber = 999;

    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
    numeric_test::ScriptedSource random;
    int made = 0;

    void SetUp() override {
        Tile::ResetStaticsForTests();
        game::Randomizer::ResetForTests();
        game::Randomizer::SetSource(&random);
        game::Randomizer::SeedRandom(0);
        random.draws = 0;
        game::shared::GameManager::SetWorldNum(1);
        game::shared::GameManager::m_GameMode = game::GameMode::Normal;
        game::Debuger::EnableLog = true;
        UseThemes(1, {});
    }
    void TearDown() override {
        game::Debuger::EnableLog = false;
        game::shared::GameManager::m_GameMode = game::GameMode::Normal;
        game::LevelDesigner::DropTables();
        game::Randomizer::SetSource(nullptr);
        game::Randomizer::ResetForTests();
        Tile::ResetStaticsForTests();
    }

    // The current world's themes: the ball in theme `current`, rows being
    // built in a theme with the generating flags.
    static void UseThemes(int current, const Generating& g) {
        game::LevelDesigner::Theme under(0, current, 1.0f);
        game::LevelDesigner::Theme ahead(0, kGeneratingThemeNumber, 1.0f);
        ahead.GenerateTrees = g.trees;
        ahead.GeneratePyramids = g.pyramids;
        ahead.GenerateTowers = g.towers;
        ahead.GenerateTeslas = g.teslas;
        ahead.GenerateBuildings = g.buildings;
        ahead.GenerateHammersAndSlashers = g.hammersAndSlashers;
        ahead.GenerateHammers = g.hammers;
        ahead.GenerateSlashers = g.slashers;
        ahead.GenerateFloodLights = g.floodLights;
        auto& theme =
            game::LevelDesigner::worldThemes()[static_cast<size_t>(game::shared::GameManager::WorldIndex())];
        theme = game::LevelDesigner::WorldTheme({under, ahead});
        theme.themeIndexGenerating = 1;
    }

    engine::Ref<Tile> NewTile() { return tree.Add<Tile>("Tile" + std::to_string(made++)); }

    static void Fill(Tile& tile, const EnemyCell& c) {
        tile.SetAttributes(tile.gameObject(), c.segment * 10.0f, c.segment, c.row, c.column, c.column + 0.5f,
                           c.segment * 10.0f + c.row + 0.5f, 0, c.typeVal, false, Tile::Type::Enemy,
                           Tile::GroundType::Standard, Tile::PickupType::Null, c.danger, c.anim, c.direction,
                           Tile::Edge::Null, std::nullopt);
    }
    engine::Ref<Tile> Enemy(const EnemyCell& c) {
        auto tile = NewTile();
        Fill(*tile, c);
        return tile;
    }
};

}  // namespace tiles_test
