#pragma once
// The application state of a run, "GameState": active while the game scene
// runs. It owns the game controller, which takes the run back to the menus
// when the menu event (10) arrives; on entering it switches the screen
// pool's roots from the menu to the run's HUD and prompt.

#include <string>

#include "engine/core/Object.h"
#include "framework/EventSystem.h"
#include "framework/StateContainer.h"

namespace game {

class GameController;

class GameState : public State, public EventObserver {
public:
    void OnEnter() override;
    void OnExit() override;
    std::string GetName() override { return StatesNames::Game; }
    // Every event goes to the controller while it exists.
    void HandleEvent(const EventObject& event) override;

    // Makes the controller when there is none, then hides the menu root and
    // shows the run's HUD and prompt roots.
    void CreateGameController();

    engine::Ref<GameController> m_gameController;
};

}  // namespace game
