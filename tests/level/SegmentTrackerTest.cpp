/*
 * Checks how SegmentTracker follows the ball through a queue of segments, and how segment IDs turn
 * into text. Segments are added in order with their start offsets, and each forward step counts
 * one row. Once enough rows have passed, the next segment becomes the current one and the profiler
 * is told that the old one was survived. The tracker, profiler and PlayerPrefs are shared state,
 * so the fixture clears them before each test.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "level/SegmentID.h"
#include "level/SegmentTracker.h"
#include "state/PlayerProfiler.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"

namespace game {
namespace {

class SegmentTrackerTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        SegmentTracker::Reset();
        engine::PlayerPrefs::DeleteAll();
        PlayerProfiler::ResetForTests();
    }
    static void Build(const std::vector<std::pair<SegmentType, int>>& segments) {
        // Each offset is the sum of the rows before it: lengths 12, 8 and 20 start at 0, 12 and
        // 20.
        float offset = 0;
        int number = 0;
        for (auto [type, rows] : segments) {
            SegmentTracker::AddSegment(number, type, 4, number + 10, rows, offset, 3, false);
            offset += static_cast<float>(rows);
            ++number;
        }
    }
    static void Enter(int rows) {
        for (int i = 0; i < rows; ++i) SegmentTracker::OnMoveForward();
    }
};

TEST_F(SegmentTrackerTest, BallLeavesTheFirstSegmentTwoRowsEarly) {
    Build({{SegmentType::Level, 12}, {SegmentType::Level, 8}, {SegmentType::End, 20}});
    // Before a segment has been left there is no last one, which reads as -1 and "Null".
    EXPECT_EQ(SegmentTracker::LastSegmentTypeAsInt(), -1);
    EXPECT_EQ(SegmentTracker::LastSegmentIDAsString(), "Null");
    Enter(9);
    EXPECT_EQ(SegmentTracker::CurrentSegmentID.Number, 0);
    // The tenth step changes segment, two rows before the end of the twelve.
    Enter(1);
    EXPECT_EQ(SegmentTracker::CurrentSegmentID.Number, 1);
    EXPECT_EQ(SegmentTracker::LastSegmentID.Number, 0);
    EXPECT_EQ(SegmentTracker::CurrentSegmentCount, 1);
    EXPECT_TRUE(SegmentTracker::HasNextSegment);
    EXPECT_EQ(SegmentTracker::NextSegmentID.Number, 2);
    EXPECT_EQ(PlayerProfiler::GetTimesSurvived(SegmentType::Level), 1);

    // The two-row lead is taken once, not per segment: the second one lasts its full 8 rows, so
    // the change comes at step 18 of 20.
    Enter(8);
    EXPECT_EQ(SegmentTracker::CurrentSegmentType(), SegmentType::End);
    EXPECT_EQ(SegmentTracker::LastSegmentID.Number, 1);
    EXPECT_FALSE(SegmentTracker::HasNextSegment);
    EXPECT_EQ(SegmentTracker::CurrentSegmentCount, 2);
    EXPECT_EQ(SegmentTracker::LatestSegmentTypeAsInt(), 1);
    EXPECT_EQ(SegmentTracker::CurrentSegmentIDAsString(), "4");

    Enter(25);  // past the End segment the tracker stays put
    EXPECT_EQ(SegmentTracker::CurrentSegmentType(), SegmentType::End);
    EXPECT_EQ(SegmentTracker::CurrentSegmentCount, 2);
    // No segment follows End, so the count of rows left runs below zero, and End is not counted as
    // survived.
    EXPECT_LT(SegmentTracker::RowsLeftThisSegment(), 0);
    EXPECT_EQ(PlayerProfiler::GetTimesSurvived(SegmentType::Level), 2);
}

TEST_F(SegmentTrackerTest, OffsetsAreKeptPerSegmentNumber) {
    Build({{SegmentType::Level, 12}, {SegmentType::Level, 8}});
    EXPECT_EQ(SegmentTracker::GetSegmentOffset(1), 12.0f);
    test::OpenLog log;
    // An unknown number logs an error and answers 0, the same value as the first segment's real
    // offset, so the result alone doesn't reveal the failure.
    EXPECT_EQ(SegmentTracker::GetSegmentOffset(2), 0.0f);
    // Offsets are stored in the order of arrival. With two present, segment 5 lands under index 2
    // and a warning says so; looking up 2 then finds its 20.
    SegmentTracker::AddSegment(5, SegmentType::Level, 0, 0, 10, 20.0f, 1, false);
    EXPECT_TRUE(
        log.Contains("SGTK: ERROR: Was unable to find segmentNumber 2 in segmentOffsets, whose indexes "
                     "range from 0 to 1"));
    EXPECT_TRUE(log.Contains("Segment 5's offset was stored under index 2."));
    EXPECT_EQ(SegmentTracker::GetSegmentOffset(2), 20.0f);
}

TEST(SegmentIDTest, TextFormsUseTheDifficultyLetter) {
    EXPECT_EQ(SegmentID(SegmentType::Level, 0).ToString(), "LevelA");
    EXPECT_EQ(SegmentID(SegmentType::End, 2).ToString(), "EndC");
    // Difficulties count from 0 for A. Index 27 is past the 26 letters and reads MAX, while a
    // negative one reads MIN.
    EXPECT_EQ(SegmentID(SegmentType::Level, 27).ToString(), "LevelMAX");
    EXPECT_EQ(SegmentID(SegmentType::End, 0).ToString(), "EndA");
    EXPECT_EQ(SegmentID(SegmentType::Level, -1).DifficultyChar(), "MIN");
    EXPECT_EQ(SegmentID(SegmentType::End, 3).TypeAsInt(), 1);
}

}  // namespace
}  // namespace game
