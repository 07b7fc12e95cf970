/*
 * Keeps the registered scenes and one pending load index in a single static state. LoadScene only
 * checks its argument and records the index, while RunRequested later consumes it, destroys the
 * old roots, runs the builder and fires sceneLoaded. The scene list grows or has a builder
 * replaced but never shrinks, so an index stays good once handed out.
 */
#include "engine/core/SceneManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneGraph.h"

namespace engine {

namespace {
struct Scene {
    std::string name;
    std::function<void()> build;
};

struct SceneState {
    std::vector<Scene> scenes;
    // Both are indices into `scenes`; -1 stands for no pending load and for no scene loaded.
    int requested = -1;
    int active = -1;
};

SceneState& SceneManagerGlobals() {
    static SceneState state;
    return state;
}
}  // namespace

namespace SceneManager {
int AddScene(std::string name, std::function<void()> build) {
    auto& scenes = SceneManagerGlobals().scenes;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) {
            scenes[i].build = std::move(build);
            return static_cast<int>(i);
        }
    scenes.push_back({std::move(name), std::move(build)});
    return static_cast<int>(scenes.size()) - 1;
}

int sceneCount() {
    return static_cast<int>(SceneManagerGlobals().scenes.size());
}

void LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(index));
        return;
    }
    SceneManagerGlobals().requested = index;
}

void LoadScene(std::string_view name) {
    const auto& scenes = SceneManagerGlobals().scenes;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) {
            SceneManagerGlobals().requested = static_cast<int>(i);
            return;
        }
    Log::Error("LoadScene: no scene named " + std::string(name));
}

int activeSceneIndex() {
    return SceneManagerGlobals().active;
}

std::string activeSceneName() {
    int active = SceneManagerGlobals().active;
    return active >= 0 ? SceneManagerGlobals().scenes[active].name : std::string();
}
}  // namespace SceneManager

namespace detail::SceneLoading {
void RunRequested() {
    auto& s = SceneManagerGlobals();
    int index = s.requested;
    if (index < 0) return;
    // Cleared before the builder and the sceneLoaded callbacks run, so a LoadScene made by one of
    // them stays recorded for the next call.
    s.requested = -1;
    SceneGraph::DestroyRoots(false);
    s.active = index;
    // A copy, since the builder may itself call AddScene, which can move the vector's elements or
    // replace this very function while it runs.
    auto build = s.scenes[index].build;
    try {
        if (build) build();
    } catch (const std::exception& error) {
        // A builder that throws leaves the new index active, and sceneLoaded still fires below.
        Log::Exception(error, LogContext(s.scenes[index].name));
    }
    SceneManager::sceneLoaded.Invoke(index);
}

void Reset() {
    SceneManagerGlobals().requested = -1;
    SceneManagerGlobals().active = -1;
}
}  // namespace detail::SceneLoading

}  // namespace engine
