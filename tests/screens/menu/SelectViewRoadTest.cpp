// The road into a level and the switch from the menu to the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "dialogs/TopViewModule.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "framework/DateTimeTool.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "repository/ConfigManager.h"
#include "screen_registry/ViewsName.h"
#include "state/DownLoadViewModuleShared.h"
#include "state/LevelIDData.h"
#include "state/ReplaceControllerShared.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"
#include "themes/MaterialManager.h"

namespace {

using M = game::LocalMessageType;
using Lock = game::shared::UnlockDataModule::eLockState;
using DownLoad = game::shared::DownLoadViewModule;
using Speed = game::shared::SpeedModeDataModule::ESpeedMode;
using game::ViewsName;

// Events of some ids, written into one list of steps with the download
// screen's calls.
struct Steps : test::Recorder {
    // A reference to the fixture's list, so events and download calls land in one sequence and
    // their relative order can be compared.
    std::vector<std::string>& steps;
    Steps(std::vector<std::string>& steps_, std::vector<M> ids) : Recorder(std::move(ids)), steps(steps_) {}
    void HandleEvent(const game::EventObject& event) override {
        // The base keeps the event itself, which Ids and the payload checks read later.
        Recorder::HandleEvent(event);
        steps.push_back("event " + std::to_string(event.m_eventId));
    }
};

// The menu open, with the scene's loading overlay; the download screen's
// calls recorded; the repository check answers `checked`.
class RoadTest : public test::MenuFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        MenuFixture::SetUp();
        // The overlay needs its scene object and its registered module before an entry can open
        // it, so both are prepared ahead of the menu.
        pool->m_topView = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/UI/TopUI"),
                                              uiRoot->transform());
        views.RegisterViewModule(top);
        views.OpenView(ViewsName::LoginViewModule);
        // Window states are written as numbers: "state 1" appears when a download starts and
        // "state 5" when a check has failed.
        DownLoad::answers.SetWindowActiveHandler = [this](DownLoad::WindowState state) {
            steps.push_back("state " + std::to_string(static_cast<int>(state)));
        };
        DownLoad::answers.OnClickLoadButtonHandler = [this] { steps.push_back("load"); };
        // Calls onfinished before returning, so the outcome of a check is visible as soon as the
        // entry call returns and no time has to be run.
        game::shared::ReplaceController::answers.CheckLevelSource = [this](int level,
                                                                           const auto& onfinished) {
            steps.push_back("check " + std::to_string(level));
            onfinished(checked);
        };
    }
    void TearDown() override {
        // Both values are static and would carry over into the next test, so they are cleared
        // before the base takes the scene down.
        game::MaterialManager::m_materialManager = {};
        game::shared::MusicPlayer::mAssetsLoadProcess = 0;
        MenuFixture::TearDown();
    }
    // World pictures from the repository's files: a material manager without
    // built-in pictures.
    void UseRepositoryPictures() {
        // The object is added inactive and the manager is then set as the shared one by hand.
        auto manager = tree.Add("Materials", {.active = false})->AddComponent<game::MaterialManager>();
        game::MaterialManager::m_materialManager = manager;
        ASSERT_TRUE(manager->IsReadLum());
    }
    void Show(int key) { menu->MoveTo(key, false, 0, false); }
    game::SelectView& Select() { return *menu->m_selectView; }
    // Sets the mark that a level's files are on the device. In repository mode an entry without it
    // starts the download, and one with it goes through the check.
    static void Flag(int level) { game::shared::LoginDataModule::SetIsPerfectForLevelNumber(level, true); }

    std::shared_ptr<game::TopViewModule> top = std::make_shared<game::TopViewModule>();
    std::vector<std::string> steps;
    // Read when a check runs, so a test can change the answer between two entries.
    bool checked = true;
};

TEST_F(RoadTest, ABuiltInWorldIsEnteredAndTheMenuGivesWayToTheGameBehindTheOverlay) {
    game::shared::LoginDataModule::answers.BuildLevelSource = [](int) { return true; };
    Show(2);
    const int level = menu->GetCurrentLevelNumber();
    // Makes the shown world a speed world, which is why its mode is expected in the stored list
    // below.
    game::shared::SpeedModeDataModule::SpeedLevels = {level};
    std::vector<std::pair<int, Speed>> stored;
    game::shared::SpeedModeDataModule::answers.SetLastPlaySpeedStateHandler = [&](int l, Speed mode) {
        stored.push_back({l, mode});
    };
    // The card, not the stored state, supplies the mode that the entry announces, so it is set
    // after the card is shown.
    CardOf(level)->mSpeedMode = Speed::Hard;
    test::Recorder entry(
        {M::CC_SET_SPEED_MODE, M::CC_REFRESH_GAMETYPE, M::CC_REFRESH_COMEONWORLD, M::CC_REFRESH_TABNAME});
    test::OpenLog log;
    // The -1 asks for no particular sub-level.
    Select().OnLevel(false, -1);

    // The recorder hears event 4 after the menu, whose Load raises 45 inside it.
    ASSERT_EQ(entry.Ids(), (std::vector<int>{88, 2, 45, 4, 88}));
    // The indexes below rely on the order just asserted: 45 is third and carries the tab, the
    // second 88 is last and carries the card's mode.
    EXPECT_EQ(*entry.events[2].GetPayload<game::shared::LogoView::TabNames>(),
              game::shared::LogoView::TabNames::Home);
    EXPECT_EQ(*entry.events[4].GetPayload<Speed>(), Speed::Hard);
    EXPECT_EQ(stored, (std::vector<std::pair<int, Speed>>{{level, Speed::Hard}}))
        << "a speed world keeps its mode";
    EXPECT_TRUE(menu->m_worldNodeScripts.empty()) << "the cards are destroyed";
    // Stored by the entry itself, before the overlay has run.
    EXPECT_EQ(Select().GetLast_Come_In_Level(), level);
    EXPECT_TRUE(views.IsOpened(ViewsName::TopViewModule));
    EXPECT_TRUE(views.IsOpened(ViewsName::LoginViewModule)) << "the menu stays until the overlay is done";

    // Time for the overlay to finish. Only after it is the world number set and are both the menu
    // and the overlay closed.
    Run(1.5);
    EXPECT_EQ(game::shared::GameManager::WorldNum(), level);
    EXPECT_FALSE(views.IsOpened(ViewsName::LoginViewModule));
    EXPECT_FALSE(views.IsOpened(ViewsName::TopViewModule));
    // The menu's refresh coroutine must not go on running once its view is closed.
    EXPECT_FALSE(
        game::CoroutineManager::ContainsCoroutine(game::CoroutineManagerType::REFRESH_PASTLEVELVIEWMODULE));
}

TEST_F(RoadTest, ALockedWorldOpensItsUnlockInsteadAndStillAnnouncesTheCardsSpeedMode) {
    game::shared::LoginDataModule::answers.BuildLevelSource = [](int) { return true; };
    // Every world answers as locked, so even a built-in one is stopped before the switch.
    game::shared::UnlockDataModule::answers.GetLockStateSource = [](int) { return Lock::LOCK; };
    Show(2);
    const int level = menu->GetCurrentLevelNumber();
    test::Recorder entry({M::CC_SET_SPEED_MODE, M::CC_REFRESH_COMEONWORLD, M::CC_OPEN_UNLOCK_VIEW});
    Select().OnLevel(false, -1);
    // 77 opens the unlock and takes the place of event 4, the entry. The speed mode, 88, still
    // follows it.
    ASSERT_EQ(entry.Ids(), (std::vector<int>{77, 88}));
    EXPECT_EQ(entry.events[0].GetPayload<game::LevelIDData>()->levelId, level);
    EXPECT_FALSE(views.IsOpened(ViewsName::TopViewModule));
    // Nothing was entered, so no last level is stored.
    EXPECT_EQ(Select().GetLast_Come_In_Level(), -1);
}

TEST_F(RoadTest, ALevelEnteredWithoutASubLevelGoesStraightToTheSwitch) {
    // The overlay is open and the level stored on return, with no time run in between.
    Select().ComeIntoGame(6);
    EXPECT_TRUE(views.IsOpened(ViewsName::TopViewModule));
    EXPECT_EQ(Select().GetLast_Come_In_Level(), 6);
}

TEST_F(RoadTest, InRepositoryModeAWorldNotOnTheDeviceIsDownloadedAndAFailedCheckOpensTheRepair) {
    UseRepositoryPictures();
    game::shared::LoginDataModule::answers.BuildLevelSource = [](int) { return false; };
    game::shared::ReplaceController::answers.LocalDataVersionSource = [] {
        return std::optional<std::string>("1.2.3");
    };
    Show(5);
    const int level = menu->GetCurrentLevelNumber();
    const std::string L = std::to_string(level);
    // The row's scenes value is the menu's selection type as a number, so it is read from the menu
    // and not written out.
    const std::string scenes = std::to_string(static_cast<int>(menu->m_selectType));
    test::Recorder entry({M::CC_REFRESH_COMEONWORLD, M::CC_REFRESH_LOGINKEY});

    Select().OnLevel(false, -1);
    // An unmarked world skips the check: the window opens and loading starts at once.
    EXPECT_EQ(steps, (std::vector<std::string>{"state 1", "load"})) << "the download starts";
    // Starting the download does not mark the world. Without the repository's pictures the first
    // tap does, as the entry tests in SelectViewTest.cpp show.
    EXPECT_FALSE(game::shared::LoginDataModule::GetIsPerfectForLevelNumber(level));

    // Marks the world as present, so the next entry runs the check; the false answer then leads to
    // state 5 and one row, with no "load".
    Flag(level);
    steps.clear();
    checked = false;
    Select().OnLevel(false, -1);
    EXPECT_EQ(steps, (std::vector<std::string>{"check " + L, "state 5"}));
    EXPECT_EQ(Rows("orvanta_games_update"), (std::vector<std::string>{"level=" + L + "&scenes=" + scenes +
                                                                      "&action=6&reason=2&dataver=1.2.3"}));
    // Neither the entry (4) nor the card refresh (1) has been raised so far.
    EXPECT_TRUE(entry.events.empty());

    // Without a local description the row names the build's resource version.
    test::RestoreDefault(game::shared::ReplaceController::answers,
                         &game::shared::ReplaceController::Answers::LocalDataVersionSource);
    // The version is static, so it is saved here and put back directly after the entry that reads
    // it.
    const std::string build = game::ConfigManager::m_version;
    game::ConfigManager::m_version = "9.9.9";
    Select().OnLevel(false, -1);
    game::ConfigManager::m_version = build;
    EXPECT_EQ(Rows("orvanta_games_update").back(),
              "level=" + L + "&scenes=" + scenes + "&action=6&reason=2&dataver=9.9.9");

    checked = true;
    Select().OnLevel(false, -1);
    // The recorder has listened since before the first try, so a single 4 also shows that the
    // three earlier tries raised neither event.
    EXPECT_EQ(entry.Ids(), (std::vector<int>{4}));
}

TEST_F(RoadTest, TheTowerRoadAnnouncesItsLevelBeforeTheDownloadScreenAndSendsNoRow) {
    UseRepositoryPictures();
    game::shared::LoginDataModule::answers.BuildLevelSource = [](int) { return false; };
    // Shares the fixture's list, which places event 99 among the download screen's calls.
    Steps tower(steps, {M::CC_DOWN_SMALL_LV});

    Select().OnLevelByTower(5, 2);
    EXPECT_EQ(steps, (std::vector<std::string>{"event 99", "state 1", "load"}));
    // A tower entry leaves no card selected, so the key is -1.
    EXPECT_EQ(menu->m_currentKey, -1);
    const auto* data = tower.events.back().GetPayload<game::LevelIDData>();
    EXPECT_EQ(data->levelId, 5);
    EXPECT_EQ(data->smallLevelId, 2);

    // With the level marked, the check comes first, then the announcement, then the repair window:
    // "check 5", "event 99", "state 5".
    Flag(5);
    steps.clear();
    checked = false;
    Select().OnLevelByTower(5, 2);
    EXPECT_EQ(steps, (std::vector<std::string>{"check 5", "event 99", "state 5"}));
    // The same failed check through OnLevel writes a row.
    EXPECT_TRUE(Rows("orvanta_games_update").empty());

    steps.clear();
    test::OpenLog log;
    // Level 500 ends with one logged error: no check, no event and no download call.
    Select().OnLevelByTower(500, -1);
    EXPECT_TRUE(steps.empty()) << "a level missing from the world list";
    EXPECT_EQ(log.Errors("level 500 is not in the world list"), 1);
}

TEST_F(RoadTest, TheWeeklyCompetitionsEntryIsPlayedAsSmashedAndNotStoredAsTheLastLevel) {
    game::shared::LoginDataModule::answers.BuildLevelSource = [](int) { return true; };
    // A one-time mark: the entry reads it, clears it, and sets the Smashed mode and the return tab
    // from it.
    game::shared::WeekCompetitionDataModule::IsWeekCompetitionMode = true;
    Select().OnLevelByTower(3, -1);
    EXPECT_FALSE(game::shared::WeekCompetitionDataModule::IsWeekCompetitionMode);
    EXPECT_EQ(game::shared::GameManager::m_GameMode, game::GameMode::Smashed);
    EXPECT_EQ(game::LoginViewModule::m_openJumpToTabName, game::LoginViewModule::TabNames::WeekView);
    // Smashed entries are not stored, so the value stays at -1, meaning nothing stored.
    EXPECT_EQ(Select().GetLast_Come_In_Level(), -1);
}

TEST_F(RoadTest, AFourTowerEntrySpendsABallAndStartsTheRefillClockWithTheLast) {
    game::shared::ClimbingTowerFourDataModule::m_LevelList = {70, 71, 72, 73, 74, 75};
    // sets counts the writes, which tells a ball count left alone from one written again with the
    // same value.
    int balls = 0, sets = 0;
    game::shared::ClimbingTowerFourDataModule::answers.GetBallSource = [&] { return balls; };
    game::shared::ClimbingTowerFourDataModule::answers.SetBallHandler = [&](int n) {
        balls = n;
        ++sets;
    };
    Lock lock = Lock::LOCK;
    // Captures lock by reference, so the value each case assigns below is the one the view gets.
    game::shared::UnlockDataModule::answers.GetLockStateSource = [&](int) { return lock; };
    struct Case {
        int level;
        int balls;
        Lock lock;
        int ballsAfter;
        bool clockStarted;
        int last;
    };
    // With one ball, level 71 goes from 1 to 0 and the clock starts. From 3 to 2 a ball is spent
    // but no clock starts. Level 75, the sixth entry, costs a ball only while it is locked.
    const Case cases[] = {
        {71, 1, Lock::LOCK, 0, true, -1},
        {71, 0, Lock::LOCK, 0, false, -1},  // none left: nothing spent
        {71, 3, Lock::LOCK, 2, false, -1},
        {75, 2, Lock::UNLOCK, 2, false, 75},  // its own unlock: a plain last level
        {75, 2, Lock::LOCK, 1, false, -1},
    };
    for (const Case& c : cases) {
        // Removes the clock and the last level of the case before, which would otherwise satisfy
        // or spoil the checks of this one.
        engine::PlayerPrefs::DeleteAll();
        balls = c.balls;
        sets = 0;
        lock = c.lock;
        // Taken before the entry, so the stored time in milliseconds cannot be smaller; the check
        // below allows up to five seconds for a slow run.
        const int64_t before =
            game::DateTimeTool::GetGreenSpaneTotalMilliseconds(game::DateTimeTool::NowTime());
        Select().Load(c.level, -1);
        EXPECT_EQ(balls, c.ballsAfter) << c.level << " with " << c.balls;
        EXPECT_EQ(sets, c.balls == c.ballsAfter ? 0 : 1);
        const std::string clock =
            game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_END_COLORBBALL_TIME, "0");
        if (c.clockStarted) {
            // Text that is not a number becomes 0 and fails the comparison with before.
            const int64_t stored = engine::text::ParseInt64(clock).value_or(0);
            EXPECT_GE(stored, before);
            EXPECT_LT(stored, before + 5000);
        } else {
            EXPECT_EQ(clock, "0") << c.level << " with " << c.balls;
        }
        // For level 71, -1 shows that nothing was written: a stored 71 would read as 36.
        EXPECT_EQ(Select().GetLast_Come_In_Level(), c.last);
    }
}

}  // namespace
