/*
 * Checks a text builder that ends each appended piece with the mark "--->", which later turns into
 * line breaks or vanishes, and the helpers around it for colours, splitting and timing. Most tests
 * build a buffer and compare its whole message, so a stray mark or indent shows. The timing test
 * differs: it works through static state in StringUtils and a scripted clock, which it must put
 * back for the tests that follow.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

#include "engine/core/Log.h"
#include "framework/StringBuffer.h"
#include "framework/StringUtils.h"

using namespace game;

TEST(StringBufferTest, AppendFormsAndSettings) {
    StringBuffer indented("  ");
    indented.append("a").append("b");
    EXPECT_EQ(indented.getMessage(), "  a--->  b--->");

    StringBuffer sb;
    // An append without arguments still writes a mark, which is why the expected text starts with
    // one.
    sb.append();
    sb.append(7).append(int64_t{-9000000000}).append(1.5f).append(true).append(std::string("s"));
    EXPECT_EQ(sb.getMessage(), "--->7--->-9000000000--->1.5--->True--->s--->");

    StringBuffer raw("  ");
    // Neither appendNotChange nor appending another buffer adds raw's own indent or mark; the
    // spaces in the result come from indented.
    raw.appendNotChange("x").append(indented).addColor("ABCDEF").closeColor();
    EXPECT_EQ(raw.getMessage(), "x  a--->  b---><color=#ABCDEF></color>");
    raw.append(raw);
    // One copy has 38 characters: 1 for "x", 14 for the two indented pieces, 15 for the opening
    // colour tag and 8 for the closing one. Appending the buffer to itself must double it exactly.
    EXPECT_EQ(raw.len(), 2 * 38);

    StringBuffer log;
    log.setIsLog("k");
    log.append("a").append("b");
    EXPECT_EQ(log.getMessage(), "ab");
    EXPECT_EQ(log.getKey(), "k");
    EXPECT_FALSE(log.AddChangeLine());
    // Clearing empties the text but keeps log mode, so the "c" that follows still gets no mark.
    log.clear();
    EXPECT_TRUE(log.isEmpty());
    log.append("c");
    EXPECT_EQ(log.getMessage(), "c");

    StringBuffer lv;
    EXPECT_TRUE(lv.isDefaultLv());
    lv.setLofty();
    EXPECT_EQ(lv.getLv(), 10);
    EXPECT_FALSE(lv.isDefaultLv());
}

TEST(StringBufferTest, LineMarksAndColours) {
    StringBuffer sb;
    sb.append("a").append("b");
    EXPECT_EQ(sb.getMessageOfReplaceLine(), "a\r\nb\r\n");
    EXPECT_EQ(sb.getMessageOfNotChange(), "ab");
    // Each mark becomes its own line break, so two in a row leave an empty line between x and y.
    EXPECT_EQ(StringBuffer::ChangeLineLogic("x--->--->y"), "x\r\n\r\ny");

    StringBuffer colours;
    colours.appendOfColorYellow("x").appendOfColorRed("r").appendOfColor("g", engine::Color::green());
    EXPECT_EQ(colours.getMessage(),
              "<color=#FFEB04>x</color>---><color=#FF0000>r</color>---><color=#00FF00>g</color>--->");
    EXPECT_EQ(StringBuffer::GetColorStringOfTitle("t"), "<color=#0000FF>t</color>");
    EXPECT_EQ(StringBuffer::ToHtmlStringOfRGB(engine::Color::yellow()), "FFEB04");
    // Channels are clamped to 0..1 before scaling: 0.5 gives 127.5, rounded to 128 or 80 in hex,
    // 1.5 gives FF and -1 gives 00. Alpha is left out.
    EXPECT_EQ(StringBuffer::ToHtmlStringOfRGB({0.5f, 1.5f, -1.0f, 0.0f}), "80FF00");
    EXPECT_EQ(StringBuffer::GetColorStringOfTKEventr("plain"), "plain");
}

TEST(StringBufferTest, PiecesAndLengthCountCharactersNotBytes) {
    const std::string han = "碰";  // three bytes, one character
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    struct Case {
        std::string text;
        std::vector<size_t> pieceChars;
    };
    // A piece holds at most 40 characters. Empty text still gives one empty piece, and exactly 80
    // characters give two pieces with no empty third. The 41 Chinese characters take 123 bytes, so
    // cutting by bytes would give other counts.
    const Case cases[] = {
        {"", {0}},
        {repeat("a", 40), {40}},
        {repeat("a", 41), {40, 1}},
        {repeat("a", 80), {40, 40}},
        {repeat(han, 41), {40, 1}},
    };
    for (const Case& c : cases) {
        auto pieces = StringBuffer::getStringLst(c.text);
        ASSERT_EQ(pieces.size(), c.pieceChars.size()) << c.text.size();
        std::string joined;
        for (size_t i = 0; i < pieces.size(); ++i) {
            StringBuffer counter;
            counter.appendNotChange(pieces[i]);
            EXPECT_EQ(static_cast<size_t>(counter.len()), c.pieceChars[i]);
            joined += pieces[i];
        }
        EXPECT_EQ(joined, c.text);
    }
}

TEST(StringBufferTest, TimingProbeWritesOnlyWhenSwitchedOnAndSlow) {
    engine::test::LogCapture capture;
    StringUtils::StartRecordTime("Load");
    StringUtils::EndRecordTime("Load", -1);
    EXPECT_TRUE(capture.entries().empty());  // switched off: nothing recorded or written

    // A scripted clock: no time passes unless the test moves it.
    engine::ClockControl::SetFixedEpochMs(1'000'000);
    StringUtils::m_Is_Enable = true;
    // Ending a name that was never started writes nothing; the two entries expected below come
    // from the "Load" calls.
    StringUtils::EndRecordTime("Never started", -1);
    StringUtils::StartRecordTime("Load");
    StringUtils::EndRecordTime("Load");  // below 8 ms
    // The clock stands still, so the elapsed time is 0 ms. A limit of -1 lets that count as slow,
    // while the default limit above keeps it silent.
    StringUtils::EndRecordTime("Load", -1, "tag");
    StringUtils::EndRecordTime("Load", -1);  // the start stays recorded
    StringUtils::m_Is_Enable = false;
    // The switch, the recorded starts and the clock are shared by the whole process, so they are
    // restored here before the ASSERT, which could leave the test early.
    StringUtils::mTimeHash.clear();
    engine::ClockControl::UseSystem();
    ASSERT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(capture.entries()[0].text.rfind("tag = Load > ", 0), 0u);
    EXPECT_EQ(capture.entries()[1].text.rfind("methonName = Load > ", 0), 0u);
    EXPECT_EQ(capture.entries()[0].severity, engine::LogSeverity::Info);
}
