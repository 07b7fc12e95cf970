/*
 * Gives lower-level libraries their answers about the menu by filling static hooks with functions,
 * so those libraries need not depend on the menu's classes. The menu is looked up inside each
 * call, so installing does not require it to exist yet. Run it before a library asks its first
 * question.
 */
#include "screens/menu/Install.h"

#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/LogoView.h"
#include "services/bridge/NativeUtils.h"

namespace game {

namespace {
LoginViewModule* InstallMenu() {
    return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LoginViewModule>(
        ViewsName::LoginViewModule);
}
}  // namespace

void InstallScreensMenu() {
    shared::LoginDataModule::answers = {
        .BuildLevelSource = [](int level) { return LoginDataModule::IsBuildLevel(level); },
        .LevelNumbersByConditionSource =
            [](int condition) { return LoginDataModule::GetLevelNumbersByCondition(condition != 0); },
    };
    // The phone's level jump "998" opens the lottery page as from the opening screen.
    NativeUtils::OpenLotteryPageHandler = [] {
        LogoView::OpenLotteryH5(LogoView::LotteryH5ShowType::OpenScreen);
    };
    shared::LoginViewModule::answers = {
        .SelectTypeSource =
            [] {
                auto* menu = InstallMenu();
                // Without a menu the caller still gets a usable value: DefaultIn here, and 0 from
                // the two lookups below.
                return menu ? menu->m_selectType : shared::LoginViewModule::SelectType::DefaultIn;
            },
        .IndexByLevelNumberSource =
            [](int level) {
                auto* menu = InstallMenu();
                return menu ? menu->getIndexByLevelNumber(level) : 0;
            },
        .LevelNumberByKeySource =
            [](int key) {
                auto* menu = InstallMenu();
                return menu ? menu->GetLevelNumberByKey(key) : 0;
            },
    };
}

}  // namespace game
