// The game state with its controller, the way back to the menus, and the
// pre-run's pop-ups of a level just built.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/core/GameObject.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "framework/StateContainer.h"
#include "persistence/EncodeConfig.h"
#include "platform/Desktop.h"
#include "run/GameController.h"
#include "run/GameHud.h"
#include "run/GameState.h"
#include "run/GameTools.h"
#include "screen_registry/ViewsName.h"
#include "state/CollectViewManagerShared.h"
#include "state/LevelCatalogueData.h"
#include "state/PreRunScreens.h"
#include "state/PropLevitateShared.h"
#include "state/PropReviveHeartShared.h"
#include "state/PropsShieldShared.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/run/TestViews.h"
#include "tests/support/Hooks.h"

namespace run_test {
namespace {

using game::EncodeConfig;
using game::LocalMessageType;
using V = game::ViewsName;
namespace shared = game::shared;

// The first test drives a GameState through enter, menu event and exit, with handlers that write
// down the order of the teardown. The second compares the pop-ups opened by two pre-runs, and the
// third asks about the start prompt without entering a level. What they switch on is static and
// shared with other tests, so TearDown puts it back before the base fixture takes its turn.
class GameStateTest : public RunFixture {
protected:
    test::HookReset hookReset;
    void TearDown() override {
        shared::SmallLevelDataModule::SmallLevelByBigLevel.clear();
        shared::ClimbingTowerDataModule::IsClimbing = false;
        GameManager::m_GameMode = game::GameMode::Normal;
        // Drops the answer "0" for remote texts, which would otherwise keep opening the item
        // selection in later tests.
        platform::Desktop::Reset();
        RunFixture::TearDown();
    }
};

TEST_F(GameStateTest, TheMenuEventTearsTheRunDownAndTheStateExitDestroysTheController) {
    EnterWorld(kWorld);
    WaitForThePreRun();
    std::vector<std::string> steps;
    shared::PropReviveHeart::answers.StopPropCountDownHandler = [&](int world) {
        steps.push_back("heart " + std::to_string(world));
    };
    shared::CollectViewManager::answers.UnloadResourceHandler = [&] { steps.push_back("collectibles"); };
    shared::PropsShield::answers.ResetShieldHandler = [&] { steps.push_back("shield"); };
    // Set to true beforehand so that the false found after the event is the work of the teardown.
    shared::ClimbingTowerDataModule::IsClimbing = true;

    game::GameState state;
    state.OnEnter();
    ASSERT_TRUE(state.m_gameController);
    EXPECT_EQ(state.m_gameController->gameObject()->name, "GameController");
    // A second reference to the same controller. It is needed later, when the state has dropped
    // its own and the test must still see whether the object is alive.
    const auto controller = state.m_gameController;
    // OnEnter has already made the controller, so this call must keep it; two controllers would
    // both answer the menu event.
    state.CreateGameController();
    EXPECT_EQ(state.m_gameController, controller) << "one controller";

    game::Singleton<game::EventSystem>::GetSingleton().DispatchEvent(
        game::EventObject(LocalMessageType::CC_GAME_ESC));
    // The exact list checks the order, that each step ran once, and that the heart was told the
    // current world, 12.
    EXPECT_EQ(steps, (std::vector<std::string>{"heart 12", "collectibles", "shield"}));
    EXPECT_FALSE(shared::ClimbingTowerDataModule::IsClimbing);
    EXPECT_EQ(game::GameHud::state, game::GameHud::State::GameplayEnded);
    // This scene has no SceneSwitcher, so the logged complaint about it serves as evidence that
    // the teardown got as far as reclaiming the level.
    EXPECT_TRUE(log.Contains("no \"SceneSwitcher\"")) << "the level's objects were reclaimed";

    // The state lets go of its reference at once, but the object itself goes only with the next
    // frame, hence the frame before the second check.
    state.OnExit();
    EXPECT_FALSE(state.m_gameController);
    tree.Frame();
    EXPECT_FALSE(controller) << "its object is destroyed";
    // Emptied so that a subscription surviving the exit would show up as new steps.
    steps.clear();
    game::Singleton<game::EventSystem>::GetSingleton().DispatchEvent(
        game::EventObject(LocalMessageType::CC_GAME_ESC));
    EXPECT_TRUE(steps.empty()) << "no longer subscribed";
}

TEST_F(GameStateTest, ThePreRunOpensItsPopUpsInOrderAndEachTipOnce) {
    // The role fragment and start welfare views are listed although the first pre-run opens
    // neither, so that an unexpected opening would be recorded.
    TestViews views({V::MainViewModule, V::PropSelectViewModule, V::IPWelfareViewModule,
                     V::SmallTipViewModule, V::RoleFragCollectViewModule, V::StartWelfareViewModule,
                     V::PlayPackageViewModule, V::WeekExplainViewModule});
    // Every remote text reads "0": the item selection opens.
    platform::Desktop::SetAnswer("Publisher", "getStringValue",
                                 platform::Answer{.returns = std::string("0")});
    // The conditions are all switched on together, so that one pre-run shows the order of the
    // pop-ups and not just that each can open.
    shared::UnlockDataModule::answers.IsIPLevelSource = [](int) { return true; };
    shared::SmallLevelDataModule::SmallLevelByBigLevel[kWorld] = {1, 2};
    shared::StartWelfareDataModule::answers.CanShowViewSource = [] { return true; };
    shared::PlayPackageDataModule::answers.CanShowSource = [] { return true; };
    // Any value but 0 would do: it makes the reset to 0 visible at the end.
    shared::StartWelfareDataModule::mOpenType = 5;
    shared::PropsShield::novicePropisUsed = false;
    shared::PropLevitate::novicePropisUsed = false;
    GameManager::m_GameMode = game::GameMode::Smashed;

    EnterWorld(kWorld);
    WaitForThePreRun();
    const std::vector<std::string> first = {V::MainViewModule,        V::PropSelectViewModule,
                                            V::IPWelfareViewModule,   V::SmallTipViewModule,
                                            V::PlayPackageViewModule, V::WeekExplainViewModule};
    EXPECT_EQ(views.opened, first) << "no welfare offer in the weekly mode";
    // The pre-run itself turns both tip flags on, and that is what keeps the tips from coming back
    // in the second pass.
    EXPECT_TRUE(shared::PropsShield::novicePropisUsed && shared::PropLevitate::novicePropisUsed);

    views.opened.clear();
    GameManager::m_GameMode = game::GameMode::Normal;
    // The pop-ups are run again directly, without a new build. With the weekly mode gone the start
    // welfare offer now appears, while the tie-in welfare and the small tip drop out as already
    // shown.
    game::GameTools::OnStart();
    const std::vector<std::string> again = {V::MainViewModule, V::PropSelectViewModule,
                                            V::StartWelfareViewModule, V::PlayPackageViewModule};
    EXPECT_EQ(views.opened, again) << "the tips are shown once";
    EXPECT_EQ(shared::StartWelfareDataModule::mOpenType, 0);
}

TEST_F(GameStateTest, TheStartPromptMatchesTheWorldAsAWholeNumberOfTheLevelList) {
    game::Levels_LevelList row;
    // The row's id is 1 as well, so a lookup by id instead of by levelNumber would wrongly find
    // world 1 below.
    row.id = 1;
    row.levelNumber = "10,32";
    PutRows(std::vector<game::Levels_LevelList>{row});
    GameManager::PromptStart = false;
    // A plain text search would find 1 inside "10" and 3 inside "32"; the numbers between the
    // commas must match whole.
    EXPECT_FALSE(game::GameTools::ShowsStartPrompt(1)) << "1 is not 10";
    EXPECT_FALSE(game::GameTools::ShowsStartPrompt(3));
    EXPECT_TRUE(game::GameTools::ShowsStartPrompt(10));
    EXPECT_TRUE(game::GameTools::ShowsStartPrompt(32));
    // The flag is enough by itself: world 3 is not listed and still shows the prompt.
    GameManager::PromptStart = true;
    EXPECT_TRUE(game::GameTools::ShowsStartPrompt(3));
}

}  // namespace
}  // namespace run_test
