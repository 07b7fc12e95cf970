#pragma once
// The main result screen as the game builds it, over the HUD's fixture: the
// result template as the view pool's prebuilt root, the result data module
// and the screen registered, and stand-in screens for the others the result
// opens, so that they count as open, and the real toast. The run starts as an ordinary failed
// run of world 3 (a world with crowns) with lives left.

#include <memory>
#include <string>
#include <vector>

#include "dialogs/ToastViewModule.h"
#include "engine/io/ApplicationInfo.h"
#include "outcome/ProgressManager.h"
#include "run/GameHud.h"
#include "screen_registry/DataModuleManager.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/hud/ResultNormalViewModule.h"
#include "services/monetisation/ADUtils.h"
#include "state/LoginViewModuleShared.h"
#include "state/PresentGiftDataModuleShared.h"
#include "state/ReplaceControllerShared.h"
#include "tests/run/TestViews.h"
#include "tests/screens/hud/HudFixture.h"
#include "tests/support/Hooks.h"

namespace test {

class ResultFixture : public HudFixture {
protected:
    test::HookReset hookReset;
    static constexpr int kCrownWorld = 3;

    void SetUp() override {
        HudFixture::SetUp();
        pool->m_ResultNormalViewModule = engine::Instantiate(
            engine::Resources::Load<engine::Template>("Prefab/UI/ResultNormalUI"), uiRoot->transform());
        modules.RegisterDataModule(data);
        views.RegisterViewModule(result);
        for (const std::string& name :
             {game::ViewsName::ResultCountDownViewModule, game::ViewsName::ResultLevelViewModule,
              game::ViewsName::ResultDoubleRewardViewModule, game::ViewsName::ResultWelfareViewModule,
              game::ViewsName::IPResultViewModule, game::ViewsName::PurchaseInfiniteBallViewModule,
              game::ViewsName::ReceiveUnlockLevelFragViewModule, game::ViewsName::ClimbingTowerViewModule})
            views.RegisterViewModule(std::make_shared<run_test::NamedView>(name));
        views.RegisterViewModule(toast);
        game::GameManager::SetWorldNum(kCrownWorld);
        engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
        ResetResultState();
    }
    void TearDown() override {
        modules.UnRegisterDataModule(*data);
        ResetResultState();
        HudFixture::TearDown();
    }
    static void ResetResultState() {
        game::ProgressManager::ResetForTests();
        game::ADUtils::ResetForTests();
        game::CoroutineManager::DestroyAllCoroutine();
        game::GameHud::worldJustCompleted = false;
        game::GameManager::BallThisGame = 0;
        game::GameManager::ShieldThisGame = 0;
        game::shared::SmallLevelDataModule::SmallLevelByTower.clear();
        game::shared::SpeedModeDataModule::SpeedLevels.clear();
        game::shared::SpeedModeDataModule::ShowOnStart = false;
        game::shared::ClimbingTowerFourDataModule::m_LevelList.clear();
        game::shared::LoginViewModule::m_NextToLevel = -1;
        game::shared::LoginViewModule::m_openJumpToTabName = game::shared::LogoView::TabNames::Home;
        game::shared::IPResultViewModule::mType = game::shared::IPResultViewModule::IPResultType::Try;
    }

    // The run's stored result: its progress, gems and crowns, and the best
    // before it.
    void StoreRun(int percent, int gems, int crowns, int bestBefore) {
        game::ProgressManager::SetProgressFor(game::GameManager::WorldIndex(), percent, gems, crowns, true);
        data->mLastMaxScore = bestBefore;
    }
    static void PassedBefore() {
        engine::PlayerPrefs::SetInt("Pass_Level" + std::to_string(game::GameManager::WorldNum()), 1);
    }
    void OpenResult() { views.OpenView(game::ViewsName::ResultNormalViewModule); }
    bool ResultOpen() const { return views.IsOpened(game::ViewsName::ResultNormalViewModule); }

    game::DataModuleManager& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
    std::shared_ptr<game::ResultDataModule> data = std::make_shared<game::ResultDataModule>();
    std::shared_ptr<game::ResultNormalViewModule> result = std::make_shared<game::ResultNormalViewModule>();
    std::shared_ptr<game::ToastViewModule> toast = std::make_shared<game::ToastViewModule>();
};

}  // namespace test
