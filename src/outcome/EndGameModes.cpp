/*
 * Chooses the follow-up screen for each game mode once the run's figures are stored. Each override
 * calls its base step first: on a failure that step refreshes the flags which the choices below it
 * read. The choices run from the most specific offer down to a plain result screen, so the order
 * of the tests decides which offer wins. The main game and the four-tower mode share
 * NormalFailure, while the small levels and the weekly competition share the SmallLevelContinue
 * test.
 */
#include "outcome/EndGameModes.h"

#include <string>

#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "run/GameManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/CloudUtils.h"
#include "state/ContinueDataModulesShared.h"
#include "state/LevelCatalogueData.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

namespace {

using Situ = shared::ResurrectionSituDataModule;

// The first completion of the world opens the double-reward screen, later
// ones the main result screen.
void OpenFinishResult(const EndGameBase& endGame) {
    EndGameBase::OpenViewByName(endGame.IsFirstPass(GameManager::WorldNum())
                                    ? ViewsName::ResultDoubleRewardViewModule
                                    : ViewsName::ResultNormalViewModule);
}

// The failure steps of the main game; the four-tower mode runs them without
// counting the death at its spot.
void NormalFailure(EndGameBase& endGame, bool countDeaths) {
    // Wraps the opening in a function, so ShowView receives a screen to open and not one already
    // opened. The name is captured by copy and stays valid after this function returns.
    const auto open = [](const std::string& name) { return [name] { EndGameBase::OpenViewByName(name); }; };
    // From 95 percent on, the activity goes ahead of the checkpoint rules. A run at 96 with its
    // record at 0.8 is 16 past it and may get the in-place screen if super hearts or the privilege
    // allow. With the record at 0.9 it is only 6 past and gets the activity's own screen.
    if (endGame.showResurrectionSitu && endGame.lastFiveResurrectionSitu) {
        EndGameBase::OpenViewByName(endGame.tenPercent && endGame.IsInSituResurrectionView()
                                        ? ViewsName::InSituResurrectionViewModule
                                        : ViewsName::ResurrectionSituViewModule);
        return;
    }
    if (endGame.IsInArchiving()) {
        // SetData runs before the screen is chosen. ReData follows it only on the paths that open
        // a screen directly; the others hand their screen to ShowView. Keep that pairing when
        // adding a path.
        if (countDeaths) Situ::SetData();
        if (endGame.IsInArchivingPopView()) {
            if (countDeaths) Situ::ReData();
            EndGameBase::ShowHeartGuidanceView();
        } else {
            Situ::ShowView(endGame.showResurrectionSitu, open(ViewsName::ArchivePointResurrectionViewModule));
        }
        return;
    }
    // Reached when the checkpoint continue was refused, for instance with no checkpoint record or
    // a used-up limit, while an in-place snapshot exists.
    if (endGame.IsInSituArchiving()) {
        if (countDeaths) Situ::SetData();
        if (endGame.IsInSituResurrectionView()) {
            if (countDeaths) Situ::ReData();
            EndGameBase::OpenViewByName(ViewsName::InSituResurrectionViewModule);
        } else {
            // Without the super hearts or the privilege, the purchase offer is the screen handed
            // over, until it has been closed three times unbought; then it is the normal result.
            Situ::ShowView(endGame.showResurrectionSitu,
                           open(endGame.IsInPurchaseSuperHeartView() ? ViewsName::PurchaseSuperHeartViewModule
                                                                     : ViewsName::ResultNormalViewModule));
        }
        return;
    }
    EndGameBase::OpenViewByName(ViewsName::ResultNormalViewModule);
}

// An in-place snapshot of a run past 9 %.
bool SmallLevelContinue(const EndGameBase& endGame) {
    // A stored 9 is refused and 10 passes. The percentage is the one EndGameInit has just stored,
    // so this must not run before it.
    return endGame.GetProgrssForSmallLv() > 9 && endGame.hasSituArchiving;
}

}  // namespace

// ---- Normal ----

void NormalEndGame::EndGameFinsh() {
    EndGameBase::EndGameFinsh();
    OpenFinishResult(*this);
}

void NormalEndGame::EndGameUnFinsh() {
    // Must come before NormalFailure, which would otherwise choose by the flags of an earlier run.
    EndGameBase::EndGameUnFinsh();
    NormalFailure(*this, true);
}

// ---- IP ----

bool IPEndGame::IsHalloWeenLv() const {
    return shared::LevelSetDataModule::IsHalloweenLevel(GameManager::WorldNum());
}

void IPEndGame::SetUnLockState() const {
    shared::UnlockDataModule::SetLockState(GameManager::WorldNum(),
                                           shared::UnlockDataModule::eLockState::UNLOCK);
}

bool IPEndGame::IsInIPResultViewModuleView() const {
    // Both conditions are needed: too few play books, and a world whose lock state is not UNLOCK.
    return !shared::UnlockDataModule::IsPlayBooksEnough() &&
           shared::UnlockDataModule::GetLockState(GameManager::WorldNum()) !=
               shared::UnlockDataModule::eLockState::UNLOCK;
}

void IPEndGame::EndGameFinsh() {
    EndGameBase::EndGameFinsh();
    Debuger::Log("IP  EndGameFinsh");
    // Completing a Halloween world sets the very state that IsInIPResultViewModuleView tests after
    // a failure.
    if (IsHalloWeenLv()) SetUnLockState();
    OpenFinishResult(*this);
}

void IPEndGame::EndGameUnFinsh() {
    EndGameBase::EndGameUnFinsh();
    // The same order of offers as in NormalFailure, but without the activity's screens, the death
    // count or the heart guidance.
    if (IsInArchiving()) {
        OpenViewByName(ViewsName::ArchivePointResurrectionViewModule);
    } else if (hasSituArchiving) {
        if (IsInSituResurrectionView()) {
            OpenViewByName(ViewsName::InSituResurrectionViewModule);
        } else if (IsInPurchaseSuperHeartView()) {
            OpenViewByName(ViewsName::PurchaseSuperHeartViewModule);
        } else {
            OpenViewByName(ViewsName::ResultNormalViewModule);
        }
    } else {
        OpenViewByName(ViewsName::ResultNormalViewModule);
    }
    // Not an alternative to the screens above: a world still locked opens this one as well, after
    // the one already chosen. Its type is set before it opens.
    if (IsInIPResultViewModuleView()) {
        shared::IPResultViewModule::mType = shared::IPResultViewModule::IPResultType::Try;
        OpenViewByName(ViewsName::IPResultViewModule);
    }
}

// ---- the small levels ----

void SmallLvFinish::EndGameFinsh() {
    EndGameBase::EndGameFinsh();
    const int world = GameManager::WorldNum();
    const int smallLevel = GameManager::WorldSmallNum;
    // A small-level number of -1 means that the whole world was played, so the world's result
    // screens apply.
    if (smallLevel == -1) {
        OpenFinishResult(*this);
        return;
    }
    // "0" marks a small level not completed before: the completion is saved and gets its own
    // result screen. Later completions get the normal one.
    if (shared::SmallLevelDataModule::GetSmallLevelConfigUnecode(world, smallLevel) == "0") {
        shared::SmallLevelDataModule::SaveSmallLevelConfigUnecode(world, smallLevel);
        OpenViewByName(ViewsName::ResultSmallLevelViewModule);
    } else {
        OpenViewByName(ViewsName::ResultNormalViewModule);
    }
}

bool SmallLvTowerEndGame::IsInAllPass() const {
    return shared::SmallLevelDataModule::IsAllPass(GameManager::WorldNum());
}

bool SmallLvTowerEndGame::IsInInfiniteColorBall() const {
    return PropUtil::getPropCount(14) > 0;
}

bool SmallLvTowerEndGame::IsInHasColorBall() const {
    return PlayerDataModule().GetTowerLevelBall() > 0;
}

std::string SmallLvTowerEndGame::GetSmallLvVersionNum() const {
    auto& table = LevelDesigner::SmallLevel();
    const int world = GameManager::WorldNum();
    const int smallLevel = GameManager::WorldSmallNum;
    int version = 0;
    // Small levels count from one and the table's entries from zero, so level 3 reads entry 2. A
    // world outside the table or a level out of range, such as -1, keeps version 0.
    if (table.ContainsKey(world) && smallLevel >= 1 && smallLevel <= LevelDesigner::SmallLevelsPerWorld)
        version = table.Item(world)[static_cast<size_t>(smallLevel - 1)].Version;
    std::string text = std::to_string(version);
    // Pads to two digits: 7 becomes "07", while 12 and 123 stay as they are.
    return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

void SmallLvTowerEndGame::EndGameUnFinsh() {
    EndGameBase::EndGameUnFinsh();
    const bool situ = SmallLevelContinue(*this);
    // The colour-ball offer opens only when all four tests fail. If one of the other three holds
    // without a usable snapshot, the normal result screen opens.
    if (IsInAllPass() || IsInInfiniteColorBall() || situ || IsInHasColorBall()) {
        OpenViewByName(situ ? ViewsName::SmallResurrectionViewModule : ViewsName::ResultNormalViewModule);
    } else {
        OpenViewByName(ViewsName::AddColoursBallViewModule);
    }
}

void SmallLvEndGame::EndGameUnFinsh() {
    EndGameBase::EndGameUnFinsh();
    // With the continue switch off the result screen opens too, so that the
    // player is not left without a screen once the HUD has closed.
    if (CloudUtils::Get_Cloud_Small_Level_Big_Resurrection() == "1" && SmallLevelContinue(*this)) {
        OpenViewByName(ViewsName::SmallResurrectionViewModule);
    } else {
        OpenViewByName(ViewsName::ResultNormalViewModule);
    }
}

// ---- Speed ----

bool SpeedEndGame::IsInSpeedModeTipsView() const {
    return shared::SpeedModeDataModule::mMode == shared::SpeedModeDataModule::ESpeedMode::Normal &&
           !shared::SpeedModeDataModule::IsNormalMaxLevel(GameManager::WorldNum());
}

void SpeedEndGame::EndGameFinsh() {
    EndGameBase::EndGameFinsh();
    // The first completion goes ahead of the tips, so the tips screen can only follow a repeated
    // one.
    if (IsFirstPass(GameManager::WorldNum())) {
        OpenViewByName(ViewsName::ResultDoubleRewardViewModule);
    } else if (IsInSpeedModeTipsView()) {
        // The tips screen is told that the run is over before it opens.
        shared::SpeedModeTipsViewModule::IsOver(true);
        OpenViewByName(ViewsName::SpeedModeTipsViewModule);
    } else {
        OpenViewByName(ViewsName::ResultNormalViewModule);
    }
}

void SpeedEndGame::EndGameUnFinsh() {
    EndGameBase::EndGameUnFinsh();
    // Speed mode leaves out the percent test of IsInArchiving: a run 30 past its record still gets
    // the checkpoint continue.
    if (!IsInArchivingBySpeed()) {
        OpenViewByName(ViewsName::ResultNormalViewModule);
    } else if (IsInArchivingPopView()) {
        ShowHeartGuidanceView();
    } else {
        OpenViewByName(ViewsName::ArchivePointResurrectionViewModule);
    }
}

// ---- FourTower ----

void ClimbingFourEndGame::EndGameFinsh() {
    EndGameBase::EndGameFinsh();
    const int world = GameManager::WorldNum();
    // The pass is written only if it is not there yet, and before the result screen opens.
    if (!shared::ClimbingTowerFourDataModule::GetPassLvByLv(world))
        EncodeConfig::SetConfigUnecode(EncodeConfig::TowerFourLevelKey(world), "1");
    OpenFinishResult(*this);
}

void ClimbingFourEndGame::EndGameUnFinsh() {
    EndGameBase::EndGameUnFinsh();
    // False leaves out both SetData and ReData; the order of the screens is unchanged.
    NormalFailure(*this, false);
}

// ---- Smashed ----

void WeekCompetitionEndGame::EndGameFinsh() {
    EndGameBase::EndGameFinsh();
    OpenViewByName(ViewsName::ResultWeekCompetitionViewModule);
}

void WeekCompetitionEndGame::EndGameUnFinsh() {
    EndGameBase::EndGameUnFinsh();
    // In the weekly mode the percentage tested is the weekly one, since LastRunPercent goes by the
    // game mode.
    OpenViewByName(SmallLevelContinue(*this) ? ViewsName::WeekResurrectionViewModule
                                             : ViewsName::ResultWeekCompetitionViewModule);
}

}  // namespace game
