#pragma once
// Taps on the objects of open screens, as a finger on them would give: the
// object's pointer handlers (its button, its tap listener) get the press,
// the release and the click, so a disabled button stays shut as it does
// under a finger. The steering player declines the continue offers with it
// and the road player taps the buttons a script names.

#include <string>

#include "engine/core/GameObject.h"

namespace app {

// The object of that name under the screen's root; none when the screen is
// not open or holds no such object.
engine::Ref<engine::GameObject> ScreenObject(const std::string& screen, const std::string& name);

// Why an object cannot take a tap: empty when it can. A finger reaches only
// a shown object with an enabled collider, and the tap does something only
// when a click handler is bound to it.
std::string WhyNotTappable(const engine::Ref<engine::GameObject>& target);

// Press, release and click on the object's pointer handlers.
void Tap(const engine::Ref<engine::GameObject>& target);

}  // namespace app
