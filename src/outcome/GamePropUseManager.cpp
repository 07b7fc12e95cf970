/*
 * Answers whether an item is held from the counts in PropUtil, starts a shield or levitate unless
 * one is already in use, and asks for the reward video that matches the scene.
 */
#include "outcome/GamePropUseManager.h"

#include <string>

#include "outcome/PropLevitate.h"
#include "outcome/PropsShield.h"
#include "run/GameManager.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"

namespace game {

bool GamePropUseManager::CheckShield() const {
    return PropUtil::Get_Shield() > 0;
}
bool GamePropUseManager::CheckLevitate() const {
    return PropUtil::Get_Levitate() > 0;
}

// The held count is not looked at here; false means that a shield was already in use and that
// nothing was started or reported.
bool GamePropUseManager::UseShield() {
    if (PropsShield::IsUseingShield()) return false;
    PropsShield::UseShield();
    // Sent only after a shield was started: in world 7 the row reads scenes=1&sheild_use=7.
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHEILDUSE,
                              "scenes=1&sheild_use=" + std::to_string(GameManager::WorldNum()), true);
    return true;
}

bool GamePropUseManager::UseLevitate() {
    if (PropLevitate::IsUseingLevitate()) return false;
    PropLevitate::UseLevitate();
    return true;
}

void GamePropUseManager::ADWithShield(int scene) {
    // Values other than 1, 0 included, take the in-run video.
    if (scene == 1) {
        ADUtils::NewShowAd(ADUtils::SCENCE_SELECTPROP_SHIED_1, ADUtils::TYPE_AD_VIDEO, kShieldBeforeRunCode);
    } else {
        ADUtils::NewShowAd(ADUtils::SCENCE_SELECTPROP_SHIED_2, ADUtils::TYPE_AD_VIDEO, kShieldInRunCode);
    }
}

void GamePropUseManager::ADWithLevitate(int scene) {
    if (scene == 1) {
        ADUtils::NewShowAd(ADUtils::SENCE_SELECTPROP_LEVITATE_1, ADUtils::TYPE_AD_VIDEO,
                           kLevitateBeforeRunCode);
    } else {
        ADUtils::NewShowAd(ADUtils::SENCE_SELECTPROP_LEVITATE_2, ADUtils::TYPE_AD_VIDEO, kLevitateInRunCode);
    }
}

}  // namespace game
