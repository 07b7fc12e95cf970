/*
 * Answers whether a level is privileged from two facts held elsewhere, its membership in one level
 * set and its current lock state, and keeps no state itself.
 */
#include "screens/catalogue/LevelPrivilegeDataModule.h"

#include <algorithm>

#include "framework/Singleton.h"
#include "screen_registry/DataModuleManager.h"
#include "screens/catalogue/LevelSetDataModule.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

bool LevelPrivilegeDataModule::HasPrivilege(int levelNum) const {
    auto* sets =
        Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelSetDataModule>("LevelSetDataModule");
    if (!sets) return false;
    const auto& ip = sets->Set(LevelSetDataModule::ELevelSetName::IP);
    // The lock state is looked up only for a level found in the set, since && stops at a failed
    // search.
    return std::ranges::any_of(ip, [&](const auto& entry) { return entry.level == levelNum; }) &&
           shared::UnlockDataModule::GetLockState(levelNum) == shared::UnlockDataModule::eLockState::UNLOCK;
}

}  // namespace game
