/*
 * Finds the end game object of the current mode and runs its steps: first the store, then the
 * finish or the failure step. An unknown mode is logged and stores nothing, but the play-time
 * check still follows.
 */
#include "outcome/EndGameTools.h"

#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "outcome/EndGameModes.h"
#include "run/GameManager.h"
#include "services/bridge/NativeUtils.h"
#include "state/GameHudShared.h"

namespace game {

// The objects belong to their singletons, so a caller must not delete the pointer. It must test
// for null, the answer to a value with no case here.
EndGameBase* EndGameTools::ForMode(int gameMode) {
    switch (gameMode) {
        case static_cast<int>(GameMode::Normal):
            return &Singleton<NormalEndGame>::GetSingleton();
        case static_cast<int>(GameMode::IP):
            return &Singleton<IPEndGame>::GetSingleton();
        case static_cast<int>(GameMode::SmallLvTower):
            return &Singleton<SmallLvTowerEndGame>::GetSingleton();
        case static_cast<int>(GameMode::SmallLv):
            return &Singleton<SmallLvEndGame>::GetSingleton();
        case static_cast<int>(GameMode::Speed):
            return &Singleton<SpeedEndGame>::GetSingleton();
        case static_cast<int>(GameMode::FourTower):
            return &Singleton<ClimbingFourEndGame>::GetSingleton();
        case static_cast<int>(GameMode::Smashed):
            return &Singleton<WeekCompetitionEndGame>::GetSingleton();
        default:
            return nullptr;
    }
}

void EndGameTools::EndGame() {
    if (EndGameBase* endGame = ForMode(static_cast<int>(GameManager::m_GameMode))) {
        // Has to come first: the failure steps of the small levels and the weekly mode read back
        // the percentage stored here.
        endGame->EndGameInit();
        if (shared::GameHud::worldJustCompleted) {
            endGame->EndGameFinsh();
        } else {
            endGame->EndGameUnFinsh();
        }
    } else {
        Debuger::LogError("Error: No game mode set");
    }
    // The store channel's play-time restriction, applied by the phone's side.
    if (NativeUtils::Call_bool("IsTapTapChannel")) NativeUtils::Call("RestrictCheck");
}

}  // namespace game
