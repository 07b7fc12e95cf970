/*
 * Gives shared::GameManager a callback that reads SmartBoard::TileBoard.Length afresh on every
 * call.
 */
#include "track/Install.h"

#include "state/GameManagerShared.h"
#include "track/SmartBoard.h"

namespace game {

void InstallTrack() {
    shared::GameManager::trackAnswers = {
        .TileBoardLengthSource = [] { return SmartBoard::TileBoard.Length; },
    };
}

}  // namespace game
