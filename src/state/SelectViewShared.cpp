// The stored levels of the world selection: the last world entered from the
// menu, the one before it, and the worlds once entered by the unlock entry.

#include <string>

#include "persistence/PlayerPrefences.h"
#include "state/SelectViewShared.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"

namespace game::shared {

namespace {
constexpr const char* kLastComeInLevel = "Last_Come_In_Level";
constexpr const char* kLastLastComeInLevel = "Last_Last_Come_In_Level";
// The level that stands in for a last level the menu may not offer.
constexpr int kStandInLevel = 36;
// The time-limited levels of a level set.
constexpr int kFirstTimedLevel = 46, kLastTimedLevel = 49;

std::string EnterKey(int level) {
    return "HAS_ENTER_" + std::to_string(level);
}

bool IsSmallTowerLevel(int level) {
    return SmallLevelDataModule::SmallLevelByTower.count(level) > 0;
}
}  // namespace

bool SelectView::HasEnterLevel(int level) {
    const std::string key = EnterKey(level);
    return PlayerPrefences::HasKey(key) && PlayerPrefences::GetInt(key) == 1;
}

void SelectView::SaveEnterLevel(int level) {
    PlayerPrefences::SetInt(EnterKey(level), 1);
    PlayerPrefences::Save();
}

int SelectView::GetLast_Come_In_Level() {
    int v = PlayerPrefences::GetInt(kLastComeInLevel, -1);
    if (IsSmallTowerLevel(v)) v = kStandInLevel;
    const auto& four = ClimbingTowerFourDataModule::m_LevelList;
    const bool isSixthFour = four.size() > 5 && four[5] == v;
    if (!isSixthFour && ClimbingTowerFourDataModule::IsFourTowerLevel(v)) v = kStandInLevel;
    if (v >= kFirstTimedLevel && v <= kLastTimedLevel) {
        const bool inWindow = answers.CheckLevelTimeSource && answers.CheckLevelTimeSource(v);
        const bool unlocked = UnlockDataModule::GetLockState(v) == UnlockDataModule::eLockState::UNLOCK;
        if (!inWindow && !unlocked) v = kStandInLevel;
    }
    return v;
}

void SelectView::SetLast_Come_In_Level(int value) {
    if (IsSmallTowerLevel(value)) return;
    SetLast_Last_Come_In_Level(PlayerPrefences::GetInt(kLastComeInLevel, -1));
    PlayerPrefences::SetInt(kLastComeInLevel, value);
}

int SelectView::GetLast_Last_Come_In_Level() {
    return PlayerPrefences::GetInt(kLastLastComeInLevel, -1);
}

void SelectView::SetLast_Last_Come_In_Level(int value) {
    PlayerPrefences::SetInt(kLastLastComeInLevel, value);
}

}  // namespace game::shared
