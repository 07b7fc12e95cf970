#pragma once
// The shared half of the in-run display: the counters the flying pickup
// icons head for, which the HUD's set-up finds under its items panel, and the
// score manager's saves display and the granting of lives. The HUD itself is game::GameHud
// (run/GameHud.h).

#include "engine/Transform.h"

namespace game::shared {

class GameHud {
public:
    static inline engine::Ref<engine::Transform> crowns;
    static inline engine::Ref<engine::Transform> balls;
    static inline engine::Ref<engine::Transform> shields;

    // The saves display of the score manager: it shows nothing.
    static void SetSaves(int /*lives*/, float /*livesAsFloat*/) {}
    // Adds n lives through the lives manager; the inventory grants lives
    // this way. The HUD's own life state joins when the HUD is built.
    static void AddBalls(int n);
};

}  // namespace game::shared
