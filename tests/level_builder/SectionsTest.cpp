/*
 * Checks how the level builder finds groups of connected tiles and what it then does with them: a
 * mobile block takes one kind as a whole, and squares of risers are merged into pyramids. A test
 * lays out a segment as a picture, top row first, marks tiles by hand, runs the set-up or a single
 * step and compares the outcome with a second picture or a list of indices. The segment, its flags
 * and the board are static state shared between tests, so the fixture puts the ball and the board
 * back afterwards.
 */
#include <string>
#include <vector>

#include "tests/level_builder/GridFixture.h"
#include "tests/support/Hooks.h"
#include "track/BufferManager.h"
#include "track/SmartBoard.h"

namespace {

using builder_test::GridFixture;
using game::LevelConstructor;
using game::MaterialName;
using game::PrefabName;
using game::PrefabType;
using game::Tile;
using game::MathUtils::IntTrio;

class SectionsTest : public GridFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        // The base fixture goes first, so nothing it sets can undo the position below. That
        // position plus RowsToBufferAhead comes to -1, one short of row 0, whatever the constant
        // is.
        GridFixture::SetUp();
        // The ball far behind the start: resetting the board shows no row,
        // so it holds only the segments a test adds.
        game::shared::Ball::TilePosition.y = -game::BufferManager::RowsToBufferAhead - 1;
    }
    void TearDown() override {
        // The ball and the board outlive the fixture; a board left filled would hand its segments
        // on to the next test.
        game::shared::Ball::TilePosition.y = 0;
        game::SmartBoard::TileBoard = game::SmartBoard();
        GridFixture::TearDown();
    }

    // Copies in the section's own order, so comparing with a list checks the order of the search
    // as well as its members.
    static std::vector<IntTrio> Indices(LevelConstructor::Section& section) {
        std::vector<IntTrio> out;
        for (int i = 0; i < section.Length(); ++i) out.push_back(section[i]);
        return out;
    }

    // A picture of the movers: 'M' a mover (an auto-mover too or not), 'A'
    // an auto-mover only, '-' neither.
    static std::vector<std::string> Movers() {
        return Picture([](const Tile& tile) { return tile.IsMover ? 'M' : tile.IsMoverAuto ? 'A' : '-'; });
    }
};

TEST_F(SectionsTest, SectionSearchInTheGridAndOnTheBoardStaysInItsSegment) {
    segmentNumber = 0;
    Grid({"##.", "##J", "..#"});
    // The jump touches (1, 1) and is the one link to the ground at (0, 2). Jumps do not join a
    // section, so neither of the two may turn up in the result.
    At(1, 2)->IsJump = true;
    LevelConstructor::Section inGrid;
    LevelConstructor::ConnectTiles(inGrid, *At(2, 1), LevelConstructor::currentSegment);
    // Depth first, Top, Right, Bottom, Left.
    const std::vector<IntTrio> order = {IntTrio(0, 2, 1), IntTrio(0, 1, 1), IntTrio(0, 1, 0),
                                        IntTrio(0, 2, 0)};
    // From (2, 1) there is no row above and no tile to the right, so the search goes down to (1,
    // 1), left to (1, 0) and from there up to (2, 0). A breadth-first search would list (2, 0)
    // before (1, 0).
    EXPECT_EQ(Indices(inGrid), order);

    // The same grid on the board, and a second segment of ground above it.
    game::SegmentGrid first = std::move(LevelConstructor::currentSegment);
    segmentNumber = 1;
    Grid({"###", "###"});
    game::SegmentGrid second = std::move(LevelConstructor::currentSegment);
    std::vector<game::SegmentGrid> grids;
    // The order of the pushes matters: the source below uses the segment number as the index into
    // this list.
    grids.push_back(std::move(first));
    grids.push_back(std::move(second));
    // Must be in place before the first AddSegment. Each grid is moved out when its segment is
    // made, so a number can be served once.
    game::SmartBoard::CreateSegmentSource = [&grids](int number, float offset,
                                                     std::optional<game::SegmentType>) {
        return game::SegmentData(std::move(grids[static_cast<size_t>(number)]), number, offset);
    };
    auto& board = game::SmartBoard::TileBoard;
    board.Reset();
    board.AddSegment();
    board.AddSegment();
    auto onBoard = LevelConstructor::GetTileSection(IntTrio(0, 2, 1));
    EXPECT_EQ(Indices(onBoard), order);
    LevelConstructor::Section fromParts;
    LevelConstructor::ConnectTiles(fromParts, 1, 0, 0);
    // The second segment has six tiles. The top row of the first one lies directly under it and
    // must add none.
    EXPECT_EQ(fromParts.Length(), 6);

    // The neighbours of two tiles, direction by direction; the section's own
    // tiles are not left out, and nothing crosses into the next segment.
    const auto a = board.Item(IntTrio(0, 1, 0)).As<Tile>();
    const auto b = board.Item(IntTrio(0, 2, 0)).As<Tile>();
    const std::vector<engine::Ref<Tile>> pair = {a, b};
    auto adjacents = LevelConstructor::GetSectionAdjacents(pair);
    // Top gives (2, 0) for a and nothing for b, whose upper neighbour would be in segment 1. Right
    // gives (1, 1) and (2, 1). Bottom meets an empty cell under a and gives (1, 0) for b. Left
    // leaves the grid.
    EXPECT_EQ(Indices(adjacents),
              (std::vector<IntTrio>{IntTrio(0, 2, 0), IntTrio(0, 1, 1), IntTrio(0, 2, 1), IntTrio(0, 1, 0)}));
}

TEST_F(SectionsTest, SmallIndexHelpers) {
    using game::Direction;
    // Top adds one to the row and Left takes one from the column, so (2, 2) becomes (3, 1); the
    // segment number 4 is kept.
    EXPECT_EQ(LevelConstructor::AdjacentIndex(IntTrio(4, 2, 2), Direction::TopLeft), IntTrio(4, 3, 1));
    EXPECT_EQ(LevelConstructor::AdjacentIndex(IntTrio(4, 2, 2), Direction::BottomRight), IntTrio(4, 1, 3));
    EXPECT_EQ(LevelConstructor::AdjacentIndex(IntTrio(4, 2, 2), Direction::Null), IntTrio(4, 2, 2));
    EXPECT_EQ(LevelConstructor::AdjacentIndex(game::intPair(2, 2), Direction::Bottom), game::intPair(1, 2));

    Grid({"#.", "##"});
    EXPECT_EQ(
        LevelConstructor::AdjacentTile(Direction::Top, At(0, 0).get(), LevelConstructor::currentSegment),
        At(1, 0));
    // Past the edge, or without a tile to start from, the result is an empty reference.
    EXPECT_FALSE(
        LevelConstructor::AdjacentTile(Direction::Left, At(0, 0).get(), LevelConstructor::currentSegment));
    EXPECT_FALSE(LevelConstructor::AdjacentTile(Direction::Top, nullptr, LevelConstructor::currentSegment));
    // Cell (1, 1) is empty here and still valid: the check is about bounds, not about a tile being
    // there. With two rows, row 2 is the first invalid one.
    EXPECT_TRUE(LevelConstructor::IsValidIndex(1, 1, LevelConstructor::currentSegment));
    EXPECT_FALSE(LevelConstructor::IsValidIndex(game::intPair(2, 0), LevelConstructor::currentSegment));

    // The list starts without a value, so the first call has to create it and the second to append
    // to the same one.
    std::optional<std::vector<engine::Ref<Tile>>> list;
    LevelConstructor::AddToist(At(0, 0), list);
    EXPECT_EQ(LevelConstructor::AddToist(At(0, 1), list).size(), 2u);
}

TEST_F(SectionsTest, MobileSectionsMoveAsOneBlock) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;  // 'M' mover, 'A' auto-mover, 'J' jump, 'F' fragile
        std::vector<std::string> expected;
    };
    // One mover decides for its whole block, even where an auto-mover lies in a lower row; a block
    // with auto-movers alone becomes auto-moving. Jumps and fragile tiles keep their state, and
    // the empty column in the last case keeps M and A apart.
    const Case cases[] = {
        {"one mover in a block", {"#####", "##M##", "#####", "J#F.#"}, {"MMMMM", "MMMMM", "MMMMM", "-M-.M"}},
        {"an auto-mover first, a mover later", {"#M", "##", "##", "A#"}, {"MM", "MM", "MM", "MM"}},
        {"auto-movers only", {"A#.#", "##.A"}, {"AA.A", "AA.A"}},
        {"two blocks", {"M.#", "#.A"}, {"M.A", "M.A"}},
    };
    for (const Case& c : cases) {
        Grid(c.picture);
        // The marks must be on the tiles before SetUpAll, which raises segmentHasMobiles when it
        // meets a mobile tile.
        ForEachTile(c.picture, [](Tile& tile, char letter) {
            switch (letter) {
                case 'M':
                    tile.IsMover = true;
                    break;
                case 'A':
                    tile.IsMoverAuto = true;
                    break;
                case 'J':
                    tile.IsJump = true;
                    break;
                case 'F':
                    tile.IsFragile = true;
                    tile.groundType = Tile::GroundType::Fragile0;
                    break;
                default:
                    break;
            }
        });
        SetUpAll();
        ASSERT_TRUE(LevelConstructor::segmentHasMobiles) << c.name;
        LevelConstructor::TryColorMobileSections();
        EXPECT_EQ(Movers(), c.expected) << c.name;
        ForEachTile(c.picture, [&c](Tile& tile, char) {
            if (!tile.IsMobile()) return;
            // A tile can carry both marks after the colouring, and then the mover's material has
            // to win.
            EXPECT_EQ(tile.MaterialName, tile.IsMover ? MaterialName::Mover : MaterialName::MoverAuto)
                << c.name;
            EXPECT_EQ(tile.PrefabID.prefabType, PrefabType::Ground) << c.name;
        });
    }
    // An auto-mover later coloured as a mover keeps both marks.
    Grid({"#M", "##", "##", "A#"});
    At(0, 0)->IsMoverAuto = true;
    At(3, 1)->IsMover = true;
    SetUpAll();
    LevelConstructor::TryColorMobileSections();
    EXPECT_TRUE(At(0, 0)->IsMover);
    EXPECT_TRUE(At(0, 0)->IsMoverAuto);
}

TEST_F(SectionsTest, MobileSectionsKeepTheirShapeAndStayOffWithAltGround) {
    Grid({"##", "M#"});
    At(0, 0)->IsMover = true;
    SetUpAll();
    LevelConstructor::TryColorMobileSections();
    // In this 2 by 2 block (1, 1) is a corner with tiles to its left and below, hence TileL.
    // Colouring changes the material but must leave the shape found by the set-up.
    EXPECT_EQ(At(1, 1)->PrefabID.prefabName, PrefabName::TileL);

    GeneratingTheme().GenerateAltGround = true;
    Grid({"##", "M#"});
    At(0, 0)->IsMover = true;
    SetUpAll();
    LevelConstructor::TryColorMobileSections();
    // With alternative ground the mark does not spread from (0, 0), and even the mover itself
    // keeps the general material.
    EXPECT_EQ(Movers(), (std::vector<std::string>{"--", "M-"}));
    EXPECT_EQ(At(0, 0)->MaterialName, MaterialName::General);
}

TEST_F(SectionsTest, RiserBlocksAreTakenGreedilyFromTheLowerLeft) {
    GeneratingTheme().GeneratePyramids = true;
    Grid({"RRR#", "RRR#", "RRRR"});
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            if (column < 3 || row == 0) At(row, column)->dangerType = Tile::DangerType::Riser;
    // SetUpAll is not run here, so the flag it would raise is set by hand.
    LevelConstructor::segmentHasRisers = true;
    LevelConstructor::TryBlockRisers();
    std::vector<std::string> risers;
    for (int row = 2; row >= 0; --row) {
        std::string line;
        for (int column = 0; column < 4; ++column) {
            const auto tile = At(row, column);
            // The pyramid is asked for first, so its cell shows P whatever its danger type is. The
            // other three cells of a block turn from Riser to Danger and show h.
            line += tile->AdditionPrefabID.prefabName == PrefabName::PyramidMid ? 'P'
                    : LevelConstructor::IsRiser(tile.get())                     ? 'R'
                    : tile->dangerType == Tile::DangerType::Danger              ? 'h'
                                                                                : '-';
        }
        risers.push_back(line);
    }
    // One block at the lower left; its hidden risers join no other block, and
    // the risers of column 2 find no square of four beside them.
    EXPECT_EQ(risers, (std::vector<std::string>{"RRR-", "hhR-", "PhRR"}));

    // Without pyramids in the theme, or without the segment's flag, nothing.
    for (const bool pyramids : {false, true}) {
        GeneratingTheme().GeneratePyramids = pyramids;
        Grid({"RR", "RR"});
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) At(row, column)->dangerType = Tile::DangerType::Riser;
        // Each pass closes one of the two gates and opens the other: first the flag without
        // pyramids, then pyramids without the flag. In a merged block (1, 1) would no longer be a
        // riser.
        LevelConstructor::segmentHasRisers = !pyramids;
        LevelConstructor::TryBlockRisers();
        EXPECT_TRUE(LevelConstructor::IsRiser(At(1, 1).get()));
    }
    EXPECT_FALSE(LevelConstructor::IsRiser(nullptr));
}

}  // namespace
