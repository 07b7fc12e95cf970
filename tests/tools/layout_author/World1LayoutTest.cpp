// The first world's layouts as the build writes them: read and deciphered by
// the real level loader, and built into the board, segment by segment, by the
// real segment builder, as at a level start.

#include <gtest/gtest.h>

#include <map>

#include "level_builder/Install.h"
#include "tests/tools/ContentWorldFixture.h"
#include "track/GeoBuffer.h"

namespace {

using game::LevelDesigner;
using game::LevelLoader;
using game::SmartBoard;
using game::Tile;

// Each test starts from the world read by the real loader, an empty set of pools refilled with
// tile roots, and the level builder installed. The pools and templates are static members of
// BufferManager, so they are replaced for every test and not added to.
class World1LayoutTest : public content_test::ContentWorldFixture {
protected:
    void SetUp() override {
        ContentWorldFixture::SetUp();
        ReadWorld();
        // The ball far behind the start: resetting the board shows no row.
        game::shared::Ball::TilePosition.y = -game::BufferManager::RowsToBufferAhead - 1;
        // The whole world is 524 rows of 5 columns, 2620 places at most, so 3000 roots last
        // without any being given back. A longer world needs a larger pool.
        RootPool(3000);
        game::InstallLevelBuilder();
    }

    // Tile roots enough for the whole world, from a root template with a tile.
    void RootPool(int count) {
        using game::BufferManager;
        BufferManager::SetGeoBuffers({});
        BufferManager::Prefabs = std::make_unique<BufferManager::TemplateSet>();
        // The template carries the Tile component that the board's items are later asked for. The
        // pool is given only an id, so the template is registered under the same type and name
        // before the pool is filled.
        const auto master = tree.Add("Masters/Root", {.active = false});
        master->AddComponent<Tile>();
        (*BufferManager::Prefabs)[game::PrefabType::Root][game::PrefabName::Root] = master;
        const game::PrefabID id(game::PrefabType::Root, game::PrefabName::Root);
        const auto pool = std::make_shared<BufferManager::GeoBuffer>(id, count);
        BufferManager::geoBuffers().add(game::PrefabName::Root, pool);
        pool->Fill();
    }
};

TEST_F(World1LayoutTest, TheLoaderReadsOneBucketOfTheWorldsLengthAndOneEndStretch) {
    auto& groups = LevelLoader::buckets();
    // These two checks are fatal because at() below throws for a missing group.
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
    // The 24 rows of the end stretch only happen to equal the 24 segments of the level; the two
    // numbers change independently.
    EXPECT_EQ(end[0]->TotalRows(), 24);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);
}

TEST_F(World1LayoutTest, TheBuilderBuildsTheWholeWorldAndItsEndWithoutAnError) {
    LevelLoader::Reset();
    SmartBoard& board = SmartBoard::TileBoard;
    board.Reset();
    std::map<game::TileTypes::PickupType, int> pickups;
    std::map<game::TileTypes::DangerType, int> dangers;
    int segments = 0;
    // The limit of 100 ends the loop if the board never reports the finish; the count of 24 below
    // then fails instead of the test hanging.
    while (!board.WorldIsFinished && segments < 100) {
        board.AddSegment();
        ++segments;
    }
    EXPECT_EQ(segments, 24) << "the finish comes with the last Level segment";
    // 500 rows come from the level and 24 from the end stretch, which is on the board by the time
    // the loop stops, without a further AddSegment call.
    EXPECT_EQ(board.Length, 500 + 24);
    // Rows count from 0, so the last of 524 is row 523.
    EXPECT_EQ(board.FinalRow, 500 + 24 - 1);
    for (int row = 0; row < board.Length; ++row)
        for (int column = 0; column < 5; ++column)
            if (const auto tile = board.Item(row, column).As<Tile>()) {
                if (tile->pickupType != game::TileTypes::PickupType::Null) ++pickups[tile->pickupType];
                // The general Danger type is left out along with Null, so the map holds specific
                // obstacle kinds only. Places that hold no Tile were already passed over by the
                // cast.
                if (tile->dangerType != game::TileTypes::DangerType::Null &&
                    tile->dangerType != game::TileTypes::DangerType::Danger)
                    ++dangers[tile->dangerType];
            }
    // Indexing a map with a missing kind gives 0, so a kind that was never built shows up as a
    // wrong count.
    EXPECT_EQ(pickups[game::TileTypes::PickupType::Star], 3) << "the world's three crowns";
    EXPECT_EQ(pickups[game::TileTypes::PickupType::Big], 66);
    EXPECT_EQ(dangers[game::TileTypes::DangerType::Roller], 6);
    EXPECT_EQ(dangers[game::TileTypes::DangerType::FloaterGround], 11);
    EXPECT_EQ(dangers[game::TileTypes::DangerType::Binary], 6);
    EXPECT_EQ(dangers[game::TileTypes::DangerType::BinaryMini], 6);
    ExpectNoProblemLogged();
}

}  // namespace
