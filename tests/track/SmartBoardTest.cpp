#include "track/SmartBoard.h"

#include "BoardFixture.h"
#include "run/GameManager.h"
#include "state/GameManagerShared.h"
#include "tests/support/Hooks.h"
#include "track/Install.h"

using engine::LogSeverity;
using game::SegmentType;
using game::SmartBoard;
using game::MathUtils::IntTrio;

namespace {

using SmartBoardTest = test::BoardFixture;

struct RowCase {
    int row;
    bool found;
    int slot;
    int rowInSegment;
};

TEST_F(SmartBoardTest, AnEmptyBoardAnswersNothing) {
    int slot = 7, row = 7;
    EXPECT_FALSE(board.CanGetRowNumFrom(0, slot, row));
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(row, -1);
    int ahead = 7, behind = 7;
    EXPECT_FALSE(board.CanCountTotalRowsAround(0, ahead, behind));
    EXPECT_EQ(ahead, -1);
    EXPECT_EQ(behind, -1);
    EXPECT_FALSE(board.Item(0, 0));
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);

    // Before the first reset there is no window at all.
    EXPECT_EQ(board.CurrentSegment(), nullptr);
    EXPECT_TRUE(log.Contains("SMBD: ERROR: Attempt to get CurrentBoard when allBoards is null"));
    EXPECT_FALSE(board.IsValid(0, 0));
    board.AddSegment();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SmartBoardTest, RowLookupsWalkTheFilledSlots) {
    Fill({10, 6, 8});
    const RowCase cases[] = {
        {0, true, 0, 0},  {9, true, 0, 9},  {10, true, 1, 0},    {15, true, 1, 5},
        {16, true, 2, 0}, {23, true, 2, 7}, {24, false, -1, -1},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.row);
        int slot, row;
        EXPECT_EQ(board.CanGetRowNumFrom(c.row, slot, row), c.found);
        EXPECT_EQ(slot, c.slot);
        EXPECT_EQ(row, c.rowInSegment);
        EXPECT_EQ(board.SegmentOf(c.row), c.slot);
        EXPECT_EQ(board.IsRowValid(c.row), c.found);
    }
    int ahead, behind;
    ASSERT_TRUE(board.CanCountTotalRowsAround(12, ahead, behind));
    EXPECT_EQ(behind, 2);
    EXPECT_EQ(ahead, 3 + 8);
    EXPECT_TRUE(board.ToIndex(12, 4) == IntTrio(1, 2, 4));
    // The segments were built with their numbers and first rows.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].number, 2);
    EXPECT_EQ(calls[2].offset, 16.0f);
    EXPECT_FALSE(calls[2].forced);

    EXPECT_TRUE(board.ToIndex(24, 0) == IntTrio(0, 0, 0));
    EXPECT_TRUE(
        log.Contains("STBD: ERROR: Was unable to get three-part index from two-part index: 24, 0.  "
                     "Returning 0, 0, 0 index as result"));
}

TEST_F(SmartBoardTest, IndexersReadAndWriteCells) {
    Fill({10, 10});
    auto tile = board.Item(12, 3);
    ASSERT_TRUE(tile);
    EXPECT_TRUE(board.Item(1, 2, 3) == tile);
    EXPECT_TRUE(board.Item(IntTrio(1, 2, 3)) == tile);
    EXPECT_TRUE(board.IsNotNull(12, 3));
    board.SetItem(IntTrio(1, 2, 3), nullptr);
    EXPECT_FALSE(board.Item(12, 3));
    EXPECT_TRUE(board.IsNull(12, 3));
    EXPECT_TRUE(board.IsValid(12, 3));
    board.SetItem(12, 3, tile);
    EXPECT_TRUE(board.Item(1, 2, 3) == tile);

    // Column 5 is off the segment: none, silently; column -1 is looked up and
    // then refused with the reading error.
    log.Clear();
    EXPECT_FALSE(board.Item(12, 5));
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);
    EXPECT_FALSE(board.Item(12, -1));
    EXPECT_TRUE(log.Contains(
        "SMBD: error trying to get tile 2, -1 from board 1 (based on original indexes (12, -1)"));
    board.SetItem(12, -1, tile);
    EXPECT_TRUE(log.Contains(
        "SMBD: error trying to set tile 2, -1 from board 1 (based on original indexes (12, -1)"));
    EXPECT_TRUE(board.IsNull(12, 5));
    EXPECT_FALSE(board.IsNotNull(12, -1));

    // The next segment to be added is not on the board.
    EXPECT_FALSE(board.IsValid(IntTrio(2, 0, 0)));
    EXPECT_TRUE(board.IsInvalid(2, 0, 0));
    EXPECT_FALSE(board.IsValid(1, 10, 0));
    EXPECT_FALSE(board.IsValid(1, -1, 0));
    EXPECT_FALSE(board.Item(2, 0, 0));
    EXPECT_TRUE(
        log.Contains("SMBD: error trying to get tile 0, 0 from board 2 (based on indicdes (2: 0, 0)"));
    board.SetItem(1, 10, 0, tile);
    EXPECT_TRUE(
        log.Contains("SMBD: error trying to set tile 10, 0 from board 1 (based on indicdes (1: 10, 0)"));
}

TEST_F(SmartBoardTest, TheBallFourRowsIntoALaterSegmentDropsTheOldest) {
    Fill({10, 6, 8});
    board.UpdateCurrentSegment(5);
    board.UpdateCurrentSegment(9);
    EXPECT_EQ(board.CurrentSegmentIndex, 0);
    board.UpdateCurrentSegment(13);
    EXPECT_EQ(board.CurrentSegmentIndex, 1);
    EXPECT_EQ(board.SegmentsShifted(), 0);
    EXPECT_TRUE(made[0]->IsInUse);

    board.UpdateCurrentSegment(14);
    EXPECT_EQ(board.SegmentsShifted(), 1);
    EXPECT_EQ(board.RowsShifted(), 10);
    EXPECT_EQ(board.CurrentSegmentIndex, 0);
    EXPECT_EQ(board.NextFreeSegmentIndex(), 2);
    EXPECT_EQ(board.NextSegmentIndex(), 3);
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(made[static_cast<size_t>(i)]->IsInUse) << i;
    EXPECT_TRUE(made[50]->IsInUse);
    // Board rows keep their meaning; the three-part form takes the absolute
    // segment, the two-part lookups give the slot.
    EXPECT_TRUE(board.Item(14, 0) == board.Item(1, 4, 0));
    EXPECT_TRUE(board.ToIndex(14, 0) == IntTrio(0, 4, 0));

    // A row before the window is found in slot 0 with a negative row, which
    // the two-part indexer then refuses with its error.
    int slot, row;
    EXPECT_TRUE(board.CanGetRowNumFrom(8, slot, row));
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(row, -2);
    EXPECT_FALSE(board.IsRowValid(8));
    EXPECT_FALSE(board.Item(8, 0));
    EXPECT_TRUE(
        log.Contains("SMBD: error trying to get tile -2, 0 from board 0 (based on original indexes (8, 0)"));

    // One drop per row entered at most, and only from a later segment.
    board.UpdateCurrentSegment(20);
    EXPECT_EQ(board.SegmentsShifted(), 2);
    EXPECT_EQ(board.CurrentSegmentIndex, 0);
    board.UpdateCurrentSegment(23);
    EXPECT_EQ(board.SegmentsShifted(), 2);

    board.UpdateCurrentSegment(24);
    EXPECT_TRUE(
        log.Contains("SMBD: ERROR: Attempt to update Board to board number to an invalid number - most "
                     "likely cause it has reached end of buffered boards"));
    EXPECT_EQ(board.CurrentSegmentIndex, 0);
}

TEST_F(SmartBoardTest, DroppingTheCurrentSegmentLeavesNoCurrentSegment) {
    Fill({10, 10});
    board.ShiftSegmentsDown();
    EXPECT_EQ(board.CurrentSegmentIndex, -1);
    EXPECT_EQ(board.CurrentSegment(), nullptr);
    EXPECT_TRUE(
        log.Contains("SMBD: ERROR: Attempt to get CurrentBoard using invalid currentBoardIndex (value was "
                     "-1, which was outside range of boards 0 to 24"));
    // Without a current segment the two-part tests answer as off the board.
    EXPECT_EQ(board.CurrentWidth(), 0);
    EXPECT_FALSE(board.IsValid(12, 0));
    EXPECT_TRUE(board.IsNull(12, 0));
    EXPECT_FALSE(board.IsNotNull(12, 0));
    board.UpdateCurrentSegment(12);
    EXPECT_EQ(board.CurrentSegmentIndex, 0);
    EXPECT_EQ(board.CurrentWidth(), 5);
}

TEST_F(SmartBoardTest, AFullWindowDropsItsOldestSegmentEvenUnderTheBall) {
    board.Reset();
    for (int i = 0; i < SmartBoard::SegmentsToBufferMax; ++i) board.AddSegment();
    EXPECT_FALSE(log.Contains("Ran out of Segment Space"));
    board.UpdateCurrentSegment(3);
    board.AddSegment();
    EXPECT_EQ(
        log.Count(LogSeverity::Warning,
                  "SMBD: WARNING: Ran out of Segment Space!  Shifting down segments to make room at end"),
        1);
    EXPECT_EQ(board.NextFreeSegmentIndex(), 25);
    EXPECT_EQ(board.SegmentsShifted(), 1);
    EXPECT_EQ(board.Length, 260);
    EXPECT_EQ(board.CurrentSegmentIndex, -1);
    EXPECT_TRUE(board.Item(255, 0) == board.Item(25, 5, 0));
    EXPECT_EQ(board.SegmentOf(255), 24);
    EXPECT_FALSE(made[0]->IsInUse);
}

TEST_F(SmartBoardTest, ReachingTheWorldsLengthPlacesTheFinishAndTheEndSegment) {
    SetWorldLength(120);
    endRows = 7;
    Fill({30, 30, 30});
    EXPECT_FALSE(board.WorldIsFinished);
    EXPECT_TRUE(events.empty());
    rowCounts.push_back(30);
    board.AddSegment();
    EXPECT_TRUE(board.WorldIsFinished);
    EXPECT_EQ(board.Length, 127);
    EXPECT_EQ(board.FinalRow, 126);
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[4].forced, SegmentType::End);
    EXPECT_EQ(calls[4].offset, 120.0f);
    EXPECT_EQ(calls[4].number, 4);
    // The finish stands at the length before the End segment plus one; the
    // end portal on the End segment's last row.
    EXPECT_EQ(events, (std::vector<std::string>{"finish 121", "end portal 126"}));
    EXPECT_EQ(game::shared::GameManager::WorldEndLength, 7);

    board.AddSegment();
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_EQ(board.Length, 127);
    EXPECT_TRUE(board.RowIsWithinWorld(126));
    EXPECT_FALSE(board.RowIsWithinWorld(127));
    EXPECT_TRUE(board.RowIsNotWithinWorld(127));
    // A forced kind is still taken.
    board.AddSegment(SegmentType::Level);
    EXPECT_EQ(board.Length, 137);

    // A new run starts unfinished.
    board.Reset();
    EXPECT_FALSE(board.WorldIsFinished);
    EXPECT_EQ(board.FinalRow, 0);
    EXPECT_EQ(board.Length, 0);
}

TEST_F(SmartBoardTest, AnEndlessWorldNeverFinishes) {
    Fill({30, 30, 30, 30, 30});
    EXPECT_FALSE(board.WorldIsFinished);
    EXPECT_TRUE(board.RowIsWithinWorld(100000));
    EXPECT_FALSE(board.RowIsNotWithinWorld(100000));
    EXPECT_TRUE(events.empty());
}

TEST_F(SmartBoardTest, DeviationIsHalfTheDistanceFromTheCentreLine) {
    const std::pair<float, float> cases[] = {{2.5f, 0.0f}, {0.5f, 1.0f}, {4.5f, -1.0f}, {3.0f, -0.25f}};
    for (auto [x, deviation] : cases) EXPECT_FLOAT_EQ(SmartBoard::GetDeviationFor(x), deviation) << x;
}

TEST_F(SmartBoardTest, TheInstalledTrackAnswersTheRunsBoardLength) {
    test::RestoreDefault(game::shared::GameManager::trackAnswers,
                         &game::shared::GameManager::TrackAnswers::TileBoardLengthSource);
    EXPECT_EQ(game::shared::GameManager::TileBoardLength(), 0);
    game::InstallTrack();
    // The run loop names the same board.
    EXPECT_EQ(&game::GameManager::TileBoard, &SmartBoard::TileBoard);
    // The run's board shows its starting rows as it is reset: rows 0 to 25
    // with the ball on row 0.
    rowCounts.push_back(30);
    SmartBoard::TileBoard.Reset();
    EXPECT_EQ(game::shared::GameManager::TileBoardLength(), 30);
    rowCounts.push_back(12);
    SmartBoard::TileBoard.AddSegment();
    EXPECT_EQ(game::shared::GameManager::TileBoardLength(), 42);
    SmartBoard::TileBoard = SmartBoard();
}

}  // namespace

TEST(SegmentGridStorage, AGridInKeptStorageIsANewGridOfNone) {
    // A dropped segment's grid, with tiles and a pushed-out tile, lends its
    // storage to the next segment: that grid must hold nothing of it.
    engine::test::TreeBuilder tree;
    // Grids that earlier boards of this program kept are taken first.
    for (int i = 0; i < 8; ++i) (void)game::SegmentGrid::Make(1, 1);
    game::SegmentGrid old(3, 5);
    const auto tile = tree.Add<game::shared::Tile>("T");
    old.At(2, 4) = tile;
    old.Displaced().push_back(tile);
    const auto* cells = &old.At(0, 0);
    game::SegmentGrid::Recycle(std::move(old));
    game::SegmentGrid grid = game::SegmentGrid::Make(2, 5);
    EXPECT_EQ(&grid.At(0, 0), cells);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Columns(), 5);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column) EXPECT_FALSE(grid.At(row, column)) << row << column;
    EXPECT_TRUE(grid.Displaced().empty());
}
