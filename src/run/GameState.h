#pragma once
// The application state of a run, "GameState". So far only what the game
// scene's start asks of it is here: the game controller, its fade to the
// menus and its teardown join this class with the entry points.

#include <string>

#include "framework/StateContainer.h"

namespace game {

class GameState : public State {
public:
    void OnEnter() override { CreateGameController(); }
    void OnExit() override {}
    std::string GetName() override { return StatesNames::Game; }

    // Makes the controller of the game state.
    void CreateGameController() {}
};

}  // namespace game
