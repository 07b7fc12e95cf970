/*
 * Fills the function slots through which lower libraries ask the store questions, and registers
 * the continue screens' back key handlers. The shared:: modules hold the slots, while the
 * unqualified modules of the same name supply the functions. It has to run before the first of
 * those questions is asked; a second run simply assigns the same slots again.
 */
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
    // The screen is looked up when the key is pressed, not now, so it need not exist at
    // installation; if none is found the key does nothing here. Going through OnClickClose gives
    // the back key the same outcome as the close button, including the retain pop-up in a tower
    // climb.
    GameManager::BackKeyHandlers[name] = [name] {
        if (auto* screen = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<Screen>(name))
            screen->OnClickClose();
    };
}
}  // namespace

void InstallScreensStore() {
    PlayerProfiler::answers = {
        .IsInExperienceSource = PlayPackageDataModule::IsInExperience,
    };
    // Each assignment replaces the whole struct, so a slot not named in it falls back to its
    // default.
    shared::PlayPackageDataModule::answers = {
        .CanShowSource = PlayPackageDataModule::CanShow,
    };

    shared::ArchivePointResurrectionDataModule::answers = {
        .CanShowSource = ArchivePointResurrectionDataModule::CanShow,
    };
    shared::InSituResurrectionDataModule::answers = {
        .CalculateRequiredNumSource = InSituResurrectionDataModule::CalculateRequiredNum,
        .CanUsePrivilegeSource = InSituResurrectionDataModule::CanUsePrivilege,
    };
    shared::ResurrectionSituDataModule::answers = {
        .CheckActivitySource = ResurrectionSituDataModule::CheckActivity,
        .SetDataHandler = ResurrectionSituDataModule::SetData,
        .ReDataHandler = ResurrectionSituDataModule::ReData,
        .ShowViewHandler = ResurrectionSituDataModule::ShowView,
    };

    // The template type must match the class registered under the name, because the handler calls
    // that class's OnClickClose.
    BackKey<InSituResurrectionViewModule>(ViewsName::InSituResurrectionViewModule);
    BackKey<PurchaseSuperHeartViewModule>(ViewsName::PurchaseSuperHeartViewModule);
    BackKey<ResurrectionSituViewModule>(ViewsName::ResurrectionSituViewModule);
}

}  // namespace game
