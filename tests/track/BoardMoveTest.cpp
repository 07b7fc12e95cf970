// Moving a tile to another column of its row, and the reclaim of a tile
// that the move pushed off the board.

#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

using game::MathUtils::IntTrio;

class BoardMoveTest : public test::BoardFixture {};

TEST_F(BoardMoveTest, AMovedTileTakesTheTargetCellAndThePushedOutTileIsStillReclaimed) {
    Fill({10, 10});
    auto moving = board.Item(0, 2, 1);
    auto standing = board.Item(0, 2, 4);
    EXPECT_TRUE(board.MoveItem(IntTrio(0, 2, 1), 4));
    EXPECT_TRUE(board.Item(0, 2, 4) == moving);
    EXPECT_FALSE(board.Item(0, 2, 1));
    ASSERT_EQ(board.CurrentSegment()->Displaced().size(), 1u);
    EXPECT_TRUE(standing->IsInUse);

    // Into the emptied cell: nothing is pushed out.
    auto other = board.Item(0, 2, 0);
    EXPECT_TRUE(board.MoveItem(IntTrio(0, 2, 0), 1));
    EXPECT_EQ(board.CurrentSegment()->Displaced().size(), 1u);

    // The segment leaves the window: every tile it held is reset, the
    // pushed-out one too.
    board.ShiftSegmentsDown();
    EXPECT_FALSE(standing->IsInUse);
    EXPECT_FALSE(moving->IsInUse);
    EXPECT_FALSE(other->IsInUse);
}

TEST_F(BoardMoveTest, AMoveToItsOwnColumnChangesNothingAndOneOffTheBoardIsRefused) {
    Fill({10});
    auto tile = board.Item(0, 2, 1);
    EXPECT_TRUE(board.MoveItem(IntTrio(0, 2, 1), 1));
    EXPECT_TRUE(board.Item(0, 2, 1) == tile);
    EXPECT_FALSE(board.MoveItem(IntTrio(0, 2, 1), 5));
    EXPECT_FALSE(board.MoveItem(IntTrio(3, 2, 1), 2));
    EXPECT_TRUE(board.Item(0, 2, 1) == tile);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "SMBD: error trying to move tile"), 2);
    EXPECT_TRUE(board.CurrentSegment()->Displaced().empty());
}

}  // namespace
