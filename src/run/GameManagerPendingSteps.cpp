// The step of the back key that the frame step calls. Until its own code
// lands it does nothing; the code that builds it replaces this definition.

#include "run/GameManager.h"

namespace game {

void GameManager::onPressBackKey() {
    // The back key during a run comes with its own handling; until then it
    // is not read.
}

}  // namespace game
