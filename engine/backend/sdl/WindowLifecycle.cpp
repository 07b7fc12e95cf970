/*
 * Reduces SDL's window events to two flags, focused and shown, and derives the background state
 * from them. Each event that sets a flag calls Follow, which sends a pause call only when the
 * derived state flips.
 */
#include "engine/backend/sdl/WindowLifecycle.h"

#include <SDL.h>

#include "engine/core/Application.h"

namespace engine::sdl {

void WindowLifecycle::OnWindowEvent(uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_focused = false;
            ApplicationEvents::SendFocus(false);
            Follow();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_focused = true;
            Follow();
            ApplicationEvents::SendFocus(true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            m_shown = false;
            Follow();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            m_shown = true;
            Follow();
            break;
        default:
            break;
    }
}

void WindowLifecycle::Follow() {
    const bool background = !m_focused || !m_shown;
    // Losing the focus and then being minimised pauses once; a window restored without the focus
    // stays paused.
    if (background == m_background) return;
    m_background = background;
    ApplicationEvents::SendPause(background);
}

}  // namespace engine::sdl
