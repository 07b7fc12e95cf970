#include "screens/store/Install.h"

#include "screens/store/PlayPackageDataModule.h"
#include "state/PlayerProfiler.h"

namespace game {

void InstallScreensStore() {
    PlayerProfiler::IsInExperienceSource = PlayPackageDataModule::IsInExperience;
}

}  // namespace game
