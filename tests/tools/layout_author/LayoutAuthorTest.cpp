/*
 * Takes small layouts drawn as text through the authoring steps: ReadLayout turns the text into
 * segments of tile values, CheckLayout looks for rows that could not be played, and TiledText
 * writes the form that the game's own LevelLoader reads back. Faults of form must stop ReadLayout,
 * while faults of play must pass it and be named by CheckLayout. Rows are drawn top first but
 * numbered from the bottom, so the last row of a segment's drawing is the first one played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutSource.h"
#include "TiledText.h"
#include "level/LevelLoader.h"
#include "level/SegmentType.h"

namespace {

using namespace tools::layout;
using game::LevelLoader;

constexpr const char* kKeys = R"(world 3
tile . Empty
tile # Ground
tile J Jump
tile g Pickup        // a gem
tile F EnemyFloaterGround
)";

std::string Source(const std::string& body) {
    return std::string(kKeys) + body;
}

// A failed read gives an empty Layout after reporting the error, so a caller that indexes the
// segments has to assert their count first.
Layout Read(const std::string& text) {
    std::vector<std::string> errors;
    auto layout = ReadLayout(text, "w.layout", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return layout.value_or(Layout{});
}

// No lines give an empty string, which the checks for a layout without problems compare against.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(LayoutAuthorTest, TheWrittenLayoutReadsBackAsDrawnWithEverySegmentMarked) {
    const Layout layout = Read(Source(R"(
[level]
segment first        // played first: its bottom row is row 0
#g###
..F..
#####  checkpoint
segment second
##J##
.....
[end]
segment out
#####
)"));
    ASSERT_EQ(layout.level.size(), 2u);
    // Index 2 is the third row as drawn, which is row 0 in play; the summary below names it by
    // that number.
    EXPECT_TRUE(layout.level[0].rows[2].checkpoint);

    LevelLoader::BucketGroup group(game::SegmentType::Level, TiledText(layout.level, "Level3"));
    group.Load();
    ASSERT_EQ(group.Count(), 1) << "one bucket serves every difficulty";
    auto& bucket = *group[0];
    ASSERT_EQ(bucket.SegmentsTotal, 2);
    // The file lists the last segment in play first; markers read as what
    // they mark.
    using Row = LevelLoader::Row;
    EXPECT_EQ(bucket[0].Tiles, (std::vector<Row>{{1, 1, 2, 1, 1}, {0, 0, 0, 0, 0}}));
    EXPECT_EQ(bucket[1].Tiles, (std::vector<Row>{{1, 81, 1, 1, 1}, {0, 0, 45, 0, 0}, {1, 1, 1, 1, 1}}));
    EXPECT_EQ(bucket.TotalRows(), 5);
    // Play takes the bottom segment first.
    EXPECT_EQ(bucket.ChooseSegment(), 1);

    // Each segment's last drawn row carries a marker in its first column: 181 stands in for the 0
    // of the empty row and 182 for the 1 of the ground row. The loader gave back 0 and 1 above, so
    // the markers cost no tile.
    const std::string text = TiledText(layout.level, "Level3");
    EXPECT_NE(
        text.find("type=Level3\ndata=\n1,1,2,1,1,\n181,0,0,0,0,\n1,81,1,1,1,\n0,0,45,0,0,\n182,1,1,1,1,\n"),
        std::string::npos)
        << text;

    const std::string summary = Summary(layout);
    EXPECT_NE(summary.find("rows 0-2: first"), std::string::npos) << summary;
    EXPECT_NE(summary.find("rows 3-4: second"), std::string::npos) << summary;
    EXPECT_NE(summary.find("checkpoint on row 0"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Pickup 1"), std::string::npos) << summary;
}

TEST(LayoutAuthorTest, SourcesThatDoNotReadAreRefusedWithTheirLine) {
    struct Case {
        std::string source;
        const char* error;
    };
    // This part is sound by itself, so in the cases that append it the fault lies in what stands
    // before it.
    const std::string segment = "[level]\nsegment s\n#####\n[end]\nsegment e\n#####\n";
    const Case cases[] = {
        {"tile # Ground\n" + segment, "w.layout:1: no \"world\" line"},
        {"world x\n", "\"world\" needs a world number"},
        {Source("tile x Nothing\n" + segment), "w.layout:7: 'Nothing' is no tile value"},
        {Source("tile s StartGround\n" + segment), "'StartGround' is a marker or stamp"},
        {Source("tile z Stamp1\n" + segment), "'Stamp1' is a marker or stamp"},
        {Source("tile # Jump\n" + segment), "the character '#' stands for a tile already"},
        {Source("[level]\nsegment s\n####\n[end]\nsegment e\n#####\n"), "a row has 5 tiles, not 4"},
        {Source("[level]\nsegment s\n##x##\n[end]\nsegment e\n#####\n"), "'x' stands for no tile"},
        {Source("[level]\nsegment s\n##### later\n[end]\nsegment e\n#####\n"), "unknown note after the row"},
        {Source("#####\n"), "a row outside a segment"},
        {Source("[level]\nsegment s\n#####\n"), "no [end] segment"},
        {Source("[level]\nsegment s\n[end]\nsegment e\n#####\n"), "segment 's' has no rows"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(ReadLayout(c.source, "w.layout", errors)) << c.error;
        // The expected text may be any part of the joined errors, so a case still passes when one
        // fault brings further errors with it.
        EXPECT_NE(Joined(errors).find(c.error), std::string::npos) << Joined(errors);
    }
}

TEST(LayoutAuthorTest, LayoutsARunCouldNotSurviveOrTheGameWouldMisreadAreRefused) {
    struct Case {
        std::string body;  // after the keys; the level is 4 rows long
        const char* problem;
    };
    const std::string end = "[end]\nsegment e\n#####\n";
    // Row numbers in the problems count from the bottom: in the fourth case rows 1 and 2 are the
    // two empty ones between ground rows 0 and 3. The fifth has a jump right before its gap, yet
    // is refused because four empty rows are more than a jump clears.
    const Case cases[] = {
        {"[level]\nsegment s\n#####\n#####\n#####\n" + end, "the level has 3 rows; world 3 is 4 rows long"},
        {"[level]\nsegment s\n#####\n#####\n#####\nFFFFF\n" + end, "its entry row needs an empty, ground"},
        {"[level]\nsegment s\n.....\n#####\n#####\n#####\n" + end, "the layout's last row is empty"},
        {"[level]\nsegment s\n#####\n.....\n.....\n#####\n" + end, "no jump clears the gap of rows 1 to 2"},
        {"[level]\nsegment a\n#####\nsegment b\n#####\n#####\n#####\n[end]\nsegment e\n#####\n.....\n"
         ".....\n.....\n.....\n#JJJ#\n",
         "a gap of 4 empty rows"},
        {"[level]\nsegment s\n#####\n#####\n#####\n#####\n[end]\nsegment e\n.....\n#####\n#####\n#####\n",
         "ends empty without a jump in its fourth row from the end"},
        {"[level]\nsegment s\n#####\n#####\n##J## checkpoint\n#####\n" + end,
         "a checkpoint's row is plain ground from side to side"},
        {"[level]\nsegment s\n#####\n##F##\n##### checkpoint\n#####\n" + end,
         "only ground and gems within three rows of a checkpoint"},
        {"[level]\nsegment s\n#####\n#####\n#####\n#####\n[end]\nsegment e\n##### checkpoint\n",
         "a checkpoint in the end stretch"},
    };
    for (const auto& c : cases) {
        // Each body must read without an error, so that the refusal comes from CheckLayout. The 4
        // is the level's required length; rows of the end stretch do not count towards it.
        const Layout layout = Read(Source(c.body));
        const auto problems = CheckLayout(layout, 4, "w.layout");
        EXPECT_NE(Joined(problems).find(c.problem), std::string::npos) << c.problem << "\n"
                                                                       << Joined(problems);
    }
    // A line must run past the obstacles and holes: one column a row at
    // most, over a jump's flight.
    const Case lines[] = {
        {"[level]\nsegment s\n#####\nFF#FF\nF#FFF\n#####\n" + end, ""},
        {"[level]\nsegment s\n#####\n#FFFF\nFFF#F\n#####\n" + end,
         "no line past the obstacles and holes reaches row 2"},
        {"[level]\nsegment s\n#####\n.....\nJ####\n#####\n" + end,
         "no line past the obstacles and holes reaches row 2"},
        {"[level]\nsegment s\n#####\n#####\n#####\n#####\n[end]\nsegment e\n#####\nFFFFF\n#####\n",
         "reaches row 1 of the end stretch"},
    };
    // In the first case the open column goes from 1 on row 1 to 2 on row 2, a single step, and
    // passes. In the second it goes from 3 to 0, three columns in one row, so row 2 is out of
    // reach.
    for (const auto& c : lines) {
        const std::string problems = Joined(CheckLayout(Read(Source(c.body)), 4, "w.layout"));
        // An empty problem means the layout must give no problem at all, so it is compared whole
        // and not searched: finding an empty string would succeed in any text.
        if (*c.problem)
            EXPECT_NE(problems.find(c.problem), std::string::npos) << c.problem << "\n" << problems;
        else
            EXPECT_EQ(problems, "");
    }
    // A jump four rows before the landing clears up to three empty rows.
    const Layout cleared =
        Read(Source("[level]\nsegment s\n#####\n.....\n.....\n.....\n##J##\n#####\n" + end));
    // The jump is on row 1, rows 2 to 4 are empty and the landing is row 5, four rows on. The
    // level is drawn with six rows, hence the length 6.
    EXPECT_EQ(Joined(CheckLayout(cleared, 6, "w.layout")), "");
}

}  // namespace
