#pragma once
// The menu side of the application, "MenuState". Entering it shows the
// menu's screens and builds a MenuController for this visit (a new one when
// the last is gone); leaving it destroys the controller. It forwards events
// 2 (the game type) and 17 (whether the menu listens to the back key) to the
// controller while the controller lives.

#include <string>

#include "engine/core/Object.h"
#include "framework/EventSystem.h"
#include "framework/StateContainer.h"
#include "launcher/MenuController.h"

namespace game {

class MenuState : public State, public EventObserver {
public:
    void OnEnter() override;
    void OnExit() override;
    std::string GetName() override { return StatesNames::Menu; }
    void HandleEvent(const EventObject& event) override;

    engine::Ref<MenuController> GetMenuController() const { return m_menuController; }

private:
    engine::Ref<MenuController> m_menuController;
};

}  // namespace game
