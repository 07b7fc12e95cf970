// The first world's layouts as the build writes them: read and deciphered by
// the real level loader, and built into the board, segment by segment, by the
// real segment builder, as at a level start.

#include <gtest/gtest.h>

#include <map>

#include "config/CrownRandom.h"
#include "config/RandomTile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TreeBuilder.h"
#include "framework/Debuger.h"
#include "framework/QvLogic.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "level/SegmentTracker.h"
#include "level/builder/Install.h"
#include "level/builder/LevelConstructor.h"
#include "numeric/Randomizer.h"
#include "repository/ResourcesManager.h"
#include "state/GameManager.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/SmartBoard.h"

namespace {

using game::LevelDesigner;
using game::LevelLoader;
using game::SmartBoard;
using game::Tile;

constexpr int kWorld = 1;

class World1LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::Debuger::EnableLog = true;
        Tile::ResetStaticsForTests();
        game::QvLogic::ResetForTests();
        game::BufferManager::ResetForTests();
        game::shared::GameManager::SetWorldNum(kWorld);
        game::shared::GameManager::WorldSmallNum = -1;
        game::shared::GameManager::mOutTileDanger.clear();
        game::CrownRandom::CurrentWorldNum = [] { return kWorld; };
        game::RandomTile::SeedSource(7);
        game::RandomTile::ResetCrownRandom();
        game::Randomizer::SeedRandom(35);
        LevelLoader::Clear();
        LevelDesigner::InitWorldRhythms();
        LevelDesigner::Reset();
        game::LevelConstructor::worldParent = tree.Add("_World")->transform();
        // The ball far behind the start: resetting the board shows no row.
        game::shared::Ball::TilePosition.y = -game::BufferManager::RowsToBufferAhead - 1;
        RootPool(3000);
        game::InstallLevelBuilder();
    }
    void TearDown() override {
        SmartBoard::CreateSegmentSource = nullptr;
        SmartBoard::TileBoard = SmartBoard();
        if (game::LevelConstructor::worldParent)
            engine::Destroy(game::LevelConstructor::worldParent->gameObject());
        game::LevelConstructor::worldParent = {};
        game::LevelConstructor::currentSegment = game::SegmentGrid();
        LevelLoader::Clear();
        LevelDesigner::DropTables();
        game::SegmentTracker::Reset();
        game::BufferManager::ResetForTests();
        game::CrownRandom::CurrentWorldNum = nullptr;
        game::shared::GameManager::mOutTileDanger.clear();
        game::QvLogic::ResetForTests();
        Tile::ResetStaticsForTests();
        game::Debuger::EnableLog = false;
    }

    // Tile roots enough for the whole world, from a root template with a tile.
    void RootPool(int count) {
        using game::BufferManager;
        BufferManager::SetGeoBuffers({});
        BufferManager::Prefabs = std::make_unique<BufferManager::TemplateSet>();
        const auto master = tree.Add("Masters/Root", {.active = false});
        master->AddComponent<Tile>();
        (*BufferManager::Prefabs)[game::PrefabType::Root][game::PrefabName::Root] = master;
        const game::PrefabID id(game::PrefabType::Root, game::PrefabName::Root);
        const auto pool = std::make_shared<BufferManager::GeoBuffer>(id, count);
        BufferManager::geoBuffers().add(game::PrefabName::Root, pool);
        pool->Fill();
    }

    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
};

TEST_F(World1LayoutTest, TheLoaderReadsOneBucketOfTheWorldsLengthAndOneEndStretch) {
    ASSERT_TRUE(LevelLoader::ReadLevelBuckets(false, 0));
    ASSERT_TRUE(LevelLoader::LoadLevelBuckets(false, 0));
    auto& groups = LevelLoader::buckets();
    ASSERT_TRUE(groups.contains(game::SegmentType::Level));
    ASSERT_TRUE(groups.contains(game::SegmentType::End));
    auto& level = *groups.at(game::SegmentType::Level);
    auto& end = *groups.at(game::SegmentType::End);
    ASSERT_EQ(level.Count(), 1);
    EXPECT_EQ(level[0]->TotalRows(), LevelDesigner::WorldLength()) << "deciphered with the build's key";
    EXPECT_EQ(level[0]->SegmentsTotal, 24);
    EXPECT_FALSE(level[0]->IsAborted);
    ASSERT_EQ(end.Count(), 1);
    EXPECT_EQ(end[0]->SegmentsTotal, 1);
    EXPECT_EQ(end[0]->TotalRows(), 24);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);
}

TEST_F(World1LayoutTest, TheBuilderBuildsTheWholeWorldAndItsEndWithoutAnError) {
    ASSERT_TRUE(LevelLoader::ReadLevelBuckets(false, 0));
    ASSERT_TRUE(LevelLoader::LoadLevelBuckets(false, 0));
    LevelLoader::Reset();
    SmartBoard& board = SmartBoard::TileBoard;
    board.Reset();
    std::map<game::TileTypes::PickupType, int> pickups;
    std::map<game::TileTypes::DangerType, int> dangers;
    int segments = 0;
    while (!board.WorldIsFinished && segments < 100) {
        board.AddSegment();
        ++segments;
    }
    EXPECT_EQ(segments, 24) << "the finish comes with the last Level segment";
    EXPECT_EQ(board.Length, 500 + 24);
    EXPECT_EQ(board.FinalRow, 500 + 24 - 1);
    for (int row = 0; row < board.Length; ++row)
        for (int column = 0; column < 5; ++column)
            if (const auto tile = board.Item(row, column).As<Tile>()) {
                if (tile->pickupType != game::TileTypes::PickupType::Null) ++pickups[tile->pickupType];
                if (tile->dangerType != game::TileTypes::DangerType::Null && tile->dangerType != game::TileTypes::DangerType::Danger)
                    ++dangers[tile->dangerType];
            }
    EXPECT_EQ(pickups[game::TileTypes::PickupType::Star], 3) << "the world's three crowns";
    EXPECT_EQ(pickups[game::TileTypes::PickupType::Big], 66);
    EXPECT_EQ(dangers[game::TileTypes::DangerType::Roller], 6);
    EXPECT_EQ(dangers[game::TileTypes::DangerType::FloaterGround], 11);
    EXPECT_EQ(dangers[game::TileTypes::DangerType::Binary], 6);
    EXPECT_EQ(dangers[game::TileTypes::DangerType::BinaryMini], 6);
    for (const auto& entry : log.entries())
        EXPECT_LT(entry.severity, engine::LogSeverity::Warning) << entry.text;
}

}  // namespace
