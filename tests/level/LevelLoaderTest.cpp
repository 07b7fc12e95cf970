/*
 * Checks how layouts are read into buckets of segments and how the next segment is chosen from
 * them. A test writes Level and End layouts for a world, starts the level, and then reads the
 * static Chosen values that each choice leaves behind. The world number picks the bucket, and a
 * cursor in the bucket picks the segment. Loaded buckets are kept between starts, so a changed
 * layout has no effect until they are cleared.
 */
#include <gtest/gtest.h>

#include "tests/level/LayoutFixture.h"

namespace game {
namespace {

using test::Layout;
using Row = LevelLoader::Row;

// Segments of the given row counts, top of the file first; the rows of
// segment s hold s + 1 in their first cell.
std::vector<std::string> Segments(const std::vector<int>& rowCounts) {
    std::vector<std::string> rows;
    for (size_t s = 0; s < rowCounts.size(); ++s) {
        for (int r = 0; r < rowCounts[s]; ++r) {
            // A segment ends at a row with 182 in its last cell; the bottom segment ends with the
            // file and needs none. Counts {2, 1} give "1,1,1,1,1,", "1,1,1,1,182," and
            // "2,1,1,1,1,".
            bool marker = r == rowCounts[s] - 1 && s + 1 < rowCounts.size();
            rows.push_back(std::to_string(s + 1) + ",1,1,1," + (marker ? "182," : "1,"));
        }
    }
    return rows;
}

class LevelLoaderTest : public test::LayoutFolder {
protected:
    std::vector<int> Choices(int count) {
        std::vector<int> chosen;
        for (int i = 0; i < count; ++i) {
            // No type is passed, so the loader decides it. The result is read from static state,
            // which the next choice overwrites.
            LevelLoader::ChooseSegment(i, 0.0f, std::nullopt);
            chosen.push_back(LevelLoader::ChosenSegmentIndex);
        }
        return chosen;
    }
};

TEST_F(LevelLoaderTest, LevelCursorRunsFromTheBottomSegmentUpAndWraps) {
    PutLevel(12, Layout({Segments({3, 4, 5})}));
    PutEnd(12, Layout({{"1,1,1,1,1,"}, {"2,2,2,2,2,"}}));
    ASSERT_TRUE(StartLevel());
    // Play begins at the bottom of the file, so index 2 comes first; after index 0 the cursor
    // wraps to 2 again.
    EXPECT_EQ(Choices(4), (std::vector<int>{2, 1, 0, 2}));
    EXPECT_EQ(LevelLoader::ChosenType, SegmentType::Level);
    EXPECT_EQ(LevelLoader::ChosenDifficulty, 11);  // world 12, clamped to the only bucket
    EXPECT_EQ(LevelLoader::ChosenSegmentLength(), 5);
    EXPECT_EQ(LevelLoader::ChosenSegmentWidth(), 5);
    EXPECT_EQ(LevelLoader::ChosenSegmentBucketLength(), 3);
    // The fourth choice was index 2, whose rows hold 2 + 1 = 3 in their first cell.
    EXPECT_EQ(LevelLoader::ChosenSegmentTiles()[0][0], 3);
    EXPECT_FALSE(LevelLoader::ChosenSegmentCanFlip());

    LevelLoader::ChooseSegment(9, 0.0f, SegmentType::End);
    EXPECT_EQ(LevelLoader::ChosenDifficulty, 11);
    EXPECT_EQ(LevelLoader::ChosenSegmentIndex, 0);
    EXPECT_EQ(LevelLoader::ChosenSegmentTiles()[0][0], 2);  // bucket min(11, 1)

    // Playing again rewinds the cursor without reading or parsing.
    PutLevel(12, Layout({Segments({1})}));
    ASSERT_TRUE(StartLevel());
    EXPECT_EQ(Choices(2), (std::vector<int>{2, 1}));
}

TEST_F(LevelLoaderTest, OneSegmentBucketsAndDifficultyClamps) {
    PutLevel(12, Layout({Segments({3}), Segments({2}), Segments({4, 4})}));
    PutEnd(12, Layout({{"1,1,1,1,1,"}}));
    ASSERT_TRUE(StartLevel());
    LevelLoader::SegmentBucket* one = (*LevelLoader::buckets().at(SegmentType::Level))[0];
    // A cursor over a single segment has nowhere to go and must keep giving 0.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(one->ChooseSegment(), 0);
    // Only the world number changes; the loaded buckets stay. Difficulty 30 is clamped to bucket
    // 2, whose two segments are played from index 1.
    GameManager::SetWorldNum(31);  // difficulty 30 on three buckets
    EXPECT_EQ(Choices(1), (std::vector<int>{1}));
    EXPECT_EQ(LevelLoader::ChosenSegmentBucket(), (*LevelLoader::buckets().at(SegmentType::Level))[2]);

    GameManager::DebugSegmentNum = 0;
    EXPECT_EQ(Choices(1), (std::vector<int>{0}));
}

TEST_F(LevelLoaderTest, ChoosingFromANotLoadedBucketKeepsTheLastIndex) {
    PutLevel(12, Layout({{"0,0,0,0,0,", "1,x,0,0,0,"}}));
    PutEnd(12, Layout({{"1,1,1,1,1,"}}));
    // A layout without a segment does not start; a choice made all the same
    // finds its bucket not loaded.
    ASSERT_FALSE(StartLevel());
    // The layout could never yield index 7, so finding it afterwards shows that the failed choice
    // left it alone. The length and tiles still answer, as 0 and empty.
    LevelLoader::ChosenSegmentIndex = 7;
    LevelLoader::ChooseSegment(1, 0.0f, std::nullopt);
    EXPECT_EQ(LevelLoader::ChosenSegmentIndex, 7);
    EXPECT_TRUE(log.Contains(
        "LVLD: ERROR: Attempt to ChooseSegment() of Bucket LevelA, which has not yet been loaded!"));
    EXPECT_EQ(LevelLoader::ChosenSegmentLength(), 0);
    EXPECT_TRUE(LevelLoader::ChosenSegmentTiles().empty());
}

TEST_F(LevelLoaderTest, CheckpointRestartEmptiesTheRowsBehindItOnce) {
    PutLevel(12, Layout({Segments({20, 30})}));
    PutEnd(12, Layout({{"1,1,1,1,1,"}}));
    ASSERT_TRUE(StartLevel());
    int restartRow = 40 - 3;
    // Emptying the first 37 play rows also removes the segment marker. It sits in file row 19,
    // which is play row 50 - 1 - 19 = 30.
    ASSERT_TRUE(LevelLoader::ReadLevelBuckets(true, restartRow));
    ASSERT_TRUE(LevelLoader::LoadLevelBuckets(true, restartRow));
    LevelLoader::SegmentBucket& bucket = Bucket(SegmentType::Level, 0);
    // The rewritten layout is one grid, so it is one segment again: play row
    // p is its row Length - 1 - p.
    ASSERT_EQ(bucket.SegmentsTotal, 1);
    int rows = bucket[0].Length();
    EXPECT_EQ(rows, 50);
    for (int p = 0; p < 50; ++p) {
        bool empty = bucket[0].Tiles[static_cast<size_t>(rows - 1 - p)] == Row{};
        EXPECT_EQ(empty, p < restartRow) << p;
    }

    // A second restart at the same row keeps the 50 rows already prepared, so this new five-row
    // layout is not picked up.
    PutLevel(12, Layout({Segments({5})}));
    ASSERT_TRUE(LevelLoader::ReadLevelBuckets(true, restartRow));
    ASSERT_TRUE(LevelLoader::LoadLevelBuckets(true, restartRow));
    EXPECT_EQ(Bucket(SegmentType::Level, 0)[0].Length(), 50);
}

TEST_F(LevelLoaderTest, RestartOnSeveralBucketsEmptiesTheBucketInUse) {
    Select(2, -1);
    PutLevel(2, Layout({Segments({4}), Segments({3, 3})}));
    PutEnd(2, Layout({{"1,1,1,1,1,"}}));
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(LevelLoader::ReadLevelBuckets(true, 4));
    EXPECT_TRUE(log.Contains("is not one grid"));
    ASSERT_TRUE(LevelLoader::LoadLevelBuckets(true, 4));
    LevelLoader::SegmentBucket& used = Bucket(SegmentType::Level, 1);
    // World 2 has difficulty 1 and so uses bucket 1. Four rows are emptied in play order: the
    // three of the bottom segment, then the lowest row of the one above it. Bucket 0 stays as it
    // was.
    EXPECT_EQ(used[1].Tiles, (std::vector<Row>(3, Row{})));
    EXPECT_EQ(used[0].Tiles[2], Row{});
    EXPECT_NE(used[0].Tiles[1], Row{});
    EXPECT_NE(Bucket(SegmentType::Level, 0)[0].Tiles[3], Row{});

    // The bucket has 3 + 3 = 6 rows, so a restart at 500 empties them all rather than running past
    // the end.
    ASSERT_TRUE(LevelLoader::ReadLevelBuckets(true, 500));  // clamped to the bucket's rows
    ASSERT_TRUE(LevelLoader::LoadLevelBuckets(true, 500));
    EXPECT_EQ(Bucket(SegmentType::Level, 1)[0].Tiles, (std::vector<Row>(3, Row{})));
}

TEST_F(LevelLoaderTest, SmallLevelStartsInsideTheSegmentHoldingItsFirstRow) {
    struct Case {
        int smallLevel;
        std::vector<int> segments;  // top first
        int debugStart, cursorStart, startOffset;
    } cases[] = {
        {2, {200, 100, 134}, 135, 2, 1},  // first row of the second segment in play
        {2, {200, 135}, 135, 2, 135},     // exactly on a segment's last row
        {2, {100}, 135, 0, 0},            // beyond the layout: starts at 0
    };
    for (const Case& c : cases) {
        // Without this the buckets of the previous case would be kept and the new layout never
        // read.
        LevelLoader::Clear();
        Select(3, c.smallLevel);
        PutLevel(3, Layout({Segments(c.segments)}));
        PutEnd(3, Layout({{"1,1,1,1,1,"}}));
        ASSERT_TRUE(LevelLoader::ReadSmallLevelBuckets(0));
        EXPECT_EQ(GameManager::DebugStart, c.debugStart);
        LevelLoader::SegmentBucket& bucket = Bucket(SegmentType::Level, 0);
        // The cursor rests one past the file index of the segment that holds the row, wrapped to
        // the segment count. Index 1 of three gives 2, while index 1 of two gives 2 % 2 = 0.
        EXPECT_EQ(bucket.segmentIndex.Value(), c.cursorStart % static_cast<int>(c.segments.size()));
        EXPECT_EQ(bucket.StartOffset, c.startOffset);
    }
    EXPECT_TRUE(log.Contains("Debug value not dound, subbing in 0 as starting position for given values"));
    Select(3, -1);
    ASSERT_TRUE(StartLevel());
    // Starting the whole world must drop the start row left by the small level.
    EXPECT_FALSE(GameManager::DebugStart.has_value());
}

}  // namespace
}  // namespace game
