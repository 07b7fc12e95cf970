#pragma once
// The in-run display drawn in the game scene. Only the counters the flying
// pickup icons head for are here so far; the HUD's set-up finds them under
// its items panel.

#include "engine/Transform.h"

namespace game {

class GameHud {
public:
    static inline engine::Ref<engine::Transform> crowns;
    static inline engine::Ref<engine::Transform> balls;
    static inline engine::Ref<engine::Transform> shields;
};

}  // namespace game
