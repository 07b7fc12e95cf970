// The guide line: the path text both ways, the marker's steps ahead of the
// ball, and recording a world's path.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/core/Files.h"
#include "run/NewUserLine.h"

namespace run_test {
namespace {

using game::NewUserLine;

TEST(NewUserLinePathTest, PointsAreWrittenWithThreeDecimalsAndShortLinesAreSkipped) {
    EXPECT_EQ(NewUserLine::PathLine({1.5f, 12, -0.5f}), "1.500,12.000,-0.500,\n");
    // Of the four lines, "2,3" has too few numbers and one is empty, so two points remain. A
    // missing comma at the end would not matter to the count of values.
    const auto points = NewUserLine::ParsePath("1.500,12.000,-0.500,\n2,3\n\n4,5,6,\n");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1], Vector3(4, 5, 6));
}

class NewUserLineTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        line = tree.Add<NewUserLine>("Marker");
        // One frame lets the new component start before a test uses it.
        tree.Frame();
    }
    void TearDown() override {
        NewUserLine::sInstance = {};
        RunFixture::TearDown();
    }
    engine::Ref<NewUserLine> line;
};

TEST_F(NewUserLineTest, TheMarkerKeepsAPointThreeRowsAheadOfTheBall) {
    Put("BallLine/line_12.txt", "2,1,0,\n2,4,0,\n2,9,0,\n2,10,0,\n");
    line->initBallLine(12);
    ASSERT_EQ(line->mList.size(), 4u);
    EXPECT_EQ(line->transform()->localPosition(), Vector3(2, 1, 0));
    GameManager::GameStarted = true;
    game::Ball::Position = {2, 0, 0};
    line->Move(0);
    EXPECT_EQ(line->mIndex, 1) << "the first point is only one ahead: on to the first three ahead";
    EXPECT_EQ(line->transform()->localPosition(), Vector3(2, 4, 0));
    // The point at row 4 is now only two ahead, so the marker moves on to row 9, seven ahead.
    game::Ball::Position = {2, 2, 0};
    line->Move(0);
    EXPECT_EQ(line->mIndex, 2);
    // Row 9 is 1.5 ahead and row 10 is 2.5 ahead, both under three.
    game::Ball::Position = {2, 7.5f, 0};
    line->Move(0);
    EXPECT_EQ(line->mIndex, 2) << "no later point is three ahead: it stays";

    Put("BallLine/line_13.txt", "1,1,1,\n");
    line->initBallLine(13);
    EXPECT_EQ(line->mList.size(), 1u) << "another world's path replaces the points";
    // World 14 has no file: the old points are dropped all the same, so no world shows another's
    // path.
    line->initBallLine(14);
    EXPECT_TRUE(line->mList.empty());
    EXPECT_TRUE(log.Contains("Line file is not exists"));
}

TEST_F(NewUserLineTest, RecordingSkipsTheFirstFiveRowsAndWritesOnceAtTheEnd) {
    line->IsRecordLine = true;
    GameManager::GameStarted = true;
    // Rows 1 and 4.5 are skipped while row 5 itself is recorded, so the limit is inclusive.
    for (float y : {1.0f, 4.5f, 5.0f, 7.25f}) {
        game::Ball::Position = {2.5f, y, -0.5f};
        line->MoveNextTile();
    }
    EXPECT_EQ(line->mAllPos, "2.500,5.000,-0.500,\n2.500,7.250,-0.500,\n");
    EXPECT_FALSE(line->mIsWriteFile);
    // A row this far on counts as the end and triggers the write. The test enters no world, and
    // the file comes out under number 1.
    game::Ball::Position = {2.5f, 100000, -0.5f};
    line->MoveNextTile();
    EXPECT_TRUE(line->mIsWriteFile);
    EXPECT_TRUE(engine::fs::Exists(line->LinePath + "line_1.txt"));
}

}  // namespace
}  // namespace run_test
