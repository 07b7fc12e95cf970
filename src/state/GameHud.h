#pragma once
// The shared half of the in-run display: the counters the flying pickup
// icons head for, which the HUD's set-up finds under its items panel, and the
// score manager's saves display. The HUD itself is game::GameHud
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
};

}  // namespace game::shared
