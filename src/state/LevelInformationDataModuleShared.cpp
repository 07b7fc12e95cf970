// The trial state's answers that need only the shared run state.

#include "state/GameManagerShared.h"
#include "state/LevelCatalogueData.h"
#include "state/SideModeLevels.h"
#include "state/UnlockDataModuleShared.h"

namespace game::shared {

bool LevelInformationDataModule::IsInExperience() {
    if (ClimbingTowerDataModule::IsClimbing) return false;
    const int world = GameManager::WorldNum();
    return levelExperienceDic.contains(world) &&
           UnlockDataModule::GetLockState(world) != UnlockDataModule::eLockState::UNLOCK;
}

}  // namespace game::shared
