// The pre-run of a level: once the level is built and before the first tap,
// the HUD screen opens and then the due pop-ups, in a fixed order. Several
// may open at one start; later ones open above earlier ones.

#include <string>

#include "config/LocalModelManager.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "numeric/ParseUtils.h"
#include "persistence/EncodeConfig.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "run/GameTools.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/CloudUtils.h"
#include "state/LevelCatalogueData.h"
#include "state/PreRunScreens.h"
#include "state/PropLevitateShared.h"
#include "state/PropsShieldShared.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

namespace {
void Open(const std::string& view) {
    Singleton<ViewModuleManager>::GetSingleton().OpenView(view);
}

// A tip shown once per level: opens it when "0" is stored under its key and
// stores "1".
void ShowTipOnce(const std::string& key, const std::string& view) {
    if (EncodeConfig::GetConfigUnecode(key, "0") != "0") return;
    Open(view);
    EncodeConfig::SetConfigUnecode(key, "1");
}
std::string GameToolsPreRunLevelKey(EncodeConfig::Key key, int level) {
    return EncodeConfig::KeyName(key) + std::to_string(level);
}

void AdvanceStartWelfare() {
    if (shared::StartWelfareDataModule::CanAddShowNum()) shared::StartWelfareDataModule::AddShowNum(1);
}

// The pop-ups after the tutorial check: the speed tips, else the role
// fragments or the start welfare outside towers and the weekly mode, then
// the play package.
void ShowStartOffers() {
    if (shared::SpeedModeDataModule::CanShowWhenStart()) {
        shared::SpeedModeTipsViewModule::IsOver(false);
        Open(std::string(ViewsName::SpeedModeTipsViewModule));
        AdvanceStartWelfare();
        return;
    }
    if (!shared::ClimbingTowerDataModule::IsClimbing && GameManager::m_GameMode != GameMode::Smashed) {
        if (shared::RoleFragCollectDataModule::mOpenType ==
            shared::RoleFragCollectDataModule::EOpenType::OutOfTest) {
            Open(std::string(ViewsName::RoleFragCollectViewModule));
        } else if (shared::StartWelfareDataModule::CanShowView()) {
            shared::StartWelfareDataModule::mOpenType = 0;
            Open(std::string(ViewsName::StartWelfareViewModule));
        } else {
            AdvanceStartWelfare();
        }
    }
    if (shared::PlayPackageDataModule::CanShow()) Open(std::string(ViewsName::PlayPackageViewModule));
}
}  // namespace

bool GameTools::ShowsStartPrompt(int world) {
    if (GameManager::PromptStart) return true;
    const auto* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelListModelInstance().GetElementById(1);
    return row && ParseUtils::ListsWholeNumber(row->levelNumber, world);
}

void GameTools::OnStart() {
    const int world = GameManager::WorldNum();
    shared::PropLevitate::novicePropisUsed = true;
    shared::PropsShield::novicePropisUsed = true;
    shared::MainViewModule::gameStart = false;
    shared::NoviceGiftDataModule::InitDeadTime();
    Open(std::string(ViewsName::MainViewModule));

    if (ShowsStartPrompt(world)) GameHud::ShowPrompt();

    int propSelect = 1;
    if (ParseUtils::CanParseToInt(CloudUtils::GameCloudValue("key_propselectview_show", "1"), propSelect) &&
        propSelect == 0) {
        shared::MainViewModule::HideProp();
        Open(std::string(ViewsName::PropSelectViewModule));
    }
    if (shared::UnlockDataModule::IsIPLevel(world) &&
        shared::UnlockDataModule::GetLockState(world) == shared::UnlockDataModule::eLockState::UNLOCK)
        ShowTipOnce(GameToolsPreRunLevelKey(EncodeConfig::Key::KEY_IP_unLock_Tip, world),
                    std::string(ViewsName::IPWelfareViewModule));
    if (shared::SmallLevelDataModule::SmallLevelByBigLevel.contains(world) &&
        GameManager::WorldSmallNum == -1)
        ShowTipOnce(GameToolsPreRunLevelKey(EncodeConfig::Key::KEY_Small_Level_Tip, world),
                    std::string(ViewsName::SmallTipViewModule));
    if (!GameManager::showTutorial()) ShowStartOffers();
    shared::ClimbingTowerDataModule::ShowToast();
    if (shared::LevelPrivilegeDataModule::HasPrivilege(world))
        Singleton<EventSystem>::GetSingleton().DispatchEvent(
            EventObject(LocalMessageType::CC_USE_SHIELD_ON_GAME_START));
    if (GameManager::m_GameMode == GameMode::Smashed)
        ShowTipOnce(EncodeConfig::KeyName(EncodeConfig::Key::KEY_Week_Tip),
                    std::string(ViewsName::WeekExplainViewModule));
}

}  // namespace game
