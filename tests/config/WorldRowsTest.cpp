/*
 * Tests CompileWorlds, which builds several level tables at once from world totals and a layout
 * source. Each world starts from the source's default cells, its own cells replace some of them,
 * and counted columns such as diamonds come from the totals. The results are stored through
 * PutTable and read with the game's models, which shows how the tables number their rows: by
 * world, by position or by difficulty group. The second test goes through sources that must be
 * refused, each with its message.
 */
#include "WorldRows.h"

#include "ConfigTableFixture.h"

using namespace game;

using WorldRowsTest = test::ConfigTableFixture;

namespace {

// Worlds 3 and 4 are absent, so a row's position and its world number differ from the third world
// on.
constexpr std::string_view kTotals = R"({"format": "world-totals", "version": 1, "worlds": [
    {"world": 1, "gems": 62, "crowns": 3}, {"world": 2, "gems": 75, "crowns": 3}, {"world": 5, "gems": 9, "crowns": 0},
    {"world": 95, "gems": 40, "crowns": 3}]})";

// Only the worlds vary between tests. The default LevelDifficulty is 2, so a source that never
// sets 1 for a world leaves the first difficulty group empty and is refused.
std::string Source(std::string_view worlds) {
    return R"({"format": "world-rows", "version": 1,
      "default": {"levelTable": {"notes": "", "isopen": 1, "crowns_type": 1, "single_leaderboard": 0},
                  "attribute": {"levelName": "FFFFFFFF", "Disabled": "9A9A9AFF", "levelNameEffect": "2E9C4AFF",
                                "EffectDisabled": "4A4A4AFF", "wroldFront": "FFFFFFFF", "FontSize": 40,
                                "levelType": 0, "LevelDifficulty": 2, "HideLanguage": -1}},
      "worlds": {)" +
           std::string(worlds) + "}}";
}

}  // namespace

TEST_F(WorldRowsTest, EveryWorldOfTheTotalsGetsItsCountedRowsWithItsOwnCellsOverTheDefault) {
    std::string error;
    // The list {5} names the worlds that do not ship with the game: world 5 gets isbuild 0 below,
    // while world 1 gets 1.
    const auto results = tools::TableCompiler::CompileWorlds(
        Source(R"("1": {"levelTable": {"single_leaderboard": 1}, "attribute": {"LevelDifficulty": 1}},
                  "2": {"levelTable": {"crowns_type": 2}, "attribute": {"LevelDifficulty": 1}},
                  "5": {"levelTable": {"notes": "downloaded"}})"),
        kTotals, {5}, error);
    ASSERT_TRUE(results) << error;
    for (const auto& result : *results) PutTable(result.file, result.bytes);

    // A world past the game's world records has its level-table row only.
    Levels_levelTableModel levels;
    ASSERT_EQ(levels.GetAllElements().size(), 4u);
    ASSERT_NE(levels.GetElementById(95), nullptr);
    const auto* first = levels.GetElementById(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->diamonds, 62);
    EXPECT_EQ(first->crowns, 3);
    EXPECT_EQ(first->isbuild, 1);
    EXPECT_EQ(first->single_leaderboard, 1);
    EXPECT_EQ(first->crowns_type, 1);
    EXPECT_EQ(levels.GetElementById(2)->crowns_type, 2);
    const auto* downloaded = levels.GetElementById(5);
    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(downloaded->isbuild, 0);
    EXPECT_EQ(downloaded->diamonds, 9);

    // Cards by position in world order, each naming its world's name text.
    Levels_LevelAttributeModel cards;
    const auto* third = cards.GetElementById(3);
    ASSERT_NE(third, nullptr);
    // The card with id 3 belongs to world 5, the third in order. Its text id 1005 follows the
    // world number and not the position, and its difficulty 2 is the default, as world 5 sets
    // none.
    EXPECT_EQ(third->level, 5);
    EXPECT_EQ(third->LanguageID, 1005);
    EXPECT_EQ(third->LevelDifficulty, 2);
    EXPECT_EQ(third->HideLanguage, -1);
    EXPECT_EQ(cards.GetAllElements().size(), 3u);

    // The level list's groups by difficulty, in world order.
    Levels_LevelListModel groups;
    ASSERT_EQ(groups.GetAllElements().size(), 2u);
    // Worlds 1 and 2 set difficulty 1 and form the range "1-2". World 5 is alone in group 2, so
    // its number stands without a dash; world 95 appears in neither.
    EXPECT_EQ(std::string(groups.GetElementById(1)->levelNumber), "1-2");
    EXPECT_EQ(std::string(groups.GetElementById(2)->levelNumber), "5");

    Levels_LevelUnlimitedModel unlimited;
    // These rows are found by world number, unlike the cards: id 5 exists although only three
    // worlds have layouts.
    EXPECT_EQ(unlimited.GetElementById(1)->diamond_price, 60);
    EXPECT_EQ(unlimited.GetElementById(5)->diamond_price, 120);
    EXPECT_EQ(unlimited.GetElementById(95), nullptr);
}

TEST_F(WorldRowsTest, RefusesWhatWouldNotFollowTheLayouts) {
    const struct {
        std::string source;
        std::string_view totals;
        const char* error;
    } cases[] = {
        {Source(R"("2": {"levelTable": {"diamonds": 12}})"), kTotals,
         "column diamonds of \"levelTable\" is counted"},
        {Source(R"("3": {"attribute": {"id": 4}})"), kTotals, "world 3 has no layout"},
        {Source(R"("1": {"attribute": {"level": 4}})"), kTotals, "column level"},
        {Source(R"("one": {})"), kTotals, "not a world number"},
        {Source(R"("5": {"attribute": {"LevelDifficulty": 4}})"), kTotals, "no world has the difficulty 1"},
        {Source(R"("1": {"attribute": {"LevelDifficulty": 3}})"), kTotals, "no world has the difficulty 1"},
        {Source(R"("1": {"attribute": {"LevelDifficulty": 0}})"), kTotals, "no LevelDifficulty of 1 or more"},
        {Source(R"("1": {"levelTable": {"colour": 1}, "attribute": {"LevelDifficulty": 1}})"), kTotals,
         "unknown column colour"},
        {Source(""), R"({"format": "world-totals", "version": 1})", "\"worlds\" list"},
        {R"({"format": "config-table", "version": 1})", kTotals, "\"world-rows\" of version 1"},
    };
    // Difficulties must start at 1: setting world 5 to 4 leaves the worlds at 2, 2 and 4, and
    // setting world 1 to 3 gives 3, 2 and 2, so both lack a first group. The empty source would
    // fail that way too, but its expected message is about the totals, so the totals have to be
    // checked before the groups are formed.
    for (const auto& refused : cases) {
        std::string error;
        EXPECT_FALSE(tools::TableCompiler::CompileWorlds(refused.source, refused.totals, {}, error))
            << refused.source;
        EXPECT_NE(error.find(refused.error), std::string::npos) << error;
    }
}
