#include "level/SegmentID.h"

#include "run/GameManager.h"

namespace game {

std::string SegmentID::DifficultyChar() const {
    return GameManager::IntToChar(Difficulty);
}

}  // namespace game
