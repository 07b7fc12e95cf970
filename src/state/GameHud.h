#pragma once
// The shared half of the in-run display: the counters the flying pickup
// icons head for, which the HUD's set-up finds under its items panel. The HUD
// itself is game::GameHud (run/GameHud.h).

#include "engine/Transform.h"

namespace game::shared {

class GameHud {
public:
    static inline engine::Ref<engine::Transform> crowns;
    static inline engine::Ref<engine::Transform> balls;
    static inline engine::Ref<engine::Transform> shields;
};

}  // namespace game::shared
