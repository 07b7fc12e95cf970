#pragma once
// A content world's run state for the tests of the shipped content: the
// world chosen (world 1 unless a test names another), its draws seeded as a
// run seeds them, the game's log gate open and recorded, and on tear-down
// the loader, the board, the builder's working state, the pools and the
// switches put back.

#include <gtest/gtest.h>

#include "config/CrownRandom.h"
#include "config/RandomTile.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "framework/QvLogic.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "level/SegmentTracker.h"
#include "level_builder/LevelConstructor.h"
#include "numeric/Randomizer.h"
#include "state/GameManagerShared.h"
#include "tests/support/Hooks.h"
#include "tests/tools/StageKeyLines.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/SmartBoard.h"

namespace content_test {

class ContentWorldFixture : public ::testing::Test {
protected:
    test::HookReset hookReset;
    static constexpr int kWorld = 1;
    // The world under test; a test of another content world names its own.
    virtual int World() const { return kWorld; }

    void SetUp() override {
        const int world = World();
        game::Debuger::EnableLog = true;
        game::Tile::ResetStaticsForTests();
        game::QvLogic::ResetForTests();
        game::BufferManager::ResetForTests();
        game::shared::GameManager::SetWorldNum(world);
        game::shared::GameManager::WorldSmallNum = -1;
        game::shared::GameManager::mOutTileDanger.clear();
        game::CrownRandom::answers.CurrentWorldNum = [world] { return world; };
        game::RandomTile::SeedSource(7);
        game::RandomTile::ResetCrownRandom();
        game::Randomizer::SeedRandom(35);
        game::LevelLoader::Clear();
    }
    void TearDown() override {
        game::SmartBoard::TileBoard = game::SmartBoard();
        if (game::LevelConstructor::worldParent)
            engine::Destroy(game::LevelConstructor::worldParent->gameObject());
        game::LevelConstructor::worldParent = {};
        game::LevelConstructor::currentSegment = game::SegmentGrid();
        game::LevelLoader::Clear();
        game::LevelDesigner::DropTables();
        game::SegmentTracker::Reset();
        game::BufferManager::ResetForTests();
        game::shared::GameManager::mOutTileDanger.clear();
        game::QvLogic::ResetForTests();
        game::Tile::ResetStaticsForTests();
        game::Debuger::EnableLog = false;
    }

    // The world's design data and layouts read and parsed, as a level start
    // does, with the builder's segments hung under a "_World" object.
    void ReadWorld() {
        game::LevelConstructor::worldParent = tree.Add("_World")->transform();
        game::LevelDesigner::InitWorldRhythms();
        game::LevelDesigner::Reset();
        ASSERT_TRUE(game::LevelLoader::ReadLevelBuckets(false, 0));
        ASSERT_TRUE(game::LevelLoader::LoadLevelBuckets(false, 0));
    }

    // Nothing worse than information was logged, but lines holding `except`
    // and, in a world where world 93's key and gate are in play, their own
    // debugging lines.
    void ExpectNoProblemLogged(std::string_view except = {}, bool stageKeyInPlay = false) {
        for (const auto& entry : log.entries()) {
            if (!except.empty() && entry.text.find(except) != std::string::npos) continue;
            if (stageKeyInPlay && IsStageKeyLine(entry.text)) continue;
            if (entry.text == kPillarThemeLine) continue;
            EXPECT_LT(entry.severity, engine::LogSeverity::Warning) << entry.text;
            EXPECT_EQ(entry.text.find("unknown"), std::string::npos) << entry.text;
        }
    }

    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
};

}  // namespace content_test
