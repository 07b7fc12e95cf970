#include "engine/core/BackgroundWork.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine::BackgroundWork {

namespace {
struct Count {
    std::mutex mutex;
    std::condition_variable ended;
    // Changed under the mutex; read without it by running(), so a frame
    // with nothing to wait for takes no lock.
    std::atomic<int> running = 0;
};
Count& BackgroundWorkGlobals() {
    static Count count;
    return count;
}
}  // namespace

void Begin() {
    auto& state = BackgroundWorkGlobals();
    std::lock_guard lock(state.mutex);
    ++state.running;
}

void End() {
    auto& state = BackgroundWorkGlobals();
    {
        std::lock_guard lock(state.mutex);
        if (state.running > 0) --state.running;
    }
    state.ended.notify_all();
}

int running() {
    return BackgroundWorkGlobals().running.load();
}

void Await(double seconds) {
    if (seconds <= 0 || running() == 0) return;
    auto& state = BackgroundWorkGlobals();
    std::unique_lock lock(state.mutex);
    state.ended.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return state.running == 0; });
}

}  // namespace engine::BackgroundWork
