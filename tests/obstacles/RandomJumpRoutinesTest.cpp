// The leaping diamond, world 58's random jump tile and world 60's end
// ground, which move their tiles on the board.

#include <gtest/gtest.h>

#include <array>

#include "RoutineFixture.h"
#include "config/RandomTile.h"
#include "engine/media/Animation.h"
#include "track/SmartBoard.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using game::RandomTile;
using game::SmartBoard;
using game::TileAnimator;

// Drives the tile-moving routines one frame at a time through PassAt and checks the ground's local
// x, the marks on tiles, the registry entry and the board's cells. The number sequences and their
// indices are static members of RandomTile, so they are saved before each test and put back after
// it, and a test that draws from a sequence sets both it and its index before the first frame.
// When a tile changes cell, its own index, its registry entry and the board must agree, and the
// tile it replaces must turn up in the segment's displaced list.
class RandomJumpRoutinesTest : public test::RoutineFixture {
protected:
    void SetUp() override {
        RoutineFixture::SetUp();
        savedDiamonds = RandomTile::mRandomDiamondsPos;
        savedJumps = RandomTile::mRandomJumpLoop;
        savedIndex = RandomTile::mIndex;
        savedJumpIndex = RandomTile::mRandomJumpIndex;
    }
    void TearDown() override {
        RandomTile::mRandomDiamondsPos = savedDiamonds;
        RandomTile::mRandomJumpLoop = savedJumps;
        RandomTile::mIndex = savedIndex;
        RandomTile::mRandomJumpIndex = savedJumpIndex;
        RoutineFixture::TearDown();
    }

    // The routine picks its clip by name, "anim" followed by the number k taken from the sequence,
    // so the tile needs one clip for each k from 1 to 3.
    Parts Diamond(IntTrio index) {
        Parts parts = Dress(index, {"anim1", "anim2", "anim3"});
        TileAnimator::Add(index, AnimType::Random_Jump_Diamond);
        return parts;
    }
    // Counting the whole of segment 0 also catches a mark on a wrong cell, which a look at the
    // expected landing alone would miss. A tile counts when it carries both flags.
    static int MarkedTiles() {
        int marked = 0;
        for (int row = 0; row < rowsPerSegment; ++row)
            for (int column = 0; column < SmartBoard::Width; ++column) {
                game::Tile& tile = TileOf(IntTrio(0, row, column));
                if (tile.IsTriggerRandom && tile.HasPickup) ++marked;
            }
        return marked;
    }
    static float GroundX(const game::Tile& tile) { return tile.GeoTransform()->localPosition().x; }
    static engine::Ref<game::shared::Tile> Cell(IntTrio index) { return SmartBoard::TileBoard.Item(index); }

private:
    std::array<int32_t, 5> savedDiamonds{};
    std::array<int32_t, 5> savedJumps{};
    int32_t savedIndex = 0;
    int32_t savedJumpIndex = 0;
};

TEST_F(RandomJumpRoutinesTest, TheDiamondShowsWithinTwentyRowsAndLeapsOnceWithinTwelve) {
    RandomTile::mRandomDiamondsPos = {1, 2, 3, 1, 2};
    RandomTile::mIndex = 0;
    Parts diamond = Diamond(IntTrio(0, 3, 2));
    // Both limits are inclusive: 20.1 rows keeps the diamond hidden, 20 shows it without playing,
    // and exactly 12 starts the leap.
    PassAt(20.1f, 3);
    EXPECT_FALSE(Shown(diamond.clip));
    PassAt(20, 3);
    EXPECT_TRUE(Shown(diamond.clip));
    EXPECT_FALSE(diamond.clip->isPlaying());
    PassAt(12, 3);
    EXPECT_TRUE(diamond.clip->IsPlaying("anim1"));
    // k = 1 lands two rows on, in its own column.
    game::Tile& landing = TileOf(IntTrio(0, 5, 2));
    EXPECT_TRUE(landing.IsTriggerRandom);
    EXPECT_TRUE(landing.HasPickup);
    EXPECT_EQ(MarkedTiles(), 1);
    EXPECT_EQ(RandomTile::mIndex, 1);
    // A later frame within the twelve rows takes no second number: the index stays at 1 and the
    // entry at stage 2, one step for showing and one for leaping.
    PassAt(5, 3);
    EXPECT_EQ(RandomTile::mIndex, 1);
    EXPECT_EQ(RowAt(0)[0].GetRecordCount(), 2);
}

TEST_F(RandomJumpRoutinesTest, TheDiamondsLandingFollowsTheSequenceAndOffTheBoardMarksNothing) {
    struct Case {
        int32_t k;
        IntTrio diamond;
        int marked;
        IntTrio landing;
    };
    // A leap two rows past the segment's end, or off the track's side,
    // marks nothing; the clip still plays and the sequence moves on.
    const Case cases[] = {{2, {0, 3, 1}, 1, {0, 3, 2}},
                          {3, {0, 3, 1}, 1, {0, 3, 0}},
                          {2, {0, 3, 4}, 0, {}},
                          {3, {0, 3, 0}, 0, {}},
                          {1, {0, 8, 2}, 0, {}}};
    // k = 2 aims one column up and k = 3 one column down in the same row. From column 1 they reach
    // 2 and 0, while 4 + 1 = 5 and 0 - 1 = -1 are off the track. k = 1 from row 8 aims at row 10,
    // past the segment.
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        // The marks sit on the tiles rather than in the registry, so without this a landing from
        // the previous case would be counted in the next.
        for (const auto& tile : made) tile->IsTriggerRandom = tile->HasPickup = false;
        RandomTile::mRandomDiamondsPos = {c.k, 1, 1, 1, 1};
        RandomTile::mIndex = 0;
        Parts diamond = Diamond(c.diamond);
        PassAt(11, c.diamond.y);
        EXPECT_TRUE(diamond.clip->IsPlaying("anim" + std::to_string(c.k))) << c.diamond.ToString();
        EXPECT_EQ(MarkedTiles(), c.marked) << c.diamond.ToString();
        if (c.marked) {
            EXPECT_TRUE(TileOf(c.landing).IsTriggerRandom) << c.diamond.ToString();
        }
        EXPECT_EQ(RandomTile::mIndex, 1) << c.diamond.ToString();
    }
}

TEST_F(RandomJumpRoutinesTest, TheJumpTileSlidesToItsColumnAndThenMovesThereOnTheBoard) {
    // The first number, 4, is the target column itself, not a step: the tile starts in column 1
    // and so has 4 - 1 = 3 columns to slide.
    RandomTile::mRandomJumpLoop = {4, 0, 2, 1, 3};
    RandomTile::mRandomJumpIndex = 0;
    const IntTrio from(0, 3, 1);
    game::Tile& jump = GroundTile(from);
    auto standing = Cell(IntTrio(0, 3, 4));
    TileAnimator::Add(from, AnimType::Jump_737_Level58_Random);
    // This limit is exclusive: at exactly 18 rows nothing is drawn, and just inside it the tile
    // takes its number and the index advances.
    PassAt(18, 3);
    EXPECT_EQ(RowAt(0)[0].GetRecordCount(), 0);
    PassAt(17.9f, 3);
    EXPECT_EQ(jump.RandomJumpTileNum, 4);
    EXPECT_EQ(RandomTile::mRandomJumpIndex, 1);
    // The slide starts from 0 at 5.5 rows, is half way at 4.5 (x of 1.5) and has its full 3 by
    // 3.4.
    PassAt(5.5f, 3);
    EXPECT_NEAR(GroundX(jump), 0, 1e-5f);
    PassAt(4.5f, 3);
    EXPECT_NEAR(GroundX(jump), 1.5f, 1e-5f);
    // Half way through the slide the board still holds the tile in its old cell; the cells change
    // once the slide is over.
    EXPECT_TRUE(Cell(from) == engine::Ref<game::shared::Tile>(&jump));
    PassAt(3.4f, 3);
    EXPECT_NEAR(GroundX(jump), 3, 1e-5f);
    EXPECT_TRUE(Cell(IntTrio(0, 3, 4)) == engine::Ref<game::shared::Tile>(&jump));
    // The old cell is left empty, since the displaced tile is not swapped into it.
    EXPECT_FALSE(Cell(from));
    EXPECT_TRUE(IntTrio::AreEqual(jump.Index, IntTrio(0, 3, 4)));
    EXPECT_TRUE(IntTrio::AreEqual(RowAt(0)[0].index, IntTrio(0, 3, 4)));
    // The tile that stood there stays with its segment for the reclaim.
    const auto& displaced = SmartBoard::TileBoard.CurrentSegment()->Displaced();
    ASSERT_EQ(displaced.size(), 1u);
    EXPECT_TRUE(displaced[0] == standing);
    // The entry follows the tile: it is still animated, and moves no more.
    PassAt(2, 3);
    EXPECT_EQ(RowAt(0).Length(), 1);
    EXPECT_EQ(RowAt(0)[0].GetRecordCount(), 2);
}

TEST_F(RandomJumpRoutinesTest, AJumpTileWhoseColumnComesUpAgainLeavesTheBoardAsItIs) {
    // The number drawn equals the tile's own column, so the slide is 1 - 1 = 0 columns. A move
    // onto itself must not empty the cell or list the tile as displaced.
    RandomTile::mRandomJumpLoop = {1, 0, 2, 4, 3};
    RandomTile::mRandomJumpIndex = 0;
    const IntTrio from(0, 3, 1);
    game::Tile& jump = GroundTile(from);
    TileAnimator::Add(from, AnimType::Jump_737_Level58_Random);
    PassAt(10, 3);
    PassAt(3, 3);
    EXPECT_NEAR(GroundX(jump), 0, 1e-5f);
    EXPECT_TRUE(Cell(from) == engine::Ref<game::shared::Tile>(&jump));
    EXPECT_TRUE(SmartBoard::TileBoard.CurrentSegment()->Displaced().empty());
}

TEST_F(RandomJumpRoutinesTest, TheEndGroundSweepsTheTrackAndStandsInItsColumnAtSixteenAndZero) {
    struct Step {
        float d;
        float column;
    };
    // Tile value 741 (target column 2) laid out in column 2: it heads first
    // towards the lower columns.
    const Step inPlace[] = {{16, 2}, {12, 0}, {8, 2}, {4, 4}, {0, 2}, {-4, 0}};
    game::Tile& piece = GroundTile(IntTrio(0, 3, 2));
    piece.TypeVal = 741;
    TileAnimator::Add(IntTrio(0, 3, 2), AnimType::Move_741_Level60_End4);
    // An x of 9 lies outside the sweep, so finding it unchanged shows that the routine did not
    // write a position on that frame.
    piece.GeoTransform()->SetLocalPosition(Vector3(9, 0, 0));
    PassAt(16.01f, 3);
    EXPECT_NEAR(GroundX(piece), 9, 1e-5f);
    for (const Step& step : inPlace) {
        PassAt(step.d, 3);
        // The ground's x is an offset from the layout column, 2 here, so adding 2 gives the column
        // on the track: an x of -2 at 12 rows is column 0.
        EXPECT_NEAR(GroundX(piece) + 2, step.column, 1e-4f) << step.d;
    }
    piece.GeoTransform()->SetLocalPosition(Vector3(9, 0, 0));
    // The last step, at -4 rows, was still posed; by -8 the routine has stopped writing the
    // position.
    PassAt(-8, 3);
    EXPECT_NEAR(GroundX(piece), 9, 1e-5f);
}

TEST_F(RandomJumpRoutinesTest, TheEndGroundMovesToItsTargetColumnOnItsFirstFrame) {
    // Tile value 739 (target column 0) laid out in column 3.
    game::Tile& piece = GroundTile(IntTrio(0, 3, 3));
    // The target comes from the tile's value and not from the registered kind: the same kind with
    // a value of 1 finds no target.
    piece.TypeVal = 739;
    auto standing = Cell(IntTrio(0, 3, 0));
    TileAnimator::Add(IntTrio(0, 3, 3), AnimType::Move_738_Level60_End1);
    piece.GeoTransform()->SetLocalPosition(Vector3(9, 0, 0));
    PassAt(30, 3);
    // The layout column is kept here because the tile's index now names column 0. For the jump
    // tile the same field holds the target column instead.
    EXPECT_EQ(piece.RandomJumpTileNum, 3);
    EXPECT_TRUE(Cell(IntTrio(0, 3, 0)) == engine::Ref<game::shared::Tile>(&piece));
    EXPECT_FALSE(Cell(IntTrio(0, 3, 3)));
    EXPECT_TRUE(IntTrio::AreEqual(RowAt(0)[0].index, IntTrio(0, 3, 0)));
    EXPECT_TRUE(SmartBoard::TileBoard.CurrentSegment()->Displaced()[0] == standing);
    // At 30 rows the board has already changed, but the ground is not posed yet.
    EXPECT_NEAR(GroundX(piece), 9, 1e-5f);
    // First posed 22 rows ahead in its layout column, then in the target
    // column at 16 and 0 rows; from -2 rows on no longer updated.
    struct Step {
        float d;
        float x;
    };
    // Offsets are still measured from layout column 3 after the move on the board, so standing in
    // target column 0 means 0 - 3 = -3.
    const Step steps[] = {{22, 0}, {16, -3}, {0, -3}};
    for (const Step& step : steps) {
        PassAt(step.d, 3);
        EXPECT_NEAR(GroundX(piece), step.x, 1e-4f) << step.d;
    }
    piece.GeoTransform()->SetLocalPosition(Vector3(9, 0, 0));
    PassAt(-2, 3);
    EXPECT_NEAR(GroundX(piece), 9, 1e-5f);
}

TEST_F(RandomJumpRoutinesTest, AnEndGroundOfAnUnknownValueStaysInItsCellWithTheBoardsError) {
    game::Tile& piece = GroundTile(IntTrio(0, 3, 3));
    piece.TypeVal = 1;
    TileAnimator::Add(IntTrio(0, 3, 3), AnimType::Move_738_Level60_End1);
    PassAt(10, 3);
    EXPECT_TRUE(Cell(IntTrio(0, 3, 3)) == engine::Ref<game::shared::Tile>(&piece));
    EXPECT_TRUE(IntTrio::AreEqual(piece.Index, IntTrio(0, 3, 3)));
    // The refused move is logged once and leaves both the board's cell and the tile's index as
    // they were.
    EXPECT_EQ(log.Errors("SMBD: error trying to move tile"), 1);
}

}  // namespace
