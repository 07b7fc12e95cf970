/*
 * Update passes the wall clock to Step, which turns a frame count into a rate once per window, and
 * LateUpdate then draws the latest rate, which stays on screen until the next window ends.
 */
#include "devtools/FPSManager.h"

#include <string>

#include "engine/core/Clock.h"
#include "services/bridge/NativeUtils.h"

namespace game {

void FPSManager::Awake() {
    if (m_test && m_test.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    m_test = this;
    engine::DontDestroyOnLoad(gameObject());
}

void FPSManager::Update() {
    Step(engine::Clock::NowUtc().epochMs());
}

void FPSManager::LateUpdate() {
    OnGUI();
}

void FPSManager::OnDestroy() {
    gui.Destroy();
}

void FPSManager::OnGUI() {
    gui.Begin();
    gui.Label({0, 0, 400, 400}, "fps:" + std::to_string(mLastFps), engine::Color(1, 0, 0, 1), 40);
    gui.End();
}

void FPSManager::Step(int64_t nowMilliseconds) {
    ++mFrameCount;
    // A last time of 0 means no window has started, so the first call only records its start.
    if (mLastFrameTime == 0) {
        mLastFrameTime = nowMilliseconds;
        return;
    }
    const int64_t elapsed = nowMilliseconds - mLastFrameTime;
    if (elapsed < WindowMilliseconds) return;
    // 30 frames in 1200 ms give 30 / 1.2 = 25. Dividing by the real elapsed time keeps a window
    // that overran from inflating the rate.
    mLastFps =
        static_cast<int64_t>(static_cast<double>(mFrameCount) / (static_cast<double>(elapsed) / 1000.0));
    mFrameCount = 0;
    mLastFrameTime = nowMilliseconds;
}

void FPSController::ShowFPS(const engine::Ref<engine::GameObject>& obj) {
    if (!obj || !NativeUtils::Call_bool("getBuildConfig")) return;
    if (obj->GetComponent<FPSManager>()) return;
    obj->AddComponent<FPSManager>();
}

}  // namespace game
