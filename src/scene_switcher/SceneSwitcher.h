#pragma once
// The component that swaps the one scene's content between the menu side
// and the game side, on the object "SceneSwitcher" (its callers find it by
// that name): it hides or destroys the objects of the side that is left,
// frees the assets nothing holds any more, and at the end of the frame loads
// the other side's objects from their templates and shows again what it had
// hidden before. Around the swap it takes the current world's object set out
// of the track's pools (splitBuffers) and builds it again (mergeBuffers), so
// the world's pools belong to the shared set only while the game side is
// shown.
//
// Objects are found by name among the active objects only: a listed object
// that is inactive or absent is neither hidden nor shown again.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace game {

class SceneSwitcher : public engine::Behaviour {
public:
    enum class SceneEnum { Menu = 0, Main = 1 };

    // The side shown; it changes only at the end of the frame of a switch.
    static inline SceneEnum currentScene = SceneEnum::Menu;

    // ---- set in the scene ----
    engine::Color menuSceneAmbientColor;
    engine::Color mainSceneAmbientColor;
    std::vector<std::string> menuSceneNameListToHide;
    std::vector<std::string> menuSceneNameListToDestroy;
    std::vector<std::string> menuSceneNameListToLoad;  // template paths
    std::vector<std::string> mainSceneNameListToHide;
    std::vector<std::string> mainSceneNameListToDestroy;
    std::vector<std::string> mainSceneNameListToLoad;  // template paths

    // The objects the last switch in each direction actually hid.
    std::vector<engine::Ref<engine::GameObject>> menuSceneObjListToHide;
    std::vector<engine::Ref<engine::GameObject>> mainSceneObjListToHide;

    // The launcher on the object "GameLaunger" is asked to enter the menu
    // state; answers whether the object carried the launcher. The launcher
    // sets it at install; without it no state is entered.
    // Set by the launcher (GameApp::InstallLibraries).
    static inline std::function<bool(engine::GameObject& launcher)> LauncherMenuHandler;

    // Each returns at once; the second half runs at the end of the frame
    // (the reload's over two frame ends).
    void SwitchToSceneMenu();
    void SwitchToSceneMain();
    void ReLoadSceneMain();

    // The switcher of the scene: the component on the active object
    // "SceneSwitcher"; none when there is none.
    static engine::Ref<SceneSwitcher> Find();
    // A copy of the template at the path, carrying the template's own name;
    // none (nothing made) for a path without a template.
    static engine::Ref<engine::GameObject> CreateFromResource(const std::string& path);

private:
    engine::Routine SwitchToSceneMenuEnd();
    engine::Routine SwitchToSceneMainEnd();
    engine::Routine ReLoadSceneMainEnd();
    void DestroyNamed(const std::vector<std::string>& names);
    static void HideNamed(const std::vector<std::string>& names,
                          std::vector<engine::Ref<engine::GameObject>>& hidden);
    static void ShowStillAlive(const std::vector<engine::Ref<engine::GameObject>>& hidden);
    static void LoadAll(const std::vector<std::string>& paths);
};

}  // namespace game
