// Ending and restarting a run: the restart in place, the next world, another
// level, the way back to the menus, and the clearing of the pooled world a
// death or a teardown left behind, which the next build performs.
//
// Without the scene's "SceneSwitcher" a restart that would reload the scene
// re-initialises in place instead, and the way back to the menus enters the
// menu state directly; both say so in the log.

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/Debuger.h"
#include "framework/QvVelkanTools.h"
#include "framework/Singleton.h"
#include "framework/StateContainer.h"
#include "obstacles/TileAnimator.h"
#include "run/CameraControl.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "scene_switcher/SceneSwitcher.h"
#include "scenery/MidgroundManager.h"
#include "services/online/ServerConfigs.h"
#include "state/FinishManagerShared.h"
#include "state/SideModeLevels.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

namespace {
using Unlock = shared::UnlockDataModule;
using Four = shared::ClimbingTowerFourDataModule;

// The four-tower chain's last level, and the level its end unlocks once.
constexpr size_t FourTowerLastEntry = 5;
constexpr int FourTowerRewardLevel = 75;
// The game's package on the store.
constexpr const char* PackageId = "org.rollingbeat.game";

// Obstacle animations, the camera and the pooled rows.
void ClearRun() {
    TileAnimator::Clear();
    CameraControl::Clear();
    BufferManager::Reclaim(false);
}

// A build in the same scene.
void InitializeInPlace() {
    GameManager::reusingScene = true;
    if (const auto manager = GameManager::Script())
        manager->Initialize();
    else
        engine::Log::Error("GMMN: ERROR: no run manager in the scene to start the level again");
}
}  // namespace

bool GameManager::InFourTowerChain() {
    const auto& list = Four::m_LevelList;
    const auto it = std::ranges::find(list, WorldNum());
    return it != list.end() && static_cast<size_t>(it - list.begin()) != FourTowerLastEntry;
}

int GameManager::NextWorld() {
    if (!InFourTowerChain()) return GetNextWorldNum();
    const auto& list = Four::m_LevelList;
    const int next = Four::GetNextLevelByLv(WorldNum());
    if (list.size() > FourTowerLastEntry && next == list[FourTowerLastEntry] &&
        Unlock::GetLockState(FourTowerRewardLevel) != Unlock::eLockState::UNLOCK)
        Unlock::SetLockState(FourTowerRewardLevel, Unlock::eLockState::FOUR_ONCE);
    return next;
}

void GameManager::EndGame(bool moveToNextWorld) {
    worldNeedsClearing = true;
    ClearRun();
    if (moveToNextWorld) SetWorldNum(NextWorld());
    Restart(moveToNextWorld);
}

void GameManager::EndGame(int level, int smallLevel) {
    worldNeedsClearing = true;
    ClearRun();
    SetWorldNum(level, true, smallLevel);
    Restart(true);
}

void GameManager::Restart(bool reloadScene) {
    mOutTileDanger.clear();
    ServerConfigs::Refresh();
    isInitialized = false;
    if (PausedStart || !reloadScene) {
        InitializeInPlace();
        return;
    }
    Debuger::Log("GMMN: DBEUG: Resetting using Restart method");
    reusingScene = false;
    if (const auto switcher = SceneSwitcher::Find()) {
        switcher->ReLoadSceneMain();
        return;
    }
    engine::Log::Error("GMMN: ERROR: no \"SceneSwitcher\" in the scene; the level starts again in place");
    InitializeInPlace();
}

void GameManager::ExitGame() {
    worldNeedsClearing = true;
    mOutTileDanger.clear();
    ClearRun();
    if (const auto switcher = SceneSwitcher::Find()) {
        switcher->SwitchToSceneMenu();
        return;
    }
    engine::Log::Error("GMMN: ERROR: no \"SceneSwitcher\" in the scene; the menu state is entered directly");
    Singleton<StateContainer>::GetSingleton().ActiveState(StatesNames::Menu);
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
    // stays. The portal is let go with its animation, so the next portal is
    // taken afresh and this one is not given back again.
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
        portalGeo = {};
        portal = {};
    }
}

void GameManager::DestroyClimbingTowerWall() {
    if (!climbingTowerManager) return;
    climbingTowerManager->Destroy();
    climbingTowerManager.reset();
}

void GameManager::DestroyLevelFragWall() {
    if (!levelFragManager) return;
    levelFragManager->Destroy();
}

void GameManager::RewardForVideo(bool /*rewardEarned*/) {
    GameHud::RewardForVideo(true);
}

std::string GameManager::StorePageAddress() {
    return std::string("market://details?id=") + PackageId;
}

void GameManager::TryRateGame(bool proceed) {
    if (proceed) QvVelkanTools::OpenURL(StorePageAddress());
}

}  // namespace game
