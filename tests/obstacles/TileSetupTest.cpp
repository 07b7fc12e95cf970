// The frame of the tile set-up: recipe choice, the pooled clip, footprints
// on the board and the common tail.

#include "SetupFixture.h"
#include "engine/media/Animation.h"
#include "obstacles/Install.h"
#include "scene_helpers/TransformUtilsFind.h"

namespace test {
namespace {

// Cells are written {segment, row, column}. A test that has to change a tile's fields before the
// set-up takes it from Dressed and calls CreateAnimator itself; the others let SetUpTile do both.
class TileSetupTest : public SetupFixture {};

TEST_F(TileSetupTest, KindsWithoutRecipeAreLoggedUnderTheSwitchAndRegisteredAllTheSame) {
    const std::string text =
        "TILE: ERROR: Unexpected AnimType of Jump for tile Ground.TileX @ (2, 0) - please extend function "
        "CreateAnimator to allow for Jump type Animations";
    // The switch is still off here. Only the message depends on it: the tile is flagged as
    // animated and registered just the same.
    Tile& quiet = SetUpTile({0, 2, 1}, AnimType::Jump);
    EXPECT_EQ(log.Errors("Unexpected AnimType"), 0);
    EXPECT_TRUE(quiet.IsAnimated);
    EXPECT_TRUE(Registered(quiet));

    game::QvLog::LOG_SOUND_ERROR = true;
    // Drops the registration made above, so the checks in the loop rest on what the loop itself
    // sets up.
    TileAnimator::ResetForTests();
    // Five kinds fill columns 0 to 4 of row 2. Jump has to stay first, because the expected text
    // names the tile at (2, 0).
    int column = 0;
    for (AnimType kind : {AnimType::Jump, AnimType::Slider, AnimType::Mover, AnimType::Faller,
                          AnimType::Pickup_KEY_1111_Level93_COLLIDER_TEST}) {
        Tile& tile = SetUpTile({0, 2, column++}, kind);
        EXPECT_TRUE(tile.IsAnimated);
        EXPECT_TRUE(Registered(tile)) << static_cast<int>(kind);
    }
    EXPECT_EQ(log.Errors(text), 1);
    EXPECT_EQ(log.Errors("Unexpected AnimType of Pickup_KEY_1111_Level93_COLLIDER_TEST for tile"), 1);
    // One message for each of the five kinds. The quiet tile at the top added none, or this would
    // be six.
    EXPECT_EQ(log.Errors("Unexpected AnimType"), 5);
}

TEST_F(TileSetupTest, TheTilesDisplayRunsTheSetUpOnceInstalled) {
    // Links the tile's own CreateAnimator to the set-up. The other tests call
    // game::TileSetup::CreateAnimator directly and do not go through this link.
    game::InstallObstacles();
    Tile& tile = Dressed({1, 4, 3}, AnimType::GroundTileLeft);
    tile.CreateAnimator();
    EXPECT_TRUE(tile.IsAnimated);
    EXPECT_TRUE(Registered(tile));
}

TEST_F(TileSetupTest, RegistrationCarriesDirectionAlternateFlagAndAnimationValue) {
    Tile& tile = Dressed({1, 4, 3}, AnimType::GroundTileLeft);
    // The three fields are set before CreateAnimator, as the registration takes their values at
    // that moment.
    tile.direction = Direction::Left;
    tile.alternateAnim = Tri(true);
    tile.animValue = 2.5f;
    game::TileSetup::CreateAnimator(tile);
    // RowAt(0) below needs a row to exist, hence the ASSERT.
    ASSERT_EQ(TileAnimator::animatedRows.Length(), 1);
    auto& row = RowAt(0);
    EXPECT_EQ(row[0],
              TileAnimator::AnimatedTile({1, 4, 3}, AnimType::GroundTileLeft, Tri(true), Direction::Left));
    // The tile's animValue arrives as the offset of its entry in the row.
    EXPECT_EQ(row.GetOffsetPure(0), 2.5f);
    // Its row's place along the track: segment 1 starts 10 rows in.
    EXPECT_FLOAT_EQ(row.RowPos, 14);
}

TEST_F(TileSetupTest, PooledClipTakesTheEntryOrLeavesTheFieldsButStillWritesItsFootprint) {
    // Without an entry: the clip field keeps what it held.
    auto stale = tree.Add<engine::Animation>("Stale");
    // The part carries no Animation and the addition gets no pool entry, so the set-up finds no
    // clip to assign.
    auto bare = Addition({"part1"});
    Tile& first = Dressed({0, 3, 2}, AnimType::EnemyLv26Door, bare);
    first.newAnimTrasFromAnimation = stale;
    // An odd rotation that no set-up would produce by chance: if it is still there afterwards, the
    // addition was left alone.
    bare->SetEulerAngles({10, 20, 30});
    game::TileSetup::CreateAnimator(first);
    EXPECT_EQ(first.newAnimTrasFromAnimation, stale);
    EXPECT_TRUE(Turned(bare, 10, 20, 30));
    // The door stands in column 2 and marks its neighbours in columns 1 and 3.
    EXPECT_EQ(TileOf({0, 3, 1}).dangerType, Danger::Danger);
    EXPECT_EQ(TileOf({0, 3, 3}).dangerType, Danger::Danger);
    // A marked cell also records the index of the tile that marked it, here the door at (0, 3, 2).
    EXPECT_EQ(TileOf({0, 3, 1}).mBackIndex, IntTrio(0, 3, 2));
    EXPECT_TRUE(TileOf({0, 3, 1}).IsDangerous);

    // With one: the entry, the addition unturned and the entry's clip.
    auto pooled = Addition({"part1"});
    PartOf(pooled, "part1")->AddComponent<engine::Animation>();
    pooled->SetEulerAngles({10, 20, 30});
    // The entry has to exist before SetUpTile runs, since the set-up is what looks it up for the
    // addition.
    game::TilePool& entry = Pool(pooled);
    // Row 5 keeps this door's marks apart from those the first one left in row 3.
    Tile& second = SetUpTile({0, 5, 2}, AnimType::EnemyLv26Door, pooled);
    EXPECT_EQ(second.m_tilePool.get(), &entry);
    EXPECT_TRUE(second.newAnimTrasFromAnimation);
    EXPECT_EQ(second.newAnimTrasFromAnimation, entry.newAnimTrasFromAnimation);
    // With an entry the same starting rotation of (10, 20, 30) is cleared, unlike in the first
    // half.
    EXPECT_TRUE(Turned(pooled, 0, 0, 0));
    EXPECT_EQ(TileOf({0, 5, 1}).dangerType, Danger::Danger);
}

TEST_F(TileSetupTest, FootprintsSkipCellsOffTheSegmentAndHiddenTiles) {
    // A spring marks the five cells ahead: from row 6 of a ten-row segment
    // only rows 7 to 9 exist.
    SetUpTile({0, 6, 0}, AnimType::EnemyLv25Spring);
    for (int row = 7; row <= 9; ++row) EXPECT_EQ(TileOf({0, row, 0}).dangerType, Danger::Danger) << row;
    // The spring's remaining two marks are dropped. They do not carry over into the next segment,
    // where row 10 would be its row 0.
    EXPECT_EQ(TileOf({1, 0, 0}).dangerType, Danger::Null);
    // Side cells at columns -1 and 5 change nothing; a hidden tile keeps its
    // danger, and a negative row is skipped.
    SetUpTile({0, 1, 4}, AnimType::EnemyLv34Door1);
    // From column 4 the neighbour in column 3 exists and gets the light, while the one in column 5
    // lies off the board.
    EXPECT_EQ(TileOf({0, 1, 3}).dangerType, Danger::EnemyLv32LightLeft);
    // Has to be hidden before the set-up below, which looks at the flag when it writes its marks.
    TileOf({0, 0, 1}).IsHidden = true;
    SetUpTile({0, 0, 0}, AnimType::EnemyLv34Door1);
    EXPECT_EQ(TileOf({0, 0, 1}).dangerType, Danger::Null);
    // Standing in row 0 with a footprint that reaches back to a negative row. The absence of
    // logged errors is what shows that such a cell is skipped quietly.
    SetUpTile({0, 0, 3}, AnimType::EnemyLv30Frankenstein);
    EXPECT_EQ(log.Errors(), 0) << log.LastText();
    // A cell of the first row ahead, four rows on, in a segment that has it.
    SetUpTile({0, 2, 2}, AnimType::EnemyLv28Tyre);
    // 2 + 4 = 6, still inside the ten rows of segment 0.
    EXPECT_EQ(TileOf({0, 6, 2}).dangerType, Danger::Danger);
}

TEST_F(TileSetupTest, FallFootprintsEmptyTheirCellsButNeverTheTileItself) {
    // Hidden or not, a listed cell is emptied.
    TileOf({0, 3, 2}).IsHidden = true;
    // The footprint of this kind covers thirteen cells in rows 2 to 6. Danger marks pass over a
    // hidden tile, but a fall mark empties its cell as well, which is why (0, 3, 2) was hidden
    // first.
    Tile& tile = SetUpTile({0, 2, 2}, AnimType::Enemy_794_Level67_dikuai_1);
    const IntTrio emptied[] = {{0, 2, 1}, {0, 2, 3}, {0, 3, 0}, {0, 3, 2}, {0, 3, 4}, {0, 4, 0}, {0, 4, 2},
                               {0, 4, 4}, {0, 5, 0}, {0, 5, 2}, {0, 5, 4}, {0, 6, 1}, {0, 6, 3}};
    for (const IntTrio& index : emptied)
        EXPECT_FALSE(game::SmartBoard::TileBoard.IsNotNull(index)) << index.ToString();
    EXPECT_TRUE(game::SmartBoard::TileBoard.IsNotNull({0, 2, 2}));
    // Lies between two emptied cells of row 3 without being listed, so the set-up clears single
    // cells and not the whole area.
    EXPECT_TRUE(game::SmartBoard::TileBoard.IsNotNull({0, 3, 3}));
    EXPECT_TRUE(tile.IsAnimated);
}

TEST_F(TileSetupTest, TheTileItselfCanTakeANewDangerType) {
    Tile& test = SetUpTile({0, 4, 2}, AnimType::Enemy_1110_Level93_TEST);
    EXPECT_EQ(test.dangerType, Danger::Enemy_1110_Level93_TEST);
    EXPECT_TRUE(test.IsDangerous);
    EXPECT_EQ(TileOf({0, 4, 1}).dangerType, Danger::Danger);
    // The same cell is set up again, so both fields are moved away from the values expected below;
    // otherwise the first set-up could satisfy the checks.
    test.IsDangerous = false;
    test.dangerType = Danger::Danger;
    Tile& gate = SetUpTile({0, 4, 2}, AnimType::AT_Mechanism_1112_Level93_TEST);
    // The type goes from Danger to Null, yet the flag is raised: IsDangerous follows from the tile
    // being marked, not from the type being other than Null.
    EXPECT_EQ(gate.dangerType, Danger::Null);
    EXPECT_TRUE(gate.IsDangerous);
}

TEST_F(TileSetupTest, SnakersWriteTheirFootprintOnlyWithAPoolEntry) {
    // An addition without a pool entry. A door would still mark its cells in this state, but a
    // snaker stops before its footprint, so the four rows before it stay Null.
    SetUpTile({0, 5, 2}, AnimType::EnemySnakerFrontMove, Addition());
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(TileOf({0, row, 2}).dangerType, Danger::Null) << row;

    auto addition = Addition({"part1"});
    PartOf(addition, "part1")->AddComponent<engine::Animation>();
    // From here on the addition has an entry. The clip, the marks in rows 1 to 4 and the new pose
    // then come together.
    Pool(addition);
    Tile& snaker = SetUpTile({0, 5, 2}, AnimType::EnemySnakerFrontMove, addition);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(TileOf({0, row, 2}).dangerType, Danger::Danger) << row;
    EXPECT_TRUE(snaker.newAnimTrasFromAnimation);
    EXPECT_TRUE(Turned(addition, 90, 180, 0));
    EXPECT_TRUE(At(addition, 0, 0, 0.001f));
}

TEST_F(TileSetupTest, TheTailResetsTheMainPartHandsSlidersTheirGroundAndHidesAirborneShadows) {
    auto addition = Addition({"anim", "shadow"});
    auto anim = PartOf(addition, "anim")->transform();
    auto shadow = PartOf(addition, "shadow")->transform();
    auto ground = tree.Add("Ground")->transform();
    // Moved off the origin so that the reset to zero can be seen.
    anim->SetLocalPosition({1, 2, 3});
    Tile& tile = Dressed({0, 2, 2}, AnimType::Crusher, addition);
    // The slider and airborne flags and the ground transform steer the common tail, so they are in
    // place before CreateAnimator is called.
    tile.IsSlider = true;
    tile.IsAirbourne = true;
    tile.SetGeoTransform(ground);
    game::TileSetup::CreateAnimator(tile);
    EXPECT_EQ(tile.AnimTransform, anim);
    EXPECT_TRUE(At(anim, 0, 0, 0));
    // The main part is reset to 270 degrees about x, not to an unturned state.
    EXPECT_TRUE(Turned(anim, 270, 0, 0));
    EXPECT_EQ(tile.SliderTransform, ground);
    // The shadow is hidden by moving it far along negative x, beyond the limit that
    // hideCheckDistance sets; the check reads its position and not an active flag.
    EXPECT_TRUE(shadow->localPosition().x < game::TransformUtils::hideCheckDistance);

    // A part kept from an earlier use of the tile object is reset too.
    auto old = tree.Add("Old")->transform();
    old->SetLocalPosition({4, 4, 4});
    Tile& reused = Dressed({0, 3, 2}, AnimType::MoveJumpLeft);
    // This tile is given no addition, so the transform set here is the one main part the tail can
    // find.
    reused.AnimTransform = old;
    game::TileSetup::CreateAnimator(reused);
    EXPECT_TRUE(At(old, 0, 0, 0));
    EXPECT_TRUE(Turned(old, 270, 0, 0));
}

TEST_F(TileSetupTest, ThePyramidKeepsThePoseItGaveItsMainPart) {
    auto addition = Addition({"anim", "altAnim", "part0", "shadow"});
    auto anim = PartOf(addition, "anim")->transform();
    // The height of 0.7 would become 0 if the common tail reset this part as it does for the
    // Crusher.
    anim->SetLocalPosition({0, 0.7f, 0});
    Tile& pyramid = Dressed({0, 2, 2}, AnimType::Pyramid, addition);
    pyramid.alternateAnim = Tri(true);
    game::TileSetup::CreateAnimator(pyramid);
    EXPECT_TRUE(At(anim, 0, 0.7f, 0));
    // Measured locally because the addition above it is turned by 270 degrees. The turn sits on
    // the parent here and not on the main part.
    EXPECT_TRUE(LocallyTurned(anim, 0, 0, 0));
    EXPECT_TRUE(Turned(addition, 270, 0, 0));
    EXPECT_TRUE(At(PartOf(addition, "altAnim")->transform(), 0.5f, 0, 0.5f));
    EXPECT_TRUE(pyramid.IsAnimated);
}

}  // namespace
}  // namespace test
