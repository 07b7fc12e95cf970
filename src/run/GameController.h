#pragma once
// The component, on its own scene object "GameController", that leaves a
// run for the menus when the menu event (10) arrives: the level's
// checkpoint, tower and fragment walls go, the HUD and the music stop, the
// loading overlay fades in over 0.4 s, and only then are the level's objects
// reclaimed and the scene turned to the menu objects.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "framework/EventSystem.h"

namespace game {

class GameController : public engine::Behaviour {
public:
    // Seconds of the overlay's fade over the run.
    static constexpr float ExitFadeSeconds = 0.4f;

    // A new scene object "GameController" with the component.
    static engine::Ref<GameController> Builder();
    // Acts on event 10 only: the tower climb ends, the obstacles resume and
    // the run is left.
    void HandleEvent(const EventObject& event);
    void ExitGame();
    // Destroys the controller's scene object.
    void DestroyLocal();

private:
    // Waits for the end of the frame, then closes the loading overlay.
    engine::Routine CloseTopView();
};

}  // namespace game
