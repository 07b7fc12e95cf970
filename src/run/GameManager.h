#pragma once
// The run's manager, the component of the game scene that runs the run
// (thisScript). Its class-wide fields and the scene references that other
// subsystems read are its shared half, shared::GameManager (state/
// GameManager.h); the frame loop, steering, camera and music join this class
// as the run loop is built.

#include "state/GameManager.h"

namespace game {

class GameManager : public shared::GameManager {};

}  // namespace game
