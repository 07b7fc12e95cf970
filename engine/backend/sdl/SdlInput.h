#pragma once
// SDL events into the engine's input feed: the mouse (its left button is
// touch 0 through the engine's mouse simulation), fingers as touches in
// window pixels from the bottom-left, keys, with Escape and the phone's
// back key both as Key::Escape, and typing: SDL's text input (any script,
// through the input method), Backspace and Return (held keys repeat), and a
// paste (Ctrl+V, Shift+Insert) of the clipboard's text on one line.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Input.h"

namespace engine::sdl {

// The engine key of an SDL key; Key::None for keys the game never reads.
Key ToKey(SDL_Keycode key);
// 0 left, 1 right, 2 middle; -1 for other buttons.
int ToMouseButton(uint8_t button);
// The clipboard's text as a paste types it: control characters left out.
std::string PastedText(const char* clipboard);

class SdlInput {
public:
    // Feeds the event when it is input; false for other events. `width` and
    // `height` are the drawable's size in pixels, `pixelsPerPoint` what one
    // window coordinate is in them (above 1 on high-density screens). SDL
    // counts y from the top.
    bool Feed(const SDL_Event& event, int width, int height, float pixelsPerPoint = 1);

private:
    // The typing a key press gives: Backspace, Return, a paste.
    static void TypeKey(const SDL_Keysym& key);
    int FingerIdOf(SDL_FingerID finger, bool add);
    std::map<SDL_FingerID, int> m_fingers;
    bool m_mouseTouch = false;  // the left button is down: touch 0 is the mouse's
};

}  // namespace engine::sdl
