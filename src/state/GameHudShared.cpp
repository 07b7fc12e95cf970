/*
 * Grants lives through the installed handler, or through LivesManager alone when none is set.
 */
#include "state/GameHudShared.h"

#include "state/LivesManager.h"

namespace game::shared {

void GameHud::AddBalls(int n) {
    if (answers.AddBallsHandler) {
        answers.AddBallsHandler(n);
        return;
    }
    LivesManager::RechargeLives(n);
}

}  // namespace game::shared
