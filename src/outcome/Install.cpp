#include "outcome/Install.h"

#include "outcome/ProgressManager.h"
#include "outcome/ProgressPassStreak.h"
#include "run/GameManager.h"
#include "services/online/LeaderboardDataManager.h"
#include "services/online/SynchronizeDataManager.h"

namespace game {

void InstallOutcome() {
    LeaderboardDataManager::LevelValuesSource = [](int level) {
        LeaderboardDataManager::LevelValues values;
        values.score = ProgressManager::GetProgress(level - 1);
        values.diamonds = ProgressManager::GetGems(level - 1);
        values.crown = ProgressManager::GetCrowns(level - 1);
        values.multikill = ProgressPassStreak::Read(level).best;
        return values;
    };
    GameManager::LastRunRecordSource = [] {
        GameManager::LastRunRecord record;
        record.progress = ProgressManager::GetLastProgress();
        record.gems = ProgressManager::GetLastGems();
        record.crowns = ProgressManager::GetLastCrowns();
        record.score = ProgressManager::GetLastScore();
        record.weekGems = ProgressManager::GetLastWeekGems();
        record.weekCrowns = ProgressManager::GetLastWeekCrowns();
        if (GameManager::WorldSmallNum != -1) {
            record.smallProgress = ProgressManager::GetLastSmallProgress();
            record.smallGems = ProgressManager::GetLastSmallGems();
        }
        return record;
    };
    SynchronizeDataManager::SetProgressForHandler = [](int worldIndex, int percent, int gems, int crowns,
                                                       bool IsRecord) {
        ProgressManager::SetProgressFor(worldIndex, percent, gems, crowns, IsRecord);
    };
}

}  // namespace game
