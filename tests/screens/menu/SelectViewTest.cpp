/*
 * Checks which level the selection remembers as the last one entered, and what an entry from the
 * menu sets off. The first group writes the stored value directly or through the view's static
 * methods, then reads it back through the rules that replace some levels with 36. The second group
 * opens the menu, shows a card and calls OnLevel, then compares the recorded events and their
 * payloads. Tower lists, lock states and time windows are static answers shared with the view, so
 * they are set before the call that reads them.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "persistence/PlayerPrefences.h"
#include "screen_registry/ViewsName.h"
#include "state/LevelIDData.h"

namespace {

using Select = game::SelectView;
using Lock = game::shared::UnlockDataModule::eLockState;

class SelectionTest : public test::MenuFixture {
protected:
    // Writes the stored value directly, because the view's own setter skips small-tower levels and
    // could not prepare a case such as 60.
    static void StoreLast(int level) { game::PlayerPrefences::SetInt("Last_Come_In_Level", level); }
};

TEST_F(SelectionTest, TheLastLevelReadsAsLevel36WhenTheMenuMayNotOfferItAgain) {
    EXPECT_EQ(Select::GetLast_Come_In_Level(), -1) << "nothing stored";
    game::shared::SmallLevelDataModule::SmallLevelByTower = {{60, {1, 2}}};
    game::shared::ClimbingTowerFourDataModule::m_LevelList = {70, 71, 72, 73, 74, 75};
    std::map<int, Lock> locks = {{47, Lock::UNLOCK}};
    // Levels missing from the map count as locked, so 47 is the only unlocked one.
    game::shared::UnlockDataModule::answers.GetLockStateSource = [&](int level) {
        const auto found = locks.find(level);
        return found == locks.end() ? Lock::LOCK : found->second;
    };
    // Only 48 is inside its time window.
    game::SelectView::answers.CheckLevelTimeSource = [](int level) { return level == 48; };
    // Levels 46 and 49 are both locked and out of their window, so they read as 36. Level 50 has
    // the same answers but is not time-limited and reads as itself.
    const std::pair<int, int> cases[] = {
        {12, 12},  // a plain world
        {60, 36},  // a small-tower level
        {71, 36},  // a four-tower level
        {75, 75},  // the four-tower list's sixth entry
        {46, 36},  // time-limited, out of its window and locked
        {47, 47},  // time-limited but unlocked
        {48, 48},  // time-limited, in its window
        {49, 36}, {50, 50},
    };
    for (const auto& [stored, read] : cases) {
        StoreLast(stored);
        EXPECT_EQ(Select::GetLast_Come_In_Level(), read) << "stored " << stored;
    }
}

TEST_F(SelectionTest, WritingTheLastLevelKeepsTheOneBeforeAndSkipsSmallTowerLevels) {
    EXPECT_EQ(Select::GetLast_Last_Come_In_Level(), -1);
    Select::SetLast_Come_In_Level(7);
    // The first write has no earlier level to keep, so this still reads -1; the second write moves
    // the 7 here.
    EXPECT_EQ(Select::GetLast_Last_Come_In_Level(), -1);
    Select::SetLast_Come_In_Level(12);
    EXPECT_EQ(Select::GetLast_Come_In_Level(), 12);
    EXPECT_EQ(Select::GetLast_Last_Come_In_Level(), 7);
    game::shared::SmallLevelDataModule::SmallLevelByTower = {{60, {1}}};
    // A skipped level touches neither slot: 12 stays the last level and 7 the one before.
    Select::SetLast_Come_In_Level(60);
    // Read directly, without the rules that would turn a stored 60 into 36.
    EXPECT_EQ(game::PlayerPrefences::GetInt("Last_Come_In_Level"), 12);
    EXPECT_EQ(Select::GetLast_Last_Come_In_Level(), 7);
}

TEST_F(SelectionTest, EnteringFromTheMenuStoresTheLastLevelExceptForTowersAndTheWeeklyCompetition) {
    game::shared::ClimbingTowerFourDataModule::m_LevelList = {70, 71, 72, 73, 74, 75};
    game::shared::SmallLevelDataModule::SmallLevelByTower = {{60, {1}}};
    struct Case {
        int level;
        game::GameMode mode;
        int stored;
    };
    // Level 5 alone is stored. 60 is a small-tower level, 71 a four-tower level, and 6 is held
    // back by its mode, not its number.
    const Case cases[] = {
        {5, game::GameMode::Normal, 5},
        {60, game::GameMode::Normal, -1},
        {71, game::GameMode::Normal, -1},
        {6, game::GameMode::Smashed, -1},
    };
    for (const Case& c : cases) {
        // Without this the 5 stored by the first case would still be there in the later ones.
        engine::PlayerPrefs::DeleteAll();
        views.OpenView(game::ViewsName::LoginViewModule);
        // Set after the menu is open and directly before the entry that depends on it.
        game::shared::GameManager::m_GameMode = c.mode;
        menu->m_selectView->Load(c.level, -1);
        EXPECT_EQ(game::PlayerPrefences::GetInt("Last_Come_In_Level", -1), c.stored) << "level " << c.level;
    }
}

TEST_F(SelectionTest, TheUnlockEntryMarksTheWorldAsEntered) {
    views.OpenView(game::ViewsName::LoginViewModule);
    menu->MoveTo(2, false, 0, false);
    const int level = menu->GetCurrentLevelNumber();
    // The mark is kept per level number, so the card must show a real world.
    ASSERT_GT(level, 0);
    EXPECT_FALSE(Select::HasEnterLevel(level));
    test::Recorder entry({game::LocalMessageType::CC_REFRESH_COMEONWORLD});
    menu->m_selectView->EnterGame();
    EXPECT_EQ(entry.events.size(), 1u);
    EXPECT_TRUE(Select::HasEnterLevel(level));
    // The mark is a number under HAS_ENTER_ plus the level; a 2 there does not count as entered.
    game::PlayerPrefences::SetInt("HAS_ENTER_3", 2);
    EXPECT_FALSE(Select::HasEnterLevel(3)) << "only 1 counts";
}

}  // namespace

namespace {

using M = game::LocalMessageType;

// The menu is open before each test and no material manager is set, so these entries do not go
// through the download screen.
class EntryTest : public test::MenuFixture {
protected:
    void SetUp() override {
        test::MenuFixture::SetUp();
        views.OpenView(game::ViewsName::LoginViewModule);
    }
    void Show(int key) { menu->MoveTo(key, false, 0, false); }
};

TEST_F(EntryTest, ABuiltInWorldIsEnteredAndTheCardsSpeedModeAnnouncedLast) {
    game::shared::LoginDataModule::answers.BuildLevelSource = [](int) { return true; };
    // Key 0 is the home page. OnLevel returns there without raising one of the recorded events.
    Show(0);
    test::Recorder entry({M::CC_SET_SPEED_MODE, M::CC_REFRESH_GAMETYPE, M::CC_REFRESH_COMEONWORLD});
    menu->m_selectView->OnLevel(false, -1);
    EXPECT_TRUE(entry.events.empty()) << "the home page has no world";
    Show(2);
    const int level = menu->GetCurrentLevelNumber();
    CardOf(level)->mSpeedMode = game::shared::SpeedModeDataModule::ESpeedMode::Hard;
    menu->m_selectView->OnLevel(false, -1);
    // The mode is announced at both ends of the entry; the last event must carry the card's own
    // mode, Hard.
    ASSERT_EQ(entry.Ids(), (std::vector<int>{88, 2, 4, 88}));
    EXPECT_EQ(*entry.events[3].GetPayload<game::shared::SpeedModeDataModule::ESpeedMode>(),
              game::shared::SpeedModeDataModule::ESpeedMode::Hard);
}

TEST_F(EntryTest, AWorldNotOnTheDeviceIsMarkedOnTheFirstTapAndEnteredOnTheSecond) {
    game::shared::LoginDataModule::answers.BuildLevelSource = [](int) { return false; };
    Show(2);
    const int level = menu->GetCurrentLevelNumber();
    // Starts from an unmarked world, since the mark decides between the two taps.
    game::shared::LoginDataModule::SetIsPerfectForLevelNumber(level, false);
    test::Recorder entry({M::CC_REFRESH_LOGINKEY, M::CC_REFRESH_COMEONWORLD});
    menu->m_selectView->OnLevel(false, -1);
    ASSERT_EQ(entry.Ids(), (std::vector<int>{1}));
    // The first tap only asks the menu to show the same card again: key 2, not smooth, 0.3 as the
    // duration.
    const auto* move = entry.events[0].GetPayload<game::MoveInfo>();
    EXPECT_EQ(move->m_key, 2);
    EXPECT_FALSE(move->m_isSmooth);
    EXPECT_FLOAT_EQ(move->m_duration, 0.3f);
    EXPECT_TRUE(game::shared::LoginDataModule::GetIsPerfectForLevelNumber(level));
    // Brings the card back before the second tap, which now finds the mark and enters.
    Show(2);
    menu->m_selectView->OnLevel(false, -1);
    EXPECT_EQ(entry.Ids().back(), 4);
}

TEST_F(EntryTest, TheSubLevelAndTheReturnTabFollowTheWorld) {
    game::shared::LoginDataModule::answers.BuildLevelSource = [](int) { return true; };
    Show(2);
    const int level = menu->GetCurrentLevelNumber();
    std::map<int, std::string> passed;
    game::shared::SmallLevelDataModule::SmallLevelByBigLevel = {{level, {1, 2, 3}}};
    // "1" means passed. The map is captured by reference, so changes between two entries take
    // effect.
    game::shared::SmallLevelDataModule::answers.SmallLevelConfigSource = [&](int, int small) {
        return passed[small];
    };
    test::Recorder entry({M::CC_REFRESH_COMEONWORLD});
    const auto enter = [&](int smalllevel) {
        // An entry leaves the key at -1, so the card has to be shown again each time.
        Show(2);
        menu->m_selectView->OnLevel(false, smalllevel);
        return entry.events.back().GetPayload<game::LevelIDData>()->smallLevelId;
    };
    passed = {{1, "1"}, {2, "1"}, {3, "0"}};
    // With 1 and 2 passed, the first sub-level not yet passed is 3.
    EXPECT_EQ(enter(-1), 3);
    EXPECT_EQ(enter(1), 1) << "an asked sub-level is kept";
    passed[3] = "1";
    EXPECT_EQ(enter(-1), -1) << "a world whose last sub-level is passed is entered whole";

    // As the first entry of the list, the world now counts as a four-tower level, which changes
    // the tab to return to.
    game::shared::ClimbingTowerFourDataModule::m_LevelList = {level};
    game::shared::GameManager::m_GameMode = game::GameMode::Normal;
    enter(-1);
    EXPECT_EQ(game::LoginViewModule::m_openJumpToTabName,
              game::LoginViewModule::TabNames::ClimbingTowerFourView);
    EXPECT_EQ(menu->m_currentKey, -1);
}

}  // namespace
