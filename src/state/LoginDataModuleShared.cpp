/*
 * Reads and writes a per-level flag in the key-value store and splits the level table by its
 * isbuild column. GetAllPerfectLevelNumbers joins the two, filtering either a fixed number range
 * or the table's unbuilt levels by that flag.
 */
#include "state/LoginDataModuleShared.h"

#include "config/LocalModelManager.h"
#include "framework/Singleton.h"
#include "persistence/PlayerPrefences.h"

namespace game::shared {

namespace {
constexpr int kLevels = 94;

std::vector<int> LevelsBuilt(bool built) {
    std::vector<int> levels;
    const auto& table = Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance();
    // An isbuild value other than 1 puts the row among the unbuilt levels, so the two lists
    // together cover each row once.
    for (const auto& row : table.GetAllElements())
        if ((row.isbuild == 1) == built) levels.push_back(row.id);
    return levels;
}
}  // namespace

std::string LoginDataModule::IsPerfectForLevelKey(int levelNumber) {
    return "IsPerfectForLevel" + std::to_string(levelNumber);
}

bool LoginDataModule::GetIsPerfectForLevelNumber(int levelNumber) {
    return PlayerPrefences::GetInt(IsPerfectForLevelKey(levelNumber), 0) != 0;
}

void LoginDataModule::SetIsPerfectForLevelNumber(int levelNumber, bool isPerfect) {
    PlayerPrefences::SetInt(IsPerfectForLevelKey(levelNumber), isPerfect ? 1 : 0);
}

std::vector<int> LoginDataModule::m_buildLevels() {
    return LevelsBuilt(true);
}

std::vector<int> LoginDataModule::m_unBuildLevels() {
    return LevelsBuilt(false);
}

std::vector<int> LoginDataModule::GetAllPerfectLevelNumbers(bool isHaveBuild) {
    std::vector<int> levels;
    if (isHaveBuild) {
        // This walks numbers, not table rows, so the result is ascending and a flagged level past
        // 94 is left out.
        for (int level = 1; level <= kLevels; ++level)
            if (GetIsPerfectForLevelNumber(level)) levels.push_back(level);
        return levels;
    }
    for (int level : m_unBuildLevels())
        if (GetIsPerfectForLevelNumber(level)) levels.push_back(level);
    return levels;
}

}  // namespace game::shared
