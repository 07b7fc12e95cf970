#pragma once
// The platform stand-in's effects that need the window: dialogs as blocking
// SDL message boxes.

namespace app {

void InstallWindowEffects();

}  // namespace app
