/*
 * Gets a difficulty's letter from the shared game manager.
 */
#include "level/SegmentID.h"

#include "state/GameManagerShared.h"

namespace game {

// Defined here, so SegmentID.h needn't include GameManagerShared.h.
std::string SegmentID::DifficultyChar() const {
    return shared::GameManager::IntToChar(Difficulty);
}

}  // namespace game
