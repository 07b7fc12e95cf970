/*
 * Keeps the quit flags in one place and passes application calls on to behaviours. Quit only sets
 * a flag; the work happens in FinishQuit, whose order matters because handlers can still reach
 * live objects while they run.
 */
#include "engine/core/Application.h"

#include "engine/core/SceneGraph.h"

namespace engine {

namespace {
struct AppState {
    bool requested = false;
    bool quitting = false;
    bool quit = false;
};

AppState& ApplicationGlobals() {
    static AppState state;
    return state;
}
}  // namespace

namespace Application {
bool isQuitting() {
    return ApplicationGlobals().quitting;
}
void Quit() {
    ApplicationGlobals().requested = true;
}
}  // namespace Application

namespace {
// Application calls reach behaviours on objects active in hierarchy, enabled
// or not, as messages do.
template <class F>
void Broadcast(F&& call) {
    SceneGraph::ForEachBehaviour([&](Behaviour* b) {
        // Checked just before each call, so an object that an earlier handler deactivated is
        // passed over.
        if (b->gameObject()->activeInHierarchy()) SceneGraph::Guard(b, [&] { call(b); });
    });
}
}  // namespace

namespace ApplicationEvents {
void SendPause(bool paused) {
    Broadcast([&](Behaviour* b) { b->OnApplicationPause(paused); });
}
void SendFocus(bool focused) {
    Broadcast([&](Behaviour* b) { b->OnApplicationFocus(focused); });
}
}  // namespace ApplicationEvents

namespace detail::ApplicationState {
bool quitRequested() {
    return ApplicationGlobals().requested && !ApplicationGlobals().quit;
}
bool hasQuit() {
    return ApplicationGlobals().quit;
}

void FinishQuit() {
    auto& s = ApplicationGlobals();
    // Set first, so that quit handlers and destruction already see isQuitting() as true.
    s.quitting = true;
    Broadcast([](Behaviour* b) { b->OnApplicationQuit(); });
    SceneGraph::DestroyRoots(true);
    Application::shutdown.Invoke();
    // Set last: hasQuit() stays false until the shutdown listeners have run.
    s.quit = true;
}

// Clears the flags only; listeners on `shutdown` stay connected.
void Reset() {
    ApplicationGlobals() = AppState{};
}
}  // namespace detail::ApplicationState

}  // namespace engine
