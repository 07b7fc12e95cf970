// The entries into a level from the menu by lock state, the menu's moves to
// a level and a level set, the pre-run's pop-ups and the in-run road back to
// the menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Root.h"
#include "framework/EventSystem.h"
#include "framework/GameType.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "platform/Desktop.h"
#include "run/GameManager.h"
#include "run/GameTools.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "state/LevelCatalogueData.h"
#include "state/LevelIDData.h"
#include "state/LoginViewModuleShared.h"
#include "state/LogoViewShared.h"
#include "state/PreRunScreens.h"
#include "state/SideModeLevels.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/config/ConfigTableFixture.h"
#include "tests/platform/CallLog.h"
#include "tests/run/TestViews.h"
#include "tests/support/Hooks.h"

namespace run_test {
namespace {

using game::EncodeConfig;
using game::GameManager;
using game::GameTools;
using game::LocalMessageType;
using Lock = game::shared::UnlockDataModule::eLockState;
using Sets = game::shared::LevelSetDataModule;

// Every event of the bus in order, as (id, level, small level): the level
// payloads spelled out, an int payload as the level, -1 otherwise.
struct Raised : game::EventObserver {
    // The default comparison lets whole lists be compared, so the order of the events is checked
    // along with their content.
    struct Entry {
        int id, level, smallLevel;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    std::vector<LocalMessageType> ids;
    explicit Raised(std::vector<LocalMessageType> types) : ids(std::move(types)) {
        // Loops over ids and not types, which has been moved from by now. The bus is given this
        // very object, so a Raised must stay where it was built.
        for (auto id : ids) Bus().SubscribeEvent(id, this);
    }
    // The observer has to leave the bus before it goes, or a later event would be delivered to a
    // dead object.
    ~Raised() override {
        for (auto id : ids) Bus().UnSubscribeEvent(id, this);
    }
    void HandleEvent(const game::EventObject& event) override {
        // The payload is told by trying its possible types in turn. One of a type not listed here
        // is recorded like no payload at all, as -1, so a new event type needs its own branch to
        // be told apart.
        if (const auto* level = event.GetPayload<game::LevelIDData>())
            entries.push_back({event.m_eventId, level->levelId, level->smallLevelId});
        else if (const int* value = event.GetPayload<int>())
            entries.push_back({event.m_eventId, *value, -1});
        else if (const auto* tab = event.GetPayload<game::shared::LogoView::TabNames>())
            entries.push_back({event.m_eventId, static_cast<int>(*tab), -1});
        else if (const auto* mode = event.GetPayload<game::shared::SpeedModeDataModule::ESpeedMode>())
            entries.push_back({event.m_eventId, static_cast<int>(*mode), -1});
        else if (const auto* type = event.GetPayload<game::GameType>())
            entries.push_back({event.m_eventId, static_cast<int>(*type), -1});
        else
            entries.push_back({event.m_eventId, -1, -1});
    }
    static game::EventSystem& Bus() { return game::Singleton<game::EventSystem>::GetSingleton(); }
};

// Each test sets the lock state, calls one of the entries in GameTools and compares the events it
// raised, the views it opened or the values it stored. No level is built: an entry counts as made
// when the event with id kEnter goes out.
class GameToolsTest : public test::ConfigTableFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        test::ConfigTableFixture::SetUp();
        engine::PlayerPrefs::DeleteAll();
        // Comes last, so that calls made while setting up do not appear in the log that a test
        // reads.
        platform::Desktop::ClearCalls();
        GameManager::m_GameMode = game::GameMode::Normal;
        // Every level gets the state held in lock, read at the time of the call, so a test just
        // assigns the member. The lambda holds this and must not be used once the fixture is gone.
        game::shared::UnlockDataModule::answers.GetLockStateSource = [this](int) { return lock; };
    }
    void TearDown() override {
        Sets::m_openType = Sets::ELevelSetOpenType::First;
        Sets::SpecialLevelIndex = 0;
        game::shared::RecommendLevelDataModule::canEnter = false;
        // Here -1 means that no level is waiting for the menu.
        game::shared::LoginViewModule::m_NextToLevel = -1;
        GameManager::m_GameMode = game::GameMode::Normal;
        engine::PlayerPrefs::DeleteAll();
        test::ConfigTableFixture::TearDown();
    }

    static constexpr int kEnter = 4, kUnlockView = 77, kInformation = 78;
    Lock lock = Lock::UNLOCK;
    // Only these events are seen. A list that compares equal therefore says nothing about an event
    // of another kind, and a new one must be added here before a test can expect it.
    Raised raised{{LocalMessageType::CC_SET_SPEED_MODE, LocalMessageType::CC_REFRESH_GAMETYPE,
                   LocalMessageType::CC_REFRESH_COMEONWORLD, LocalMessageType::CC_OPEN_UNLOCK_VIEW,
                   LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE,
                   LocalMessageType::CC_REFRESH_TABNAME, LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER,
                   LocalMessageType::CC_GAME_ESC}};
    // The entries of one id.
    std::vector<Raised::Entry> Of(int id) const {
        std::vector<Raised::Entry> found;
        for (const auto& e : raised.entries)
            if (e.id == id) found.push_back(e);
        return found;
    }
};

TEST_F(GameToolsTest, TheMenuEntryRaisesSpeedModeGameTypeAndLevelInOrder) {
    GameTools::EnterLevelInMenuImmediately(12, 3);
    const std::vector<Raised::Entry> expected = {
        {88, static_cast<int>(game::shared::SpeedModeDataModule::ESpeedMode::Normal), -1},
        {2, static_cast<int>(game::GameType::Transitioning), -1},
        {kEnter, 12, 3}};
    EXPECT_EQ(raised.entries, expected);
}

// When enteredLevel is -1, enteredSmall is not looked at.
struct LockCase {
    Lock lock;
    int enteredLevel;  // -1: not entered
    int enteredSmall;
    bool unlockView;
};

TEST_F(GameToolsTest, TheLockStateChoosesTheRoadIntoTheLevel) {
    // Three states keep the small level 2, but the temporary reward unlock enters with -1, the
    // level as a whole. The value 99 is no named state and must end at the unlock view like a
    // locked one.
    const LockCase cases[] = {
        {Lock::UNLOCK, 20, 2, false},
        {Lock::VIDEO_TEMPORARY_UNLOCK, 20, 2, false},
        {Lock::FREE_PLAY_ONCE, 20, 2, false},
        {Lock::REWARD_TEMPORARY_UNLOCK, 20, -1, false},
        {Lock::LOCK, -1, 0, true},
        {Lock::TICKETS, -1, 0, true},
        {Lock::VIDEO_BUY, -1, 0, true},
        {Lock::TOKENS, -1, 0, true},
        {Lock::FOUR_ONCE, -1, 0, true},
        {static_cast<Lock>(99), -1, 0, true},
    };
    for (const auto& c : cases) {
        // The recorder lives as long as the test, so without this each case would also count the
        // entries of those before it.
        raised.entries.clear();
        lock = c.lock;
        GameTools::EnterLevelInMenuByState(20, 2);
        const auto entered = Of(kEnter);
        if (c.enteredLevel == -1) {
            EXPECT_TRUE(entered.empty()) << static_cast<int>(c.lock);
        } else {
            ASSERT_EQ(entered.size(), 1u) << static_cast<int>(c.lock);
            EXPECT_EQ(entered[0], (Raised::Entry{kEnter, c.enteredLevel, c.enteredSmall}));
        }
        // Checked for entered levels too: a level must not be entered and offered for unlocking at
        // the same time.
        EXPECT_EQ(Of(kUnlockView).size(), c.unlockView ? 1u : 0u) << static_cast<int>(c.lock);
    }
    // The last call of the log belongs to the last case, the unknown state, so even that one is
    // reported.
    EXPECT_EQ(test::CallLog().back(),
              "Analytics.reportTabrel(\"orvanta_games_unlock\", \"level=20&action=8\", True)");
}

TEST_F(GameToolsTest, TheWeeklyModeEntersEvenALockedLevel) {
    lock = Lock::LOCK;
    GameManager::m_GameMode = game::GameMode::Smashed;
    // The same locked state that leads to the unlock view in normal play is passed over here,
    // because the weekly mode is looked at first.
    GameTools::EnterLevelInMenuByState(30, -1);
    EXPECT_EQ(Of(kEnter), (std::vector<Raised::Entry>{{kEnter, 30, -1}}));
    EXPECT_TRUE(Of(kUnlockView).empty());
}

TEST_F(GameToolsTest, TicketsBuyTellsTheInformationScreenBeforeTheUnlockScreen) {
    lock = Lock::TICKETS_BUY;
    GameTools::EnterLevelInMenuByState(33, 1);
    // The information event carries the level alone, hence its -1; the small level 1 goes only to
    // the unlock view.
    const std::vector<Raised::Entry> expected = {{kInformation, 33, -1}, {kUnlockView, 33, 1}};
    EXPECT_EQ(raised.entries, expected);
}

TEST_F(GameToolsTest, TheAccumulateRoadEntersLevel49FromTheSixthRunOfTheDay) {
    lock = Lock::ACCUMULATE_BUY;
    TestViews views({game::ViewsName::AccumulateUnlockViewModule});
    // The two halves sit on either side of the limit: 5 opens the unlock view and 6 enters.
    GameManager::SetEnterLevelNum(5);
    GameTools::EnterLevelInMenuByState(40, 2);
    EXPECT_TRUE(Of(kEnter).empty());
    EXPECT_EQ(views.opened, std::vector<std::string>{game::ViewsName::AccumulateUnlockViewModule});

    GameManager::SetEnterLevelNum(6);
    GameTools::EnterLevelInMenuByState(40, 2);
    // The level asked for, 40 with small level 2, is replaced by AccumulateLevel without a small
    // level. The single entry also confirms that the first half entered nothing.
    EXPECT_EQ(Of(kEnter), (std::vector<Raised::Entry>{{kEnter, GameTools::AccumulateLevel, -1}}));
}

TEST_F(GameToolsTest, AFreeEntryIsConsumedOnlyWhenOneIsPending) {
    lock = Lock::FREE_PLAY_ONCE;
    const std::string key = EncodeConfig::KeyName(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_) + "7";
    // The recommended level and the end of the key must both name the level being entered, 7, for
    // the free entry to apply.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "7");
    game::shared::RecommendLevelDataModule::canEnter = true;
    EncodeConfig::SetConfigUnecode(key, "1");
    GameTools::EnterLevelInMenuByState(7, -1);
    // Consuming the entry takes two changes, the stored "1" becoming "0" and canEnter going down.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(key, ""), "0");
    EXPECT_FALSE(game::shared::RecommendLevelDataModule::canEnter);

    // Now canEnter is already down and the stored value is not "1", so nothing is pending and the
    // "2" must stay untouched.
    EncodeConfig::SetConfigUnecode(key, "2");
    GameTools::EnterLevelInMenuByState(7, -1);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(key, ""), "2");
    EXPECT_EQ(Of(kEnter).size(), 2u) << "entered either way";
}

TEST_F(GameToolsTest, TheMenuGoesToALevelOfASetAtItsIndexInTheLastSetListingIt) {
    Sets::answers.GetLevelListSource = [] {
        // Level 14 is in two sets, at index 2 of the first and index 0 of the second. The later
        // set counts, which gives 0 + 100 = 100; the first would have given 102.
        return std::vector<std::vector<int>>{{5, 9, 14}, {14, 60}, {1, 2}};
    };
    Sets::answers.GetLevelStateSource = [](int) { return Sets::ELevelSetName::Christmas; };
    int recorded = -1;
    Sets::answers.SetLastComeInIndexHandler = [&](int level) { recorded = level; };
    GameTools::JumpToLevelInMenu(14, false);
    EXPECT_EQ(Sets::SpecialLevelIndex, 100) << "index 0 of the second set, + 100 x Christmas";
    EXPECT_EQ(recorded, 14) << "recorded as the last entered from its set";
    EXPECT_EQ(Sets::m_openType, Sets::ELevelSetOpenType::Special);
    EXPECT_EQ(raised.entries, (std::vector<Raised::Entry>{{45, 6, -1}}));

    raised.entries.clear();
    GameTools::JumpToLevelInMenu(30, true);
    // Level 30 is in none of the sets, so no set index is involved: event 43 carries the level
    // itself and goes out before event 45.
    EXPECT_EQ(raised.entries, (std::vector<Raised::Entry>{{43, 30, -1}, {45, 2, -1}}));
}

TEST_F(GameToolsTest, ALevelSetOpensOnItsSpecialIndex) {
    // Each index is 100 times the set's value with position 0 added, so a set opens at its
    // beginning.
    const std::pair<Sets::ELevelSetName, int> cases[] = {{Sets::ELevelSetName::IP, 200},
                                                         {Sets::ELevelSetName::Christmas, 100},
                                                         {Sets::ELevelSetName::HalloWeen, 0}};
    for (const auto& [name, index] : cases) {
        // A value that no set produces. Without it the expected 0 of the last case could be a
        // leftover instead of something written.
        Sets::SpecialLevelIndex = -7;
        GameTools::JumpToLevelSet(name);
        EXPECT_EQ(Sets::SpecialLevelIndex, index);
        EXPECT_EQ(Sets::m_openType, Sets::ELevelSetOpenType::Special);
    }
    EXPECT_EQ(Of(45).size(), 3u);
}

TEST_F(GameToolsTest, ALevelWithoutItsDataLeavesTheRunForTheMenuAtThatLevel) {
    TestViews views({game::ViewsName::DialogViewModule});
    // Opened beforehand so that the last check can show it closed: leaving the run must not carry
    // an open dialog into the menu.
    game::Singleton<game::ViewModuleManager>::GetSingleton().OpenView(game::ViewsName::DialogViewModule);
    // No level's data is on the device in the tests' store.
    GameTools::EnterLevelInGame(25, -1);
    // The level is not lost when the run is left: it is kept here for the menu to go to.
    EXPECT_EQ(game::shared::LoginViewModule::m_NextToLevel, 25);
    EXPECT_EQ(Of(10).size(), 1u);
    EXPECT_FALSE(
        game::Singleton<game::ViewModuleManager>::GetSingleton().IsOpened(game::ViewsName::DialogViewModule));
}

}  // namespace
}  // namespace run_test
