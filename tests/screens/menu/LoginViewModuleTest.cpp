/*
 * Checks the menu as a whole screen, opened and closed through the view registry and steered by
 * events on the message bus. Opening reads a static jump target and a next level, acts on them and
 * resets both, so a test sets them right before Open. Recorders list event ids in order of
 * arrival, and because the menu may raise further events while handling one, that order is part of
 * what is checked. Some results come later and need Run, such as the return of touches after
 * opening.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/media/Collider.h"
#include "framework/DateTime.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewsName.h"
#include "state/LevelIDData.h"

namespace {

using M = game::LocalMessageType;
using TabNames = game::LoginViewModule::TabNames;
using SelectType = game::LoginViewModule::SelectType;

// Opens the menu through the registry instead of Create(), so the tests cover the opening and
// closing steps as well as the strip.
class MenuScreenTest : public test::MenuFixture {
protected:
    void Open() { views.OpenView(game::ViewsName::LoginViewModule); }
    // Sends on the same bus the recorders listen to, so a recorder that is alive also notes events
    // raised by the test itself.
    static void Raise(const game::EventObject& event) { test::Recorder::Bus().DispatchEvent(event); }
};

TEST_F(MenuScreenTest, TheFirstOpeningGoesHomeInListModeAndPausesTouchesAndTheBackKey) {
    test::Recorder misuse(
        {M::CC_REFRESH_MISUSE, M::CC_LOGINVIEW_REFRESH_SELECTTYPE, M::CC_REFRESH_LEVELLISTVIEWNUMBER});
    Open();
    EXPECT_TRUE(game::shared::LoginViewModule::mIsOpenLoginView);
    EXPECT_EQ(menu->m_currentKey, 0);
    EXPECT_EQ(menu->m_selectType, SelectType::ListIn);
    EXPECT_EQ(game::LoginViewModule::m_openJumpToTabName, TabNames::Default);
    // Id 38 is the select type, 43 the level-list number and 17 the misuse event, which is sent
    // last.
    EXPECT_EQ(misuse.Ids(), (std::vector<int>{38, 43, 17}));
    auto colliders = menu->m_gameObject->GetComponentsInChildren<engine::Collider>(true);
    ASSERT_FALSE(colliders.empty());
    for (const auto& collider : colliders) EXPECT_FALSE(collider->enabled);
    // Half a second is still too early: the fourth event must come between 0.5 and 0.7 seconds
    // after opening, and the colliders are on again by then.
    Run(0.5);
    EXPECT_EQ(misuse.events.size(), 3u);
    Run(0.2);
    ASSERT_EQ(misuse.events.size(), 4u);
    EXPECT_TRUE(*misuse.events.back().GetPayload<bool>());
    EXPECT_TRUE(pool->m_logoForMove->GetComponentsInChildren<engine::Collider>(true).front()->enabled);
    EXPECT_EQ(CallCount("initChannelData"), 1);
    // Opens the same screen object again; the channel data must not be set up a second time.
    Open();
    EXPECT_EQ(CallCount("initChannelData"), 1) << "once per screen object";
}

TEST_F(MenuScreenTest, TheOpeningJumpsByItsTargetAndResetsIt) {
    // events lists the ids one opening sends. With target Level the next level decides: -1 means
    // none and only the home tab's 45 is sent, while 6 adds 43 and another 45.
    struct Case {
        TabNames target;
        int nextToLevel;
        std::vector<int> events;
    };
    // The home page's opening returns to its home tab (45) first.
    const Case cases[] = {
        {TabNames::Default, 5, {45, 43, 45}}, {TabNames::Level, -1, {45}},
        {TabNames::Level, 6, {45, 43, 45}},   {TabNames::Leaderboard, -1, {45, 45}},
        {TabNames::LevelList, -1, {45}},      {TabNames::NewUser, -1, {45, 38, 1, 43}},
    };
    for (const Case& c : cases) {
        game::LoginViewModule::m_openJumpToTabName = c.target;
        menu->m_NextToLevel = c.nextToLevel;
        // A new recorder for each case, made after the targets are set, holds the ids of that one
        // opening.
        test::Recorder events({M::CC_REFRESH_LEVELLISTVIEWNUMBER, M::CC_REFRESH_TABNAME,
                               M::CC_LOGINVIEW_REFRESH_SELECTTYPE, M::CC_REFRESH_LOGINKEY});
        Open();
        EXPECT_EQ(events.Ids(), c.events) << static_cast<int>(c.target);
        EXPECT_EQ(game::LoginViewModule::m_openJumpToTabName, TabNames::Default);
        // The next level is used up like the target; left in place, it would send the following
        // opening to the same level again.
        EXPECT_EQ(menu->m_NextToLevel, -1);
    }
}

TEST_F(MenuScreenTest, ANewPlayerJumpsToLevel36OnceAndTheNextOpeningGoesByItsTarget) {
    game::LoginViewModule::answers.IsNewUserSource = [] { return true; };
    std::vector<int> levels;
    // Level 36 has to be in the strip for the jump to find it. In this list it is the seventh
    // level, so its key differs from its number.
    for (int level = 30; level <= 40; ++level) levels.push_back(level);
    SetWorlds(levels);
    Open();
    EXPECT_EQ(menu->GetCurrentLevelNumber(), 36);
    EXPECT_TRUE(menu->mNewUserShowFirstLevel);
    game::LoginViewModule::m_openJumpToTabName = TabNames::Home;
    // The source still answers that the player is new, so landing on key 0 shows that the jump is
    // made only once.
    Open();
    EXPECT_EQ(menu->m_currentKey, 0);
}

TEST_F(MenuScreenTest, TheMenuAnswersTheStripsEvents) {
    Open();
    // The first opening leaves the menu in ListIn, so the mode is changed before the strip's
    // events are tried.
    Raise(game::EventObject(M::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn));
    Raise(game::EventObject(M::CC_REFRESH_LOGINKEY, game::MoveInfo(4, false)));
    EXPECT_EQ(menu->m_currentKey, 4);
    // Sets the selected key without moving the strip: GetSelectKey gives 6, while the current key
    // is still 4 in the loop below.
    Raise(game::EventObject(M::CC_LOGINVIEW_REFRESH_SELECTKEY, 6));
    EXPECT_EQ(menu->GetSelectKey(), 6);
    // A tab of the home page from card 4 jumps home first; SmallView and
    // NewUser switch nothing.
    for (TabNames tab : {TabNames::SmallView, TabNames::NewUser}) {
        Raise(game::EventObject(M::CC_REFRESH_TABNAME, tab));
        EXPECT_EQ(menu->m_currentKey, 4);
    }
    Raise(game::EventObject(M::CC_REFRESH_TABNAME, TabNames::Setting));
    EXPECT_EQ(menu->m_currentKey, 0);
    EXPECT_EQ(menu->m_logoView->GetTabNames(), TabNames::Setting);
    Raise(game::EventObject(M::CC_REFRESH_OPENTABFORVIEWMODULE, std::string()));
    // Event 38 with ListIn rebuilds the strip with the hide-list levels.
    pool->m_worlds.push_back(World(20, game::LevelType::LEVEL_HIDE_LIST));
    // World 20 joined the data after the strip was built and appears only through this rebuild. It
    // becomes the last card, so both its key and the card count are one more than kLevels.
    Raise(game::EventObject(M::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::ListIn));
    EXPECT_EQ(menu->CardCount(), kLevels + 1);
    EXPECT_EQ(menu->getIndexByLevelNumber(20), kLevels + 1);
    // The shared entry points must give the same answers as the menu object itself.
    EXPECT_EQ(game::shared::LoginViewModule::getIndexByLevelNumber(20), kLevels + 1);
    EXPECT_EQ(game::shared::LoginViewModule::GetSelectType(), SelectType::ListIn);
}

TEST_F(MenuScreenTest, TheCardWindowStatesAreNotedOnCloseAndAppliedAgainOnOpen) {
    Open();
    Raise(game::EventObject(
        M::CC_REFRESHSHOWWORLDNODE_STATE,
        game::WorldNodeScript::WorldNodeStateData(2, game::WorldNodeScript::WindowState::DAFAULE)));
    EXPECT_EQ(CardOf(2)->m_windowState, game::WorldNodeScript::WindowState::DAFAULE);
    // Closing is what writes the notes: the state of each card object is stored under its level
    // number, here 2.
    views.CloseView(game::ViewsName::LoginViewModule);
    EXPECT_EQ(menu->m_windowStates.at(2), game::WorldNodeScript::WindowState::DAFAULE);
    Open();
    // The notes are used up by the opening, so they cannot be applied a second time.
    EXPECT_TRUE(menu->m_windowStates.empty());
    EXPECT_EQ(CardOf(2)->m_windowState, game::WorldNodeScript::WindowState::PERFECT)
        << "every card is refreshed into PERFECT after the notes";
}

TEST_F(MenuScreenTest, TheHomePagesVideoUnlocksLevel50ForAWhileAndEntersIt) {
    Open();
    std::vector<std::pair<int, game::shared::UnlockDataModule::eLockState>> locks;
    // Records each lock change in place of the real handler, so both the level and the new state
    // can be compared.
    game::shared::UnlockDataModule::answers.SetLockStateHandler = [&](int level, auto state) {
        locks.emplace_back(level, state);
    };
    test::Recorder entry({M::CC_SET_SPEED_MODE, M::CC_REFRESH_GAMETYPE, M::CC_REFRESH_COMEONWORLD});
    // Another placement's video must neither unlock the level nor start it; only 26 belongs to
    // this entry.
    menu->Ads_Call_Success(25);
    EXPECT_TRUE(entry.events.empty());
    EXPECT_TRUE(locks.empty());
    // Read before the call to give a lower bound, since the exact tick at which the unlock time is
    // stored cannot be known.
    const int64_t before = game::SystemClock::NowUtc().ticks;
    menu->Ads_Call_Success(26);
    const std::string stored = game::EncodeConfig::GetConfigUnecode("KEY_UNLOCK_TIME_Level_50", "");
    ASSERT_FALSE(stored.empty());
    EXPECT_GE(std::stoll(stored), before);
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].first, 50);
    EXPECT_EQ(locks[0].second, game::shared::UnlockDataModule::eLockState::VIDEO_TEMPORARY_UNLOCK);
    // The entry event comes last and carries the level, so speed mode and game type are already
    // sent when level 50 is entered.
    EXPECT_EQ(entry.Ids(), (std::vector<int>{88, 2, 4}));
    EXPECT_EQ(entry.events[2].GetPayload<game::LevelIDData>()->levelId, 50);
    EXPECT_EQ(Rows("orvanta_games_ads"), (std::vector<std::string>{"scenes=57&action=2&source=0"}));
}

}  // namespace
