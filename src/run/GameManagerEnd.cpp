// What the build of a level needs of the end of a run: clearing the pooled
// world a death or a teardown left behind, and removing the walls of the
// last run. The death itself joins this class with the run's death
// handling.

#include "engine/Transform.h"
#include "framework/Debuger.h"
#include "obstacles/TileAnimator.h"
#include "run/GameManager.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "state/FinishManager.h"
#include "themes/scenery/MidgroundManager.h"

namespace game {

void GameManager::KillBall(DangerType /*killingDangerType*/, bool /*isClone*/) {
    static bool said = false;
    if (said) return;
    said = true;
    Debuger::Log("GMAN: KillBall does nothing yet; the ball rolls on through what hit it");
}

void GameManager::TryClearWorld() {
    if (!worldNeedsClearing) return;
    ClearWorld();
    ClearCores();
}

void GameManager::ClearWorld() {
    MidgroundManager::TryClear();
    shared::FinishManager::Clear();
    TileAnimator::Clear();
    BufferManager::Reclaim(true);
    worldNeedsClearing = false;
}

void GameManager::ClearCores() {
    // The ball and the portal go back to their pools; the ball's holder
    // stays.
    if (const auto ball = TheBall()) {
        const auto geo = ball->transform();
        TransformUtils::Hide(geo);
        BufferManager::GiveGeo(geo, ballPrefabID);
        ballActive = false;
    }
    if (portalGeo) {
        const auto geo = portalGeo->transform();
        TransformUtils::Hide(geo);
        BufferManager::GiveGeo(geo, portalPrefabID);
    }
}

void GameManager::DestroyClimbingTowerWall() {
    if (!climbingTowerManager) return;
    climbingTowerManager->Destroy();
    climbingTowerManager.reset();
}

void GameManager::DestroyLevelFragWall() {
    // The level-fragment walls are never shown (LevelInformationDataModule::
    // CanShowFragWall), so a level never has one to destroy.
}

}  // namespace game
