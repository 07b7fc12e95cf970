// What the start-up registers, and the launcher's own steps.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "downloads/ReplaceController.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/Singleton.h"
#include "launcher/GameApp.h"
#include "launcher/GameLaunger.h"
#include "launcher/MenuState.h"
#include "launcher/btnOf12Logic.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "platform/CrashReporter.h"
#include "repository/Zip.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "state/LoginViewModuleShared.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"

namespace {

using game::GameApp;

// A set drops repeats, so equal sizes prove that no name occurs twice. Module positions 0, 9 and
// the last are pinned by name, and the counts have to change with any module or screen added or
// removed.
TEST(StartupOrderTest, FortyModulesAndEightyEightScreensEachNamedOnce) {
    const auto& modules = GameApp::DataModuleOrder();
    const auto& screens = GameApp::ViewModuleOrder();
    EXPECT_EQ(modules.size(), 40u);
    EXPECT_EQ(screens.size(), 88u);
    EXPECT_EQ(std::set<std::string_view>(modules.begin(), modules.end()).size(), modules.size());
    EXPECT_EQ(std::set<std::string_view>(screens.begin(), screens.end()).size(), screens.size());
    // Every screen name is one of the screen table's.
    const auto& known = game::ViewsName::AllNames();
    for (std::string_view name : screens)
        EXPECT_NE(std::find(known.begin(), known.end(), name), known.end()) << name;
    EXPECT_EQ(modules.front(), "HomePageDataModule");
    EXPECT_EQ(modules[9], "BallDataModule");
    EXPECT_EQ(modules.back(), "WeekCompetitionDataModule");
    EXPECT_EQ(screens.front(), "LoadingViewModule");
    EXPECT_EQ(screens.back(), "KelvattViewModule");
}

TEST(StartupOrderTest, StarupRegistersEveryNameAndTheTwoStates) {
    test::LogGate gate;
    engine::test::TreeBuilder tree;
    auto& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
    auto& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    // The registries and states live as long as the process, so what earlier tests registered is
    // taken out first; otherwise a name could be found that Starup did not register.
    modules.Clear();
    views.Clear();
    for (const std::string& state : {game::StatesNames::Menu, game::StatesNames::Game})
        GameApp::Instance().UnRegisterStateByName(state);
    GameApp::ResetForTests();
    GameApp::Starup();
    for (std::string_view name : GameApp::DataModuleOrder())
        EXPECT_NE(modules.GetByKey(std::string(name)), nullptr) << name;
    for (const char* absent : {"MainDataModule", "Main3DDataModule", "ReceiveCollectionRewardDataModule"})
        EXPECT_EQ(modules.GetByKey(absent), nullptr) << absent;
    // The typed lookup shows that the real player module stands under its name, not just some
    // placeholder.
    EXPECT_NE(modules.GetDataModule<game::PlayerDataModule>(std::string(game::DataNames::PlayerDataModule)),
              nullptr);
    for (std::string_view name : GameApp::ViewModuleOrder())
        EXPECT_TRUE(views.GetByKey(std::string(name))) << name;
    EXPECT_NE(GameApp::Instance().GetState<game::MenuState>(game::StatesNames::Menu), nullptr);
    EXPECT_NE(GameApp::Instance().GetByKey(game::StatesNames::Game), nullptr);
}

// The factor is height / 1000 on narrow screens and width / 640 otherwise. 1080 x 2340 gives 2.34,
// where its width would give 1.69; 1200 x 1600 gives 1.875, where its height would give 1.6. At
// 640 x 1000 both give 1.
TEST(NoticeBadgeTest, FitsByHeightOnNarrowScreensAndByWidthOtherwise) {
    EXPECT_NEAR(game::btnOf12Logic::FitFactor(1080, 2340), 2.34f, 1e-5f);
    EXPECT_NEAR(game::btnOf12Logic::FitFactor(1200, 1600), 1.875f, 1e-5f);
    EXPECT_NEAR(game::btnOf12Logic::FitFactor(640, 1000), 1.0f, 1e-5f);
}

// Both settings are global to the process. The reset in front makes the first check independent of
// earlier tests, and the one at the end must put back code page 437 and an empty log path.
TEST(LauncherTest, TheFirstFrameStartsTheCrashLogAndReadsArchiveNamesAsUtf8) {
    game::GameLaunger::ResetForTests();
    EXPECT_EQ(game::Zip::DefaultCodePage(), game::Zip::CodePageIbm437);
    game::GameLaunger::StartCrashReportAndZipCodePage();
    EXPECT_EQ(platform::CrashReporter::CrashLogPath(),
              (std::filesystem::path(engine::Application::persistentDataPath()) / "crash.log").string());
    EXPECT_EQ(game::Zip::DefaultCodePage(), game::Zip::CodePageUtf8);
    game::GameLaunger::ResetForTests();
    EXPECT_EQ(platform::CrashReporter::CrashLogPath(), "");
    EXPECT_EQ(game::Zip::DefaultCodePage(), game::Zip::CodePageIbm437);
}

// The first launcher stays the recorded one while the second is being added; the second is gone
// after the next frame, and the first is untouched.
TEST(LauncherTest, ALaterLauncherDestroysItsOwnObject) {
    test::LogGate gate;
    engine::test::TreeBuilder tree;
    game::GameLaunger::ResetForTests();
    auto first = tree.Add<game::GameLaunger>("GameLaunger");
    auto second = tree.Add<game::GameLaunger>("Second/GameLaunger");
    EXPECT_EQ(game::GameLaunger::m_gameLaunger, first);
    tree.Frame();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    game::GameLaunger::ResetForTests();
}

}  // namespace

namespace {

// With the flag false the request goes to the phone's own notice, the amount unchanged. The start
// value of -1 would remain if the handler were not called.
TEST(StartupSpaceTest, BeforeTheMenuHasOpenedTheFreeSpaceWindowIsThePhonesNotice) {
    test::HookReset hooks;
    test::LogGate gate;
    game::shared::LoginViewModule::mIsOpenLoginView = false;
    int64_t asked = -1;
    game::ReplaceController::NativeUnCanMemHandler = [&](int64_t needMem) { asked = needMem; };
    game::ReplaceController::ShowUnCanMemWindow(7, nullptr);
    EXPECT_EQ(asked, 7);
}

}  // namespace

namespace {

// Entering the state again would build another controller in place of this one. The old reference
// staying valid and equal to the state's own shows that the switch left it alone.
TEST(LauncherMenuTest, TheMenuStateIsNotEnteredAgainWhileItIsTheState) {
    test::LogGate gate;
    engine::test::TreeBuilder tree;
    game::GameLaunger::ResetForTests();
    auto launcher = tree.Add<game::GameLaunger>("GameLaunger");
    auto& states = GameApp::Instance();
    auto menu = std::make_shared<game::MenuState>();
    states.RegisterState(menu);
    states.ActiveState(game::StatesNames::Menu);
    auto controller = menu->GetMenuController();
    ASSERT_TRUE(controller);
    launcher->SwitchToSceneMenu();
    EXPECT_TRUE(controller);
    EXPECT_EQ(menu->GetMenuController(), controller);
    // The state is left by hand first, which destroys its controller, and then removed from the
    // shared registry so that no later test finds it.
    menu->OnExit();
    states.UnRegisterState(std::static_pointer_cast<game::State>(menu));
    game::GameLaunger::ResetForTests();
}

}  // namespace
