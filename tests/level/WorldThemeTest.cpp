/*
 * Checks how a world's list of themes is walked as the rows go by. Two cursors run over a list:
 * ShouldRecolorWorld moves the current one and answers whether the theme changed, while
 * TryChangeGeneratingTheme moves the other, which the theme's switches are read from. Lists,
 * cursors, world numbers and device quality are static state shared by the tests, so Select starts
 * the cursors over for a world and TearDown puts the defaults back.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "level/LevelDesigner.h"
#include "run/GameManager.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "tests/support/LogGate.h"

namespace game {
namespace {

class WorldThemeTest : public ::testing::Test {
protected:
    // The device's own tier depends on the machine's memory.
    void SetUp() override { DeviceQualityChecker::SetQuality(DeviceQualityChecker::Quality::Low); }
    // The tables are dropped last, after the quality is back at Low, so that the next test builds
    // its lists anew and finds none of this test's cursor moves.
    void TearDown() override {
        GameManager::SetWorldNum(1);
        GameManager::WorldSmallNum = -1;
        GameManager::StartOffset = 0;
        DeviceQualityChecker::SetQuality(DeviceQualityChecker::Quality::Low);
        LevelDesigner::DropTables();
    }
    // Reset runs after both numbers are set, so the cursors start over for the world just chosen;
    // -1 stands for no small level.
    static void Select(int world, int smallLevel = -1) {
        GameManager::SetWorldNum(world);
        GameManager::WorldSmallNum = smallLevel;
        LevelDesigner::Reset();
    }
};

TEST_F(WorldThemeTest, CurrentCursorFollowsRowsAndMayPassSeveralSlots) {
    Select(1);
    EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(104));
    EXPECT_TRUE(LevelDesigner::ShouldRecolorWorld(105));
    EXPECT_EQ(LevelDesigner::CurrentWorldThemeNumber(), 2);
    // The question itself moves the cursor: one call with row 500 takes it past several slots to
    // slot 4, the last of the list, after which no row reports a change.
    EXPECT_TRUE(LevelDesigner::ShouldRecolorWorld(500));
    EXPECT_EQ(LevelDesigner::CurrentWorldTheme().themeIndexCurrent, 4);
    EXPECT_EQ(LevelDesigner::CurrentWorldThemeNumber(), 1);
    EXPECT_TRUE(LevelDesigner::CurrentWorldTheme().themeIndexCurrentIsFinal);
    EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(600));

    Select(28);  // theme 45 twice in a row still counts as a change
    EXPECT_TRUE(LevelDesigner::ShouldRecolorWorld(103));
    EXPECT_EQ(LevelDesigner::CurrentWorldThemeNumber(), 45);
}

TEST_F(WorldThemeTest, SingleThemeWorldsAreFinalFromTheStart) {
    for (int world : {5, 43, 53}) {
        Select(world);
        const LevelDesigner::WorldTheme& list = LevelDesigner::CurrentWorldTheme();
        EXPECT_EQ(list.Count(), 1);
        EXPECT_TRUE(list.themeIndexCurrentIsFinal && list.themeIndexGeneratingIsFinal);
        EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(10000));
    }
    Select(5);
    EXPECT_EQ(LevelDesigner::NextWorldThemeIndex(), 4);
    EXPECT_EQ(LevelDesigner::worldThemes()[32].Count(), 2);
}

TEST_F(WorldThemeTest, RestoredCursorsStopAtTheLastSlotWithoutTheFinalFlag) {
    Select(1);
    LevelDesigner::WorldTheme& list = LevelDesigner::CurrentWorldTheme();
    // Setting the cursors by hand leaves the final flags as they were, so the end of the list
    // alone must keep both cursors from stepping to a slot 5 that does not exist.
    list.themeIndexCurrent = list.themeIndexGenerating = 4;
    EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(1000));
    LevelDesigner::TryChangeGeneratingTheme(1000);
    EXPECT_EQ(list.themeIndexCurrent, 4);
    EXPECT_EQ(list.themeIndexGenerating, 4);
}

TEST_F(WorldThemeTest, SwitchesFollowTheGeneratingCursor) {
    Select(6);
    EXPECT_TRUE(LevelDesigner::FilmGrainEffect());
    LevelDesigner::TryChangeGeneratingTheme(75);
    EXPECT_FALSE(LevelDesigner::FilmGrainEffect());
    EXPECT_TRUE(LevelDesigner::GenerateSlashers());
    EXPECT_FALSE(LevelDesigner::GenerateHammers());
    EXPECT_TRUE(LevelDesigner::GenerateBuildings());
    // Still world 6's starting theme number: row 75 moved the generating cursor only, and this
    // number is read through the current one.
    EXPECT_EQ(LevelDesigner::CurrentWorldThemeNumber(), 8);

    Select(18);  // pyramids without palm trees
    EXPECT_TRUE(LevelDesigner::GeneratePyramids());
    EXPECT_FALSE(LevelDesigner::GeneratePalmTrees());
    Select(7);
    EXPECT_TRUE(LevelDesigner::RetroEffect());
    EXPECT_TRUE(LevelDesigner::GenerateTeslas());
    EXPECT_TRUE(LevelDesigner::GenrateAltPalmTrees());
    Select(2);
    EXPECT_TRUE(LevelDesigner::GenerateHammers());
    EXPECT_FALSE(LevelDesigner::GenerateHammersAndSlashers());
}

TEST_F(WorldThemeTest, StartOffsetShiftsTheRowsOfASmallLevel) {
    Select(32, 4);
    // Row 0 counts as row 449 here, which is far enough for slot 3.
    GameManager::StartOffset = 449;
    EXPECT_TRUE(LevelDesigner::ShouldRecolorWorld(0));
    EXPECT_EQ(LevelDesigner::CurrentWorldTheme().themeIndexCurrent, 3);
}

TEST_F(WorldThemeTest, SmallLevelStartMovesBothCursorsToItsSlot) {
    struct Case {
        int world, smallLevel, theme, slot;
    } cases[] = {{32, 1, 1, 0}, {32, 4, 2, 3}, {32, 6, 3, 4}, {3, 6, 5, 4}};
    for (const Case& c : cases) {
        Select(c.world, c.smallLevel);
        // The lookup comes before the cursor checks because it is what moves both cursors to the
        // small level's slot.
        EXPECT_EQ(LevelDesigner::GetStartingSmallLevelThemeNumberFor(c.world), c.theme)
            << c.world << c.smallLevel;
        const LevelDesigner::WorldTheme& list = LevelDesigner::CurrentWorldTheme();
        EXPECT_EQ(list.themeIndexCurrent, c.slot);
        EXPECT_EQ(list.themeIndexGenerating, c.slot);
    }
    EXPECT_TRUE(LevelDesigner::CurrentWorldTheme().themeIndexCurrentIsFinal);
}

TEST_F(WorldThemeTest, StartingLookupsCheckTheirRange) {
    EXPECT_EQ(LevelDesigner::GetStartingThemeIndexFor(0), 0);
    EXPECT_EQ(LevelDesigner::GetStartingThemeNumberFor(6), 8);
    EXPECT_EQ(LevelDesigner::GetThemeNumberByWorldNumberAddIndex(1, 3), 6);
    // Opened after the valid lookups; the three errors counted below come from the three bad
    // calls: number 96, index 95 and number 0.
    test::OpenLog log;
    EXPECT_EQ(LevelDesigner::GetStartingThemeNumberFor(96), 0);
    EXPECT_EQ(LevelDesigner::GetStartingThemeIndexFor(95), 0);
    EXPECT_EQ(LevelDesigner::GetStartingSmallLevelThemeNumberFor(0), 0);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "world number 96, outside 1 to 95"), 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "world index 95, outside 0 to 94"), 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 3);
}

TEST_F(WorldThemeTest, ListsMatchAcrossTwinWorldsAndWorld37FollowsDeviceQuality) {
    const auto& lists = LevelDesigner::worldThemes();
    ASSERT_EQ(lists[93].Count(), lists[94].Count());
    for (int i = 0; i < lists[93].Count(); ++i) {
        EXPECT_EQ(lists[93].themes[i].Distance, lists[94].themes[i].Distance);
        EXPECT_EQ(lists[93].themes[i].WorldThemeNumber, lists[94].themes[i].WorldThemeNumber);
    }
    EXPECT_EQ(lists[36].Count(), 7);
    EXPECT_FALSE(lists[36].themes.back().RetroEffect);
    // The lists are built for the quality of the moment, so they must be dropped for High to take
    // effect; the reference taken above is not used after this.
    LevelDesigner::DropTables();
    DeviceQualityChecker::SetQuality(DeviceQualityChecker::Quality::High);
    EXPECT_EQ(LevelDesigner::worldThemes()[36].Count(), 33);
    EXPECT_EQ(LevelDesigner::worldThemes()[36].themes[2].WorldThemeNumber, 55);
}

}  // namespace
}  // namespace game
