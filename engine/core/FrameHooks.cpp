#include "engine/core/FrameHooks.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine::FrameHooks {

namespace {
struct Hook {
    HookId id;
    FrameStage stage;
    std::string name;
    std::function<void()> run;
    bool removed = false;
};

struct Hooks {
    // Each hook has its own place in memory, so one that is running stays put
    // while hooks are added; removal waits until no stage is running.
    std::vector<std::unique_ptr<Hook>> list;  // by id
    HookId next = 1;
    int running = 0;
    bool removals = false;
};

Hooks& FrameHooksGlobals() {
    static Hooks hooks;
    return hooks;
}

void EraseRemoved(Hooks& state) {
    if (state.running > 0 || !state.removals) return;
    std::erase_if(state.list, [](const std::unique_ptr<Hook>& h) { return h->removed; });
    state.removals = false;
}
}  // namespace

HookId Add(FrameStage stage, std::string name, std::function<void()> hook) {
    auto& state = FrameHooksGlobals();
    HookId id = state.next++;
    state.list.push_back(std::make_unique<Hook>(Hook{id, stage, std::move(name), std::move(hook)}));
    return id;
}

void Remove(HookId id) {
    auto& state = FrameHooksGlobals();
    for (auto& hook : state.list)
        if (hook->id == id) {
            hook->removed = true;
            state.removals = true;
        }
    EraseRemoved(state);
}

void Run(FrameStage stage) {
    // A hook may add or remove hooks while running: the hooks run are those
    // there when the stage began and not removed by the time their turn comes.
    auto& state = FrameHooksGlobals();
    const HookId added = state.next;
    struct Running {
        Hooks& state;
        explicit Running(Hooks& s) : state(s) { ++state.running; }
        ~Running() {
            --state.running;
            EraseRemoved(state);
        }
    } running(state);
    for (size_t i = 0; i < state.list.size(); ++i) {
        Hook& hook = *state.list[i];
        if (hook.id >= added) break;
        if (hook.removed || hook.stage != stage) continue;
        try {
            hook.run();
        } catch (const std::exception& error) {
            Log::Exception(error, LogContext(hook.name));
        }
    }
}

}  // namespace engine::FrameHooks
