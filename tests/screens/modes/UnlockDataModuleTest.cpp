/*
 * Checks how GetLockState decides whether a level is open, and which events change that answer.
 * Overriding rules come first, then the unlock row's type, progress and stored state, with time
 * windows for temporary unlocks. Asking is not free of effects: a used single entry or an expired
 * window is written back as locked, so the order of calls in a test matters. Item changes, watched
 * videos and the open event reach the same module from the other side, and their effects are read
 * from stored states, item counts and logged events.
 */
#include "screens/modes/UnlockDataModule.h"

#include <gtest/gtest.h>

#include "tests/screens/modes/ModesFixture.h"
#include "tests/support/Hooks.h"

namespace modes_test {
namespace {

using game::UnlockDataModule;

class UnlockDataModuleTest : public ModesFixture {
protected:
    static void SetRemote(const std::string& key, const std::string& value) {
        // The tests' remote switches share this one group, so only key and value vary.
        platform::Desktop::SetRemoteValue(3, "game_cloud_setting", key, value);
    }
    static std::string Stored(game::EncodeConfig::Key key, int level) {
        return game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::KeyName(key) + std::to_string(level),
                                                    "");
    }
    static void Store(game::EncodeConfig::Key key, int level, const std::string& text) {
        // Writes the raw text under the key name with the level appended, which lets a test store
        // values that are no number, such as "soon".
        game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::KeyName(key) + std::to_string(level), text);
    }
};

TEST_F(UnlockDataModuleTest, UnlockTypesGiveTheirStatesAndALevelWithoutARowIsOpen) {
    // Type 1 asks 0 % of no level here: its reward window has not started.
    const Lock byType[] = {Lock::LOCK,        Lock::REWARD_TEMPORARY_UNLOCK,
                           Lock::LOCK,        Lock::LOCK,
                           Lock::TICKETS_BUY, Lock::ACCUMULATE_BUY,
                           Lock::VIDEO_BUY,   Lock::VIDEO_TOKENS,
                           Lock::TOKENS,      Lock::LOCK};
    for (int type = 0; type <= 9; ++type)
        EXPECT_EQ(UnlockDataModule::GetLockState(kTypeBase + type), byType[type]) << "type " << type;
    EXPECT_EQ(UnlockDataModule::GetLockState(33), Lock::UNLOCK) << "no unlock row";
    // Without a row there is no name to store the state under, so the lock is dropped and the
    // level stays open.
    UnlockDataModule::SetLockState(33, Lock::LOCK);
    EXPECT_EQ(UnlockDataModule::GetLockState(33), Lock::UNLOCK) << "a level without a row stores nothing";
    EXPECT_EQ(StoredState(kTypeBase + 2), -1) << "type 2 stores nothing";

    // The shared half answers through the module once installed.
    StoreState(kKeyLevel, Lock::UNLOCK);
    // The number 2 is how UNLOCK is stored; the other tests also meet 1 for LOCK and 3 for a video
    // unlock.
    EXPECT_EQ(StoredState(kKeyLevel), 2);
    EXPECT_EQ(game::shared::UnlockDataModule::GetLockState(kKeyLevel), Lock::UNLOCK);
}

TEST_F(UnlockDataModuleTest, TheEarlyRulesComeBeforeTheRowInTheirOrder) {
    // The cases show which rule wins. Level 33 has no row and would be UNLOCK, yet free entry
    // makes it FREE_PLAY_ONCE, so that rule is asked first. A recommended level also needs
    // canEnter, and level 75 is left out of that rule. The free-entry text must be exactly "1", so
    // "1 " does not count.
    struct Case {
        const char* what;
        bool debug, release, recommend;
        std::string recommended, freeEnter;
        int level;
        Lock expected;
    } cases[] = {
        {"debug switch outside release", true, false, false, "0", "0", kKeyLevel, Lock::UNLOCK},
        {"debug switch in release", true, true, false, "0", "0", kKeyLevel, Lock::LOCK},
        {"recommended level", false, true, true, "11", "0", kKeyLevel, Lock::FREE_PLAY_ONCE},
        {"recommended without canEnter", false, true, false, "11", "0", kKeyLevel, Lock::LOCK},
        {"recommended level 75", false, true, true, "75", "0", kFourOnce, Lock::LOCK},
        {"free entry", false, true, false, "0", "1", kKeyLevel, Lock::FREE_PLAY_ONCE},
        {"free entry not exactly 1", false, true, false, "0", "1 ", kKeyLevel, Lock::LOCK},
        {"free entry before the no-row rule", false, true, false, "0", "1", 33, Lock::FREE_PLAY_ONCE},
    };
    for (const auto& c : cases) {
        // A case sets all of its inputs, so nothing carries over from the one before except the
        // per-level key, which is put back at the end of the loop.
        game::DebugConfig::SetLevelUnlock(c.debug);
        game::DebugConfig::IsRelease = c.release;
        game::shared::RecommendLevelDataModule::canEnter = c.recommend;
        game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL,
                                             c.recommended);
        Store(game::EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_, c.level, c.freeEnter);
        EXPECT_EQ(UnlockDataModule::GetLockState(c.level), c.expected) << c.what;
        Store(game::EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_, c.level, "0");
    }
}

TEST_F(UnlockDataModuleTest, FourOnceLetsOneEntryThroughAndLocksAgain) {
    StoreState(kFourOnce, Lock::FOUR_ONCE);
    // Asking uses up the entry: the first call answers UNLOCK and stores 1, so the second answers
    // LOCK. Code that asks twice for a single entry would shut the player out.
    EXPECT_EQ(UnlockDataModule::GetLockState(kFourOnce), Lock::UNLOCK);
    EXPECT_EQ(StoredState(kFourOnce), 1);
    EXPECT_EQ(UnlockDataModule::GetLockState(kFourOnce), Lock::LOCK);
}

TEST_F(UnlockDataModuleTest, AVideoUnlockLastsSixHundredSecondsOfUtcTime) {
    using Key = game::EncodeConfig::Key;
    // The window includes its last second: a start 600 s back is still open, one 601 s back is
    // not. A start in the future or one that cannot be read counts as expired, and the expired
    // cases also store 1.
    struct Case {
        const char* what;
        std::string start;  // empty: the start of the fixed clock, less `ago` seconds
        int64_t ago;
        Lock expected;
        int stored;
    } cases[] = {
        {"600 s ago", "", 600, Lock::VIDEO_TEMPORARY_UNLOCK, 3},
        {"601 s ago", "", 601, Lock::LOCK, 1},
        {"a start in the future: the clock was set back", "", -3600, Lock::LOCK, 1},
        {"a start one second ahead", "", -1, Lock::LOCK, 1},
        {"no start stored", "0", 0, Lock::LOCK, 1},
        {"a start that is no number", "soon", 0, Lock::LOCK, 1},
    };
    for (const auto& c : cases) {
        const auto now = FixNow();
        // Stored again for each case, since an expired case has just replaced it with the locked
        // state.
        StoreState(kKeyLevel, Lock::VIDEO_TEMPORARY_UNLOCK);
        // The start is kept as UTC ticks in text form, unlike the reward window's end in the next
        // test, which is local time.
        Store(Key::KEY_UNLOCK_TIME_Level_, kKeyLevel,
              c.start.empty() ? std::to_string((now - game::TimeSpan::FromSeconds(c.ago)).ticks) : c.start);
        EXPECT_EQ(UnlockDataModule::GetLockState(kKeyLevel), c.expected) << c.what;
        EXPECT_EQ(StoredState(kKeyLevel), c.stored) << c.what;
    }
}

TEST_F(UnlockDataModuleTest, AProgressUnlockOpensARewardWindowInLocalTime) {
    using Key = game::EncodeConfig::Key;
    const auto now = FixNow();
    // The window's end is compared with local time, one hour ahead of UTC here. Written from the
    // UTC clock, an end one tick ahead would already look an hour old.
    const int64_t localNow = (now + game::TimeSpan::FromHours(1)).ticks;
    SetProgress(10, 49);
    // With the remote switch at "0" enough progress opens the level for good; with "1" it only
    // opens a reward window. Either way 49 % stays below the required 50 %.
    SetRemote("key_close_level_16_lock", "0");
    EXPECT_EQ(UnlockDataModule::GetLockState(kProgressLevel), Lock::UNFIFISH_lEVEL_LOCK)
        << "below, whatever the switch";

    // Exactly 50 % is enough, so the limit is included.
    SetProgress(10, 50);
    EXPECT_EQ(UnlockDataModule::GetLockState(kProgressLevel), Lock::UNLOCK);
    EXPECT_EQ(StoredState(kProgressLevel), -1) << "the switch's unlock stores nothing";

    SetRemote("key_close_level_16_lock", "1");
    EXPECT_EQ(UnlockDataModule::GetLockState(kProgressLevel), Lock::REWARD_TEMPORARY_UNLOCK)
        << "no window yet";
    // From here the stored end moves through the limits: one tick to six hours ahead is open,
    // while zero ticks or six hours and one tick is locked. The upper limit stops a clock that is
    // set back from stretching the window.
    Store(Key::KEY_UNLOCK_REWARD_TIME_Level_, kProgressLevel, std::to_string(localNow + 1));
    EXPECT_EQ(UnlockDataModule::GetLockState(kProgressLevel), Lock::REWARD_TEMPORARY_UNLOCK)
        << "inside the window";
    const int64_t sixHours = game::TimeSpan::FromHours(6).ticks;
    Store(Key::KEY_UNLOCK_REWARD_TIME_Level_, kProgressLevel, std::to_string(localNow + sixHours));
    EXPECT_EQ(UnlockDataModule::GetLockState(kProgressLevel), Lock::REWARD_TEMPORARY_UNLOCK)
        << "six hours left: the window as it opens";
    Store(Key::KEY_UNLOCK_REWARD_TIME_Level_, kProgressLevel, std::to_string(localNow + sixHours + 1));
    EXPECT_EQ(UnlockDataModule::GetLockState(kProgressLevel), Lock::LOCK)
        << "more left than the window lasts: the clock was set back";
    Store(Key::KEY_UNLOCK_REWARD_TIME_Level_, kProgressLevel, std::to_string(localNow));
    EXPECT_EQ(UnlockDataModule::GetLockState(kProgressLevel), Lock::LOCK) << "the window's end has come";
    EXPECT_EQ(StoredState(kProgressLevel), 1);
}

TEST_F(UnlockDataModuleTest, ARewardLevelOpensByProgressOnlyWhenItsWorldNodeIsARewardLevel) {
    // The row asks for 80 % of level 10, so progress is met throughout and only the world node
    // decides.
    SetProgress(10, 90);
    EXPECT_EQ(UnlockDataModule::GetLockState(kRewardLevel), Lock::LOCK) << "no world node";

    auto node = std::make_shared<game::WorldNode>();
    node->m_levelNumber = kRewardLevel;
    pool->m_worlds = {node};
    EXPECT_EQ(UnlockDataModule::GetLockState(kRewardLevel), Lock::LOCK) << "a main level";
    // The pool holds the same node, so changing it here is enough to turn the level into a reward
    // level.
    node->m_levelType = game::LevelType::LEVEL_REWARD;
    EXPECT_EQ(UnlockDataModule::GetLockState(kRewardLevel), Lock::UNLOCK);
    // The level is open by its progress alone, worked out when asked, so no unlock is stored.
    EXPECT_EQ(StoredState(kRewardLevel), -1);
    pool->m_worlds.clear();
}

TEST_F(UnlockDataModuleTest, TheUnlockEventFillsTheLevelAndOpensTheScreen) {
    {
        // The capture is limited to this block, so it counts just the error raised by the event
        // without a payload.
        engine::test::LogCapture log;
        Raise(Type::CC_OPEN_UNLOCK_VIEW);
        EXPECT_EQ(log.Count(engine::LogSeverity::Error, "打开解锁页面需要传递当前关卡的参数"), 1);
    }
    EXPECT_FALSE(Opened(game::ViewsName::UnlockViewModule));
    // Adding 100 makes the index, 111 for level 11, differ from the level number, so mixing up the
    // two fields would be noticed.
    game::shared::LoginViewModule::answers.IndexByLevelNumberSource = [](int level) { return level + 100; };
    OpenUnlock(kKeyLevel, 3);
    // The default goes back right after the event, since the answers are shared by the whole
    // program.
    test::RestoreDefault(game::shared::LoginViewModule::answers,
                         &game::shared::LoginViewModule::Answers::IndexByLevelNumberSource);
    EXPECT_EQ(unlockData->CurrentLevelNumber, kKeyLevel);
    EXPECT_EQ(unlockData->SmallLevelNumber, 3);
    EXPECT_EQ(unlockData->CurrentLevelIndex, kKeyLevel + 100);
    EXPECT_TRUE(Opened(game::ViewsName::UnlockViewModule));
}

TEST_F(UnlockDataModuleTest, AnItemChangeOpensTheTrialLevelOfTheFirstMatchingEntryAndTheFixedLevels) {
    test::EventLog events({Type::CC_CLEAR_PROP_TIME, Type::CC_BUY_LV});
    // 2001 is the item of levels 47 and 99: the first entry wins.
    PropUtil::addProp(2001, 1);
    EXPECT_EQ(StoredState(47), 2);
    EXPECT_EQ(events.events,
              (std::vector<std::pair<int, int>>{test::EventLog::Entry(Type::CC_CLEAR_PROP_TIME, 47),
                                                test::EventLog::Entry(Type::CC_BUY_LV, 47)}));
    // A spend is a change too.
    events.events.clear();
    // Taking an item away still opens level 57 and clears the prop time, but it does not raise
    // CC_BUY_LV.
    PropUtil::addProp(kTieInProduct, -1);
    EXPECT_EQ(StoredState(kTieIn), 2);
    EXPECT_EQ(events.events,
              (std::vector<std::pair<int, int>>{test::EventLog::Entry(Type::CC_CLEAR_PROP_TIME, kTieIn)}));

    // These items are in no trial entry; the module ties them to their levels itself. The state is
    // read before the item is added, to show that the item is what opens the level.
    const std::pair<int, int> fixed[] = {{2003, 49}, {2004, 50}, {2006, 60}};
    for (const auto& [item, level] : fixed) {
        EXPECT_EQ(UnlockDataModule::GetLockState(level),
                  level == 49 ? Lock::ACCUMULATE_BUY : Lock::VIDEO_BUY);
        PropUtil::addProp(item, 1);
        EXPECT_EQ(UnlockDataModule::GetLockState(level), Lock::UNLOCK) << item;
    }
    Raise(Type::CC_PROP_REFRESH);  // no payload: nothing
}

TEST_F(UnlockDataModuleTest, TheTicketsVideoGrantsMoreTicketsForEachVideoUpToTenAndStartsTheTrial) {
    using Key = game::EncodeConfig::Key;
    // The grant is four tickets plus the number of videos already watched, at most ten: 5 gives 9,
    // 6 gives 10 and 20 still gives 10. A count that is no number is taken as zero, so it grants 4
    // and becomes 1.
    struct Case {
        std::string watched;
        int grant;
        std::string after;
    } cases[] = {{"0", 4, "1"}, {"5", 9, "6"}, {"6", 10, "7"}, {"20", 10, "21"}, {"lots", 4, "1"}};
    for (const auto& c : cases) {
        game::EncodeConfig::SetConfigUnecode(Key::KEY_IPLEVEL_AD_COUNT, c.watched);
        // Must be read before the video succeeds, because that raises the count and with it the
        // next promise.
        const int promised = UnlockDataModule::GetPlayBookNum();
        // Tickets pile up over the cases, so the grant is measured as a difference.
        const int before = PropUtil::getPropCount(PropUtil::ID_PLAYBOOK);
        unlockData->Ads_Call_Success(game::ADUtils::SCENE_IP_LEVEL_IMAGE);
        EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK) - before, c.grant) << c.watched;
        EXPECT_EQ(promised, c.grant) << "the play-book screen's promise agrees";
        EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_IPLEVEL_AD_COUNT, ""), c.after);
    }
    EXPECT_EQ(Rows().back(), "orvanta_games_ads scenes=57&action=2&source=0");

    // In the menu the trial level starts at once.
    game::shared::LevelInformationDataModule::currentLevel = kTieIn;
    // Both entry events are watched and exactly one may come, so this also shows that
    // CC_ENTER_SPECITAL_LEVEL is not raised for level 57.
    test::EventLog entry({Type::CC_REFRESH_COMEONWORLD, Type::CC_ENTER_SPECITAL_LEVEL});
    views.OpenView(game::ViewsName::GetPlayBookViewModule);
    unlockData->Ads_Call_Success(game::ADUtils::SCENE_IP_LEVEL_IMAGE);
    EXPECT_FALSE(Opened(game::ViewsName::GetPlayBookViewModule)) << "every screen closes";
    // Asserted because the next line reads the first element.
    ASSERT_EQ(entry.events.size(), 1u);
    EXPECT_EQ(entry.events[0].first, static_cast<int>(Type::CC_REFRESH_COMEONWORLD));

    // Another scene pays nothing.
    const int tickets = PropUtil::getPropCount(PropUtil::ID_PLAYBOOK);
    unlockData->Ads_Call_Success(game::ADUtils::SENCE_UNLOCK);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK), tickets);
}

TEST_F(UnlockDataModuleTest, TicketsAreSpentOneAtATimeAndNeverBelowZero) {
    EXPECT_FALSE(game::shared::UnlockDataModule::IsPlayBooksEnough());
    // With no tickets left the call does nothing, so the count stays at 0 and does not become -1.
    game::shared::UnlockDataModule::SubTicketsNum();
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK), 0);
    PropUtil::addProp(PropUtil::ID_PLAYBOOK, 2);
    EXPECT_TRUE(game::shared::UnlockDataModule::IsPlayBooksEnough());
    game::shared::UnlockDataModule::SubTicketsNum();
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_PLAYBOOK), 1);

    EXPECT_TRUE(game::shared::UnlockDataModule::IsIPLevel(kTieIn));
    EXPECT_FALSE(game::shared::UnlockDataModule::IsIPLevel(kKeyLevel));
    // Asserted because the next line dereferences the result. Level 47 is the first trial entry,
    // hence id 1.
    ASSERT_TRUE(UnlockDataModule::GetIpLvModel(47));
    EXPECT_EQ(UnlockDataModule::GetIpLvModel(47)->id, 1);

    // The free-trial list starts empty, so no world is a free trial.
    game::shared::GameManager::SetWorldNum(kKeyLevel);
    EXPECT_FALSE(game::shared::UnlockDataModule::FreeExperienceLevel());
    // The map is static and empty by default; ResetModes clears it again in TearDown.
    game::shared::UnlockDataModule::freeExperienceLevel[kKeyLevel] = 0.5f;
    EXPECT_TRUE(game::shared::UnlockDataModule::FreeExperienceLevel());
}

}  // namespace
}  // namespace modes_test
