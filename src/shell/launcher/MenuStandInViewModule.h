#pragma once
// The main menu's stand-in, registered as "LoginViewModule" until the main
// menu is built: a line naming the world to play, which a tap, Return or
// Space starts (GameApp::EnterLevelFromMenu). Headless runs, which have no
// player, set AutoStartSeconds to start the world by themselves.

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "shell/registry/ViewModule.h"

namespace game {

class MenuStandInViewModule : public ViewModule {
public:
    // Seconds on the menu before the world starts by itself; negative: never.
    static inline float AutoStartSeconds = -1;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // The world the stand-in starts: the first of the level attribute table.
    static int WorldToPlay();

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<ui::Label> m_label;
};

// Watches for the player's start on the stand-in's root.
class MenuStandInInput : public engine::Behaviour {
public:
    float m_shownFor = 0;
    bool m_started = false;
    void Update() override;
};

}  // namespace game
