#pragma once
// The in-run display drawn in the game scene. The counters the flying pickup
// icons head for are its shared half, shared::GameHud (state/GameHud.h).

#include "state/GameHud.h"

namespace game {

class GameHud : public shared::GameHud {};

}  // namespace game
