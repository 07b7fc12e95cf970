#pragma once
// The application's two states as plain named states, for screens that ask
// whether the menu or the game is current: AppStates registers both while it
// lives, with the menu current at first, and takes them out again.

#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "framework/StateContainer.h"

namespace test {

// A state of the application named as the game names its two.
struct NamedState : game::State {
    std::string name;
    explicit NamedState(std::string name_) : name(std::move(name_)) {}
    void OnEnter() override {}
    void OnExit() override {}
    std::string GetName() override { return name; }
};

class AppStates {
public:
    AppStates() {
        Container().RegisterState(menuState);
        Container().RegisterState(gameState);
        Activate(game::StatesNames::Menu);
    }
    ~AppStates() {
        Container().UnRegisterState(menuState);
        Container().UnRegisterState(gameState);
    }
    AppStates(const AppStates&) = delete;
    AppStates& operator=(const AppStates&) = delete;

    static void Activate(const std::string& name) { Container().ActiveState(name); }
    static game::StateContainer& Container() { return game::Singleton<game::StateContainer>::GetSingleton(); }

    std::shared_ptr<NamedState> menuState = std::make_shared<NamedState>(game::StatesNames::Menu);
    std::shared_ptr<NamedState> gameState = std::make_shared<NamedState>(game::StatesNames::Game);
};

}  // namespace test
