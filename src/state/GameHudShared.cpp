#include "state/GameHudShared.h"

#include "state/LivesManager.h"

namespace game::shared {

void GameHud::AddBalls(int n) {
    if (AddBallsHandler) {
        AddBallsHandler(n);
        return;
    }
    LivesManager::RechargeLives(n);
}

}  // namespace game::shared
