#include "screens/rewards/Install.h"

#include "ball/BallManager.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "screens/rewards/RewardDataModule.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "shell/registry/DataModuleManager.h"

namespace game {

void InstallScreensRewards() {
    shared::RewardDataModule::CurrTimeSource = []() -> int64_t {
        auto* rewards = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RewardDataModule>(
            DataNames::RewardDataModule);
        return rewards ? rewards->CurrTime() : 0;
    };

    using RoleFrag = shared::RoleFragCollectDataModule;
    RoleFrag::AddLevelFragNumHandler = &RoleFragCollectDataModule::AddLevelFragNum;
    RoleFrag::UseTypeSource = [] { return BallManager::ChosenBallId(); };
    RoleFrag::IsCanShowWhenBallTestOverSource = [] {
        auto* roles = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
            DataNames::RoleFragCollectDataModule);
        return roles && roles->IsCanShowWhenBallTestOver();
    };
}

}  // namespace game
