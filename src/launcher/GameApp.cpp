/*
 * Connects the otherwise separate libraries at start-up and registers the modules and states the
 * game runs on. InstallLibraries runs the libraries' install functions and then fills static
 * handler slots with lambdas; Starup creates the data modules, views and states in the manager
 * singletons. The lambdas look modules up when they are called, not when they are installed, so
 * the slots can be filled before any module is registered. A module lookup that yields null makes
 * the handler do nothing or answer with a neutral value such as 0, false or an empty list.
 */
#include "launcher/GameApp.h"

#include "devtools/Install.h"
#include "dialogs/TopViewModule.h"
#include "downloads/Install.h"
#include "downloads/ReplaceController.h"
#include "framework/EventSystem.h"
#include "framework/ExceptionManager.h"
#include "framework/GameType.h"
#include "framework/Singleton.h"
#include "launcher/GameLaunger.h"
#include "launcher/LoadingController.h"
#include "launcher/MenuState.h"
#include "level_builder/Install.h"
#include "obstacles/Install.h"
#include "outcome/Install.h"
#include "outcome/PropElementMgr.h"
#include "outcome/PropTime.h"
#include "persistence/DataNames.h"
#include "run/GameState.h"
#include "run/GameTools.h"
#include "run/Install.h"
#include "scene_switcher/SceneSwitcher.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/catalogue/Install.h"
#include "screens/catalogue/LevelSetDataModule.h"
#include "screens/catalogue/RecommendLevelDataModule.h"
#include "screens/hud/Install.h"
#include "screens/hud/Main3DDataModule.h"
#include "screens/menu/Install.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/modes/ClimbingTowerViewModule.h"
#include "screens/modes/IPActivityView.h"
#include "screens/modes/Install.h"
#include "screens/modes/SmallLevelViewModule.h"
#include "screens/rewards/DailyRewardDataModule.h"
#include "screens/rewards/Install.h"
#include "screens/rewards/KelvattViewModule.h"
#include "screens/rewards/LocalPlovinDataModule.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "screens/store/Install.h"
#include "screens/store/ShoppingViewModule.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/Install.h"
#include "services/online/Install.h"
#include "themes/Install.h"
#include "track/Install.h"

namespace game {

// The same singleton that the menu lookup in InstallShell uses, so states registered through
// Instance are the ones the handlers find.
StateContainer& GameApp::Instance() {
    return Singleton<StateContainer>::GetSingleton();
}

namespace {
// The shell's own answers to the libraries below.
void InstallShell() {
    // A level that never got ready leaves the level entry for the world
    // selection, from the menu and from a run alike.
    TopViewModule::LoadLevelFailedHandler = &GameApp::OnLevelNeverReady;
    ExceptionManager::StopDownloadsHandler = [] {
        Singleton<ReplaceController>::GetSingleton().UnHttpsDownload();
    };
    // The start-up check's free-space window before the menu has opened.
    ReplaceController::NativeUnCanMemHandler = [](int64_t needMem) {
        Singleton<ExceptionManager>::GetSingleton().ShowUnCanMemWindow(needMem);
    };
    // The main menu reaches the menu visit's controller and the launcher's
    // new-player flag; the back key reaches the menu's strip.
    auto menuController = [] {
        // Looked up afresh on each call because the menu state is only registered in Starup.
        // Without a menu state the answer is an empty reference, which the handlers below test
        // before use.
        auto menu = Singleton<StateContainer>::GetSingleton().GetState<MenuState>(StatesNames::Menu);
        return menu ? menu->GetMenuController() : engine::Ref<MenuController>();
    };
    // The whole answers object is replaced in one assignment, so a member left out of this list
    // falls back to its default instead of keeping an earlier handler.
    LoginViewModule::answers = {
        .HasMenuControllerSource = [menuController] { return static_cast<bool>(menuController()); },
        .StartLerpHandler =
            [menuController](int start, int end, float time) {
                if (auto controller = menuController()) controller->StartLerp(start, end, time);
            },
        .EndLerpHandler =
            [menuController](int start, int end) {
                if (auto controller = menuController()) controller->EndLerp(start, end);
            },
        .IsNewUserSource = [] { return GameLaunger::m_Is_New_User; },
        // The shop shown as the home page's tab.
        .ShoppingTabOpenHandler = [] { ShoppingViewModule::m_isTabOpen = true; },
    };
    // The flag is read inside the lambda, so a change made after installation is still seen;
    // capturing its value here would freeze it.
    Main3DDataModule::IsNewUserSource = [] { return GameLaunger::m_Is_New_User; };
    RoleFragCollectDataModule::IsNewUserSource = [] { return GameLaunger::m_Is_New_User; };
    auto strip = [] {
        return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LoginViewModule>(
            ViewsName::LoginViewModule);
    };
    // The level sets for the notification jump.
    auto levelSets = [] {
        return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelSetDataModule>(
            "LevelSetDataModule");
    };
    MenuController::answers = {
        .SmallLevelIsPlovinSource = [] { return SmallLevelViewModule::isPlovin; },
        .ClimbingTowerCloseHandler =
            [] {
                // The pointer test lets a close request pass quietly when the tower view is not
                // registered.
                if (auto* tower =
                        Singleton<ViewModuleManager>::GetSingleton().GetViewModule<ClimbingTowerViewModule>(
                            ViewsName::ClimbingTowerViewModule))
                    tower->OnClickClose();
            },
        .ShoppingIsTabOpenSource = [] { return ShoppingViewModule::m_isTabOpen; },
        .LoginCurrentKeySource = [strip] { return strip() ? strip()->m_currentKey : 0; },
        .SelectViewCloseHandler =
            [strip] {
                // Two things can be missing here: the strip itself and the view currently selected
                // on it. Both are tested before the close is passed on.
                if (auto* menu = strip(); menu && menu->m_selectView)
                    menu->m_selectView->OnClickCloseButton();
            },
        .LoginMoveToRightHandler =
            [strip](float duration) {
                if (auto* menu = strip()) menu->MoveToRight(duration);
            },
        .CloseIPActivityViewHandler = [] { IPActivityView::CloseIPActivityView(); },
        .LevelSetsSource =
            [levelSets] {
                // The sets are copied into the controller's own types, with the set name reduced
                // to an int, so the caller gets a list independent of the data module. Without the
                // module the list is empty.
                std::vector<MenuController::LevelSet> lists;
                if (auto* sets = levelSets())
                    for (const auto& [name, set] : sets->LevelSets()) {
                        // This reference points into lists, which may reallocate when it grows. It
                        // stays valid because the next emplace_back comes only after the inner
                        // loop has finished with it.
                        auto& list = lists.emplace_back(MenuController::LevelSet{static_cast<int>(name), {}});
                        for (const auto& entry : set) list.entries.push_back({entry.level, entry.index});
                    }
                return lists;
            },
        .SpecialLevelHandler =
            [](int specialLevelIndex) {
                // Only the index and the open type are recorded; this handler opens no screen
                // itself.
                shared::LevelSetDataModule::SpecialLevelIndex = specialLevelIndex;
                LevelSetDataModule::Type() = LevelSetDataModule::ELevelSetOpenType::Special;
            },
    };
    // The timed items count down on the launcher, which outlives scenes.
    PropTime::RoutineHostSource = [] { return engine::Ref<engine::Behaviour>(GameLaunger::m_gameLaunger); };
    // The switch back to the menu side reaches the launcher it finds.
    SceneSwitcher::LauncherMenuHandler = [](engine::GameObject& launcher) {
        auto component = launcher.GetComponent<GameLaunger>();
        // False tells the caller that the object carries no launcher component and that no switch
        // was started.
        if (!component) return false;
        component->SwitchToSceneMenu();
        return true;
    };
}
// The start-up pop-ups' questions to the launch promotion, the daily
// reward, the recommended level and the SDK promotion's flag, and the
// loading sequence's first refresh of the level sets.
void InstallStartUpPopUps() {
    auto promotion = [] {
        return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LocalPlovinDataModule>(
            DataNames::LocalPlovinDataModule);
    };
    auto levelSets = [] {
        return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelSetDataModule>(
            "LevelSetDataModule");
    };
    LoadingController::answers = {
        .CurrentShowOpenScreenSource =
            [promotion](bool isSameDay) {
                auto* data = promotion();
                // A missing promotion module answers 0, the same int a real result of 0 would
                // give, so the caller cannot tell the two apart.
                return data ? static_cast<int>(data->GetCurrentShowOpenScreen(isSameDay)) : 0;
            },
        .LocalPlovinSetShowedHandler =
            [promotion] {
                if (auto* data = promotion()) data->SetShowed();
            },
        .JumpToIPLevelSetHandler =
            [] { GameTools::JumpToLevelSet(shared::LevelSetDataModule::ELevelSetName::IP); },
        .RecommendLevelCanShowSource = RecommendLevelDataModule::CanShow,
        .DailyRewardCanShowSource = DailyRewardDataModule::CanShow,
        .PlovinIsShowSource =
            [] {
                auto* plovin = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlovinDataModule>(
                    DataNames::PlovinDataModule);
                // The null test must come first; a module that is not registered counts as not
                // showing.
                return plovin && plovin->IsShow();
            },
        .KelvattHasPictureSource = KelvattViewModule::HasPicture,
        .RefreshLevelStateInSetHandler =
            [levelSets](int set) {
                // Set names cross this interface as plain ints and are cast back to the enum here.
                // The cast checks no range, so the caller must pass the number of an existing set.
                if (auto* sets = levelSets())
                    sets->RefreshLevelStateInSet(static_cast<LevelSetDataModule::ELevelSetName>(set));
            },
    };
}
}  // namespace

void GameApp::OnLevelNeverReady(int level) {
    // The current state decides the route: in a run the jump goes straight through GameTools and
    // returns, so the event below is sent only outside the game state.
    if (Instance().Equals(StatesNames::Game)) {
        // Inside a run (the next-world screen, a level entered from a run)
        // only the game state listens: every screen closes, the next-world
        // screen that holds the back key too, and the run is left for the
        // menu, which opens on the level's card.
        GameTools::JumptoLevelInGame(level);
        return;
    }
    // Outside a run the failure is announced as a change of game type to Ready, left to whichever
    // listeners are registered. The level number is not passed along on this route.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_GAMETYPE, GameType::Ready));
}

namespace {
// What has run once in this process.
bool installed = false;
// Kept apart from the installed flag because InstallLibraries and Starup are separate calls, each
// with its own guard.
bool started = false;
}  // namespace

// Only the two flags are cleared. Handlers already assigned and modules already registered stay in
// their singletons, so a later Starup registers a new set with the same managers.
void GameApp::ResetForTests() {
    installed = false;
    started = false;
}

void GameApp::InstallLibraries() {
    if (installed) return;
    // Set before the install calls, so a nested call made by one of them would return at once
    // instead of running the list again.
    installed = true;
    InstallServicesMonetisation();
    InstallServicesOnline();
    InstallThemes();
    InstallTrack();
    InstallObstacles();
    InstallLevelBuilder();
    InstallRun();
    InstallOutcome();
    InstallDevtools();
    InstallScreensStore();
    InstallScreensHud();
    InstallScreensMenu();
    InstallScreensCatalogue();
    InstallScreensModes();
    InstallScreensRewards();
    InstallStartUpPopUps();
    InstallDownloads();
    // Runs last, so an assignment made here replaces one that an earlier install made to the same
    // slot.
    InstallShell();
}

// Does not install the handlers; that is left to InstallLibraries, which has to be called
// separately.
void GameApp::Starup() {
    if (started) return;
    started = true;
    auto& modules = Singleton<DataModuleManager>::GetSingleton();
    // Data modules are registered before the loop that creates the views, so a view can already
    // find them while it is being built. Within each loop the order is the one the name list
    // gives.
    for (std::string_view name : DataModuleOrder()) modules.RegisterDataModule(MakeDataModule(name));
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    for (std::string_view name : ViewModuleOrder())
        views.RegisterViewModule(MakeViewModule(name), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    auto& states = Instance();
    // Both states are created after the module loops, so data modules and views are already
    // registered when their constructors run.
    states.RegisterState(std::make_shared<MenuState>());
    states.RegisterState(std::make_shared<GameState>());
    PropElementMgr::Init();
}

}  // namespace game
