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
    int requested = -1;
    int active = -1;
};

SceneState& State() {
    static SceneState state;
    return state;
}
}  // namespace

namespace SceneManager {
int AddScene(std::string name, std::function<void()> build) {
    auto& scenes = State().scenes;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) {
            scenes[i].build = std::move(build);
            return static_cast<int>(i);
        }
    scenes.push_back({std::move(name), std::move(build)});
    return static_cast<int>(scenes.size()) - 1;
}

int sceneCount() {
    return static_cast<int>(State().scenes.size());
}

void LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(index));
        return;
    }
    State().requested = index;
}

void LoadScene(std::string_view name) {
    const auto& scenes = State().scenes;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) {
            State().requested = static_cast<int>(i);
            return;
        }
    Log::Error("LoadScene: no scene named " + std::string(name));
}

int activeSceneIndex() {
    return State().active;
}

std::string activeSceneName() {
    int active = State().active;
    return active >= 0 ? State().scenes[active].name : std::string();
}
}  // namespace SceneManager

namespace detail::SceneLoading {
void RunRequested() {
    auto& s = State();
    int index = s.requested;
    if (index < 0) return;
    s.requested = -1;
    SceneGraph::DestroyRoots(false);
    s.active = index;
    auto build = s.scenes[index].build;
    try {
        if (build) build();
    } catch (const std::exception& error) {
        Log::Exception(error, LogContext(s.scenes[index].name));
    }
    SceneManager::sceneLoaded.Invoke(index);
}

void Reset() {
    State().requested = -1;
    State().active = -1;
}
}  // namespace detail::SceneLoading

}  // namespace engine
