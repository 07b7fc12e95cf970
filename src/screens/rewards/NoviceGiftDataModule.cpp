/*
 * Counts checkpoint resumes in the registered module instance and opens the gift pop-up when the
 * count falls due. CheckViewShow filters by run state, raises the count, looks up the level's
 * difficulty and only then asks IsDue, with a spacing read afresh from the remote value. The
 * static methods reach the shared count through the module manager, so nothing happens while the
 * module is not registered.
 */
#include "screens/rewards/NoviceGiftDataModule.h"

#include "config/LocalModelManager.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/ParseUtils.h"
#include "persistence/DataNames.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/CloudUtils.h"
#include "state/GameManagerShared.h"
#include "state/LoginViewModuleShared.h"

namespace game {

std::string NoviceGiftDataModule::GetName() {
    return std::string(DataNames::NoviceGiftDataModule);
}

int NoviceGiftDataModule::Spacing() {
    const std::string remote = CloudUtils::GameCloudValue("key_noviceprop_show", "5");
    int n = kDefaultSpacing;
    // The parse writes into n, so n is set again on failure and the result does not depend on what
    // the attempt left there.
    if (!ParseUtils::CanParseToInt(remote, n)) {
        Debuger::LogError("NoviceGiftDataModule: key_noviceprop_show \"" + remote +
                          "\" is not a number; 5 is used");
        n = kDefaultSpacing;
    }
    return n;
}

// With n 5 the due counts are 6, 11, 16 and so on; count 1 also leaves remainder 1 but fails count
// > n. With n 1 the remainder is 0 each time, so no count is due.
bool NoviceGiftDataModule::IsDue(int count, int n) {
    // A remainder by 0 is the count itself.
    const int remainder = n == 0 ? count : count % n;
    return count > n && remainder == 1;
}

void NoviceGiftDataModule::CheckViewShow() {
    auto* data = Singleton<DataModuleManager>::GetSingleton().GetDataModule<NoviceGiftDataModule>(
        DataNames::NoviceGiftDataModule);
    if (!data) return;
    if (shared::GameManager::WorldSmallNum != -1 ||
        shared::GameManager::archivingType != EArchivingType::ArchivingPoint)
        return;
    // Raised before the difficulty is known, so resumes on harder levels count as well.
    ++data->deadtime;
    // The difficulty row is the one of the menu card's key, not of the level
    // number.
    const int key = shared::LoginViewModule::getIndexByLevelNumber(shared::GameManager::WorldNum());
    if (key <= 0) return;
    const auto* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetElementById(
            key);
    if (!row || row->LevelDifficulty != 1) return;
    if (IsDue(data->deadtime, Spacing()))
        Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::NoviceGiftViewModule);
}

}  // namespace game
