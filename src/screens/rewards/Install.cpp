/*
 * Fills the static tables and handlers through which lower layers ask the reward modules something
 * or tell them something. Most entries look their module up when they are called, not when they
 * are installed, so installing does not depend on a module being registered already. Where that
 * lookup finds nothing, a question is answered with 0, false or null and a notification is
 * dropped. A name with "shared::" is the lower half that holds the table; the same name without it
 * is the module that answers.
 */
#include "screens/rewards/Install.h"

#include "ball/BallManager.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/rewards/InstallRewardExchanges.h"
#include "screens/rewards/LocalPlovinDataModule.h"
#include "screens/rewards/NoviceGiftDataModule.h"
#include "screens/rewards/PresentGiftDataModule.h"
#include "screens/rewards/ResultWelfareDataModule.h"
#include "screens/rewards/RewardDataModule.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "screens/rewards/RoleFragCollectViewModule.h"
#include "screens/rewards/StartWelfareDataModule.h"
#include "services/bridge/TesselSDKScript.h"

namespace game {

namespace {
// The result can be null, so callers test it before use. It is fetched anew at each call and not
// kept.
template <class T>
T* Find(std::string_view name) {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<T>(name);
}
}  // namespace

void InstallScreensRewards() {
    InstallRewardExchanges();
    // Assigning the braces replaces the whole table: an entry that is not named here falls back to
    // its default. A new entry must be listed in the order in which the table declares its fields,
    // as designated initialisers require.
    shared::RewardDataModule::answers = {
        .CurrTimeSource = []() -> int64_t {
            auto* rewards = Find<RewardDataModule>(DataNames::RewardDataModule);
            return rewards ? rewards->CurrTime() : 0;
        },
    };

    using Gift = shared::PresentGiftDataModule;
    // These four are handed over directly, with no lookup here, so any test for a missing module
    // is left to the functions themselves.
    Gift::answers = {
        .IsInActivitySource = &PresentGiftDataModule::IsInActivity,
        .CanActiveSource = &PresentGiftDataModule::CanActive,
        .ActiveHandler = &PresentGiftDataModule::Active,
        .GetFragNumSource = &PresentGiftDataModule::GetFragNum,
    };

    using RoleFrag = shared::RoleFragCollectDataModule;
    // Mixes the ways to answer: the role in use comes from BallManager and not from the fragments
    // module, the level payment is passed straight on, and the trial test needs the registered
    // module and is false without it.
    RoleFrag::answers = {
        .UseTypeSource = [] { return BallManager::ChosenBallId(); },
        .AddLevelFragNumHandler = &RoleFragCollectDataModule::AddLevelFragNum,
        .IsCanShowWhenBallTestOverSource =
            [] {
                auto* roles =
                    Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
                        DataNames::RoleFragCollectDataModule);
                return roles && roles->IsCanShowWhenBallTestOver();
            },
    };
    // The run's pre-run step and resumes.
    shared::NoviceGiftDataModule::answers = {
        .CheckViewShowHandler = [] { NoviceGiftDataModule::CheckViewShow(); },
        .InitDeadTimeHandler =
            [] {
                if (auto* gift = Find<NoviceGiftDataModule>(DataNames::NoviceGiftDataModule))
                    gift->InitDeadTime();
            },
    };
    // The entries below capture this helper by value. It is a local, so a reference to it would
    // dangle as soon as the installer returns, long before the first question comes.
    auto welfare = [] { return Find<StartWelfareDataModule>(DataNames::StartWelfareDataModule); };
    shared::StartWelfareDataModule::answers = {
        .CanShowViewSource =
            [welfare] {
                auto* data = welfare();
                return data && data->CanShowView();
            },
        .CanAddShowNumSource =
            [welfare] {
                auto* data = welfare();
                return data && data->CanAddShowNum();
            },
        .AddShowNumHandler =
            [welfare](int number) {
                // The number is passed on unchanged; without the module it is not counted
                // anywhere.
                if (auto* data = welfare()) data->AddShowNum(number);
            },
    };
    // The result screens' welfare poll.
    shared::ResultWelfareDataModule::answers = {
        .CanShowByNumSource =
            [] {
                auto* data = Find<ResultWelfareDataModule>(DataNames::ResultWelfareDataModule);
                return data && data->CanShowByNum();
            },
    };
    // The SDK's open-screen promotion was closed: it is not asked for again
    // in this process.
    TesselSDKScript::PlovinShownHandler = [] {
        if (auto* plovin = Find<PlovinDataModule>(DataNames::PlovinDataModule)) plovin->SetIsShow(true);
    };
    // The written return type turns the screen's pointer into the interface the ball display
    // knows, so that code needs no knowledge of the screen class. The pointer is null when the
    // screen is not registered.
    DisplayBallMono::ViewSource = []() -> DisplayBallMono::IRoleCollectionView* {
        return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<RoleFragCollectViewModule>(
            "RoleFragCollectViewModule");
    };
}

}  // namespace game
