#include "screens/rewards/Install.h"

#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "screens/rewards/RewardDataModule.h"
#include "shell/registry/DataModuleManager.h"

namespace game {

void InstallScreensRewards() {
    shared::RewardDataModule::CurrTimeSource = []() -> int64_t {
        auto* rewards = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RewardDataModule>(
            DataNames::RewardDataModule);
        return rewards ? rewards->CurrTime() : 0;
    };
}

}  // namespace game
