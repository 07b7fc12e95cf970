#pragma once
// The frames-per-second counter of builds that allow it: once per frame it
// counts, and when a window of at least a second has passed it takes the
// rate (frames / seconds, truncated) and starts the next window. The first
// counter made is kept across scene loads; a later one removes its own
// object. FPSController adds it to a node when the phone's build allows it.
// Its GUI pass draws "fps:" and the last rate in red at the screen's
// top-left corner.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "scene_helpers/ScreenGui.h"

namespace game {

class FPSManager : public engine::Behaviour {
public:
    static constexpr int64_t WindowMilliseconds = 1000;

    static inline engine::Ref<FPSManager> m_test;
    int64_t mFrameCount = 0;
    int64_t mLastFrameTime = 0;
    int64_t mLastFps = 0;

    void Awake() override;
    void Update() override;
    // The GUI pass, after every frame step.
    void LateUpdate() override;
    void OnDestroy() override;
    // One frame at a wall-clock time in milliseconds.
    void Step(int64_t nowMilliseconds);
    // Draws the rate.
    void OnGUI();

private:
    ScreenGui gui{"FPSManager"};
};

class FPSController {
public:
    // Adds the counter to the node when there is one, the bridge's
    // "getBuildConfig" answers true and the node has none yet.
    static void ShowFPS(const engine::Ref<engine::GameObject>& obj);
};

}  // namespace game
