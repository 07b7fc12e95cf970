/*
 * Fills function slots in the shared halves and in the menu, so that code there can ask about the
 * level catalogue without including its modules. InstallScreensCatalogue only assigns the slots.
 * The lambdas that need a module look it up by name at each call, so none has to be registered
 * when the slots are filled. When a lookup gives null, the lambda returns a fixed answer or does
 * nothing.
 */
#include "screens/catalogue/Install.h"

#include "framework/Singleton.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/catalogue/LevelListDataModule.h"
#include "screens/catalogue/LevelListViewModule.h"
#include "screens/catalogue/LevelPrivilegeDataModule.h"
#include "screens/catalogue/LevelSetDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/SelectView.h"
#include "state/LevelCatalogueData.h"
#include "state/SelectViewShared.h"

namespace game {

namespace {
template <class T>
T* FindModule(std::string_view name) {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<T>(name);
}
LevelSetDataModule* Sets() {
    return FindModule<LevelSetDataModule>("LevelSetDataModule");
}
}  // namespace

void InstallScreensCatalogue() {
    using Shared = shared::LevelSetDataModule;
    // The braces build a whole new set of answers, so a slot not named here goes back to its
    // default instead of keeping an earlier function.
    Shared::answers = {
        .GetLevelStateSource =
            [](int level) {
                auto* sets = Sets();
                // Without the module the answer for any level is HalloWeen.
                return sets ? sets->GetLevelState(level) : Shared::ELevelSetName::HalloWeen;
            },
        .IsHalloweenLevelSource =
            [](int level) {
                auto* sets = Sets();
                return sets && sets->IsHalloweenLevel(level);
            },
        .SetLastComeInIndexHandler =
            [](int level) {
                if (auto* sets = Sets()) sets->SetLastComeInIndex(level);
            },
        .GetLevelListSource =
            [] {
                std::vector<std::vector<int>> lists;
                if (auto* sets = Sets())
                    for (const auto& [name, set] : sets->LevelSets()) {
                        // One inner list per set, in the sets' own order, with the set names
                        // dropped: sets holding levels 3, 5 and 8 alone give {{3, 5}, {8}}.
                        auto& levels = lists.emplace_back();
                        for (const auto& entry : set) levels.push_back(entry.level);
                    }
                return lists;
            },
        .isCanShowIPLevelSource =
            [](int level) {
                auto* sets = Sets();
                // A missing module answers true here, whereas IsHalloweenLevelSource and
                // HasPrivilegeSource answer false.
                return !sets || sets->isCanShowIPLevel(level);
            },
    };
    shared::SelectView::answers = {
        .CheckLevelTimeSource = [](int level) { return LevelSetDataModule::CheckLevelTime(level); },
    };
    shared::LevelListDataModule::answers = {
        .getNotPassOneSource =
            [](int count) {
                auto* list = FindModule<LevelListDataModule>("LevelListDataModule");
                return list ? list->getNotPassOne(count) : std::vector<int>{};
            },
    };
    shared::LevelPrivilegeDataModule::answers = {
        .HasPrivilegeSource =
            [](int level) {
                auto* privilege = FindModule<LevelPrivilegeDataModule>("LevelPrivilegeDataModule");
                return privilege && privilege->HasPrivilege(level);
            },
    };
    SelectView::DestroyAllLevelListItemsHandler = [] {
        if (auto* list = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LevelListViewModule>(
                ViewsName::LevelListViewModule))
            list->DestroyAllItem();
    };
    // AutoOpen is read when the menu asks, not copied at installation.
    LoginViewModule::catalogueAnswers = {
        .LevelSetAutoOpenSource = [] { return LevelSetDataModule::AutoOpen; },
        .LevelSetCanEnableHandler =
            [] { LevelSetDataModule::Type() = LevelSetDataModule::ELevelSetOpenType::CanEnable; },
    };
}

}  // namespace game
