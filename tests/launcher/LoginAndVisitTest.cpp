// The launcher's version and login steps, the day's analytics summary, the
// clock watch and a later menu visit.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Root.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Singleton.h"
#include "launcher/GameApp.h"
#include "launcher/GameLaunger.h"
#include "launcher/LoadingController.h"
#include "launcher/MenuState.h"
#include "launcher/PendingModules.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "platform/Desktop.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/NativeUtils.h"
#include "state/PropsShieldShared.h"
#include "tests/platform/CallLog.h"
#include "tests/support/EventLog.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"

namespace {

using game::EncodeConfig;
using game::GameLaunger;
using game::LocalMessageType;

// Every test starts from empty preferences, a desktop layer that answers getVersionName with
// "2.0.0", and a registry that holds just this player module. The stored app version is therefore
// what decides between a first start, an update and a plain login.
class LauncherLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        platform::Desktop::Reset();
        platform::Desktop::SetAnswer("Publisher", "getVersionName", {.returns = std::string("2.0.0")});
        modules.Clear();
        modules.RegisterDataModule(player);
        // Reset before the launcher is made: the current launcher is kept in a static, and a
        // second one destroys its own object.
        GameLaunger::ResetForTests();
        launcher = tree.Add<GameLaunger>("GameLaunger");
    }
    void TearDown() override {
        modules.Clear();
        GameLaunger::ResetForTests();
        platform::Desktop::Reset();
        engine::PlayerPrefs::DeleteAll();
    }
    // Gives "none" while no install time is stored, so a test can tell a missing time from a
    // written one without knowing the clock.
    static std::string InstallTime() {
        return EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, "none");
    }
    test::LogGate gate;
    engine::test::TreeBuilder tree;
    game::DataModuleManager& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
    std::shared_ptr<game::PlayerDataModule> player = std::make_shared<game::PlayerDataModule>();
    engine::Ref<GameLaunger> launcher;
};

TEST_F(LauncherLoginTest, TheFirstStartMarksANewUser) {
    // A leftover count of 7 makes the reset visible; reading it back with -1 as the fallback tells
    // a stored 0 from a removed key.
    engine::PlayerPrefs::SetInt("result_play_times", 7);
    launcher->RefreshVersionAndLogin();
    EXPECT_TRUE(GameLaunger::m_Is_New_User);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("result_play_times", -1), 0);
    EXPECT_EQ(player->AppVersion(), "2.0.0");
    EXPECT_EQ(launcher->m_appVersion, "2.0.0");
    EXPECT_NE(InstallTime(), "none");
    EXPECT_EQ(player->LoginTimes(), 1);
}

// The stored 1.9.7 differs from the platform's 2.0.0, so version and install time are both
// rewritten. A version was already there, so the user is not new, and the login count goes on from
// 4 to 5.
TEST_F(LauncherLoginTest, AnUpdateStoresTheVersionAndANewInstallTimeButIsNoNewUser) {
    player->SetAppVersion("1.9.7");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, "old");
    player->SetLoginTimes(4);
    launcher->RefreshVersionAndLogin();
    EXPECT_FALSE(GameLaunger::m_Is_New_User);
    EXPECT_EQ(player->AppVersion(), "2.0.0");
    EXPECT_NE(InstallTime(), "old");
    EXPECT_EQ(player->LoginTimes(), 5);
}

// Equal versions skip both writes, but the login still counts: from nothing stored to 1.
TEST_F(LauncherLoginTest, TheSameVersionWritesNoVersionOrInstallTime) {
    player->SetAppVersion("2.0.0");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, "old");
    launcher->RefreshVersionAndLogin();
    EXPECT_FALSE(GameLaunger::m_Is_New_User);
    EXPECT_EQ(InstallTime(), "old");
    EXPECT_EQ(player->LoginTimes(), 1);
}

// The analytics rows the stand-in was handed.
std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& call : test::CallLog())
        if (call.rfind("Analytics.reportTabrel(", 0) == 0) rows.push_back(call);
    return rows;
}

class SummaryTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        platform::Desktop::Reset();
        game::NativeUtils::m_IsEnable = true;
        // Cleared at the end of the set-up, so the rows a test reads are its own.
        platform::Desktop::ClearCalls();
        // No shield count but the empty default: a start installs the
        // inventory's.
    }
    void TearDown() override {
        platform::Desktop::Reset();
        engine::PlayerPrefs::DeleteAll();
    }
    test::LogGate gate;
    engine::test::TreeBuilder tree;
};

// A count of 1 sends nothing even with the flag false. With the flag true, 3 sends nothing while 2
// sends the rows, as the next test shows.
TEST_F(SummaryTest, NothingOnTheFirstLoginNorOnALaterLoginOfTheSameDay) {
    game::LoadingController::SendDailySummary(false, 1);
    game::LoadingController::SendDailySummary(true, 3);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(SummaryTest, ANewDayOrTheSecondLoginSendsTheRowsInOrder) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_BUY, "12");
    // Gem counts are stored as text: "12" goes out as 12, and text that is no number goes out as 0
    // instead of stopping the summary.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_CONSUME, "not a number");
    game::LoadingController::SendDailySummary(true, 2);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Analytics.reportTabrel(\"orvanta_games_gemown\", \"gemowns=12&gemuses=0\", True)");
    // The names in the row are compared letter by letter, so their spelling is part of what is
    // sent. With nothing stored the ball count is 2 and the others are 0.
    EXPECT_EQ(rows[1],
              "Analytics.reportTabrel(\"orvanta_games_sheildown\", "
              "\"sheild_own=0&ballown=2&ticketown=0&actiown=0\", True)");
    EXPECT_NE(rows[2].find("orvanta_games_dayscore"), std::string::npos);
    // The closing & keeps a longer value such as 10 from matching.
    EXPECT_NE(rows[2].find("&allcharacter=1&"), std::string::npos);
}

TEST(ClockWatchTest, AClockSetBackRaisesEvent82AndEveryTenthPassEvent85) {
    test::LogGate gate;
    engine::test::TreeBuilder tree;
    engine::PlayerPrefs::DeleteAll();
    test::EventLog events({LocalMessageType::CC_CHANGE_TIME_FORWARD, LocalMessageType::CC_REFRESH_TIME});
    // A recorded time in the future: the device clock went back.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, "2999-01-01 00:00:00");
    // The watch does its first check while the coroutine is being created, so the event is
    // expected before any frame has run.
    game::CoroutineManager::CreateCoroutine(game::CoroutineManagerType::WAIT_FOR_REFRESH_TIME,
                                            game::LoadingController::WaitForRefreshTime());
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0], test::EventLog::Entry(LocalMessageType::CC_CHANGE_TIME_FORWARD));
    // The bad time is replaced during the same pass; the nine quiet passes below show that one
    // setback is reported once.
    EXPECT_NE(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, ""),
              "2999-01-01 00:00:00");
    // Nine more passes of 30 s raise nothing; the tenth after the first
    // raises event 85.
    for (int pass = 1; pass <= 9; ++pass) tree.Frames(30, 1.0);
    EXPECT_EQ(events.events.size(), 1u);
    // This call completes 300 s: each call plays thirty frames of one second, one wait of the
    // loop, and the nine before it made 270 s.
    tree.Frames(30, 1.0);
    ASSERT_EQ(events.events.size(), 2u);
    EXPECT_EQ(events.events[1], test::EventLog::Entry(LocalMessageType::CC_REFRESH_TIME));
    game::CoroutineManager::DestroyCoroutine(game::CoroutineManagerType::WAIT_FOR_REFRESH_TIME);
    engine::PlayerPrefs::DeleteAll();
}

// Follows a menu visit from entry to exit and in again, with the load already done. Two screens
// are registered because the visit opens just these.
TEST(MenuVisitTest, ALaterVisitSwitchesToReadyInsideTheLoadingAndKeepsTheMenuStep) {
    test::HookReset hooks;
    test::LogGate gate;
    engine::test::TreeBuilder tree;
    auto& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    views.Clear();
    views.SetUIRoot(ui::Root::Create()->gameObject());
    for (const std::string& name : {game::ViewsName::LoadingViewModule, game::ViewsName::LoginViewModule})
        views.RegisterViewModule(std::make_shared<game::PendingViewModule>(name));
    std::vector<std::string> opened;
    game::ViewModuleManager::OpenedListener = [&](const std::string& name) { opened.push_back(name); };
    game::LoadingController::ResetForTests();
    // Set after the reset and before the state is entered, so that the controller takes the path
    // of a later visit.
    game::LoadingController::alreadyLoaded = true;

    auto state = std::make_shared<game::MenuState>();
    state->OnEnter();
    auto controller = state->GetMenuController();
    ASSERT_TRUE(controller);
    tree.Frame();  // the controller's first frame: Loading
    EXPECT_EQ(controller->m_gameType, game::GameType::Ready);
    EXPECT_EQ(opened, (std::vector<std::string>{"LoadingViewModule", "LoginViewModule"}));
    EXPECT_FALSE(views.IsOpened(game::ViewsName::LoadingViewModule));
    EXPECT_TRUE(controller->m_gameTypeEvent);
    // Leaving the menu destroys the controller; the next visit builds another.
    state->OnExit();
    // A reference to a destroyed object tests false, and it does so here without a further frame.
    EXPECT_FALSE(controller);
    state->OnEnter();
    EXPECT_TRUE(state->GetMenuController());
    state->OnExit();
    game::LoadingController::ResetForTests();
    views.Clear();
}

}  // namespace
