/*
 * Turns queued raw events into the input state that the game reads during a frame. The InputFeed
 * event calls only append to a queue in one shared InputState. Gather, run as an Input stage hook,
 * first ages the touches and buttons of the last frame, then applies the queue in order and
 * finally works out touch deltas. The getters in Input read that result without changing it. The
 * state has no lock, so feeding, gathering and reading belong on one thread.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Down and up are true for exactly one frame each; a release queued in the
// press frame waits for the next one so that the press is seen.
struct ButtonState {
    // held is the lasting state, down and up are one-frame edges. Press and release in one frame
    // give held, down and pendingUp; the next BeginFrame turns that into up alone, and the one
    // after clears up.
    bool held = false, down = false, up = false, pendingUp = false;

    // Has to run before the frame's events are applied, or it would wipe the edges they set.
    void BeginFrame() {
        down = up = false;
        if (pendingUp) {
            held = false;
            up = true;
            pendingUp = false;
        }
    }
    void Press() {
        // A repeated press of a held button ends here, so down is not raised again.
        if (held) return;
        held = down = true;
    }
    void Release() {
        // A release without a press is dropped, so up always follows a down.
        if (!held || pendingUp) return;
        if (down) {
            pendingUp = true;
        } else {
            held = false;
            up = true;
        }
    }
};

struct TouchState {
    Touch touch;
    Vector2 framePosition;  // position at the start of this frame
    // Set when the release came in the press frame; later moves and releases of the touch are then
    // ignored until Gather ends it.
    bool pendingEnd = false;
    // Realtime of the last frame in which the touch changed, the base for deltaTime.
    double lastChange = 0;
};

struct TouchEvent {
    enum Kind { Down, Move, Up } kind;
    int finger;
    Vector2 position;
};
// Only Move carries a position and only Down and Up use the button; a click happens at the last
// moved-to position.
struct MouseEvent {
    enum Kind { Down, Up, Move } kind;
    int button;
    Vector2 position;
};
struct KeyEvent {
    Key key;
    bool down;
};
struct FocusEvent {};
struct TextEvent {
    std::string text;
};
using Event = std::variant<TouchEvent, MouseEvent, KeyEvent, FocusEvent, TextEvent>;

constexpr int kMouseButtons = 3;

struct InputState {
    std::vector<Event> queue;
    std::vector<Event> draining;  // the events being applied this frame
    std::vector<TouchState> touches;
    ButtonState mouse[kMouseButtons];
    Vector2 mousePosition;
    // An entry appears with the first event of a key and then stays until Reset.
    std::map<int, ButtonState> keys;
    std::string inputString;
    bool simulateTouchFromMouse = true;
    bool installed = false;
};

InputState& InputGlobals() {
    static InputState state;
    return state;
}

// Finished touches are skipped, so a finger that lifts and presses again within a frame gets a
// second entry: one Ended and one Began touch with the same id. The pointer is good only until the
// touch list changes.
TouchState* FindTouch(int finger) {
    for (auto& t : InputGlobals().touches)
        if (t.touch.fingerId == finger && t.touch.phase != TouchPhase::Ended &&
            t.touch.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

void ApplyTouch(const TouchEvent& e) {
    TouchState* existing = FindTouch(e.finger);
    switch (e.kind) {
        case TouchEvent::Down:
            if (!existing) {
                TouchState t;
                t.touch.fingerId = e.finger;
                t.touch.position = e.position;
                t.touch.phase = TouchPhase::Began;
                t.framePosition = e.position;
                t.lastChange = Time::realtime();
                InputGlobals().touches.push_back(t);
                return;
            }
            [[fallthrough]];  // a second press of a held finger is a move
        case TouchEvent::Move:
            if (!existing || existing->pendingEnd) return;
            existing->touch.position = e.position;
            // A new touch stays Began even if it moves in its press frame. For an older one the
            // test is against the frame's start: from (10,10), a move to (12,10) and back leaves
            // Moved with a zero delta.
            if (existing->touch.phase != TouchPhase::Began && !(e.position == existing->framePosition))
                existing->touch.phase = TouchPhase::Moved;
            return;
        case TouchEvent::Up:
            if (!existing || existing->pendingEnd) return;
            existing->touch.position = e.position;
            if (existing->touch.phase == TouchPhase::Began)
                existing->pendingEnd = true;
            else
                existing->touch.phase = TouchPhase::Ended;
            return;
    }
}

void ApplyMouse(const MouseEvent& e) {
    auto& s = InputGlobals();
    if (e.kind == MouseEvent::Move) {
        s.mousePosition = e.position;
        if (s.simulateTouchFromMouse && s.mouse[0].held) ApplyTouch({TouchEvent::Move, 0, e.position});
        return;
    }
    if (e.button < 0 || e.button >= kMouseButtons) return;
    if (e.kind == MouseEvent::Down) {
        // Read before Press sets held; otherwise the first press would look like a repeat and
        // start no touch.
        bool wasHeld = s.mouse[e.button].held;
        s.mouse[e.button].Press();
        if (e.button == 0 && !wasHeld && s.simulateTouchFromMouse)
            ApplyTouch({TouchEvent::Down, 0, s.mousePosition});
    } else {
        // A button with a pending release counts as released already, so a second Up does not
        // reach the touch.
        bool wasHeld = s.mouse[e.button].held && !s.mouse[e.button].pendingUp;
        s.mouse[e.button].Release();
        if (e.button == 0 && wasHeld && s.simulateTouchFromMouse)
            ApplyTouch({TouchEvent::Up, 0, s.mousePosition});
    }
}

void ApplyFocusLost() {
    auto& s = InputGlobals();
    for (auto& t : s.touches) {
        // A touch that ended earlier in this frame keeps its normal end instead of being
        // cancelled.
        if (t.touch.phase == TouchPhase::Ended) continue;
        t.touch.phase = TouchPhase::Canceled;
        t.pendingEnd = false;
    }
    // Going through Release keeps the edges right: a button pressed in this same frame still reads
    // down now and up in the next.
    for (auto& b : s.mouse) b.Release();
    for (auto& [key, b] : s.keys) b.Release();
}

void Queue(Event e) {
    // Whoever feeds events needs them gathered: the first one installs the stage.
    InputFeed::Install();
    InputGlobals().queue.push_back(std::move(e));
}

}  // namespace

namespace Input {

int touchCount() {
    return static_cast<int>(InputGlobals().touches.size());
}

Touch GetTouch(int index) {
    auto& touches = InputGlobals().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range (" +
                   std::to_string(touches.size()) + " touches)");
        return {};
    }
    return touches[static_cast<size_t>(index)].touch;
}

// Null for an unknown button, which the getters turn into false.
static const ButtonState* Mouse(int button) {
    if (button < 0 || button >= kMouseButtons) return nullptr;
    return &InputGlobals().mouse[button];
}

bool GetMouseButton(int button) {
    auto* b = Mouse(button);
    return b && b->held;
}
bool GetMouseButtonDown(int button) {
    auto* b = Mouse(button);
    return b && b->down;
}
bool GetMouseButtonUp(int button) {
    auto* b = Mouse(button);
    return b && b->up;
}
Vector2 mousePosition() {
    return InputGlobals().mousePosition;
}

static const ButtonState* KeyState(Key key) {
    auto& keys = InputGlobals().keys;
    // Uses find, not [], so asking about a key that never had an event adds no entry.
    auto it = keys.find(static_cast<int>(key));
    return it == keys.end() ? nullptr : &it->second;
}

bool GetKey(Key key) {
    auto* b = KeyState(key);
    return b && b->held;
}
bool GetKeyDown(Key key) {
    auto* b = KeyState(key);
    return b && b->down;
}
bool GetKeyUp(Key key) {
    auto* b = KeyState(key);
    return b && b->up;
}
// Mouse buttons count too, but touches fed by TouchDown do not.
bool anyKeyDown() {
    for (const auto& [key, b] : InputGlobals().keys)
        if (b.down) return true;
    for (const auto& b : InputGlobals().mouse)
        if (b.down) return true;
    return false;
}

// The reference is to the live string, which the next Gather clears; copy it to keep the text
// longer.
const std::string& inputString() {
    return InputGlobals().inputString;
}

bool simulateTouchFromMouse() {
    return InputGlobals().simulateTouchFromMouse;
}
void setSimulateTouchFromMouse(bool on) {
    // Read when events are applied, not when they are queued, so it also affects events already
    // waiting.
    InputGlobals().simulateTouchFromMouse = on;
}

}  // namespace Input

namespace InputFeed {

void TouchDown(int fingerId, Vector2 position) {
    Queue(TouchEvent{TouchEvent::Down, fingerId, position});
}
void TouchMove(int fingerId, Vector2 position) {
    Queue(TouchEvent{TouchEvent::Move, fingerId, position});
}
void TouchUp(int fingerId, Vector2 position) {
    Queue(TouchEvent{TouchEvent::Up, fingerId, position});
}
void MouseMove(Vector2 position) {
    Queue(MouseEvent{MouseEvent::Move, 0, position});
}
void MouseDown(int button) {
    // The empty position is never read: to click somewhere, queue a MouseMove first.
    Queue(MouseEvent{MouseEvent::Down, button, {}});
}
void MouseUp(int button) {
    Queue(MouseEvent{MouseEvent::Up, button, {}});
}
void KeyDown(Key key) {
    Queue(KeyEvent{key, true});
}
void KeyUp(Key key) {
    Queue(KeyEvent{key, false});
}
void FocusLost() {
    Queue(FocusEvent{});
}
void Text(std::string_view text) {
    if (!text.empty()) Queue(TextEvent{std::string(text)});
}

// The first Gather shows Began, the second Ended, and the third removes the touch.
void Tap(int fingerId, Vector2 position) {
    TouchDown(fingerId, position);
    TouchUp(fingerId, position);
}

// The order matters: finished touches must go before the loop below, which would turn them back
// into Stationary ones, and ageing must come before the new events.
void Gather() {
    auto& s = InputGlobals();
    // Touches that ended or were cancelled last frame are gone now; a touch
    // released in its press frame ends in this one.
    std::erase_if(s.touches, [](const TouchState& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        // The baseline for this frame's movement, taken before any event changes the position.
        t.framePosition = t.touch.position;
        if (t.pendingEnd) {
            t.pendingEnd = false;
            t.touch.phase = TouchPhase::Ended;
        } else {
            // A starting assumption that a Move event to another position raises to Moved.
            t.touch.phase = TouchPhase::Stationary;
        }
    }
    for (auto& b : s.mouse) b.BeginFrame();
    for (auto& [key, b] : s.keys) b.BeginFrame();
    s.inputString.clear();

    // The events of this frame; the two lists trade places and keep their room.
    std::vector<Event>& events = s.draining;
    // Cleared before the swap, so that the queue receives an empty list and last frame's events
    // are not applied again.
    events.clear();
    events.swap(s.queue);
    for (const Event& e : events) {
        if (auto* touch = std::get_if<TouchEvent>(&e)) {
            ApplyTouch(*touch);
        } else if (auto* mouse = std::get_if<MouseEvent>(&e)) {
            ApplyMouse(*mouse);
        } else if (auto* key = std::get_if<KeyEvent>(&e)) {
            auto& b = s.keys[static_cast<int>(key->key)];
            if (key->down)
                b.Press();
            else
                b.Release();
        } else if (auto* text = std::get_if<TextEvent>(&e)) {
            s.inputString += text->text;
        } else {
            // Whatever matched no branch above is taken as lost focus, so a new event type needs
            // its own branch before this one.
            ApplyFocusLost();
        }
    }

    double now = Time::realtime();
    for (auto& t : s.touches) {
        bool began = t.touch.phase == TouchPhase::Began;
        // Measured after all events, so several moves add up: from (10,10) through (12,10) to
        // (15,10) gives (5,0). A new touch reports zero even if it moved after the press.
        t.touch.deltaPosition = began ? Vector2{} : t.touch.position - t.framePosition;
        bool changed = began || t.touch.phase != TouchPhase::Stationary;
        // Taken before lastChange is updated, or a moved touch would read 0. Changed at 1.00 s,
        // still at 1.02 and moved at 1.04, it reads 0.02 and then 0.04.
        t.touch.deltaTime = static_cast<float>(now - t.lastChange);
        if (changed) t.lastChange = now;
        if (began) t.touch.deltaTime = 0;
    }
}

void Reset() {
    // Kept across the reset because the hook stays registered. Were it lost, the next event would
    // add a second Gather to each frame, which would age a new touch from Began to Stationary
    // before the game saw it.
    bool installed = InputGlobals().installed;
    InputGlobals() = InputState{};
    InputGlobals().installed = installed;
}

void Install() {
    if (InputGlobals().installed) return;
    InputGlobals().installed = true;
    FrameHooks::Add(FrameStage::Input, "Input", [] { Gather(); });
}

}  // namespace InputFeed

}  // namespace engine
