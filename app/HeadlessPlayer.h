#pragma once
// A headless run has no player, and --world asks to go straight into a
// world: once the main menu has been open a moment, this moves its strip to
// the world's card and enters that world, through the menu's own events (a
// jump to the world's key, then CC_UNLOCK_LEVEL).

#include "engine/Behaviour.h"

namespace app {

class HeadlessPlayer : public engine::Behaviour {
public:
    float m_menuSeconds = 1.0f;
    int m_world = 1;
    // Starts watching the menu (an object of its own, kept across scenes).
    static void Install(float menuSeconds, int world = 1);
    void Update() override;

private:
    float m_shownFor = 0;
    bool m_started = false;
};

}  // namespace app
