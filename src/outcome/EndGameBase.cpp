/*
 * Stores an ended run's figures and works out which continue offers a failed run qualifies for.
 * EndGameInit comes first for either outcome. After a failure EndGameUnFinsh refills the flags
 * from the cloud setting, the saved settings and the run's checkpoint controller, and the mode
 * classes then choose a screen through the IsIn tests, which read those flags. A test called
 * before EndGameUnFinsh therefore answers for an earlier failure, or from the defaults.
 */
#include "outcome/EndGameBase.h"

#include "engine/core/Text.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "outcome/FinishManager.h"
#include "outcome/ProgressManager.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/ContinueDataModulesShared.h"
#include "state/PlayerProfiler.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"

namespace game {

using Key = EncodeConfig::Key;

void EndGameBase::OpenViewByName(const std::string& viewName) {
    Singleton<ViewModuleManager>::GetSingleton().OpenView(viewName);
}

void EndGameBase::EndGameInit() {
    if (GameManager::m_GameMode == GameMode::Smashed) {
        // The first argument picks what is stored: false for gems, crowns and score, true for the
        // percentage. A weekly run needs both calls.
        FinishManager::SaveWeekCompetitionProgress(false, false);
        FinishManager::SaveWeekCompetitionProgress(true, false);
    } else if (GameManager::WorldSmallNum == -1) {
        // Gems and crowns only: the percentage was stored at the death or at
        // the finish wall.
        FinishManager::SaveProgress(false, true);
    } else {
        FinishManager::SaveSmallProgress(false, false);
        FinishManager::SaveSmallProgress(true, false);
    }
    const int playTimes = engine::PlayerPrefs::GetInt(kResultPlayTimes, 0);
    // The counter stops at its maximum: a stored 15 becomes 16, and 16 is not written again.
    if (playTimes < kResultPlayTimesMax) engine::PlayerPrefs::SetInt(kResultPlayTimes, playTimes + 1);
}

void EndGameBase::EndGameFinsh() {
    const auto& fourTower = shared::ClimbingTowerFourDataModule::m_LevelList;
    // The size test has to come first, because a list of four or fewer levels has no index 4. Only
    // completing the list's fifth level goes on to the report.
    if (fourTower.size() <= 4 || GameManager::WorldNum() != fourTower[4]) return;
    if (engine::PlayerPrefs::GetString(kFourYearPass, "0") != "0") return;
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY1, "scenes=36&action=1&source=0", true);
    // The stored "1" makes the test above return on later completions, so the report is sent once
    // per saved profile.
    engine::PlayerPrefs::SetString(kFourYearPass, "1");
}

void EndGameBase::EndGameUnFinsh() {
    // An unreadable cloud value leaves -1 in place, which CheckpointContinueAllowed takes as no
    // limit.
    archiving_count = -1;
    const std::string limit = CloudUtils::GameCloudValue("key_archiving_count", "-1");
    if (const auto parsed = engine::text::ParseInt(limit)) {
        archiving_count = *parsed;
    } else {
        Debuger::LogError("archiving cloud parse Error = \"" + limit + "\" is not an integer");
    }

    // "flag,count": the super-heart offer bought, and its closes without
    // buying. A count that is not a number counts as none.
    const std::string offer =
        EncodeConfig::GetConfigUnecode(Key::KEY_PURCHASE_SUPER_HEART_VIEW_MESSAGE, "0,0");
    // "1,2" gives a bought offer with two closes. Without a comma the whole text is the flag, so
    // "1" still counts as bought and the closes stay 0.
    const size_t comma = offer.find(',');
    isPurchase = offer.substr(0, comma) == "1";
    closeNum = 0;
    const auto count =
        comma == std::string::npos ? std::nullopt : engine::text::ParseInt(offer.substr(comma + 1));
    if (count) {
        closeNum = *count;
    } else {
        Debuger::LogError("EndGame: the super-heart offer's record \"" + offer + "\" has no close count");
    }

    const auto& controller = GameManager::m_archivingController;
    hasArchiving = controller && controller->m_currentArchivingData;
    hasSituArchiving = controller && controller->m_archivingInSituData;

    showResurrectionSitu = false;
    // Outside Normal mode this stays false, so the four-tower mode never gets the activity's
    // screen first in NormalFailure.
    if (GameManager::m_GameMode == GameMode::Normal)
        showResurrectionSitu = shared::ResurrectionSituDataModule::CheckActivity();

    lastFiveResurrectionSitu = FinishManager::ProgressPercentage > 94;
    const auto past = PercentPastCheckpoint();
    tenPercent = hasArchiving && past && *past >= 10.0f;
}

std::optional<float> EndGameBase::PercentPastCheckpoint() {
    const auto& controller = GameManager::m_archivingController;
    if (!controller || !controller->m_currentArchivingData) return std::nullopt;
    // The record holds a fraction: a run at 57 with a record at 0.5 is 7 past it.
    return static_cast<float>(FinishManager::ProgressPercentage) -
           100.0f * controller->m_currentArchivingData->m_progress;
}

bool EndGameBase::CheckpointContinueAllowed() const {
    if (!hasArchiving) return false;
    // With a limit of 3, a checkpoint time count of 3 already refuses the continue, unless
    // Not_Archiving lifts the limit.
    if (archiving_count != -1 && GameManager::m_Archiving_Time >= archiving_count &&
        !GameManager::Not_Archiving)
        return false;
    return shared::ArchivePointResurrectionDataModule::CanShow();
}

bool EndGameBase::IsInArchiving() const {
    if (!CheckpointContinueAllowed()) return false;
    const auto past = PercentPastCheckpoint();
    // A run 7 past the record qualifies at once. One 15 past it qualifies only when the
    // super-heart offer is not bought and was closed three times or more.
    if (past && *past < 10.0f) return true;
    return !isPurchase && closeNum >= 3;
}

bool EndGameBase::IsFirstPass(int WorldNum) const {
    return engine::PlayerPrefs::GetInt(std::string(kPassLevel) + std::to_string(WorldNum), 0) == 0;
}

bool EndGameBase::IsInArchivingPopView() const {
    if (PropUtil::Get_Fuhuo() > 0) return false;
    // The answer is a hook that may be unset; it is tested before the call, and unset counts as no
    // trial.
    const bool trial =
        PlayerProfiler::answers.IsInExperienceSource && PlayerProfiler::answers.IsInExperienceSource();
    return !trial &&
           EncodeConfig::GetConfigUnecode(Key::KEY_SHOWED_PURCHASE_NORMAL_HEART_GUIDANCE, "0") == "0";
}

void EndGameBase::ShowHeartGuidanceView() {
    // Once this is stored, IsInArchivingPopView answers false, so the guidance does not come up
    // again.
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOWED_PURCHASE_NORMAL_HEART_GUIDANCE, "1");
    OpenViewByName(ViewsName::ArchivingPopViewModule);
}

bool EndGameBase::IsInSituResurrectionView() const {
    if (PropUtil::Super_Heart() >= shared::InSituResurrectionDataModule::CalculateRequiredNum()) return true;
    return shared::InSituResurrectionDataModule::CanUsePrivilege();
}

bool EndGameBase::IsInPurchaseSuperHeartView() const {
    // The exact opposite of the last test in IsInArchiving: after three closes without buying, the
    // offer gives way to the checkpoint continue.
    return isPurchase || closeNum < 3;
}

// Reads back a stored figure, so it has to follow the run's stores. EndGameInit makes them for
// weekly runs and small levels; a whole world's percentage is stored earlier, at the death or the
// finish wall.
int EndGameBase::LastRunPercent() {
    if (GameManager::m_GameMode == GameMode::Smashed) return ProgressManager::GetLastWeekProgress();
    if (GameManager::WorldSmallNum == -1) return ProgressManager::GetLastProgress();
    return ProgressManager::GetLastSmallProgress();
}

}  // namespace game
