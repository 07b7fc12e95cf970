#include "screens/store/Install.h"

#include "framework/Singleton.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/ContinueDataModules.h"
#include "screens/store/InSituResurrectionViewModule.h"
#include "screens/store/PlayPackageDataModule.h"
#include "screens/store/PurchaseSuperHeartViewModule.h"
#include "screens/store/ResurrectionSituViewModule.h"
#include "state/PlayerProfiler.h"
#include "state/PreRunScreens.h"

namespace game {

namespace {
// The back key of a run reaches the screen's own decline.
template <class Screen>
void BackKey(const std::string& name) {
    GameManager::BackKeyHandlers[name] = [name] {
        if (auto* screen = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<Screen>(name))
            screen->OnClickClose();
    };
}
}  // namespace

void InstallScreensStore() {
    PlayerProfiler::IsInExperienceSource = PlayPackageDataModule::IsInExperience;
    shared::PlayPackageDataModule::CanShowSource = PlayPackageDataModule::CanShow;

    shared::ArchivePointResurrectionDataModule::CanShowSource = ArchivePointResurrectionDataModule::CanShow;
    shared::InSituResurrectionDataModule::CalculateRequiredNumSource =
        InSituResurrectionDataModule::CalculateRequiredNum;
    shared::InSituResurrectionDataModule::CanUsePrivilegeSource =
        InSituResurrectionDataModule::CanUsePrivilege;
    shared::ResurrectionSituDataModule::CheckActivitySource = ResurrectionSituDataModule::CheckActivity;
    shared::ResurrectionSituDataModule::SetDataHandler = ResurrectionSituDataModule::SetData;
    shared::ResurrectionSituDataModule::ReDataHandler = ResurrectionSituDataModule::ReData;
    shared::ResurrectionSituDataModule::ShowViewHandler = ResurrectionSituDataModule::ShowView;

    BackKey<InSituResurrectionViewModule>(ViewsName::InSituResurrectionViewModule);
    BackKey<PurchaseSuperHeartViewModule>(ViewsName::PurchaseSuperHeartViewModule);
    BackKey<ResurrectionSituViewModule>(ViewsName::ResurrectionSituViewModule);
}

}  // namespace game
