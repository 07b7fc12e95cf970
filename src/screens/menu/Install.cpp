#include "screens/menu/Install.h"

#include "framework/Singleton.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "shell/registry/ViewModuleManager.h"
#include "shell/registry/ViewsName.h"

namespace game {

namespace {
LoginViewModule* Menu() {
    return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
}
}  // namespace

void InstallScreensMenu() {
    shared::LoginDataModule::BuildLevelSource = [](int level) { return LoginDataModule::IsBuildLevel(level); };
    shared::LoginDataModule::LevelNumbersByConditionSource = [](int condition) {
        return LoginDataModule::GetLevelNumbersByCondition(condition != 0);
    };
    shared::LoginViewModule::SelectTypeSource = [] {
        auto* menu = Menu();
        return menu ? menu->m_selectType : shared::LoginViewModule::SelectType::DefaultIn;
    };
    shared::LoginViewModule::IndexByLevelNumberSource = [](int level) {
        auto* menu = Menu();
        return menu ? menu->getIndexByLevelNumber(level) : 0;
    };
}

}  // namespace game
