/*
 * Keeps named callbacks for the stages of a frame and runs those of one stage in the order they
 * were added.
 */
#include "engine/FrameHooks.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/Log.h"

namespace engine::FrameHooks {

namespace {
struct Hook {
    HookId id;
    FrameStage stage;
    std::string name;
    std::function<void()> run;
};

struct Hooks {
    std::vector<Hook> list;
    HookId next = 1;
};

Hooks& State() {
    static Hooks hooks;
    return hooks;
}
}  // namespace

HookId Add(FrameStage stage, std::string name, std::function<void()> hook) {
    auto& state = State();
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer hook.
    HookId id = state.next++;
    state.list.push_back({id, stage, std::move(name), std::move(hook)});
    return id;
}

void Remove(HookId id) {
    auto& list = State().list;
    std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void Run(FrameStage stage) {
    // A hook may add or remove hooks while running: walk a snapshot of ids.
    std::vector<HookId> ids;
    for (const auto& hook : State().list)
        if (hook.stage == stage) ids.push_back(hook.id);
    for (HookId id : ids) {
        auto& list = State().list;
        auto it = std::find_if(list.begin(), list.end(), [id](const Hook& h) { return h.id == id; });
        // An earlier hook of this run may have removed this one.
        if (it == list.end()) continue;
        // Copied because the hook may remove itself or make the list grow, which would destroy or
        // move the stored function while it runs.
        auto run = it->run;
        std::string name = it->name;
        try {
            run();
        } catch (const std::exception& error) {
            Log::Exception(error, LogContext(name));
        }
    }
}

}  // namespace engine::FrameHooks
