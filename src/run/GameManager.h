#pragma once
// The run's manager, the component of the game scene that runs the run
// (thisScript). Its class-wide fields and the scene references that other
// subsystems read are its shared half, shared::GameManager (state/
// GameManager.h); the frame loop, steering, camera and music join this class
// as the run loop is built.
//
// The run's board and the part caches of pooled copies are the track's
// (SmartBoard::TileBoard, BufferManager::additionDic); the run names them
// here too.

#include "state/GameManager.h"
#include "track/BufferManager.h"
#include "track/SmartBoard.h"

namespace game {

class GameManager : public shared::GameManager {
public:
    static inline SmartBoard& TileBoard = SmartBoard::TileBoard;
    static inline BufferManager::AdditionMap& additionDic = BufferManager::additionDic;
};

}  // namespace game
