/*
 * Counts work in flight under one mutex; Await blocks until the count is zero or its time runs
 * out.
 */
#include "engine/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine::BackgroundWork {

namespace {
struct Count {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};
Count& State() {
    static Count count;
    return count;
}
}  // namespace

void Begin() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    ++state.running;
}

void End() {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        // Stops at zero: an End without a Begin would otherwise leave -1, and Await, which tests
        // for exactly 0, would wait out its full time.
        if (state.running > 0) --state.running;
    }
    state.ended.notify_all();
}

int running() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.running;
}

void Await(double seconds) {
    if (seconds <= 0) return;
    auto& state = State();
    std::unique_lock lock(state.mutex);
    state.ended.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return state.running == 0; });
}

}  // namespace engine::BackgroundWork
