#pragma once
// The run's finish goals: the finish wall and the progress through the
// world. What the board asks of them is their shared half,
// shared::FinishManager (state/FinishManager.h); the goals themselves join
// this class as the run outcome is built.

#include "state/FinishManager.h"

namespace game {

class FinishManager : public shared::FinishManager {};

}  // namespace game
