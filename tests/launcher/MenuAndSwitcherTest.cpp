// The menu controller's recolour indices and back key, and the scene
// switcher's lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Input.h"
#include "engine/ui/Root.h"
#include "framework/Singleton.h"
#include "launcher/MenuController.h"
#include "launcher/PendingModules.h"
#include "platform/Desktop.h"
#include "scene_switcher/SceneSwitcher.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "tests/support/EventLog.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"

namespace {

using game::MenuController;
using game::ViewsName;

// Key 0 is the home page and maps to 93; a world's key n maps to n - 1, so 12 gives 11. A key
// below 0 is held at index 0 rather than going negative.
TEST(MenuLerpTest, TheHomePageIsWorldIndex93) {
    EXPECT_EQ(MenuController::LerpWorldIndex(0), 93);
    EXPECT_EQ(MenuController::LerpWorldIndex(1), 0);
    EXPECT_EQ(MenuController::LerpWorldIndex(12), 11);
    EXPECT_EQ(MenuController::LerpWorldIndex(-4), 0);
}

// Every screen name is registered with a placeholder view, so the back key may ask for any of
// them, and the event log records just the two messages that move the menu's tab or strip.
class BackKeyTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        views.Clear();
        views.SetUIRoot(ui::Root::Create()->gameObject());
        for (const std::string& name : ViewsName::AllNames())
            views.RegisterViewModule(std::make_shared<game::PendingViewModule>(name));
        controller = MenuController::Builder();
    }
    void TearDown() override { views.Clear(); }
    test::LogGate gate;
    engine::test::TreeBuilder tree;
    game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    engine::Ref<MenuController> controller;
    test::EventLog tabs{
        {game::LocalMessageType::CC_REFRESH_TABNAME, game::LocalMessageType::CC_REFRESH_LOGINKEY}};
};

// One press deals with one screen. The first finds the download screen and closes nothing; with
// that gone, the second closes the daily reward and the third the dialog.
TEST_F(BackKeyTest, TheTableOrderDecidesNotTheZOrder) {
    // The download screen holds the key even under a dialog opened later.
    views.OpenView(ViewsName::DownLoadViewModule);
    views.OpenView(ViewsName::DialogViewModule);
    controller->OnBackKey();
    EXPECT_TRUE(views.IsOpened(ViewsName::DialogViewModule));
    EXPECT_TRUE(views.IsOpened(ViewsName::DownLoadViewModule));

    views.CloseView(ViewsName::DownLoadViewModule);
    views.OpenView(ViewsName::DailyRewardViewModule);
    controller->OnBackKey();
    EXPECT_FALSE(views.IsOpened(ViewsName::DailyRewardViewModule));
    EXPECT_TRUE(views.IsOpened(ViewsName::DialogViewModule));
    controller->OnBackKey();
    EXPECT_FALSE(views.IsOpened(ViewsName::DialogViewModule));
}

// As a tab of the menu, the level list is left open: the press sends a message instead of closing
// it.
TEST_F(BackKeyTest, TheLevelListAtTheHomePageGoesToTheHomeTab) {
    views.OpenView(ViewsName::LevelListViewModule);
    controller->OnBackKey();
    ASSERT_EQ(tabs.events.size(), 1u);
    EXPECT_EQ(tabs.events[0].first, static_cast<int>(game::LocalMessageType::CC_REFRESH_TABNAME));
    EXPECT_TRUE(views.IsOpened(ViewsName::LevelListViewModule));
}

TEST_F(BackKeyTest, TheShopShownAsATabGoesToTheHomeTabAndOnItsOwnCloses) {
    for (const bool tab : {true, false}) {
        // The log keeps adding up, and the second pass must start from none to show that closing
        // sends nothing.
        tabs.events.clear();
        MenuController::answers.ShoppingIsTabOpenSource = [tab] { return tab; };
        views.OpenView(ViewsName::ShoppingViewModule);
        controller->OnBackKey();
        EXPECT_EQ(views.IsOpened(ViewsName::ShoppingViewModule), tab) << tab;
        EXPECT_EQ(tabs.events.size(), tab ? 1u : 0u) << tab;
        if (tab) {
            EXPECT_EQ(tabs.events[0].first, static_cast<int>(game::LocalMessageType::CC_REFRESH_TABNAME));
        }
        views.CloseView(ViewsName::ShoppingViewModule);
    }
}

// The open level list would otherwise send the home tab message, as in the test above. With
// m_isOpListen false the press goes to the activity panel's handler and stops there.
TEST_F(BackKeyTest, AfterAStripMoveOnlyTheActivityPanelCloses) {
    int closed = 0;
    MenuController::answers.CloseIPActivityViewHandler = [&] { ++closed; };
    controller->m_isOpListen = false;
    views.OpenView(ViewsName::LevelListViewModule);
    controller->OnBackKey();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(tabs.events.empty());
}

// No screen is opened here, so the current key decides: with 3 the press sends the strip's message
// and not the tab's.
TEST_F(BackKeyTest, AWorldCardEnteredFromTheHomePageMovesTheStripHome) {
    MenuController::answers.LoginCurrentKeySource = [] { return 3; };
    controller->OnBackKey();
    ASSERT_EQ(tabs.events.size(), 1u);
    EXPECT_EQ(tabs.events[0].first, static_cast<int>(game::LocalMessageType::CC_REFRESH_LOGINKEY));
}

// The start-up pop-ups may open together; the game's exit is offered only
// once none of them is left over the menu.
TEST_F(BackKeyTest, EveryPopUpOverTheMenuClosesBeforeTheExitIsOffered) {
    // True once the platform has been asked for its exit dialog since the calls were last cleared.
    auto exitAsked = [] {
        for (const auto& call : platform::Desktop::calls())
            if (call.method == "isShouldShowExitDialog") return true;
        return false;
    };
    platform::Desktop::ClearCalls();
    const std::vector<std::string> popUps = {ViewsName::WeekCompetitionViewModule,
                                             ViewsName::DailyRewardViewModule, ViewsName::KelvattViewModule,
                                             ViewsName::RedeemPresentViewModule};
    for (const std::string& name : popUps) views.OpenView(name);
    // Presses count from 1, so after press n the four pop-ups are down to 4 - n: 3, 2, 1, 0. Which
    // one goes first is left open; each press must close exactly one and must not reach the exit.
    for (size_t press = 1; press <= popUps.size(); ++press) {
        controller->OnBackKey();
        size_t open = 0;
        for (const std::string& name : popUps) open += views.IsOpened(name) ? 1 : 0;
        EXPECT_EQ(open, popUps.size() - press) << "press " << press;
        EXPECT_FALSE(exitAsked()) << "press " << press;
    }
    controller->OnBackKey();
    EXPECT_TRUE(exitAsked());
}

class SwitcherTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    test::LogGate gate;
    engine::test::TreeBuilder tree;
};

// "Both" stands in both lists and is destroyed first, so it is gone when the hide list is worked
// through. "Missing" has no object and "Inactive" is already off; neither is collected, which
// leaves one entry to show again later.
TEST_F(SwitcherTest, DestroyedBeforeHiddenOnTheWayToTheMenu) {
    auto switcher = tree.Add<game::SceneSwitcher>("SceneSwitcher");
    auto both = tree.Add("Both");
    auto hidden = tree.Add("Hidden");
    tree.Add("Inactive", {.active = false});
    switcher->mainSceneNameListToDestroy = {"Both", "Missing"};
    switcher->mainSceneNameListToHide = {"Both", "Hidden", "Inactive"};
    switcher->SwitchToSceneMenu();
    EXPECT_FALSE(both);
    EXPECT_FALSE(hidden->activeSelf());
    ASSERT_EQ(switcher->mainSceneObjListToHide.size(), 1u);
    EXPECT_EQ(switcher->mainSceneObjListToHide[0], hidden);
    // The side changes at the end of the frame only.
    EXPECT_EQ(game::SceneSwitcher::currentScene, game::SceneSwitcher::SceneEnum::Menu);
}

// Toward the game the order is reversed: both objects are collected and hidden, then one is
// destroyed. The list keeps its dead entry, so the way back has to pass over it and show the
// other.
TEST_F(SwitcherTest, HiddenBeforeDestroyedOnTheWayToTheGameAndShownAgainIfAlive) {
    // currentScene is a static, set here so that the test starts on the menu's side.
    game::SceneSwitcher::currentScene = game::SceneSwitcher::SceneEnum::Menu;
    auto switcher = tree.Add<game::SceneSwitcher>("SceneSwitcher");
    auto both = tree.Add("Both");
    auto hidden = tree.Add("Hidden");
    switcher->menuSceneNameListToHide = {"Both", "Hidden"};
    switcher->menuSceneNameListToDestroy = {"Both"};
    switcher->SwitchToSceneMain();
    EXPECT_EQ(switcher->menuSceneObjListToHide.size(), 2u);
    tree.Frame();
    EXPECT_EQ(game::SceneSwitcher::currentScene, game::SceneSwitcher::SceneEnum::Main);
    switcher->SwitchToSceneMenu();
    tree.Frame();
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(both);
    EXPECT_EQ(game::SceneSwitcher::currentScene, game::SceneSwitcher::SceneEnum::Menu);
}

TEST_F(SwitcherTest, WithoutALauncherTheMenuSwitchActivatesNoState) {
    auto switcher = tree.Add<game::SceneSwitcher>("SceneSwitcher");
    int asked = 0;
    game::SceneSwitcher::LauncherMenuHandler = [&](engine::GameObject&) {
        ++asked;
        return true;
    };
    switcher->SwitchToSceneMenu();
    tree.Frame();
    EXPECT_EQ(asked, 0);
    // An empty object with this name is enough: the switch asks the handler once a launcher can be
    // found in the scene.
    tree.Add("GameLaunger");
    switcher->SwitchToSceneMenu();
    tree.Frame();
    EXPECT_EQ(asked, 1);
}

}  // namespace
