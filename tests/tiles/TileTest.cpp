/*
 * Checks how a tile takes on a layout cell, how flipped cells and mirrored rows change what it
 * stores, and how a reset returns it to the free state. Cases pass a Cell through Fill or Filled
 * into SetAttributes, then read the tile's public flags, its stored place and the captured log.
 * The mirror cases go further: a section lives in statics shared by all tiles, so the result of
 * one fill depends on the rows filled before it, and the order of the calls is part of the case.
 * Those statics, the game mode and the log switch outlive a test, which is why the fixture sets
 * them before each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "scene_helpers/FrameAnim.h"
#include "state/GameManagerShared.h"
#include "state/TileAnimatorShared.h"
#include "tiles/Tile.h"

using engine::Ref;
using engine::Vector3;
using game::Direction;
using game::PrefabID;
using game::PrefabName;
using game::PrefabType;
using game::Tile;
using Type = Tile::Type;
using Ground = Tile::GroundType;
using Pickup = Tile::PickupType;
using Danger = Tile::DangerType;
using Anim = Tile::AnimType;
using Edge = Tile::Edge;

namespace {

// What a layout cell gives SetAttributes, with the defaults of a plain
// ground tile.
struct Cell {
    // Designated initialisers must name fields in declaration order, so moving a field here breaks
    // cells such as {.typeVal = 77, .type = ...}.
    int segment = 0;
    int row = 0;
    int column = 0;
    int typeVal = 1;
    bool flipped = false;
    Type type = Type::Ground;
    Ground ground = Ground::Standard;
    Pickup pickup = Pickup::Null;
    Danger danger = Danger::Null;
    Anim anim = Anim::Null;
    Direction direction = Direction::Null;
    Edge edge = Edge::Null;
};

// Shared ground for the plain and the mirror cases. A tile made here is free until it is filled,
// and a case that leaves a mirror section open cannot affect the next one, because the statics are
// reset on both sides of it.
class TileTest : public ::testing::Test {
protected:
    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
    // Numbers the tiles within one test, so that each gets its own object name in the tree: Tile0,
    // Tile1 and so on.
    int made = 0;

    void SetUp() override {
        Tile::ResetStaticsForTests();
        // This field belongs to TileAnimator and not to Tile, so it is set by hand. -1 is also the
        // value that opening a mirror section writes, so a case that wants to see that write must
        // first put another number here.
        game::shared::TileAnimator::CurrentMirrorRowNum = -1;
        game::shared::GameManager::m_GameMode = game::GameMode::Normal;
        // The reuse warning and the edge error are expected in the log, and the edge error is
        // silent when this switch is off. Cases about silence turn it off themselves.
        game::Debuger::EnableLog = true;
    }
    void TearDown() override {
        game::Debuger::EnableLog = false;
        game::shared::GameManager::m_GameMode = game::GameMode::Normal;
        Tile::ResetStaticsForTests();
    }

    Ref<Tile> NewTile() { return tree.Add<Tile>("Tile" + std::to_string(made++)); }

    // Fills the tile as the segment construction does: x at the column's
    // centre, y at the row's centre within its segment of ten rows.
    static void Fill(Tile& tile, const Cell& c) {
        // Segment 2, row 3, column 4 gives the offset 20, x = 4.5 and y = 2 * 10 + 3 + 0.5 = 23.5.
        // The 0 after y is the depth, and the last argument leaves the animation value unset.
        tile.SetAttributes(tile.gameObject(), c.segment * 10.0f, c.segment, c.row, c.column, c.column + 0.5f,
                           c.segment * 10.0f + c.row + 0.5f, 0, c.typeVal, c.flipped, c.type, c.ground,
                           c.pickup, c.danger, c.anim, c.direction, c.edge, std::nullopt);
    }
    // Makes a new tile on each call, so it does not meet the reset that a second Fill of the same
    // tile triggers.
    Ref<Tile> Filled(const Cell& c) {
        auto tile = NewTile();
        Fill(*tile, c);
        return tile;
    }
};

// Read before any fill, so these are the constructor's own values. The two statics hold their
// starting values because SetUp has just reset them.
TEST_F(TileTest, ConstructionDefaults) {
    auto tile = NewTile();
    EXPECT_EQ(tile->rangeRow, 4);
    EXPECT_EQ(tile->SecondFloorVector3, Vector3(0, 0, -6));
    EXPECT_TRUE(tile->bIsHasTouch1071);
    EXPECT_FALSE(tile->IsInUse);
    EXPECT_EQ(tile->alternateAnim, game::MathUtils::Tri(false));
    EXPECT_EQ(Tile::statics.mirrorStartRowNum, -1);
    EXPECT_EQ(Tile::statics.mirrorNeedRowNum, 10);
}

TEST_F(TileTest, FillingStoresTheCellAndPlacesTheRoot) {
    auto tile = NewTile();
    // Starts as false so that the check for true below proves the fill sets it, and does not just
    // see the constructor's value.
    tile->bIsHasTouch1071 = false;
    // The numbers all differ, so two swapped arguments would show up in at least one check below.
    tile->SetAttributes(tile->gameObject(), 20, 2, 3, 4, 4.5f, 23.5f, -1, 86, false, Type::Ground,
                        Ground::Standard, Pickup::Null, Danger::Null, Anim::Null, Direction::Left, Edge::Null,
                        0.25f);
    EXPECT_TRUE(tile->IsInUse);
    EXPECT_TRUE(tile->bIsHasTouch1071);
    EXPECT_EQ(tile->TypeVal, 86);
    EXPECT_EQ(tile->SegmentOffset, 20);
    // The trio is ordered segment, row, column, and the three accessors below read its parts in
    // that order.
    EXPECT_EQ(tile->Index, game::MathUtils::IntTrio(2, 3, 4));
    EXPECT_EQ(tile->SegmentIndex(), 2);
    EXPECT_EQ(tile->RowIndex(), 3);
    EXPECT_EQ(tile->TileIndex(), 4);
    EXPECT_EQ(tile->direction, Direction::Left);
    EXPECT_EQ(tile->animValue, 0.25f);
    EXPECT_EQ(tile->RootTransform, tile->transform());
    EXPECT_EQ(tile->transform()->position(), Vector3(4.5f, 23.5f, -1));
    // The stored place, not where the root stands now.
    tile->transform()->SetPosition(Vector3(9, 9, 9));
    EXPECT_EQ(tile->GetPosition(), Vector3(4.5f, 23.5f, -1));
}

TEST_F(TileTest, RefillingATileInUseResetsItAndNamesThePreviousUse) {
    // A Mover is used first because its step sets flags that a plain ground fill does not write,
    // so they can go away only through the reset.
    auto tile = Filled({.row = 3, .column = 2, .type = Type::Mover});
    // The identity is set by hand because the warning prints it.
    tile->PrefabID = PrefabID(PrefabType::Ground, PrefabName::TileX);
    Fill(*tile, {.row = 5, .column = 1});
    // The text names (3, 2), the place of the first use, although the new cell is (5, 1). The
    // message must therefore be built before the new index is stored.
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Warning,
                  "TILE: ERROR: Attempting to reuse Tile script that had not been reset!  Resetting now: "
                  "Ground.TileX @ (3, 2)"),
        1);
    // The mover flags of the first use are gone.
    EXPECT_FALSE(tile->IsMover);
    EXPECT_FALSE(tile->HasAddition);
    EXPECT_TRUE(tile->IsInUse);
    EXPECT_EQ(tile->RowIndex(), 5);
}

// Without a root the tile cannot be placed: it says so whatever the log
// switch, and stays free and unconfigured so that the cell is skipped.
TEST_F(TileTest, FillingWithoutARootLeavesTheTileFree) {
    game::Debuger::EnableLog = false;
    auto tile = NewTile();
    // Jump is chosen because its step would set IsJump. The flag staying false below shows that
    // the fill stopped before the type steps.
    tile->SetAttributes({}, 0, 0, 3, 2, 2.5f, 3.5f, 0, 2, false, Type::Jump, Ground::Standard, Pickup::Null,
                        Danger::Null, Anim::Null, Direction::Null, Edge::Null, std::nullopt);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "TILE: ERROR: Received NULL RootTransform for tileGround.TileX @ (3, 2)"),
              1);
    EXPECT_FALSE(tile->IsInUse);
    EXPECT_FALSE(tile->IsJump);
    // The index is stored even though the fill fails, which is how the error can name (3, 2).
    EXPECT_EQ(tile->Index, game::MathUtils::IntTrio(0, 3, 2));
    // The next fill of the same tile goes on normally, without a reuse warning.
    Fill(*tile, {.row = 4});
    // The failed fill left the tile free, so this second fill finds nothing to reset.
    EXPECT_TRUE(tile->IsInUse);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0);
}

TEST_F(TileTest, TypeSteps) {
    // Every tile starts with the sound and switch flags set, to show which
    // steps write them; the addition a step does not write stays the
    // default identity.
    struct Expected {
        // These default to false because the new tile has them off, so a row lists just the flags
        // its step turns on.
        bool jump = false, miniPickup = false, mover = false, moverAuto = false, addition = false;
        // These default to true because the loop sets them before filling. A row that says false
        // means that the step cleared the flag.
        bool audio = true, altAudio = true, additionSwitch = true;
        PrefabID additionID{};
        Anim anim = Anim::Null;
    };
    // The laser trigger's value picks the addition: 77 gives the red one and 78 the green one.
    const PrefabID redLaser(PrefabType::LaserTrigger, PrefabName::TrrigerRedLaser);
    const PrefabID greenLaser(PrefabType::LaserTrigger, PrefabName::TrrigerGreenLaser);
    // The two query values with an addition of their own are 328 for the start and 333 for the
    // end. 330 still gets HasAddition but changes neither the audio flags nor the animation.
    const PrefabID queryStart(PrefabType::BackwardQuery, PrefabName::BackwardQueryLv26shunyiStart);
    const PrefabID queryEnd(PrefabType::BackwardQuery, PrefabName::BackwardQueryLv26shunyiEnd);
    const struct {
        Cell cell;
        Expected expected;
    } cases[] = {
        {{.type = Type::Ground}, {.miniPickup = true}},
        {{.type = Type::Air}, {}},
        {{.type = Type::Rotation}, {}},
        {{.type = Type::Jump}, {.jump = true}},
        {{.type = Type::SuperJump}, {.jump = true}},
        {{.type = Type::Mover},
         {.mover = true,
          .addition = true,
          .additionID = PrefabID(PrefabType::Arrow, PrefabName::ArrowMover)}},
        {{.type = Type::MoverAuto},
         {.moverAuto = true,
          .addition = true,
          .additionID = PrefabID(PrefabType::Arrow, PrefabName::ArrowMoverAuto)}},
        {{.typeVal = 77, .type = Type::LaserTrigger},
         {.addition = true, .altAudio = false, .additionID = redLaser}},
        {{.typeVal = 78, .type = Type::LaserTrigger},
         {.addition = true, .altAudio = false, .additionID = greenLaser}},
        // Another value keeps the addition it had.
        {{.typeVal = 79, .type = Type::LaserTrigger}, {.addition = true, .altAudio = false}},
        {{.typeVal = 328, .type = Type::BackwardQuery},
         {.addition = true,
          .audio = false,
          .altAudio = false,
          .additionSwitch = false,
          .additionID = queryStart,
          .anim = Anim::BackwardQueryLv26shunyiStart}},
        // The end runs the start's animation.
        {{.typeVal = 333, .type = Type::BackwardQuery},
         {.addition = true,
          .audio = false,
          .altAudio = false,
          .additionSwitch = false,
          .additionID = queryEnd,
          .anim = Anim::BackwardQueryLv26shunyiStart}},
        {{.typeVal = 330, .type = Type::BackwardQuery}, {.addition = true}},
        // A value outside the kinds gets only the common steps.
        {{.type = static_cast<Type>(42)}, {}},
    };
    for (const auto& [cell, e] : cases) {
        auto tile = NewTile();
        // The tile is free at this point, so the fill does not reset it and these preset values
        // last until a type step writes them.
        tile->HasAudio = tile->HasAltAudio = tile->IsAdditionSwitchable = true;
        // Preset so that the jump types can be seen to clear it, while the other types leave it
        // alone.
        tile->IsSimulationJump = true;
        Fill(*tile, cell);
        // Labels a failure with type and value in one number: type 42 with value 1 prints 42001.
        // The value part tells apart the rows that share a type.
        const int at = static_cast<int>(cell.type) * 1000 + cell.typeVal;
        EXPECT_EQ(tile->IsJump, e.jump) << at;
        // A jump type overrides the ground given by the cell, which is Standard in every row here.
        EXPECT_EQ(tile->groundType, e.jump ? Ground::Jump : Ground::Standard) << at;
        EXPECT_EQ(tile->IsGroundSwitchable, e.jump) << at;
        EXPECT_EQ(tile->IsSimulationJump, !e.jump) << at;
        // Stays false for SuperJump too: its step treats the tile as an ordinary jump.
        EXPECT_FALSE(tile->IsSuperJump) << at;
        EXPECT_EQ(tile->CanHaveMiniPickup, e.miniPickup) << at;
        EXPECT_EQ(tile->IsMover, e.mover) << at;
        EXPECT_EQ(tile->IsMoverAuto, e.moverAuto) << at;
        // Both kinds of mover share this flag and the limited audio, while IsMover and IsMoverAuto
        // tell them apart.
        EXPECT_EQ(tile->IsMobileTrigger, e.mover || e.moverAuto) << at;
        EXPECT_EQ(tile->hasLimitedAudioPlay, e.mover || e.moverAuto) << at;
        EXPECT_EQ(tile->HasAddition, e.addition) << at;
        EXPECT_EQ(tile->HasAudio, e.audio) << at;
        EXPECT_EQ(tile->HasAltAudio, e.altAudio) << at;
        EXPECT_EQ(tile->IsAdditionSwitchable, e.additionSwitch) << at;
        EXPECT_EQ(tile->AdditionPrefabID, e.additionID) << at;
        EXPECT_EQ(tile->animType, e.anim) << at;
    }
}

TEST_F(TileTest, FragileGrounds) {
    struct Case {
        Ground ground;
        // Of the fragile rows, just the isolated column keeps the mini pickup. The Ground type
        // step grants it and a fragile ground takes it away, unless the tile is an isolated
        // column.
        bool isolated, fragile, miniPickup;
    } cases[] = {
        {Ground::Standard, false, false, true},    {Ground::Fragile0, false, true, false},
        {Ground::Fragile2, false, true, false},    {Ground::FragileChecker, false, true, false},
        {Ground::FragileRow, false, true, false},  {Ground::FragileColumn, false, true, false},
        {Ground::FragileColumn, true, true, true}, {Ground::Speed, false, false, true},
    };
    for (const auto& c : cases) {
        auto tile = NewTile();
        // Must come before the fill, since the fill reads the flag when it decides on the mini
        // pickup.
        tile->SetAsIsolated(c.isolated);
        Fill(*tile, {.ground = c.ground});
        EXPECT_EQ(tile->IsFragile, c.fragile) << static_cast<int>(c.ground);
        EXPECT_EQ(tile->IsGroundRecolorable, c.fragile) << static_cast<int>(c.ground);
        EXPECT_EQ(tile->CanHaveMiniPickup, c.miniPickup) << static_cast<int>(c.ground);
    }
}

TEST_F(TileTest, SliderAndRotationFollowTheAnimation) {
    struct Case {
        Anim anim;
        bool slider, rotation;
    } cases[] = {
        {Anim::Slider, true, false},
        {Anim::Rotation, false, true},
        {Anim::EnemyJumpFromL1, false, true},
        {Anim::EnemyJumpFromR1, false, true},
        {Anim::LeaningGeneralCube3, false, true},
        {Anim::EnemyLeaningRiser, false, true},
        {Anim::EnemyLeaningTower, false, true},
        // These lie among the rotating ones but do not turn.
        {Anim::EnemyJumpFromL2, false, false},
        {Anim::EnemyJumpFromR2, false, false},
        {Anim::EnemyMiracle, false, false},
        {Anim::Riser, false, false},
    };
    for (const auto& c : cases) {
        auto tile = NewTile();
        // A leftover count, so that the 0 checked below must come from the fill.
        tile->animChildrenTotal = 3;
        // Air has no type step that touches these flags, so whatever is set here comes from the
        // animation.
        Fill(*tile, {.type = Type::Air, .anim = c.anim});
        EXPECT_EQ(tile->IsSlider, c.slider) << static_cast<int>(c.anim);
        EXPECT_EQ(tile->IsNeedRotation, c.rotation) << static_cast<int>(c.anim);
        EXPECT_EQ(tile->animChildrenTotal, 0);
    }
    // Set by an earlier step, the flags stay.
    auto tile = NewTile();
    // Riser sets neither flag in the table above, so if both are still true the animation step
    // only turns flags on and does not clear them.
    tile->IsSlider = tile->IsNeedRotation = true;
    Fill(*tile, {.anim = Anim::Riser});
    EXPECT_TRUE(tile->IsSlider);
    EXPECT_TRUE(tile->IsNeedRotation);
}

TEST_F(TileTest, AFlippedTileFacesTheMirroredWay) {
    struct Case {
        Direction given, expected;
    } cases[] = {
        {Direction::Left, Direction::Right},       {Direction::Right, Direction::Left},
        {Direction::TopLeft, Direction::TopRight}, {Direction::BottomRight, Direction::BottomLeft},
        {Direction::Top, Direction::Top},          {Direction::Bottom, Direction::Bottom},
        {Direction::Null, Direction::Null},
    };
    for (const auto& c : cases) {
        // Flipping swaps left and right and keeps the vertical part, so TopLeft becomes TopRight
        // while Top and Null stay as they are.
        EXPECT_EQ(Filled({.flipped = true, .direction = c.given})->direction, c.expected);
        EXPECT_EQ(Filled({.flipped = false, .direction = c.given})->direction, c.given);
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);
}

TEST_F(TileTest, EdgesSetTheirSideFlags) {
    struct Case {
        Edge edge;
        bool flipped;
        // The edge stored after the flip. The side flags follow this one and not the given edge:
        // Left on a flipped tile is stored as Right and sets HasRightEdge.
        Edge after;
        bool top, bottom, left, right;
    } cases[] = {
        {Edge::Top, false, Edge::Top, true, false, false, false},
        {Edge::Bottom, true, Edge::Bottom, false, true, false, false},
        {Edge::Left, false, Edge::Left, false, false, true, false},
        {Edge::Left, true, Edge::Right, false, false, false, true},
        {Edge::Right, true, Edge::Left, false, false, true, false},
        {Edge::TopLeft, true, Edge::TopRight, true, false, false, true},
        {Edge::TopRight, false, Edge::TopRight, true, false, false, true},
        {Edge::BottomLeft, true, Edge::BottomRight, false, true, false, true},
        {Edge::BottomRight, true, Edge::BottomLeft, false, true, true, false},
        {Edge::BottomLeftRight, true, Edge::BottomLeftRight, false, true, true, true},
        {Edge::TopLeftRight, true, Edge::TopLeftRight, true, false, true, true},
        {Edge::TopBottomRight, true, Edge::TopBottomLeft, true, true, true, false},
        {Edge::TopBottomLeft, false, Edge::TopBottomLeft, true, true, true, false},
        {Edge::TopBottom, true, Edge::TopBottom, true, true, false, false},
        {Edge::LeftRight, true, Edge::LeftRight, false, false, true, true},
    };
    for (const auto& c : cases) {
        auto tile = Filled({.flipped = c.flipped, .edge = c.edge});
        // Gives each pair of edge and flip its own label: an edge numbered 3 prints 6 unflipped
        // and 7 flipped.
        const int at = static_cast<int>(c.edge) * 2 + c.flipped;
        EXPECT_EQ(tile->edge, c.after) << at;
        EXPECT_TRUE(tile->HasEdge) << at;
        EXPECT_EQ(tile->HasTopEdge, c.top) << at;
        EXPECT_EQ(tile->HasBottomEdge, c.bottom) << at;
        EXPECT_EQ(tile->HasLeftEdge, c.left) << at;
        EXPECT_EQ(tile->HasRightEdge, c.right) << at;
        EXPECT_FALSE(tile->IsIsolated) << at;
    }
    // All means a tile with no neighbours, so it is marked as isolated in place of having edges.
    // Null sets neither mark. Flipping changes nothing in either case.
    for (bool flipped : {false, true}) {
        auto all = Filled({.flipped = flipped, .edge = Edge::All});
        EXPECT_TRUE(all->IsIsolated);
        EXPECT_FALSE(all->HasEdge);
        EXPECT_FALSE(all->HasTopEdge || all->HasBottomEdge || all->HasLeftEdge || all->HasRightEdge);
        auto none = Filled({.flipped = flipped, .edge = Edge::Null});
        EXPECT_FALSE(none->HasEdge);
        EXPECT_FALSE(none->IsIsolated);
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);
}

TEST_F(TileTest, AnEdgeOutsideTheKindsIsLoggedAndKeepsHasEdge) {
    auto tile = NewTile();
    // Makes the identity print as "Null" in the expected message.
    tile->PrefabID = PrefabID::Null;
    Fill(*tile, {.row = 3, .column = 2, .flipped = true, .edge = static_cast<Edge>(20)});
    // Code that reads HasEdge cannot assume that one of the side flags is set: with an unknown
    // edge it is true while all four are false.
    EXPECT_TRUE(tile->HasEdge);
    EXPECT_FALSE(tile->HasTopEdge || tile->HasBottomEdge || tile->HasLeftEdge || tile->HasRightEdge);
    EXPECT_EQ(
        log.Count(
            engine::LogSeverity::Error,
            "TILE: ERROR: Tile.ConfigureEdge() encountered unhandled Tile.Edge type of 20 (Flipped: True, "
            "Tile: Null @ (3, 2)).  Check logic"),
        1);
    // Through the log switch only.
    log.Clear();
    game::Debuger::EnableLog = false;
    Filled({.edge = static_cast<Edge>(20)});
    // Checks the whole capture and not just errors, so the fill must log nothing at all. This
    // relies on the Clear above having dropped the first error.
    EXPECT_EQ(log.entries().size(), 0u);
}

// The rows a fill sequence visits, and where each tile stood.
class MirrorTest : public TileTest {
protected:
    struct Placed {
        // Used just to label a failing check; the positions are compared through x.
        int row;
        float x;
    };
    // Row adds two entries per call, column 0 first. So entry 2 * i is the left tile of the i-th
    // call, and size() - 2 is the left tile of the latest one.
    std::vector<Placed> placed;

    // Two tiles per row, at columns 0 and 2; the opener (1072) is the first
    // tile of its row when asked for.
    void Row(int segment, int row, bool opener = false) {
        // Mirroring maps x to 5 - x. Column 0 moves from 0.5 to 4.5 and shows whether a row is
        // mirrored, while column 2 stands on the axis at 2.5 and stays there.
        for (int column : {0, 2}) {
            auto tile = Filled({.segment = segment,
                                .row = row,
                                .column = column,
                                .typeVal = opener && column == 0 ? 1072 : 1});
            placed.push_back({row, tile->GetPosition().x});
            // The mirrored x must reach both the stored place and the root itself.
            EXPECT_EQ(tile->transform()->position().x, tile->GetPosition().x);
        }
    }
};

TEST_F(MirrorTest, RowsSixToFifteenAfterTheOpenerStandMirrored) {
    // Any value other than -1 would do: it makes visible that the opener writes -1.
    game::shared::TileAnimator::CurrentMirrorRowNum = 7;
    // Segment 0 has rows 0 to 9, segment 1 rows 0 to 9 again.
    for (int row = 0; row < 10; ++row) Row(0, row, row == 2);
    EXPECT_EQ(game::shared::TileAnimator::CurrentMirrorRowNum, -1);
    // The sections are numbered from 1.
    EXPECT_EQ(Tile::statics.nMirrorSuoYin, 1);
    EXPECT_EQ(Tile::statics.mirrorSegmentNum, 0);
    for (int row = 0; row < 10; ++row) Row(1, row);

    // Rows counted from the opener: 2 to 7 of segment 0 stand normally
    // (counts 0 to 5), 8 and 9 of segment 0 and 0 to 7 of segment 1 mirrored
    // (counts 6 to 15), and the first tile of count 16 closes the section.
    std::vector<float> expectedX;
    // Here i counts rows across both segments, so row 7 of segment 1 is i = 17. The opener stands
    // at i = 2, which puts counts 6 to 15 at i = 8 to 17.
    for (int i = 0; i < 20; ++i) {
        bool mirrored = i >= 8 && i <= 17;
        expectedX.push_back(mirrored ? 4.5f : 0.5f);
        expectedX.push_back(2.5f);
    }
    // Stops the test on a mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(placed.size(), expectedX.size());
    for (size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i].x, expectedX[i]) << i;
    // Row 8 of segment 1 has count 18 - 2 = 16, which is past the last mirrored row.
    EXPECT_FALSE(Tile::statics.bIsMirrorStart);

    const auto& items = Tile::statics.listMirrorItems;
    // Ten mirrored rows of two tiles each. The rows before and after the mirrored stretch record
    // nothing.
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items[0].nMirrorSegment, 0);
    EXPECT_EQ(items[0].nMirrorRowNum, 8);
    EXPECT_EQ(items[0].nMirrorTileNum, 0);
    EXPECT_EQ(items[1].nMirrorTileNum, 2);
    // The last item keeps the layout's own numbers, segment 1 and row 7, and not a running row
    // count.
    EXPECT_EQ(items.back().nMirrorSegment, 1);
    EXPECT_EQ(items.back().nMirrorRowNum, 7);
    for (const auto& item : items) EXPECT_EQ(item.nMirrorSuoYin, 1);
}

TEST_F(MirrorTest, OnlyAChangeOfRowNumberCounts) {
    Row(0, 0, true);
    // Rows 1 to 4 are empty: row 5 is the first row counted.
    for (int row : {5, 6, 7, 8, 9}) Row(0, row);
    // A one-row segment whose row number repeats the last one is no new row.
    Row(1, 9);
    // Rows 5 to 9 bring the count to 5, and the repeated 9 leaves it there. Row 0 differs from 9,
    // so it is count 6, the first mirrored one.
    Row(2, 0);
    // The left tile of the repeated row 9, still at count 5 and so not mirrored. The next check
    // reads the left tile of row 0.
    EXPECT_EQ(placed[placed.size() - 4].x, 0.5f);
    EXPECT_EQ(placed[placed.size() - 2].x, 4.5f);
    EXPECT_EQ(Tile::statics.nMirrorIndex, 6);
    // The index, edge and direction of a mirrored tile stay the layout's.
    auto tile =
        Filled({.segment = 2, .row = 0, .column = 1, .direction = Direction::Left, .edge = Edge::Left});
    // Column 1 would stand at 1.5, and 5 - 1.5 = 3.5. The row number is still 0, so the count
    // stays at 6 and the tile is mirrored.
    EXPECT_EQ(tile->GetPosition().x, 3.5f);
    EXPECT_EQ(tile->TileIndex(), 1);
    EXPECT_EQ(tile->direction, Direction::Left);
    EXPECT_EQ(tile->edge, Edge::Left);
}

TEST_F(MirrorTest, AnOpenerInsideAnOpenSectionOpensNothing) {
    Row(0, 0, true);
    for (int row = 1; row < 7; ++row) Row(0, row);
    // Set to a number other than -1 just before the second opener, so that an opening would be
    // noticed.
    game::shared::TileAnimator::CurrentMirrorRowNum = 7;
    Row(0, 7, true);
    EXPECT_EQ(Tile::statics.nMirrorSuoYin, 1);
    EXPECT_EQ(game::shared::TileAnimator::CurrentMirrorRowNum, 7);
    // The ignored opener still counts as an ordinary row: row 7 is count 7.
    EXPECT_EQ(Tile::statics.nMirrorIndex, 7);
    // After the section closes, the next opener starts section 2.
    for (int row = 8; row < 20; ++row) Row(0, row);
    // With the first opener at row 0, the count reaches 16 at row 16, which closes the section
    // well before row 20.
    EXPECT_FALSE(Tile::statics.bIsMirrorStart);
    Row(0, 20, true);
    EXPECT_EQ(Tile::statics.nMirrorSuoYin, 2);
    EXPECT_TRUE(Tile::statics.bIsMirrorStart);
}

// A section still open when a run ends must not mirror the next run's rows.
TEST_F(MirrorTest, ClearingTheSectionsClosesAnOpenOne) {
    Row(0, 0, true);
    for (int row = 1; row < 8; ++row) Row(0, row);
    // Confirms that the section is open and mirroring before it is cleared: row 7 has count 7, so
    // its left tile stands at 4.5. Without this the rest would prove nothing.
    ASSERT_EQ(placed.back().x, 2.5f);
    ASSERT_EQ(placed[placed.size() - 2].x, 4.5f);
    Tile::ClearMirrorSections();
    EXPECT_TRUE(Tile::statics.listMirrorItems.empty());
    // Drops the rows placed while the section was open, as their 4.5 would fail the check below.
    placed.clear();
    for (int row = 0; row < 20; ++row) Row(0, row);
    // 4.5 would mean a mirrored left tile. Twenty rows cover the whole stretch that an open
    // section could still mirror.
    for (const auto& p : placed) EXPECT_TRUE(p.x == 0.5f || p.x == 2.5f) << p.row;
    EXPECT_TRUE(Tile::statics.listMirrorItems.empty());
    Row(0, 20, true);
    // Clearing closes the section and empties the items but does not restart the numbering, so the
    // next section is 2.
    EXPECT_EQ(Tile::statics.nMirrorSuoYin, 2);
}

TEST_F(TileTest, ResettingAFreeTileOnlyRearmsTheMirrorTrigger) {
    auto tile = NewTile();
    tile->bIsHasTouch1071 = false;
    // Set by hand and not through a fill, so the tile holds values to lose while it still counts
    // as free.
    tile->IsJump = true;
    tile->mBackIndex = game::MathUtils::IntTrio(1, 2, 3);
    // The result tells whether a use was cleared, so it is false for a free tile.
    EXPECT_FALSE(tile->ResetTile());
    EXPECT_TRUE(tile->bIsHasTouch1071);
    EXPECT_TRUE(tile->IsJump);
    EXPECT_TRUE(tile->mBackIndex.has_value());
}

TEST_F(TileTest, TheSmashedModeShowsTheAdditionAgainEvenOnAFreeTile) {
    // The shared mode stays set until TearDown puts Normal back.
    game::shared::GameManager::m_GameMode = game::GameMode::Smashed;
    auto tile = NewTile();
    auto addition = tree.Add("Addition", {.active = false});
    tile->SetAdditionTransform(addition->transform());
    tile->mBackIndex = game::MathUtils::IntTrio(1, 2, 3);
    tile->IsHideTile = true;
    // The return value is still false: the Smashed steps run before the check for a free tile and
    // do not count as a reset.
    EXPECT_FALSE(tile->ResetTile());
    EXPECT_TRUE(addition->activeSelf());
    EXPECT_FALSE(tile->mBackIndex.has_value());
    EXPECT_FALSE(tile->IsHideTile);
}

TEST_F(TileTest, ResettingATileInUseClearsItsUse) {
    // A cell that touches many steps at once: mover, fragile ground, direction and a corner edge.
    // The values the fill does not give are set by hand below.
    auto tile = Filled({.row = 3,
                        .column = 2,
                        .type = Type::Mover,
                        .ground = Ground::Fragile1,
                        .direction = Direction::Left,
                        .edge = Edge::TopLeft});
    tile->IsSimulationJump = true;
    tile->IsAnimParent = true;
    tile->mBackIndex = game::MathUtils::IntTrio(0, 1, 2);
    tile->IsHideTile = true;
    tile->hitMarginX = 0.5f;
    tile->leftAnimQueue = 2;
    tile->fakeType = Type::Air;
    tile->movedOffset = game::MathUtils::IntPair(1, -1);
    tile->dangerSpreadType = Tile::DangerSpreadType::Cross;
    tile->dangerSpreadLength = 3;
    // Moves the value away from Tri(false), so that the comparison after the reset has something
    // to detect.
    tile->alternateAnim.SetSpecial(true);
    // Hiding switches the root object off, so the reset has to switch it on again or the next use
    // of the tile would be invisible.
    tile->HideRoot(true);
    EXPECT_FALSE(tile->gameObject()->activeSelf());
    EXPECT_TRUE(tile->IsHidden);

    EXPECT_TRUE(tile->ResetTile());
    EXPECT_FALSE(tile->IsInUse);
    EXPECT_TRUE(tile->IsReset());
    EXPECT_TRUE(tile->gameObject()->activeSelf());
    EXPECT_FALSE(tile->IsHidden);
    EXPECT_FALSE(tile->IsMover || tile->IsMobileTrigger || tile->HasAddition || tile->HasAudio);
    EXPECT_FALSE(tile->hasLimitedAudioPlay);
    EXPECT_FALSE(tile->IsFragile || tile->IsGroundRecolorable);
    EXPECT_FALSE(tile->HasEdge || tile->HasTopEdge || tile->HasLeftEdge);
    EXPECT_EQ(tile->direction, Direction::Null);
    EXPECT_EQ(tile->edge, Edge::Null);
    EXPECT_EQ(tile->dangerSpreadType, Tile::DangerSpreadType::Null);
    EXPECT_EQ(tile->dangerSpreadLength, 0);
    EXPECT_EQ(tile->alternateAnim, game::MathUtils::Tri(false));
    // These are optionals, so the check is that they hold no value, not that they hold zero.
    EXPECT_FALSE(tile->hitMarginX || tile->leftAnimQueue || tile->fakeType);
    EXPECT_EQ(tile->movedOffset, game::MathUtils::IntPair(0, 0));
    // Kept for the root's next use, or left to the Smashed mode.
    EXPECT_TRUE(tile->IsSimulationJump);
    EXPECT_TRUE(tile->IsAnimParent);
    EXPECT_TRUE(tile->mBackIndex.has_value());
    EXPECT_TRUE(tile->IsHideTile);
    // The identity and the place stay until the next fill.
    EXPECT_EQ(tile->AdditionPrefabID, PrefabID(PrefabType::Arrow, PrefabName::ArrowMover));
    EXPECT_EQ(tile->RowIndex(), 3);
    // The first reset freed the tile, so a second one finds nothing to clear.
    EXPECT_FALSE(tile->ResetTile());
}

TEST_F(TileTest, ResetClearsAFrameSwitchOnlyUnderItsFlag) {
    // The jump step makes the ground switchable but not the beam, which gives one switch with its
    // flag and one without.
    auto tile = Filled({.type = Type::Jump});
    auto geo = tree.Add("Geo");
    tree.Add("Geo/state0");
    tree.Add("Geo/state1");
    auto beam = tree.Add("Beam");
    tree.Add("Beam/state0");
    tree.Add("Beam/state1");
    tile->tileGroundSwitch = std::make_unique<game::FrameAnim::SequenceAuto>(geo->transform());
    tile->tileBeamSwitch = std::make_unique<game::FrameAnim::SequenceAuto>(beam->transform());
    // The case depends on these two flags differing, so it stops here if the fill ever sets them
    // otherwise.
    ASSERT_TRUE(tile->IsGroundSwitchable);
    ASSERT_FALSE(tile->IsBeamSwitchable);
    // Both switches move one step from their start, so a switch left alone can be told from a
    // cleared one.
    tile->tileGroundSwitch->Next();
    tile->tileBeamSwitch->Next();

    EXPECT_TRUE(tile->ResetTile());
    EXPECT_TRUE(tile->tileGroundSwitch->isNotInitialized());
    // -1 is the cleared position. The beam switch below still stands at 1, where Next left it,
    // because its flag is off.
    EXPECT_EQ(tile->tileGroundSwitch->GetCurrentIndex(), -1);
    EXPECT_EQ(tile->tileBeamSwitch->GetCurrentIndex(), 1);
}

TEST_F(TileTest, TextAndTypeQueries) {
    auto tile = Filled({.row = 3, .column = 2, .type = Type::Enemy});
    tile->PrefabID = PrefabID(PrefabType::Ground, PrefabName::TileX);
    EXPECT_EQ(tile->ToString(), "Ground.TileX @ (3, 2)");
    tile->PrefabID = PrefabID::Null;
    EXPECT_EQ(tile->ToString(), "Null @ (3, 2)");

    EXPECT_TRUE(tile->IsType(Type::Enemy));
    EXPECT_FALSE(tile->IsType(Type::Ground));
    const Type some[] = {Type::Air, Type::Enemy};
    const Type others[] = {Type::Air, Type::Bean};
    // A list matches when any entry equals the tile's type. An empty list, as checked last,
    // matches nothing.
    EXPECT_TRUE(tile->IsType(some));
    EXPECT_FALSE(tile->IsType(others));
    EXPECT_FALSE(tile->IsType(std::span<const Type>()));
}

TEST_F(TileTest, SmallSetters) {
    // One unfilled tile goes through all the setters in turn, so each ground check also shows that
    // the setter replaces the ground left by the one before.
    auto tile = NewTile();
    tile->ConfigureSpeeder();
    EXPECT_EQ(tile->groundType, Ground::Speed);
    EXPECT_EQ(tile->animType, Anim::Speeder);
    EXPECT_TRUE(tile->IsSpeeder && tile->IsGroundSwitchable);
    tile->SetAsFragile();
    EXPECT_EQ(tile->groundType, Ground::Fragile0);
    EXPECT_TRUE(tile->IsFragile);
    tile->ConfigureFinish();
    EXPECT_EQ(tile->groundType, Ground::Finish);
    tile->SetFakeType(Type::Air, Danger::Null);
    EXPECT_EQ(tile->fakeType, Type::Air);
    EXPECT_EQ(tile->fakeDangerType, Danger::Null);
    tile->SetAsMover();
    // SetAsMover alone is enough for IsMobile, without a fill of type Mover.
    EXPECT_TRUE(tile->IsMobile());
}

}  // namespace
