/*
 * Translates SDL events into the engine's input calls. Feed takes each event, converts its
 * position to pixels with y running upwards, and passes it to InputFeed, using the small functions
 * above it to map keys, buttons and pasted text. Two pieces of state last between events: the id
 * given to each finger from its touch down to its lift, and whether the left mouse button is held,
 * which keeps new fingers off id 0.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <algorithm>

namespace engine::sdl {

// Letters and digits are cast unchanged, so Key has to hold SDL's values for them. Function keys
// go by distance from F1: SDLK_F5 becomes Key::F1 + 4. A key without a counterpart gives
// Key::None, which Feed drops.
Key ToKey(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<Key>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        // The back button of an Android phone arrives as this key.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        default:
            return Key::None;
    }
}

// SDL counts left, middle, right, while the engine's order is left, right, middle; extra buttons
// give -1 and are ignored by Feed.
int ToMouseButton(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Null gives an empty string, and "ab\r\ncd" becomes "abcd". The unsigned cast keeps the bytes of
// non-ASCII UTF-8 characters, which would be negative as signed chars and fail the comparison.
std::string PastedText(const char* clipboard) {
    std::string text;
    if (!clipboard) return text;
    // One line: line breaks and other control characters are left out, so
    // a paste never submits.
    for (const char* c = clipboard; *c; ++c)
        if (static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7F) text += *c;
    return text;
}

// SDL's text events do not carry Backspace, Return or a paste, so these are turned into text here
// from the key press.
void SdlInput::TypeKey(const SDL_Keysym& key) {
    const bool control = (key.mod & KMOD_CTRL) != 0;
    if (key.sym == SDLK_BACKSPACE) {
        InputFeed::Text("\b");
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        InputFeed::Text("\n");
    } else if ((control && key.sym == SDLK_v) || ((key.mod & KMOD_SHIFT) && key.sym == SDLK_INSERT)) {
        if (!SDL_HasClipboardText()) return;
        // SDL allocates this string for the caller; PastedText copies what it needs before it is
        // freed.
        char* clipboard = SDL_GetClipboardText();
        InputFeed::Text(PastedText(clipboard));
        SDL_free(clipboard);
    }
}

// Only a touch down passes `add`. A move or lift of a finger not in the map gives -1, so it cannot
// start a touch.
int SdlInput::FingerIdOf(SDL_FingerID finger, bool add) {
    auto it = m_fingers.find(finger);
    if (it != m_fingers.end()) return it->second;
    if (!add) return -1;
    // The smallest id not in use, as phones number their touches; 0 is
    // skipped while the left mouse button holds it as the mouse's touch.
    int id = m_mouseTouch ? 1 : 0;
    // With ids 0 and 2 taken the next finger gets 1; with the mouse button held and no fingers
    // down the first one also gets 1.
    while (std::any_of(m_fingers.begin(), m_fingers.end(),
                       [&](const auto& entry) { return entry.second == id; }))
        ++id;
    m_fingers[finger] = id;
    return id;
}

// The result says whether the event is of a kind handled here; it is true even when the event is
// then ignored, as for an unmapped key.
bool SdlInput::Feed(const SDL_Event& event, int width, int height, float pixelsPerPoint) {
    // SDL measures y from the top: on a screen 960 high, y = 100 becomes 860.
    auto flip = [&](float x, float y) { return Vector2(x, float(height) - y); };
    auto point = [&](int x, int y) { return flip(float(x) * pixelsPerPoint, float(y) * pixelsPerPoint); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // A mouse event that SDL made from a touch is dropped, since the finger event already
            // reports it.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            InputFeed::MouseMove(point(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            int button = ToMouseButton(event.button.button);
            if (button < 0) return true;
            // The position goes first, so that the press or release lands where it happened and
            // not at the last motion.
            InputFeed::MouseMove(point(event.button.x, event.button.y));
            if (button == 0) m_mouseTouch = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                InputFeed::MouseDown(button);
            else
                InputFeed::MouseUp(button);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window, so they scale by the pixel size
            // directly: 0.5 of 1080 is 540.
            Vector2 p = flip(event.tfinger.x * float(width), event.tfinger.y * float(height));
            int id = FingerIdOf(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            if (event.type == SDL_FINGERDOWN) {
                InputFeed::TouchDown(id, p);
            } else if (event.type == SDL_FINGERMOTION) {
                InputFeed::TouchMove(id, p);
            } else {
                InputFeed::TouchUp(id, p);
                // Frees the id for the next finger; it has to follow the lookup above, which needs
                // the entry.
                m_fingers.erase(event.tfinger.fingerId);
            }
            return true;
        }
        case SDL_TEXTINPUT:
            InputFeed::Text(event.text.text);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Comes before the repeat test so that a held Backspace goes on deleting, while
            // KeyDown is sent once per press. It also precedes the mapping, as Shift+Insert pastes
            // although ToKey does not know Insert.
            if (event.type == SDL_KEYDOWN) TypeKey(event.key.keysym);
            if (event.key.repeat) return true;
            Key key = ToKey(event.key.keysym.sym);
            if (key == Key::None) return true;
            if (event.type == SDL_KEYDOWN)
                InputFeed::KeyDown(key);
            else
                InputFeed::KeyUp(key);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine::sdl
