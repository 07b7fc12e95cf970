/*
 * Places the climbing tower's walls from the ClimbTowerWall pool and follows which one the ball
 * meets next. Create makes a manager with its walls standing; ReachBefore lights the wall at
 * mProgressIndex, Reach passes it and moves the index on, and HidePassWall then switches off the
 * passed ones. The wall list is static while the index belongs to each manager, so placing walls
 * anew replaces those of an earlier manager.
 */
#include "screens/modes/ClimbingTowerWallManager.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "screens/modes/ClimbingTowerDataModule.h"
#include "tiles/PercentageWall.h"
#include "track/PoolManager.h"

namespace game {

namespace {
PoolItem* WallPool() {
    return Singleton<PoolManager>::GetSingleton().GetPool(EPoolName::ClimbTowerWall).get();
}
}  // namespace

std::unique_ptr<shared::ClimbingTowerWallManager> ClimbingTowerWallManager::Create() {
    auto manager = std::make_unique<ClimbingTowerWallManager>();
    manager->CreateLevelFragWall();
    return manager;
}

void ClimbingTowerWallManager::CreateLevelFragWall() {
    auto* pool = WallPool();
    for (auto& data : wallData)
        if (pool && data.wall) pool->In(data.wall);
    wallData.clear();
    for (const float fraction : climbingTowerProgressData) {
        // With the reward taken the list stays empty, and the index checks in the other methods
        // then make them do nothing.
        if (ClimbingTowerDataModule::IsRewardReceived() || !pool) break;
        const auto wall = pool->Out();
        if (!wall) break;  // the pool has said why
        PercentageWall::RewindLines(wall, false);
        const float product = static_cast<float>(LevelDesigner::WorldLength()) * fraction;
        // Truncating first puts the wall on a half row: a world length of 75 at 0.5 gives 37.5,
        // then 37, then y 37.5.
        const float y = std::trunc(product) + 0.5f;
        wall->transform()->SetLocalPosition(engine::Vector3(PercentageWall::kCentreX, y, 0));
        wall->transform()->SetLocalScale(engine::Vector3::one());
        wallData.push_back(WallData{y, wall, false});
    }
    mProgressIndex = 0;
}

bool ClimbingTowerWallManager::IsClimbingTowerWall(engine::Vector3 position) const {
    if (mProgressIndex < 0 || static_cast<size_t>(mProgressIndex) >= wallData.size()) return false;
    const float pos = wallData[static_cast<size_t>(mProgressIndex)].pos;
    const float y = position.y + 0.5f;
    // A wall at 37.5 matches positions from 37 up to, but not including, 38.
    return pos <= y && y < pos + 1;
}

void ClimbingTowerWallManager::ReachBefore() {
    if (mProgressIndex < 0 || static_cast<size_t>(mProgressIndex) >= wallData.size()) return;
    const auto& wall = wallData[static_cast<size_t>(mProgressIndex)].wall;
    if (!wall) return;
    Debuger::Log("ReachBefore");
    PercentageWall::RewindLines(wall, true);
}

void ClimbingTowerWallManager::Reach() {
    if (mProgressIndex < 0 || static_cast<size_t>(mProgressIndex) >= wallData.size()) return;
    WallData& next = wallData[static_cast<size_t>(mProgressIndex)];
    PercentageWall::PlayPass(next.wall);
    next.hide = true;
    // The index must stay inside the list, so the last wall still matches after it was passed.
    if (mProgressIndex < static_cast<int>(wallData.size()) - 1) ++mProgressIndex;
}

void ClimbingTowerWallManager::HidePassWall() {
    for (const auto& data : wallData)
        if (data.hide && data.wall) data.wall->SetActive(false);
}

void ClimbingTowerWallManager::Destroy() {
    auto* pool = WallPool();
    for (auto& data : wallData)
        if (pool && data.wall) pool->In(data.wall);
    wallData.clear();
}

}  // namespace game
