// A level that never got ready: where the player is taken, from the menu and
// from inside a run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/ui/Root.h"
#include "framework/Singleton.h"
#include "launcher/GameApp.h"
#include "launcher/PendingModules.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "state/LoginViewModuleShared.h"
#include "tests/support/AppStates.h"
#include "tests/support/EventLog.h"
#include "tests/support/LogGate.h"

namespace {

using game::LocalMessageType;
using game::ViewsName;

class LevelEntryGiveUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        views.Clear();
        views.SetUIRoot(ui::Root::Create()->gameObject());
        // Each known screen name gets a placeholder module, so whichever view the code under test
        // opens or closes is registered without building the real screen.
        for (const std::string& name : ViewsName::AllNames())
            views.RegisterViewModule(std::make_shared<game::PendingViewModule>(name));
        // These are statics that outlive a test, so each test starts from known values. -1 stands
        // for no level to go to.
        game::shared::LoginViewModule::m_NextToLevel = -1;
        game::GameManager::GameStarted = false;
        game::GameManager::GameOver = false;
    }
    void TearDown() override {
        views.Clear();
        // The run test leaves 57 here, which would otherwise carry over into later tests.
        game::shared::LoginViewModule::m_NextToLevel = -1;
    }
    test::LogGate gate;
    engine::test::TreeBuilder tree;
    test::AppStates states;
    game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    // Only these two messages are recorded, so an empty log says nothing about other events.
    test::EventLog events{{LocalMessageType::CC_GAME_ESC, LocalMessageType::CC_REFRESH_GAMETYPE}};
};

TEST_F(LevelEntryGiveUpTest, InsideARunTheNextWorldScreenGivesWayToTheWorldSelection) {
    // The Game state is made active while GameStarted stays false from SetUp. The menu test
    // activates no state.
    test::AppStates::Activate(game::StatesNames::Game);
    views.OpenView(ViewsName::ResultNormalViewModule);
    views.OpenView(ViewsName::ResultLevelViewModule);
    // This press shows that the open screen really swallows the key. Without it, the press at the
    // end would not prove that anything had been released.
    game::GameManager::OnBackKey();
    EXPECT_TRUE(events.events.empty()) << "the next-world screen holds the back key";

    game::GameApp::OnLevelNeverReady(57);
    EXPECT_FALSE(views.IsOpened(ViewsName::ResultLevelViewModule));
    EXPECT_FALSE(views.IsOpened(ViewsName::ResultNormalViewModule));
    EXPECT_EQ(game::shared::LoginViewModule::m_NextToLevel, 57) << "the menu opens on that level's card";
    // The whole log is compared: exactly one request to leave, and no menu refresh beside it.
    EXPECT_EQ(events.events, std::vector{test::EventLog::Entry(LocalMessageType::CC_GAME_ESC)});

    // Nothing holds the run's back key any more: it leaves the level.
    events.events.clear();
    // Giving up sent the same message, so the log was emptied first and the entry below can only
    // come from this press.
    game::GameManager::OnBackKey();
    EXPECT_EQ(events.events, std::vector{test::EventLog::Entry(LocalMessageType::CC_GAME_ESC)});
}

TEST_F(LevelEntryGiveUpTest, InTheMenuTheMenuIsShownAgain) {
    views.OpenView(ViewsName::LoginViewModule);
    game::GameApp::OnLevelNeverReady(57);
    ASSERT_EQ(events.events.size(), 1u);
    // Only the message type is compared, and the rest of the entry is left open.
    EXPECT_EQ(events.events[0].first, static_cast<int>(LocalMessageType::CC_REFRESH_GAMETYPE));
    // In the menu the level number 57 is dropped, unlike inside a run, where it is kept for the
    // menu to open on.
    EXPECT_EQ(game::shared::LoginViewModule::m_NextToLevel, -1);
    EXPECT_TRUE(views.IsOpened(ViewsName::LoginViewModule));
}

}  // namespace
