#pragma once
// Touches, mouse and keys as the game reads them, one consistent snapshot per
// frame. A backend (the desktop window, or a test script in headless runs)
// queues raw events with InputFeed; the frame's input stage turns the queue
// into the frame's state, so everything read during a frame agrees.
//
// Frame rules callers rely on:
// - a touch is Began in its press frame, Ended in its release frame, then gone;
//   a press and a release queued for the same frame give Began in that frame
//   and Ended in the next, so a tap is never missed;
// - a touch that did not move since the last frame reads Stationary;
// - losing focus cancels every touch (Canceled, gone next frame) and releases
//   every button and key;
// - buttons and keys follow the same pattern: down (and held) in the press
//   frame, up in the release frame, or the frame after a same-frame release.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Key codes: ASCII for the printable keys and the classic control keys.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  // the back key of phones
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift = 304,
    RightShift = 303,
    LeftControl = 306,
    RightControl = 305,
};

struct Touch {
    int fingerId = 0;
    int tapCount = 1;
    Vector2 position;       // pixels from the bottom-left corner
    Vector2 deltaPosition;  // movement since the last frame
    float deltaTime = 0;    // seconds since the touch last changed
    TouchPhase phase = TouchPhase::Began;
};

namespace Input {
int touchCount();
// Touches in the order they began; an index out of range gives a default
// touch and one error line.
Touch GetTouch(int index);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 mousePosition();
bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
bool anyKeyDown();
// The text typed since the last frame, in the order typed: characters as
// UTF-8, "\b" for each Backspace and "\n" for each Return (a held key
// repeats). Text fields read it; keys still arrive as keys too.
const std::string& inputString();
// The left mouse button also acts as touch 0 (on by default).
bool simulateTouchFromMouse();
void setSimulateTouchFromMouse(bool on);
}  // namespace Input

// Raw events from the backend or a test. Events are queued in order and take
// effect in the next input stage (Gather), never in the middle of a frame.
namespace InputFeed {
void TouchDown(int fingerId, Vector2 position);
void TouchMove(int fingerId, Vector2 position);
void TouchUp(int fingerId, Vector2 position);
void MouseMove(Vector2 position);
void MouseDown(int button);
void MouseUp(int button);
void KeyDown(Key key);
void KeyUp(Key key);
void FocusLost();
// Typed text as above: what the keyboard, an input method or a paste gives.
void Text(std::string_view text);

// Press and release in one frame, then nothing: the shortest tap.
void Tap(int fingerId, Vector2 position);

// Applies the queued events: the input stage of the frame.
void Gather();
// Drops every queued event and all state (tests, scene restarts).
void Reset();
// Registers Gather with the frame loop's input stage (once).
void Install();
}  // namespace InputFeed

}  // namespace engine
