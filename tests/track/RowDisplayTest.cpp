// The row display over the run's board: scripted ball rows show exactly the
// expected rows, in order, each row's tiles displayed before any is handed
// to its rotation parent.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "track/BufferManager.h"

using engine::LogSeverity;
using game::BufferManager;
using game::SmartBoard;

namespace {

// A tile that writes its two display steps into the test's list.
class ShownTile : public game::shared::Tile {
public:
    std::vector<std::string>* steps = nullptr;
    int row = 0;
    int column = 0;
    bool fails = false;

    void Display() override {
        IsGeoDisplayed = true;
        steps->push_back("display " + Cell());
        if (fails) throw std::runtime_error("Tile.Display==>2==>no ground for " + Cell());
    }
    void ApplyRotationParent() override { steps->push_back("rotate " + Cell()); }
    std::string Cell() const { return std::to_string(row) + "." + std::to_string(column); }
};

// The board fixture's segments, on the run's board, of tiles that record
// their display steps; each segment also records the generating theme it
// was built in.
class RowDisplayTest : public test::BoardFixture {
protected:
    SmartBoard& runBoard = SmartBoard::TileBoard;
    int defaultRows = 10;
    std::vector<int> themes;
    std::vector<std::string> steps;
    std::vector<engine::Ref<ShownTile>> shown;

    void SetUp() override {
        BoardFixture::SetUp();
        runBoard = SmartBoard();
        game::shared::GameManager::SetWorldNum(1);
        game::shared::Ball::TilePosition.y = 0;
        game::shared::GameManager::WorldSmallNum = -1;
        // Themes from rows 0, 15 and 100.
        game::LevelDesigner::worldThemes()[0] = game::LevelDesigner::WorldTheme(
            {game::LevelDesigner::Theme(0, 1, 1.0f), game::LevelDesigner::Theme(15, 2, 1.0f),
             game::LevelDesigner::Theme(100, 3, 1.0f)});
        SmartBoard::CreateSegmentSource = [this](int number, float offset,
                                                 std::optional<game::SegmentType> forced) {
            calls.push_back({number, offset, forced});
            themes.push_back(game::LevelDesigner::CurrentWorldTheme().themeIndexGenerating);
            int rows = defaultRows;
            if (!rowCounts.empty()) {
                rows = rowCounts.front();
                rowCounts.pop_front();
            }
            game::SegmentData data;
            data.Segment = game::SegmentGrid(rows, SmartBoard::Width);
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < SmartBoard::Width; ++column) {
                    auto tile = tree.Add<ShownTile>("Tile" + std::to_string(shown.size()));
                    tile->steps = &steps;
                    tile->row = static_cast<int>(offset) + row;
                    tile->column = column;
                    tile->IsInUse = true;
                    data.Segment.At(row, column) = tile;
                    shown.push_back(tile);
                }
            data.Number = number;
            return data;
        };
    }
    void TearDown() override {
        runBoard = SmartBoard();
        game::shared::Ball::TilePosition.y = 0;
        game::shared::GameManager::WorldSmallNum = -1;
        BoardFixture::TearDown();
    }

    // The rows whose tiles were displayed, in display order, once per row.
    std::vector<int> DisplayedRows() const {
        std::vector<int> rows;
        for (const std::string& step : steps) {
            if (step.rfind("display ", 0) != 0) continue;
            const int row = std::stoi(step.substr(8));
            if (rows.empty() || rows.back() != row) rows.push_back(row);
        }
        return rows;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> rows;
        for (int row = first; row <= last; ++row) rows.push_back(row);
        return rows;
    }
    // The steps of one row as the display makes them: five displays, then
    // five rotation hand-overs.
    static std::vector<std::string> RowSteps(int row, bool display = true) {
        std::vector<std::string> expected;
        const std::string prefix = std::to_string(row) + ".";
        if (display)
            for (int column = 0; column < SmartBoard::Width; ++column)
                expected.push_back("display " + prefix + std::to_string(column));
        for (int column = 0; column < SmartBoard::Width; ++column)
            expected.push_back("rotate " + prefix + std::to_string(column));
        return expected;
    }
};

TEST_F(RowDisplayTest, ARunStartsWithTheRowsUpToTheLeadingRowShown) {
    game::shared::Ball::TilePosition.y = 2;
    runBoard.Reset();
    EXPECT_EQ(BufferManager::GetLeadingRow(), 27);
    EXPECT_EQ(DisplayedRows(), Range(0, 27));
    const std::vector<std::string> first(steps.begin(), steps.begin() + 10);
    EXPECT_EQ(first, RowSteps(0));
    EXPECT_EQ(steps.size(), 28u * 10u);
    // A segment whenever a row was not on the board, each built in the theme
    // of the row that asked for it.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].offset, 10.0f);
    EXPECT_EQ(calls[2].offset, 20.0f);
    EXPECT_EQ(themes[1], 0);
    EXPECT_EQ(themes[2], 1);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0);
}

TEST_F(RowDisplayTest, EachRowEnteredShowsItsLeadingRowOnce) {
    runBoard.Reset();
    steps.clear();
    // The ball rolls on one row, then two at once, then back and forth.
    game::shared::Ball::TilePosition.y = 1;
    BufferManager::DisplayRow();
    game::shared::Ball::TilePosition.y = 3;
    BufferManager::DisplayRow();
    EXPECT_EQ(DisplayedRows(), (std::vector<int>{26, 28}));
    EXPECT_EQ(calls.size(), 3u);

    // Shown again: nothing is displayed twice, the rotation pass runs again.
    steps.clear();
    BufferManager::DisplayRow();
    EXPECT_EQ(steps, RowSteps(28, false));
    // Rows 30 on need the next segment.
    game::shared::Ball::TilePosition.y = 5;
    BufferManager::DisplayRow();
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(DisplayedRows().back(), 30);
}

TEST_F(RowDisplayTest, ARowPastAFinishedWorldIsSkippedSilently) {
    SetWorldLength(20);
    runBoard.Reset();
    // Two level segments reach the length; the End segment adds 10 rows.
    EXPECT_TRUE(runBoard.WorldIsFinished);
    EXPECT_EQ(runBoard.FinalRow, 29);
    EXPECT_EQ(DisplayedRows(), Range(0, 25));
    steps.clear();
    log.Clear();
    const size_t segments = calls.size();
    game::shared::Ball::TilePosition.y = 10;
    BufferManager::DisplayRow();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(calls.size(), segments);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(RowDisplayTest, ARowNotOnTheBoardIsReportedAndLeftUnshown) {
    runBoard.Reset();
    steps.clear();
    BufferManager::TryAffectRow(40);
    EXPECT_EQ(log.Count(LogSeverity::Warning,
                        "BFMN: WARNING: WTF - tried to affect a row that didn't exist, specifically 40"),
              1);
    EXPECT_TRUE(steps.empty());
    // A segment too short for the row: added, still short, reported.
    rowCounts.push_back(2);
    BufferManager::DisplayRow(35, false);
    EXPECT_EQ(runBoard.Length, 32);
    EXPECT_EQ(log.Count(LogSeverity::Warning, "specifically 35"), 1);
    EXPECT_TRUE(steps.empty());
}

TEST_F(RowDisplayTest, AFailingTileLeavesTheRestOfItsRowShown) {
    rowCounts.push_back(40);
    runBoard.Reset();
    steps.clear();
    log.Clear();
    shown[30 * SmartBoard::Width + 1]->fails = true;
    game::shared::Ball::TilePosition.y = 5;
    BufferManager::DisplayRow();
    EXPECT_EQ(steps, RowSteps(30));
    EXPECT_EQ(log.Count(LogSeverity::Exception, "Tile.Display==>2==>no ground for 30.1"), 1);
    // The tile counts as displayed and is not tried again.
    steps.clear();
    BufferManager::TryAffectRow(30);
    EXPECT_EQ(steps, RowSteps(30, false));
}

TEST_F(RowDisplayTest, AResumedRunBuildsUpToItsResumeRowBeforeShowingIt) {
    // In a small level and in a whole world alike: segments are added from
    // row 0 until the resume row is on the board, and only the rows from it
    // to the leading row are shown.
    for (int smallLevel : {2, -1}) {
        SCOPED_TRACE(smallLevel);
        calls.clear();
        themes.clear();
        steps.clear();
        log.Clear();
        defaultRows = 30;
        game::shared::GameManager::WorldSmallNum = smallLevel;
        game::shared::Ball::TilePosition.y = 123;
        runBoard.ArchivingReset(120);
        ASSERT_EQ(calls.size(), 5u);
        EXPECT_EQ(calls[4].offset, 120.0f);
        EXPECT_EQ(themes[4], 2);
        EXPECT_EQ(runBoard.Length, 150);
        EXPECT_EQ(DisplayedRows(), Range(120, 148));
        EXPECT_EQ(log.Count(LogSeverity::Warning), 0);
    }
}

}  // namespace
