/*
 * Checks how a tile takes on its identities: CreateTile gives it a ground, material and rotations,
 * ChangePrefabTypeTo swaps the kind of that ground, and AddToTile records what stands on it. A
 * later call overwrites just the values it deals with, so the tests chain calls on one tile and
 * look at what survived. Wrong additions are reported through the log and not to the caller, which
 * is why the fixture captures it.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "tiles/Tile.h"

using game::MaterialName;
using game::PrefabID;
using game::PrefabName;
using game::PrefabType;
using game::Tile;
using Anim = Tile::AnimType;

namespace {

// Debuger::EnableLog is static and outlives the fixture, so TearDown switches it off again for the
// tests that follow.
class SetUpIdentitiesTest : public ::testing::Test {
protected:
    void SetUp() override { game::Debuger::EnableLog = true; }
    void TearDown() override { game::Debuger::EnableLog = false; }

    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
};

TEST_F(SetUpIdentitiesTest, GroundIdentityRotationsAndTheAnimTypesOfSomeGrounds) {
    struct Case {
        PrefabName name;
        Anim expected;
    };
    const Case cases[] = {
        {PrefabName::TileT, Anim::Slider},  // any other ground keeps the tile's anim type
        {PrefabName::MoveJumpLeft, Anim::MoveJumpLeft},
        {PrefabName::MoveJumpRight, Anim::MoveJumpRight},
        {PrefabName::GroundTileLeft, Anim::GroundTileLeft},
        {PrefabName::GroundTileRight, Anim::GroundTileRight},
        {PrefabName::GroundTileBefore, Anim::GroundTileBefore},
        {PrefabName::GroundTileAfter, Anim::GroundTileAfter},
        {PrefabName::Jump_737_Level58_Random, Anim::Jump_737_Level58_Random},
    };
    for (const Case& c : cases) {
        auto tile = tree.Add<Tile>("Tile");
        // Slider is set beforehand as a marker: the TileT row expects to find it untouched, and
        // the other rows expect it to be replaced.
        tile->animType = Anim::Slider;
        tile->CreateTile(PrefabType::Ground, c.name, MaterialName::Fragile, 3);
        EXPECT_EQ(tile->PrefabID, PrefabID(PrefabType::Ground, c.name));
        EXPECT_EQ(tile->MaterialName, MaterialName::Fragile);
        EXPECT_EQ(tile->geoRotations(), 3);
        EXPECT_EQ(tile->animType, c.expected) << game::EnumUtils::ToString(c.name, false);
    }
}

TEST_F(SetUpIdentitiesTest, EmptyTileAndKindChangesKeepWhatTheyDoNotSet) {
    auto tile = tree.Add<Tile>("Tile");
    tile->CreateTile(PrefabType::Ground, PrefabName::TileL, MaterialName::General, 1);
    tile->ChangePrefabTypeTo(PrefabType::Jump);
    EXPECT_EQ(tile->PrefabID, PrefabID(PrefabType::Jump, PrefabName::TileL));
    EXPECT_EQ(tile->MaterialName, MaterialName::General);
    // With a second argument the material is replaced as well; the call above, without one, left
    // it at General. The prefab's name stays TileL through both.
    tile->ChangePrefabTypeTo(PrefabType::Ground, MaterialName::MoverAuto);
    EXPECT_EQ(tile->PrefabID, PrefabID(PrefabType::Ground, PrefabName::TileL));
    EXPECT_EQ(tile->MaterialName, MaterialName::MoverAuto);

    tile->CreateEmptyTile();
    EXPECT_TRUE(tile->PrefabID.IsNull);
    // Becoming empty clears the ground's identity alone. Material and rotations keep their last
    // values, so they do not tell whether a tile has a ground.
    EXPECT_EQ(tile->MaterialName, MaterialName::MoverAuto);
    EXPECT_EQ(tile->geoRotations(), 1);
}

TEST_F(SetUpIdentitiesTest, AdditionCheckAcceptsTheTileKindsAndLogsAnyOther) {
    auto tile = tree.Add<Tile>("Tile");
    // Set by hand so that a change can be seen: the enemy leaves it alone, and the big pickup
    // clears it.
    tile->CanHaveMiniPickup = true;
    tile->AddToTile(PrefabType::Enemy, PrefabName::Riser);
    EXPECT_TRUE(tile->HasAddition);
    EXPECT_FALSE(tile->HasPickup);
    EXPECT_TRUE(tile->CanHaveMiniPickup);

    tile->AddToTile(PrefabType::Pickup, PrefabName::PickupBig);
    EXPECT_TRUE(tile->HasPickup);
    EXPECT_FALSE(tile->CanHaveMiniPickup);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);

    // The check runs again with the ground, and a wrong kind is reported.
    tile->AdditionPrefabID = PrefabID(PrefabType::Midground, PrefabName::Riser);
    tile->CreateEmptyTile();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "TILE: ERROR: Attempt to add unexpected addition of Midground.Riser to Tile "),
              1);
    // The check reports and does not repair: the unexpected addition is still on the tile
    // afterwards.
    EXPECT_EQ(tile->AdditionPrefabID, PrefabID(PrefabType::Midground, PrefabName::Riser));
}

}  // namespace
