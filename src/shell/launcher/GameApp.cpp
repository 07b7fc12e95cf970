#include "shell/launcher/GameApp.h"

#include "framework/EventSystem.h"
#include "framework/ExceptionManager.h"
#include "framework/Singleton.h"
#include "framework/debug/Install.h"
#include "level/builder/Install.h"
#include "obstacles/Install.h"
#include "outcome/Install.h"
#include "run/GameState.h"
#include "run/Install.h"
#include "screens/store/Install.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/Install.h"
#include "repository/downloads/ReplaceController.h"
#include "services/online/Install.h"
#include "shell/launcher/GameLaunger.h"
#include "shell/launcher/GameType.h"
#include "shell/launcher/MenuState.h"
#include "shell/registry/DataModuleManager.h"
#include "shell/registry/ViewModuleManager.h"
#include "shell/switcher/SceneSwitcher.h"
#include "shell/views/TopViewModule.h"
#include "themes/Install.h"
#include "track/Install.h"

namespace game {

StateContainer& GameApp::Instance() {
    return Singleton<StateContainer>::GetSingleton();
}

namespace {
// The shell's own answers to the libraries below.
void InstallShell() {
    // A level that never got ready leaves the level entry: the menu is shown
    // again, from where the player may pick another world.
    TopViewModule::LoadLevelFailedHandler = [](int) {
        Singleton<EventSystem>::GetSingleton().DispatchEvent(
            EventObject(LocalMessageType::CC_REFRESH_GAMETYPE, GameType::Ready));
    };
    ExceptionManager::StopDownloadsHandler = [] { Singleton<ReplaceController>::GetSingleton().UnHttpsDownload(); };
    // The start-up check's free-space window before the menu has opened.
    ReplaceController::NativeUnCanMemHandler = [](int64_t needMem) {
        Singleton<ExceptionManager>::GetSingleton().ShowUnCanMemWindow(needMem);
    };
    // The switch back to the menu side reaches the launcher it finds.
    SceneSwitcher::LauncherMenuHandler = [](engine::GameObject& launcher) {
        auto component = launcher.GetComponent<GameLaunger>();
        if (!component) return false;
        component->SwitchToSceneMenu();
        return true;
    };
}
}  // namespace

void GameApp::InstallLibraries() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    InstallServicesMonetisation();
    InstallServicesOnline();
    InstallThemes();
    InstallTrack();
    InstallObstacles();
    InstallLevelBuilder();
    InstallRun();
    InstallOutcome();
    InstallFrameworkDebug();
    InstallScreensStore();
    InstallShell();
}

void GameApp::Starup() {
    static bool started = false;
    if (started) return;
    started = true;
    auto& modules = Singleton<DataModuleManager>::GetSingleton();
    for (std::string_view name : DataModuleOrder()) modules.RegisterDataModule(MakeDataModule(name));
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    for (std::string_view name : ViewModuleOrder())
        views.RegisterViewModule(MakeViewModule(name), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    auto& states = Instance();
    states.RegisterState(std::make_shared<MenuState>());
    states.RegisterState(std::make_shared<GameState>());
    // The timed items (PropElementMgr) join here once they are built.
}

}  // namespace game
