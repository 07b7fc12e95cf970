// The count of the tile values the layouts place: the share placed, each
// world's own set pieces, the values placed nowhere with their reasons, and
// the reason files' checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KindCount.h"
#include "LayoutSource.h"
#include "level/TileVal.h"

namespace {

using namespace tools::layout;

// A source that does not read is reported as a test failure but still yields an empty Layout, so
// the caller's checks run on. ASSERT cannot be used here, because it returns without a value.
Layout LayoutOf(const std::string& text) {
    std::vector<std::string> errors;
    auto layout = ReadLayout(text, "w.layout", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return layout.value_or(Layout{});
}

TEST(KindCountTest, WorldNumbersAreReadFromTheNamesOfTheirSetPieces) {
    // A number counts only behind Lv, LV or Level: 550 in Enemy_550_Level48DoorLife is passed over
    // for 48, while the bare 01 of TetrisDownOneLine01 gives 0, as does EnemyLevel with no digits
    // behind it.
    const std::pair<const char*, int> cases[] = {
        {"EnemyLv10LeaningTower", 10}, {"LV10FallHammerL", 10},   {"Enemy_550_Level48DoorLife", 48},
        {"Enemy_Level67_gunlun", 67},  {"PickDownLv25Cube1", 25}, {"EnemyCrusher", 0},
        {"TetrisDownOneLine01", 0},    {"EnemyLevel", 0},
    };
    for (const auto& [name, world] : cases) EXPECT_EQ(WorldOfName(name), world) << name;
}

TEST(KindCountTest, TheReportCountsPlacedValuesAndEachWorldsOwnPieces) {
    const Layout ten = LayoutOf(R"(world 10
tile # Ground
tile . Empty
tile L Lv10LeaningTower
tile c EnemyCrusher
[level]
segment a
#L.c#
#####
[end]
segment out
#####
)");
    const Layout four = LayoutOf(R"(world 4
tile # Ground
tile T Lv10CollapseTower
[level]
segment a
##T##
[end]
segment out
#####
)");
    // Both layouts are counted together and placed is their union: Ground is drawn in each but
    // counts once, so world 10 brings four values and world 4 one more.
    const KindCount count = CountKinds({ten, four});
    const auto has = [](const std::vector<int>& values, game::TileVal value) {
        return std::find(values.begin(), values.end(), static_cast<int>(value)) != values.end();
    };
    for (game::TileVal value : {game::TileVal::Ground, game::TileVal::Empty, game::TileVal::Lv10LeaningTower,
                                game::TileVal::EnemyCrusher, game::TileVal::Lv10CollapseTower})
        EXPECT_TRUE(has(count.placed, value)) << static_cast<int>(value);
    EXPECT_EQ(count.placed.size(), 5u);
    // The values without a row are none a layout can name (nine values
    // have a second name in the table: each counts once).
    EXPECT_EQ(count.values.size(), 1074u);
    // World 10's collapsing tower stands in world 4's layout: not its own.
    ASSERT_TRUE(count.worlds.contains(10));
    EXPECT_EQ(count.worlds.at(10).placed, 1);
    EXPECT_EQ(count.worlds.at(10).own, 14);
    EXPECT_TRUE(count.worlds.at(10).counted);
    // World 40 has an entry although no layout of it was passed in; the cleared flag goes with the
    // "its layout not counted" note in the report.
    EXPECT_FALSE(count.worlds.at(40).counted);

    std::vector<std::string> errors;
    const Reasons reasons = ReadReasons("# why\nEnemyCrusherSafe,never laid by a layout\n", "r.csv", errors);
    EXPECT_TRUE(errors.empty());
    const std::string report = KindsReport(count, reasons);
    // 5 / 1074 is 0.466%, rounded to one decimal.
    EXPECT_EQ(report.substr(0, report.find('\n')), "tile values placed: 5 of 1074 (0.5%)");
    EXPECT_NE(report.find("world 10 places 1 of its 14 own set pieces (7.1%)\n"), std::string::npos);
    EXPECT_NE(report.find("world 40 places 0 of its 46 own set pieces (0.0%), its layout not counted\n"),
              std::string::npos);
    // 1074 - 5 = 1069. A value with a reason stays in this total and is counted again as left out
    // on purpose.
    EXPECT_NE(report.find("placed nowhere: 1069, 1 of them left out on purpose\n"), std::string::npos);
    EXPECT_NE(report.find("  EnemyCrusherSafe (10): never laid by a layout\n"), std::string::npos);
    // The line break right after the number checks that a value without a reason is still listed,
    // with no colon behind it.
    EXPECT_NE(report.find("  EnemyRiser (21)\n"), std::string::npos);
    EXPECT_EQ(report.find("  EnemyCrusher (9)"), std::string::npos);
}

TEST(KindCountTest, AReasonLineWithoutAValueOrAReasonIsAnError) {
    std::vector<std::string> errors;
    const Reasons reasons =
        ReadReasons("NoSuchKind,gone\nEnemyRiser\nEnemyRiser,\r\nEnemyCrusher,kept\r\n", "r.csv", errors);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "r.csv:1: 'NoSuchKind' is no tile value");
    EXPECT_EQ(errors[1], "r.csv:2: a line needs a tile-value name, a comma and the reason");
    EXPECT_EQ(errors[2], "r.csv:3: a line needs a tile-value name, a comma and the reason");
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_EQ(reasons.at(9), "kept");
}

}  // namespace
