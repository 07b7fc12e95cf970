#pragma once
// The application: its two states ("MenuState", "GameState") in the
// process's one state container (Singleton<StateContainer>, which the run
// switches too), the installation of every library's hooks, and the
// registration of every data module and screen at start (Starup).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/StateContainer.h"
#include "screen_registry/DataModule.h"
#include "screen_registry/ViewModule.h"

namespace game {

class GameApp {
public:
    // The application's state container.
    static StateContainer& Instance();

    // Sets every library's hooks, lowest tier first; once per process (later
    // calls do nothing). The launcher's scene runs it before anything of it
    // is built, so the shaders and component types its content names exist.
    static void InstallLibraries();

    // Registers the 40 data modules, then the 88 screens, then the two
    // states, and initialises the timed items. Once per process.
    static void Starup();
    // Lets both run again, for a test that starts the game afresh (the
    // registries replace what was registered under a name).
    static void ResetForTests();

    // The name of the launcher's scene, the first scene of the game.
    static constexpr const char* kLauncherScene = "GameLaunger";
    // Registers the launcher's scene (build index 0 when it is the first
    // registered): the UI root with the view pool's prebuilt screens, the
    // main camera, the scene switcher and the launcher.
    static int RegisterLauncherScene();
    // Builds that scene's objects: the libraries are installed and the
    // config tables read first.
    static void BuildLauncherScene();

    // The level-entry overlay's answer to a level that never got ready: in
    // the menu the menu is shown again (event 2 with Ready); inside a run
    // every screen closes and the run is left for the menu, which opens on
    // that level's card.
    static void OnLevelNeverReady(int level);

    // Starts a world from the menu: the world is chosen, the menu switches
    // to Transitioning (event 2), the main menu closes and the scene
    // switcher shows the game side, whose run manager enters "GameState".
    static void EnterLevelFromMenu(int world);

    // The registration order: data module names, screen names (each the name
    // it is registered and found under).
    static const std::vector<std::string_view>& DataModuleOrder();
    static const std::vector<std::string_view>& ViewModuleOrder();
    // The module or screen registered under a name of the order: the built
    // feature's own, or a pending stand-in of that name.
    static std::shared_ptr<DataModule> MakeDataModule(std::string_view name);
    static std::shared_ptr<ViewModule> MakeViewModule(std::string_view name);
};

}  // namespace game
