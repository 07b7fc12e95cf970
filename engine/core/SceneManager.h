#pragma once
// Scenes. A scene is a builder function registered under a name (the
// template scene loader registers one per scene file); its build index is
// the order of registration. A load requested during a frame happens at its
// end, after destruction: every root not marked DontDestroyOnLoad is
// destroyed, the builder makes the scene's roots (their Awake and OnEnable run
// as they are added), then sceneLoaded fires with the index.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace engine {

namespace SceneManager {
// Registers the scene (or replaces the builder of that name, keeping its index).
int AddScene(std::string name, std::function<void()> build);
int sceneCount();
// Unknown indices or names log an error and load nothing. The last request
// of a frame wins.
void LoadScene(int index);
void LoadScene(std::string_view name);
// The scene loaded last; -1 and "" before the first load.
int activeSceneIndex();
std::string activeSceneName();
inline Signal<void(int)> sceneLoaded;
}  // namespace SceneManager

namespace detail::SceneLoading {
// Runs the requested load, if any (end of the frame).
void RunRequested();
// Forgets the active scene and any request; the registered scenes stay.
void Reset();
}  // namespace detail::SceneLoading

}  // namespace engine
