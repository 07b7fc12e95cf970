/*
 * Checks how the current world is chosen, how the next one is found and what a new run resets. The
 * manager keeps all of this in static members and asks replaceable sources for the level list and
 * the small levels, so each test sets the members or sources it needs and reads the answers back.
 * Setting a world also decides whether the small level survives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "numeric/Randomizer.h"
#include "state/GameManagerShared.h"
#include "state/LoginDataModuleShared.h"
#include "tests/support/Hooks.h"

namespace game {
namespace {

using Manager = shared::GameManager;

// The state is static, so a value left by one test would reach the next. The stored world has to
// be emptied as well, since it takes precedence over the debug one.
class GameManagerTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void TearDown() override {
        Manager::worldNumStored.reset();
        Manager::DebugWorldNum.reset();
        Manager::DebugStart.reset();
        Manager::WorldSmallNum = -1;
        Randomizer::ResetForTests();
    }
};

TEST_F(GameManagerTest, IntToCharNamesLettersAndBothEnds) {
    struct Case {
        int integer;
        const char* text;
    } cases[] = {{-1, "MIN"}, {0, "A"}, {2, "C"}, {25, "Z"}, {26, "MAX"}, {94, "MAX"}};
    // 25 is the last letter and 26 the first number past it; anything below 0 reads "MIN".
    for (const Case& c : cases) EXPECT_EQ(Manager::IntToChar(c.integer), c.text) << c.integer;
}

TEST_F(GameManagerTest, TheNextWorldFollowsTheMenusListAndWraps) {
    Manager::SetWorldNum(12);
    // World numbers start at 1 and indexes at 0, so world 12 has index 11.
    EXPECT_EQ(Manager::WorldIndex(), 11);
    std::vector<int> list{3, 7, 12};
    game::shared::LoginDataModule::answers.LevelNumbersByConditionSource = [&list](int condition) {
        EXPECT_EQ(condition, 0);
        return list;
    };
    struct Case {
        int world, next;
        const char* what;
    } cases[] = {
        {3, 7, "the entry after"}, {12, 3, "after the last, the first"}, {5, 3, "unlisted: the first"}};
    for (const Case& c : cases) {
        Manager::SetWorldNum(c.world);
        EXPECT_EQ(Manager::GetNextWorldNum(), c.next) << c.what;
        EXPECT_EQ(Manager::GetNextWorldIndex(), c.next - 1) << c.what;
    }
    // An empty list plays the world again.
    list.clear();
    // The source holds the list by reference, so emptying the list changes its answer without
    // setting a new source.
    Manager::SetWorldNum(12);
    EXPECT_EQ(Manager::GetNextWorldNum(), 12);
}

TEST_F(GameManagerTest, TheWorldIsTheStoredOneElseTheDebugOneElseOne) {
    EXPECT_EQ(Manager::WorldNum(), 1);
    EXPECT_EQ(Manager::WorldIndex(), 0);
    Manager::DebugWorldNum = 40;
    EXPECT_EQ(Manager::WorldNum(), 40);
    // The debug world is still 40 here, so 7 shows that a stored world goes before it.
    Manager::SetWorldNum(7);
    EXPECT_EQ(Manager::WorldNum(), 7);
}

TEST_F(GameManagerTest, AWorldWithoutSmallLevelsDropsTheSmallLevelAndOneWithThemKeepsIt) {
    Manager::answers.HasSmallLevelSource = [](int world) { return world == 32; };
    Manager::WorldSmallNum = 3;
    // The small level is judged at the moment the world is set: world 32 keeps the 3, world 5
    // turns it into -1.
    Manager::SetWorldNum(32);
    EXPECT_EQ(Manager::WorldSmallNum, 3);
    Manager::SetWorldNum(5);
    EXPECT_EQ(Manager::WorldSmallNum, -1);

    // Without the design's table no world has small levels.
    test::RestoreDefault(Manager::answers, &Manager::Answers::HasSmallLevelSource);
    Manager::WorldSmallNum = 2;
    // The same world that kept its small level above loses it now, so the difference comes from
    // the source alone.
    Manager::SetWorldNum(32);
    EXPECT_EQ(Manager::WorldSmallNum, -1);
}

TEST_F(GameManagerTest, PreStartClearsTheDebugOverridesButTheStartRowAndReseedsTheRunsSource) {
    Manager::DebugWorldNum = 3;
    Manager::DebugSegmentNum = 4;
    Manager::DebugDifficulty = 5;
    Manager::DebugQuality = DeviceQualityChecker::Quality::High;
    Manager::DebugStart = 120;
    Manager::PreStart();
    // Both draws are taken right after PreStart, so they are the first two of the sequence and can
    // be compared exactly with those after the second PreStart.
    const float first = Randomizer::GetRandom();
    const float second = Randomizer::GetRandom();

    EXPECT_FALSE(Manager::DebugWorldNum);
    EXPECT_FALSE(Manager::DebugSegmentNum);
    EXPECT_FALSE(Manager::DebugDifficulty);
    EXPECT_FALSE(Manager::DebugQuality);
    // The start row is the one override that has to survive, unlike the four checked above.
    EXPECT_EQ(Manager::DebugStart, 120);

    // Every build of a level draws the same sequence.
    Manager::PreStart();
    EXPECT_EQ(Randomizer::GetRandom(), first);
    EXPECT_EQ(Randomizer::GetRandom(), second);
}

}  // namespace
}  // namespace game
