// Jump tiles, fragile sections and mover slides on the run's board.

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "BoardTilesFixture.h"
#include "state/LevelConstructorShared.h"
#include "tests/support/Hooks.h"

namespace {

using test_tiles::BoardTilesTest;
using A = Tile::AnimType;
using game::Direction;

// One registration as a handler in SetUp saw it. The untimed handler fills the last three fields
// with false, Null and an empty offset, so an empty offset can also come from a timed call that
// passed none.
struct Registered {
    IntTrio index;
    A anim;
    bool alternate;
    Direction direction;
    std::optional<float> offset;
};

// Stands in for the tile's outside services. Slides are recorded in added, a section lookup is
// answered from sections, and a fake tile is built on demand, so each test can compare what a move
// asked for with the flags it left on the tiles.
class MovesTest : public BoardTilesTest {
protected:
    test::HookReset hookReset;
    std::vector<Registered> added;
    // Sections by member; a tile in none stands alone.
    std::vector<std::vector<IntTrio>> sections;
    std::vector<std::pair<IntTrio, IntTrio>> fakes;

    void SetUp() override {
        BoardTilesTest::SetUp();
        // The handlers capture this, so they must not be called once the fixture is gone.
        Tile::answers.AddAnimationHandler = [this](IntTrio index, A anim) {
            added.push_back({index, anim, false, Direction::Null, std::nullopt});
        };
        Tile::answers.AddTimedAnimationHandler = [this](IntTrio index, A anim, game::MathUtils::Tri alt,
                                                        Direction d, std::optional<float> offset) {
            // The three-state alt is reduced to a bool here: whatever is not true is recorded as
            // false.
            added.push_back({index, anim, alt.IsTrue(), d, offset});
        };
        game::shared::LevelConstructor::answers.GetTileSectionSource = [this](IntTrio index,
                                                                              std::vector<IntTrio>& found) {
            // The first section holding the index is handed back whole, the asked tile included,
            // in the order the test listed it. That order is the order in which the members are
            // received.
            for (const auto& section : sections)
                for (const auto& member : section)
                    if (member == index) {
                        found = section;
                        return;
                    }
            // A tile without a section is its own single member, so the caller still gets one
            // entry.
            found.push_back(index);
        };
        game::shared::LevelConstructor::answers.CreateFakeTileSource = [this](IntTrio from, IntTrio to) {
            // The pair is recorded before the name is built, so the first tile is "Fake 1". The
            // new tile is stored in tiles under its landing index; the handler does not write
            // SmartBoard::TileBoard.
            fakes.emplace_back(from, to);
            auto tile = tree.Add<Tile>("Fake " + std::to_string(fakes.size()));
            tile->Index = to;
            tile->IsInUse = true;
            tiles[to] = tile;
            return engine::Ref<game::shared::Tile>(tile);
        };
        // Runs last, so a call made during the build already meets the handlers above.
        Build();
    }
    void TearDown() override { BoardTilesTest::TearDown(); }
    // IsIsolated chooses between sliding alone and sliding with the section that holds the tile.
    Tile& Mover(int row, int column, Direction direction, bool isolated) {
        Tile& tile = At(1, row, column);
        tile.direction = direction;
        tile.IsIsolated = isolated;
        tile.IsMobileTrigger = true;
        tile.IsMover = true;
        return tile;
    }
    // Builds on Mover() and then swaps the flags, so exactly one of IsMover and IsMoverAuto is
    // set. The tile is isolated until a test clears that.
    Tile& AutoMover(int row, int column) {
        Tile& tile = Mover(row, column, Direction::Right, true);
        tile.IsMover = false;
        tile.IsMoverAuto = true;
        return tile;
    }
    Tile& Geo(Tile& tile) {
        tile.m_GeoTransform = tree.Add(tile.gameObject()->name + "/geo")->transform();
        return tile;
    }
    // Clears just the board's entry; the map in tiles is not touched.
    void Empty(int row, int column) { SmartBoard::TileBoard.SetItem(IntTrio(1, row, column), nullptr); }
};

TEST_F(MovesTest, AnIsolatedMoverMakesAFakeTileOrAFakeTypeAndRegistersItsSlide) {
    Tile& mover = Mover(3, 1, Direction::Right, true);
    mover.type = Tile::Type::Mover;
    mover.dangerType = Tile::DangerType::Null;
    mover.HasPickup = true;
    // Must precede Move(): an empty landing cell calls for a fake tile, an occupied one just takes
    // fake kinds, as the second mover shows.
    Empty(3, 2);
    mover.Move(4.5f);
    // Stops the test here if nothing was made, since fakes[0] would then read past the end.
    ASSERT_EQ(fakes.size(), 1u);
    EXPECT_EQ(fakes[0], std::make_pair(IntTrio(1, 3, 1), IntTrio(1, 3, 2)));
    Tile& landed = At(1, 3, 2);
    EXPECT_TRUE(landed.IsMoved && landed.IsMoveReplaced && landed.HasFakePickup);
    // The offset is (columns, rows), the reverse of the index order: Right from (3, 1) to (3, 2)
    // gives (1, 0).
    EXPECT_EQ(landed.movedOffset, game::MathUtils::IntPair(1, 0));
    EXPECT_TRUE(mover.IsActivated && mover.IsMoved);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].anim, A::Mover);
    EXPECT_EQ(added[0].offset, 4.5f);
    EXPECT_FALSE(landed.mBackIndex);  // only section moves write it

    // An occupied landing cell takes the mover's kinds at once.
    Tile& second = Mover(6, 1, Direction::Top, true);
    second.type = Tile::Type::Mover;
    second.dangerType = Tile::DangerType::Danger;
    second.Move(7);
    // Top adds one to the row, so the mover at (6, 1) lands on (7, 1).
    EXPECT_EQ(At(1, 7, 1).fakeType, Tile::Type::Mover);
    EXPECT_EQ(At(1, 7, 1).fakeDangerType, Tile::DangerType::Danger);
    second.FinishMove();
    EXPECT_TRUE(second.IsAirbourne);

    // Off the board: nothing lands and no neighbour is searched.
    Tile& edge = Mover(8, 4, Direction::Right, true);
    edge.Move(9);
    EXPECT_FALSE(edge.IsMoved);
    // Activation does not depend on a landing: the flag is set although nothing slid.
    EXPECT_TRUE(edge.IsActivated);
}

TEST_F(MovesTest, ASectionAppliesFakeTypesAfterEveryMemberAndSkipsHiddenOnes) {
    // Moving Right shifts each visible member one column, so the lead lands on the middle's cell
    // and the middle on the hidden one's.
    sections.push_back({IntTrio(1, 3, 1), IntTrio(1, 3, 2), IntTrio(1, 3, 3)});
    Tile& lead = Geo(Mover(3, 1, Direction::Right, false));
    Tile& middle = Geo(At(1, 3, 2));
    Tile& hidden = Geo(At(1, 3, 3));
    lead.type = Tile::Type::Mover;
    lead.dangerType = Tile::DangerType::Null;
    middle.type = Tile::Type::Ground;
    middle.dangerType = Tile::DangerType::Null;
    middle.HasPickup = true;
    hidden.IsHidden = true;
    lead.Move(2);
    // The middle cell holds the fake type of the lead, applied after the
    // middle member itself was read.
    EXPECT_EQ(middle.fakeType, Tile::Type::Mover);
    EXPECT_EQ(middle.mBackIndex, IntTrio(1, 3, 1));
    // Ground is the middle's own type. If the lead's Mover reached (3, 2) before the middle was
    // read, it could be passed on to (3, 3).
    EXPECT_EQ(hidden.fakeType, Tile::Type::Ground);
    // The middle carried the pickup, so its landing cell is the one marked, even though the tile
    // there is hidden.
    EXPECT_TRUE(hidden.HasFakePickup);
    EXPECT_EQ(hidden.mBackIndex, IntTrio(1, 3, 2));
    EXPECT_FALSE(At(1, 3, 4).IsMoveReplaced);  // the hidden member moved nothing
    // One entry, the middle's ground: the lead does not list itself, and the hidden member is left
    // out.
    ASSERT_EQ(lead.childrenTileGeos.Length(), 1);
    EXPECT_EQ(middle.m_GeoTransform->parent(), lead.m_GeoTransform);
    EXPECT_NE(hidden.m_GeoTransform->parent(), lead.m_GeoTransform);
    lead.FinishMove();
    EXPECT_TRUE(lead.IsAirbourne);
    // (3, 1) is the one cell of the section that nothing slid onto, and just that tile ends
    // airborne.
    EXPECT_FALSE(middle.IsAirbourne);
    EXPECT_FALSE(hidden.IsAirbourne);
}

TEST_F(MovesTest, AutoMoversBesideTheLandingCellsMoveLaterInAChain) {
    Tile& mover = Mover(3, 1, Direction::Top, true);
    Tile& beside = AutoMover(4, 2);
    Tile& done = AutoMover(5, 1);
    done.IsActivated = true;
    sections.push_back({IntTrio(1, 4, 0), IntTrio(1, 5, 0)});
    Tile& pairA = AutoMover(4, 0);
    Tile& pairB = AutoMover(5, 0);
    // Cleared so that both tiles go through the section lookup instead of sliding alone.
    pairA.IsIsolated = pairB.IsIsolated = false;
    mover.Move(1.1f);
    // Added in two steps because the offsets are compared exactly: 1.1 + 0.35 + 0.35 is about 1.8,
    // but adding 0.7 at once could round to another float.
    float expected = 1.1f + 0.35f;
    expected = expected + 0.35f;
    std::vector<std::tuple<int, int, std::optional<float>>> moves;
    // In an index y is the row and z the column; x is the leading 1 passed to At().
    for (const auto& r : added) moves.emplace_back(r.index.y, r.index.z, r.offset);
    // The landing cell (4, 1): row - 1 is the mover, column - 1 the pair's
    // section (both members), column + 1 the isolated auto mover; row + 1
    // is already activated.
    ASSERT_GE(moves.size(), 4u);
    EXPECT_EQ(moves[0], std::make_tuple(3, 1, std::optional<float>(1.1f)));
    EXPECT_EQ(std::get<2>(moves[1]), expected);
    EXPECT_TRUE(beside.IsActivated);
    EXPECT_TRUE(pairA.IsActivated);
    EXPECT_TRUE(pairB.IsActivated);
    // The activated one is not set off (pairB's slide still lands on it).
    for (const auto& r : added) EXPECT_FALSE(r.index == done.Index);
}

TEST_F(MovesTest, AFragileSectionGathersItsGroundAndFallsTogether) {
    sections.push_back({IntTrio(1, 3, 1), IntTrio(1, 3, 2), IntTrio(1, 4, 2)});
    Tile& touched = Geo(At(1, 3, 1));
    Tile& shown = Geo(At(1, 3, 2));
    Tile& never = At(1, 4, 2);  // its ground was never shown
    touched.RootTransform->SetPosition({1, 3, 0});
    touched.direction = Direction::Top;
    touched.Fragment(2.0f, false);  // behind the root: moved to y + 0.01
    // Three tiles fall with one registration: the touched tile is animated and the others' ground
    // hangs below its own.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].anim, A::Faller);
    // The root is at y = 3 and the given offset 2 lies behind it, so the result is 3 + 1.01 - 1 =
    // 3.01.
    EXPECT_FLOAT_EQ(*added[0].offset, (3.0f + 1.01f) - 1);
    EXPECT_TRUE(touched.IsActivated && shown.IsActivated && never.IsActivated);
    EXPECT_EQ(shown.m_GeoTransform->parent(), touched.m_GeoTransform);
    // Two entries, although Geo() was called for just one tile besides the touched one.
    ASSERT_EQ(touched.childrenTileGeos.Length(), 2);
    touched.FallSection();
    EXPECT_TRUE(touched.IsFallen && shown.IsFallen && never.IsFallen);
    EXPECT_EQ(never.fakeDangerType, Tile::DangerType::Null);

    // Ahead of the root the offset stays.
    Tile& ahead = At(1, 8, 0);
    ahead.IsIsolated = true;
    ahead.RootTransform->SetPosition({0, 8, 0});
    ahead.Fragment(8.5f, false);
    // Reads the last entry because added still holds the section's fall. Here 8.5 is already past
    // the root at y = 8.
    EXPECT_EQ(added.back().offset, 8.5f);
}

TEST_F(MovesTest, JumpTilesAndTriggerFrames) {
    Tile& plain = At(1, 3, 2);
    plain.Jump();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].anim, A::Jump);
    Tile& simulation = At(1, 4, 2);
    simulation.IsSimulationJump = true;
    simulation.Jump();
    // Still the one entry from the plain tile: a simulated jump registers no animation.
    EXPECT_EQ(added.size(), 1u);

    Tile& cell = At(1, 5, 2);
    cell.SetAsMoved({0, 1}, false);
    cell.HasPickup = true;
    // Offsets add up over several slides: (0, 1) + (1, 1) = (1, 2). With true as second argument
    // the cell's own pickup flag is cleared as well.
    cell.SetAsMoved({1, 1}, true);
    EXPECT_FALSE(cell.HasPickup);
    EXPECT_EQ(cell.movedOffset, game::MathUtils::IntPair(1, 2));

    cell.position = {2, 5, 0};
    cell.SetHeight(-3);
    EXPECT_EQ(cell.transform()->position(), (engine::Vector3{2, 5, -3}));
    // Offset() starts from the stored position (2, 5, 0), not from where the transform is now, so
    // the height of -3 set just before is gone: (2, 6, 0).
    cell.Offset({0, 1, 0});
    EXPECT_EQ(cell.transform()->position(), (engine::Vector3{2, 6, 0}));
}

}  // namespace
