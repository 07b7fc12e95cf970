// The beat recorder: the beat list's text both ways and its checks, the rows
// recorded as beats fall due on the wall clock, and the layout template.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Clock.h"
#include "state/AudioStageData.h"
#include "state/BallShared.h"
#include "state/GetBallCurrentTileByAudio.h"
#include "state/TileShared.h"
#include "tests/support/LogGate.h"

namespace {

using game::AudioStageData;
using Recorder = game::GetBallCurrentTileByAudio;

TEST(AudioStageDataTest, ABeatListReadsBackWhatWasWrittenAndRefusesWhatCannotBeTimed) {
    AudioStageData data;
    data.m_maxIndex = 400;
    data.m_audioLength = 120000;
    data.m_indexsCount = 3;
    data.m_indexs = {0, 100, 200};
    const std::string text = AudioStageData::WriteTxt(data);
    EXPECT_EQ(text, "max:400\r\naudiolength:120000\r\nindexscount:3\r\n0\r\n100\r\n200\r\n");
    // Empty lines before and after the list are added on purpose; the reader has to pass over
    // them.
    const auto read = AudioStageData::ReadTxt("\r\n" + text + "\r\n\r\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_indexs, data.m_indexs);
    // A beat's time is its share of the end index times the length: 100 / 400 * 120000 = 30000.
    EXPECT_DOUBLE_EQ(read->DueMilliseconds(100), 30000);

    // Opened before the refused texts are read, as the errors looked for below are logged during
    // those reads.
    test::OpenLog log;
    const char* refused[] = {
        "max:0\r\naudiolength:1000\r\nindexscount:0\r\n",             // no end index to divide by
        "max:\r\naudiolength:1000\r\nindexscount:0\r\n",              // a header without its number
        "max:10\r\naudiolength:1000\r\nindexscount:3\r\n1\r\n2\r\n",  // fewer beats than counted
        "max:10\r\naudiolength:1000\r\nindexscount:1\r\nx\r\n",       // a beat that is no number
        "max:10\r\naudiolength:1000\r\n",                             // no count
        "audiolength:1000\r\nmax:10\r\nindexscount:0\r\n",            // headers out of order
    };
    for (const char* bad : refused) EXPECT_FALSE(AudioStageData::ReadTxt(bad)) << bad;
    EXPECT_TRUE(log.Contains("BEAT: ERROR"));
}

// The recorder and the ball keep their state in static members, so TearDown clears them and gives
// the clock back to the system. With an end index of 400 and a length of 120000, the three beats
// fall due at 0, 30000 and 60000 milliseconds.
class RecorderTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartMs = 1'700'000'000'000;
    void SetUp() override {
        engine::ClockControl::SetFixedEpochMs(kStartMs);
        Recorder::m_IsEnable = true;
        AudioStageData data;
        data.m_maxIndex = 400;
        data.m_audioLength = 120000;
        data.m_indexsCount = 3;
        data.m_indexs = {0, 100, 200};
        Recorder::m_audioStageData = data;
        tile = tree.Add<game::shared::Tile>("Tile");
    }
    void TearDown() override {
        Recorder::m_IsEnable = false;
        Recorder::m_audioStageData.reset();
        Recorder::m_rowNumList.clear();
        game::shared::Ball::TilePosition = {};
        engine::ClockControl::UseSystem();
    }
    // A frame at a wall-clock time after the start with the ball on a row.
    void FrameAt(int64_t ms, int row) {
        // Clock and ball have to be set before the update, which reads both. The second number of
        // the position is the row that gets recorded.
        engine::ClockControl::SetFixedEpochMs(kStartMs + ms);
        game::shared::Ball::TilePosition = {2, row};
        Recorder::UpdateGetRowByTime(tile);
    }
    engine::test::TreeBuilder tree;
    engine::Ref<game::shared::Tile> tile;
};

TEST_F(RecorderTest, EachBeatRecordsTheRowOfTheFirstFrameAtOrAfterItsTime) {
    Recorder::StartPlay();
    FrameAt(0, 3);
    // One millisecond before the second beat, so row 40 is not recorded and row 41 in the next
    // frame is.
    FrameAt(29999, 40);
    FrameAt(30000, 41);
    FrameAt(59000, 80);
    FrameAt(61000, 82);
    // All three beats are used up by now, so this row adds nothing.
    FrameAt(90000, 120);
    EXPECT_EQ(Recorder::m_rowNumList, (std::vector<int>{3, 41, 82}));

    Recorder::StartPlay();
    EXPECT_TRUE(Recorder::m_rowNumList.empty());
    // Even counted from the second start, made at 90000, all three beats are overdue. Two frames
    // still record only two rows, because a frame takes one beat at a time.
    FrameAt(200000, 7);
    FrameAt(200000, 8);
    EXPECT_EQ(Recorder::m_rowNumList, (std::vector<int>{7, 8})) << "one beat per frame";

    Recorder::m_IsEnable = false;
    FrameAt(300000, 9);
    EXPECT_EQ(Recorder::m_rowNumList.size(), 2u) << "nothing while disabled";
}

TEST(LayoutTemplateTest, RecordedRowsAreMarkedFromTheTemplatesEnd) {
    const std::string text = Recorder::TemplateText({0, 4, 5000});
    std::vector<std::string> lines;
    // The split relies on every line ending in a line break, the last one included.
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 1700u);
    EXPECT_EQ(lines[0], "182,182,182,182,182,");
    EXPECT_EQ(lines[1], "0,0,1,0,0,");
    EXPECT_EQ(lines[1699], "0,0,2,0,0,");
    EXPECT_EQ(lines[1695], "182,182,2,182,182,") << "1695 is a multiple of 15";
    EXPECT_EQ(Recorder::RowsText({3, 12}), "3\r\n12\r\n");
}

}  // namespace
