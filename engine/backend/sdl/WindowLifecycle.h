#pragma once
// The window's state as the application's pause and focus calls, the way a
// phone's application hears its own: it goes to the background, paused,
// when the window loses the focus or is minimised or hidden, and comes back
// when the window is shown and has the focus again. A focus change sends
// the focus call first (losing it, then the pause; regaining it, after the
// resume); each way into or out of the background sends one pause call.

#include <cstdint>

namespace engine::sdl {

class WindowLifecycle {
public:
    // One of SDL's window event kinds (SDL_WINDOWEVENT_...); the others
    // send nothing.
    void OnWindowEvent(uint8_t event);
    bool inBackground() const { return m_background; }

private:
    void Follow();

    bool m_focused = true;
    bool m_shown = true;
    bool m_background = false;
};

}  // namespace engine::sdl
