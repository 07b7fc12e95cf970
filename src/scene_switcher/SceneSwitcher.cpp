/*
 * Each switch runs in two halves: the public call clears away the side being left, and a routine
 * resumes at the end of the frame to bring in the other side. The two object lists link the
 * switches: each is filled when its side is left and read when that side returns. The reload does
 * all its work in its routine and leaves the ambient light and currentScene as they are.
 */
#include "scene_switcher/SceneSwitcher.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/media/RenderSettings.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "track/BufferManager.h"

namespace game {

namespace {
// The initializer exists for its side effect: it registers the component during static
// initialization, and the bool merely gives it something to initialize.
const bool kRegistered = [] {
    engine::ComponentRegistry::Register<SceneSwitcher>("SceneSwitcher")
        .Field("menuSceneAmbientColor", &SceneSwitcher::menuSceneAmbientColor)
        .Field("mainSceneAmbientColor", &SceneSwitcher::mainSceneAmbientColor);
    return true;
}();
}  // namespace

engine::Ref<SceneSwitcher> SceneSwitcher::Find() {
    auto object = engine::GameObject::Find("SceneSwitcher");
    return object ? object->GetComponent<SceneSwitcher>() : engine::Ref<SceneSwitcher>();
}

engine::Ref<engine::GameObject> SceneSwitcher::CreateFromResource(const std::string& path) {
    auto original = engine::Resources::Load<engine::Template>(path);
    if (!original) return {};
    auto copy = engine::Instantiate(original);
    // The copy keeps the template's name, so later finds by name work.
    if (copy) {
        constexpr std::string_view kCloneSuffix = "(Clone)";
        // Cuts the first occurrence only, so "Hero(Clone)" becomes "Hero"; a name without the
        // suffix is left alone.
        if (auto at = copy->name.find(kCloneSuffix); at != std::string::npos)
            copy->name.erase(at, kCloneSuffix.size());
    }
    return copy;
}

// Handles at most one object per list entry, since Find returns a single object; names that find
// nothing are skipped.
void SceneSwitcher::DestroyNamed(const std::vector<std::string>& names) {
    for (const auto& name : names)
        if (auto object = engine::GameObject::Find(name)) engine::Destroy(object);
}

void SceneSwitcher::HideNamed(const std::vector<std::string>& names,
                              std::vector<engine::Ref<engine::GameObject>>& hidden) {
    // The list describes the latest pass only. Its references are the way back to these objects,
    // because a lookup by name no longer finds them once they are inactive.
    hidden.clear();
    for (const auto& name : names) {
        if (auto object = engine::GameObject::Find(name)) {
            hidden.push_back(object);
            object->SetActive(false);
        }
    }
}

// The test skips objects destroyed since they were hidden. The list is left filled, so the reload
// can go through it again.
void SceneSwitcher::ShowStillAlive(const std::vector<engine::Ref<engine::GameObject>>& hidden) {
    for (const auto& object : hidden)
        if (object) object->SetActive(true);
}

void SceneSwitcher::LoadAll(const std::vector<std::string>& paths) {
    for (const auto& path : paths) CreateFromResource(path);
}

void SceneSwitcher::SwitchToSceneMenu() {
    engine::RenderSettings::ambientLight = menuSceneAmbientColor;
    // The pools are split before the game side's objects are destroyed or hidden.
    BufferManager::splitBuffers();
    DestroyNamed(mainSceneNameListToDestroy);
    HideNamed(mainSceneNameListToHide, mainSceneObjListToHide);
    engine::Resources::UnloadUnusedAssets();
    StartRoutine(SwitchToSceneMenuEnd());
}

engine::Routine SceneSwitcher::SwitchToSceneMenuEnd() {
    co_await engine::EndOfFrame{};
    currentScene = SceneEnum::Menu;
    LoadAll(menuSceneNameListToLoad);
    ShowStillAlive(menuSceneObjListToHide);
    // The handler is tested because calling an empty std::function throws; its answer is not used
    // here.
    if (auto launcher = engine::GameObject::Find("GameLaunger")) {
        if (LauncherMenuHandler) LauncherMenuHandler(*launcher);
    }
    Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::TopViewModule);
}

void SceneSwitcher::SwitchToSceneMain() {
    engine::RenderSettings::ambientLight = mainSceneAmbientColor;
    HideNamed(menuSceneNameListToHide, menuSceneObjListToHide);
    // An object this pass has just hidden is still destroyed when it is
    // listed for it too; the later show then skips it.
    for (const auto& name : menuSceneNameListToDestroy) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Find(name);
        // Find misses objects that were just hidden, so the hidden list is searched as a fallback.
        // An active object of that name takes precedence, and otherwise the first match in the
        // list is used.
        for (const auto& hidden : menuSceneObjListToHide)
            if (!object && hidden && hidden->name == name) object = hidden;
        if (object) engine::Destroy(object);
    }
    engine::Resources::UnloadUnusedAssets();
    StartRoutine(SwitchToSceneMainEnd());
}

engine::Routine SceneSwitcher::SwitchToSceneMainEnd() {
    co_await engine::EndOfFrame{};
    currentScene = SceneEnum::Main;
    // The pools are merged before any game object is loaded or shown, the reverse of leaving,
    // where they are split first.
    BufferManager::mergeBuffers();
    LoadAll(mainSceneNameListToLoad);
    ShowStillAlive(mainSceneObjListToHide);
}

void SceneSwitcher::ReLoadSceneMain() {
    StartRoutine(ReLoadSceneMainEnd());
}

engine::Routine SceneSwitcher::ReLoadSceneMainEnd() {
    co_await engine::EndOfFrame{};
    BufferManager::splitBuffers();
    DestroyNamed(mainSceneNameListToDestroy);
    // The second wait keeps the loading out of the frame that destroyed the old objects; the pools
    // stay split in between.
    co_await engine::EndOfFrame{};
    BufferManager::mergeBuffers();
    ShowStillAlive(mainSceneObjListToHide);
    LoadAll(mainSceneNameListToLoad);
}

}  // namespace game
