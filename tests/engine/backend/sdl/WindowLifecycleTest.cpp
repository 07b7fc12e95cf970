#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/backend/sdl/WindowLifecycle.h"
#include "engine/core/Behaviour.h"

namespace engine::sdl {
namespace {

struct Watcher : Behaviour {
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

struct LifecycleCase {
    const char* name;
    std::vector<Uint8> events;
    std::vector<std::string> calls;
    bool background;  // at the end
};

// The window's events as a phone's application hears its own: losing the
// focus sends it to the background (a pause after the focus call) and
// regaining it brings it back; minimising pauses once, however the focus
// moves around it.
TEST(WindowLifecycleTest, TheWindowsFocusAndVisibilityPauseAsAPhonesDo) {
    const LifecycleCase cases[] = {
        {"focus lost and regained",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
         {"blur", "pause", "resume", "focus"},
         false},
        {"focus at the start changes nothing", {SDL_WINDOWEVENT_FOCUS_GAINED}, {"focus"}, false},
        {"minimised while focused, restored, focused again",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED},
         {"pause", "blur", "resume", "focus"},
         false},
        {"restored while another window has the focus",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
         {"blur", "pause"},
         true},
        {"a second loss sends no second pause",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED},
         {"blur", "pause", "blur"},
         true},
        {"other events send nothing", {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_RESIZED}, {}, false},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TreeBuilder tree;
        auto watcher = tree.Add<Watcher>("W");
        WindowLifecycle lifecycle;
        for (Uint8 event : c.events) lifecycle.OnWindowEvent(event);
        EXPECT_EQ(watcher->seen, c.calls);
        EXPECT_EQ(lifecycle.inBackground(), c.background);
    }
}

}  // namespace
}  // namespace engine::sdl
