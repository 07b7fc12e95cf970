#pragma once
// The application's life: quitting, and the pause and focus changes the
// platform reports. A quit requested during a frame happens at its end:
// isQuitting() turns true, every behaviour on an object active in hierarchy
// (enabled or not) gets OnApplicationQuit, every
// object is destroyed, then `shutdown` fires (services close, the key-value
// store saves) and the frame loop stops.

#include "engine/core/Signal.h"

namespace engine {

namespace Application {
bool isQuitting();
void Quit();
// After OnApplicationQuit and the destruction of every object.
inline Signal<void()> shutdown;
}  // namespace Application

// What the backends report (headless: scripted).
namespace ApplicationEvents {
// OnApplicationPause(paused) to every behaviour on an object active in
// hierarchy (enabled or not), in creation order.
void SendPause(bool paused);
// OnApplicationFocus(focused) likewise.
void SendFocus(bool focused);
}  // namespace ApplicationEvents

namespace detail::ApplicationState {
bool quitRequested();
bool hasQuit();
// Runs the quit sequence (end of the frame).
void FinishQuit();
void Reset();
}  // namespace detail::ApplicationState

}  // namespace engine
