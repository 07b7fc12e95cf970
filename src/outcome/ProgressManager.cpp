/*
 * Keeps the results of the worlds, of their week and of their small levels in three families of
 * records, which are created when first asked for. Getters and setters reach a record through
 * WorldRecord, WeekRecord or SmallRecord; these build the family if needed, check the index and
 * return null after logging an error, which the getters turn into 0 or false. Setters first apply
 * the debug override, then pass the values to the record, and the percent setters for worlds and
 * weeks also update the pass streak. Gems and crowns are capped on reading, so a record may hold
 * more than the getters report.
 */
#include "outcome/ProgressManager.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "config/LocalModelManager.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "framework/DebugConfig.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "outcome/ProgressPassStreak.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "run/GameManager.h"
#include "state/RewardDataModuleShared.h"

namespace game {

namespace {
using Progress = ProgressManager::Progress;
using WeekProgress = ProgressManager::WeekProgress;

// The world whose small levels once were stored under the older record
// numbers (small level + version x 1000).
constexpr int kMigratedSmallLevelWorld = 32;

// The shared state behind the static methods. The world and week families are filled whole and
// marked by a flag; small levels are filled world by world, and presence in the map is their flag.
struct Families {
    std::vector<Progress> progress;
    bool initialized = false;
    std::map<int, std::vector<Progress>> SamllProgressDic;
    std::vector<WeekProgress> weekProgress;
    bool initializedWeek = false;
};
// A function-local static is built on first use, so the families exist even for a call made during
// static initialization.
Families& ProgressManagerGlobals() {
    static Families families;
    return families;
}

void LogNoRecord(std::string_view family, int index) {
    Debuger::LogError("ProgressManager: no " + std::string(family) + " record for world index " +
                      std::to_string(index) + " (0 to " + std::to_string(GameManager::TotalWorlds - 1) + ")");
}

// The index counts from 0. The pointer stays good after the call because the vector isn't resized
// once filled; ResetForTests is what ends its life.
Progress* WorldRecord(int worldIndex) {
    ProgressManager::TryInitialize();
    if (worldIndex < 0 || worldIndex >= GameManager::TotalWorlds) {
        LogNoRecord("world", worldIndex);
        return nullptr;
    }
    return &ProgressManagerGlobals().progress[static_cast<size_t>(worldIndex)];
}

// Same rules as WorldRecord, but for the weekly family, which has its own flag and is not filled
// by TryInitialize.
WeekProgress* WeekRecord(int worldIndex) {
    ProgressManager::TryInitializeWeek();
    if (worldIndex < 0 || worldIndex >= GameManager::TotalWorlds) {
        LogNoRecord("weekly", worldIndex);
        return nullptr;
    }
    return &ProgressManagerGlobals().weekProgress[static_cast<size_t>(worldIndex)];
}

// position is 0-based.
Progress* SmallRecord(int worldNum, int position) {
    // Leaves the map without an entry when the world has no small levels or a record number fails,
    // so the lookup below still has to check for it.
    ProgressManager::TryInitializeSamll(worldNum);
    auto& dic = ProgressManagerGlobals().SamllProgressDic;
    const auto found = dic.find(worldNum);
    if (found == dic.end() || position < 0 || position >= static_cast<int>(found->second.size())) {
        Debuger::LogError("ProgressManager: no small-level record " + std::to_string(position + 1) +
                          " of world " + std::to_string(worldNum));
        return nullptr;
    }
    return &found->second[static_cast<size_t>(position)];
}

using SmallLevels = std::array<SmallLevelData, LevelDesigner::SmallLevelsPerWorld>;

// Hands out a copy of the world's levels, or nothing for a world without small levels.
std::optional<SmallLevels> SmallLevelsOf(int worldNum) {
    auto& table = LevelDesigner::SmallLevel();
    if (!table.ContainsKey(worldNum)) return std::nullopt;
    return table[worldNum];
}

// The digits of the version, the world and the position with at least two
// digits, read as one number: version 2, world 32, position 1 give 23201.
std::optional<int> SmallRecordNumber(int version, int worldNum, int position) {
    // The padding keeps the position two digits wide. Without it, world 11 position 1 and world 1
    // position 11 would both give 2111 for version 2; with it they give 21101 and 2111.
    const std::string digits = std::to_string(version) + std::to_string(worldNum) +
                               (position < 10 ? "0" : "") + std::to_string(position);
    return engine::text::ParseInt(digits);
}

// A null pointer stands for a value the calling setter doesn't carry. With the debug switch on
// outside a release, a run that ended at 37 percent is stored as 100.
void ApplyDebugOverride(int* percent, int* gems, int* crowns) {
    if (DebugConfig::IsRelease || !DebugConfig::DebugDeath100()) return;
    if (percent) *percent = 100;
    if (gems) *gems = 100;
    if (crowns) *crowns = GameManager::CrownsPerWorld;
}

// Takes the level number, which counts from 1. DiamondsByWorldSource, when set, replaces the level
// table; a level without a row has 0 diamonds, so a positive gem count for it reads as 0.
int DiamondsByWorld(int levelId) {
    if (ProgressManager::DiamondsByWorldSource) return ProgressManager::DiamondsByWorldSource(levelId);
    const auto* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(
            levelId);
    return row ? row->diamonds : 0;
}

// World index 4 is looked up as level 5; if that level has 10 diamonds, a stored 12 reads as 10.
int GemsClamped(int gems, int worldIndex) {
    return std::min(gems, DiamondsByWorld(worldIndex + 1));
}

// Unlike GemsClamped, an unknown world or position leaves the count as it is instead of reducing
// it to 0.
int GemsClampedSmall(int gems, int worldNum, int position) {
    const auto levels = SmallLevelsOf(worldNum);
    if (!levels || position < 0 || position >= static_cast<int>(levels->size())) return gems;
    return std::min(gems, (*levels)[static_cast<size_t>(position)].MaxDiam);
}

int CrownsClamped(int crowns) {
    return std::min(crowns, GameManager::CrownsPerWorld);
}

int RewardLevel() {
    return shared::RewardDataModule::mRewardLevel;
}
}  // namespace

// ---- Families

void ProgressManager::TryInitialize() {
    auto& state = ProgressManagerGlobals();
    if (state.initialized) return;
    state.progress.clear();
    // Room for all the worlds is reserved first, so the records are built in place and not moved
    // while the vector grows.
    state.progress.reserve(GameManager::TotalWorlds);
    // A first start writes every record's start values: one transaction.
    PlayerPrefences::Group together;
    for (int n = 0; n < GameManager::TotalWorlds; ++n) state.progress.emplace_back(n);
    // Set after the loop, so the family counts as ready only when it holds a record for each world
    // index.
    state.initialized = true;
}

void ProgressManager::TryInitializeWeek() {
    auto& state = ProgressManagerGlobals();
    if (state.initializedWeek) return;
    state.weekProgress.clear();
    state.weekProgress.reserve(GameManager::TotalWorlds);
    PlayerPrefences::Group together;
    for (int n = 0; n < GameManager::TotalWorlds; ++n) state.weekProgress.emplace_back(n);
    state.initializedWeek = true;
}

void ProgressManager::TryInitializeSamll(int worldNum) {
    auto& dic = ProgressManagerGlobals().SamllProgressDic;
    // A world that failed before has no entry, so it is tried again on the next call.
    if (dic.contains(worldNum)) return;
    const auto levels = SmallLevelsOf(worldNum);
    if (!levels) return;

    std::vector<Progress> records;
    PlayerPrefences::Group together;
    for (int i = 0; i < static_cast<int>(levels->size()); ++i) {
        const auto number = SmallRecordNumber((*levels)[static_cast<size_t>(i)].Version, worldNum, i);
        if (!number) {
            Debuger::LogError("ProgressManager: small level " + std::to_string(i + 1) + " of world " +
                              std::to_string(worldNum) + " has no record number; the world keeps no records");
            // Gives up the whole world: positions are vector indices, so skipping one level would
            // shift the later ones onto the wrong records.
            return;
        }
        records.emplace_back(*number);
    }

    const auto migrated = EncodeConfig::Key::KEY_Small_Level_SETDATA;
    // The copy from the old numbers runs once. It has to wait until the loop above has built all
    // the records, and the missing flag reads as "0", so a player without it gets the copy.
    if (worldNum == kMigratedSmallLevelWorld && EncodeConfig::GetConfigUnecode(migrated, "0") == "0") {
        for (int i = 0; i < static_cast<int>(records.size()); ++i) {
            // The old number for position 3 of version 2 is 2003, while the record built above has
            // the number 23203.
            const int old = i + (*levels)[static_cast<size_t>(i)].Version * 1000;
            PersistantSecured::Int oldProgress(std::string(progressPlayerPrefsSuffix) + std::to_string(old),
                                               0);
            PersistantSecured::Int oldGems(std::string(gemsPlayerPrefsSuffix) + std::to_string(old), 0);
            PersistantSecured::Int oldCrowns(std::string(crownsPlayerPrefsSuffix) + std::to_string(old), 0);
            records[static_cast<size_t>(i)].SetProgress(oldProgress.Get(), oldGems.Get(), oldCrowns.Get());
        }
        // Written after the last record took its old values, so the flag doesn't claim a copy that
        // stopped halfway.
        EncodeConfig::SetConfigUnecode(migrated, "1");
    }
    // The map keeps its entries in place, so adding another world later doesn't disturb record
    // pointers already handed out.
    dic.emplace(worldNum, std::move(records));
}

void ProgressManager::ResetForTests() {
    // Clears the flags along with the records, so the next query builds the families again. Record
    // pointers from before are dead.
    ProgressManagerGlobals() = Families{};
}

// ---- Setters

void ProgressManager::SetProgressFor(int worldIndex, int percent, int gems, int crowns, bool IsRecord) {
    // Comes before the streak and the record, so both get the same values.
    ApplyDebugOverride(&percent, &gems, &crowns);
    Progress* record = WorldRecord(worldIndex);
    if (!record) return;
    // Placed after the null check, so an unknown world doesn't touch a streak. Streaks are kept by
    // level number: world index 4 updates level 5.
    ProgressPassStreak::Update(worldIndex + 1, percent, IsRecord);
    record->SetProgress(percent, gems, crowns);
}

void ProgressManager::SetProgressFor(int worldIndex, int percent, bool IsRecord) {
    ApplyDebugOverride(&percent, nullptr, nullptr);
    Progress* record = WorldRecord(worldIndex);
    if (!record) return;
    ProgressPassStreak::Update(worldIndex + 1, percent, IsRecord);
    record->SetProgress(percent);
}

// The type of the last argument picks the overload: SetProgressFor(3, 50, true) stores 50 percent,
// whereas SetProgressFor(3, 50, 1) stores 50 gems and 1 crown. Without a percent there is no
// streak to update.
void ProgressManager::SetProgressFor(int worldIndex, int gems, int crowns) {
    ApplyDebugOverride(nullptr, &gems, &crowns);
    if (Progress* record = WorldRecord(worldIndex)) record->SetGemsAndCrowns(gems, crowns);
}

// Takes the world number, which counts from 1, but the small level as a position from 0, so 0 is
// the first. Small levels have no pass streak, so the record flag goes unused.
void ProgressManager::SetSamllProgressFor(int worldNum, int smallLevel, int percent, bool /*IsRecord*/) {
    ApplyDebugOverride(&percent, nullptr, nullptr);
    if (Progress* record = SmallRecord(worldNum, smallLevel)) record->SetProgress(percent);
}

void ProgressManager::SetSamllProgressFor(int worldNum, int smallLevel, int gems, int crowns) {
    ApplyDebugOverride(nullptr, &gems, &crowns);
    if (Progress* record = SmallRecord(worldNum, smallLevel)) record->SetGemsAndCrowns(gems, crowns);
}

void ProgressManager::SetWeekProgressFor(int worldIndex, int percent, bool IsRecord) {
    ApplyDebugOverride(&percent, nullptr, nullptr);
    WeekProgress* record = WeekRecord(worldIndex);
    if (!record) return;
    // This is the same streak that the world setters update, as there is no separate weekly one.
    ProgressPassStreak::Update(worldIndex + 1, percent, IsRecord);
    record->SetProgress(percent);
}

// The score goes into the weekly record alone; the world records are given none.
void ProgressManager::SetWeekProgressFor(int worldIndex, int gems, int crowns, int score) {
    ApplyDebugOverride(nullptr, &gems, &crowns);
    if (WeekProgress* record = WeekRecord(worldIndex)) record->SetGemsAndCrowns(gems, crowns, score, true);
}

// Changes one value of the level in mRewardLevel by reading its record and storing the other two
// values again unchanged. A reward level of 0 gives index -1, which is logged and changes nothing.
// SetProgress and SetCrowns work the same way.
void ProgressManager::SetGems(int Number) {
    const int index = RewardLevel() - 1;
    if (const Progress* record = WorldRecord(index))
        SetProgressFor(index, record->ProgressPercentage, Number, record->Crowns, true);
}

void ProgressManager::SetProgress(int Number) {
    const int index = RewardLevel() - 1;
    if (const Progress* record = WorldRecord(index))
        SetProgressFor(index, Number, record->Gems, record->Crowns, true);
}

void ProgressManager::SetCrowns(int Number) {
    const int index = RewardLevel() - 1;
    if (const Progress* record = WorldRecord(index))
        SetProgressFor(index, record->ProgressPercentage, record->Gems, Number, true);
}

// ---- Queries

int ProgressManager::currentLevelNumber() {
    return GameManager::WorldIndex();
}

int ProgressManager::currentSmallLevelNumber() {
    return GameManager::WorldSmallNum;
}

int ProgressManager::GetProgress(int worldIndex) {
    // WorldRecord would do this too, but the size logged below has to be that of the filled
    // family.
    TryInitialize();
    if (QvLog::LOG_WORLD_COUNT)
        engine::Log::Error("levelNumber = " + std::to_string(worldIndex) + " : " +
                           std::to_string(ProgressManagerGlobals().progress.size()));
    // Only adds a hint to the log. The call goes on to WorldRecord, which logs the index as well
    // and makes the result 0.
    if (worldIndex >= GameManager::TotalWorlds)
        engine::Log::Error(
            "请打开 QvLog.LOG_WORLD_COUNT 输出开关，并观察是否缺少 Levels_Levelxxx相关的.bytes文件");
    const Progress* record = WorldRecord(worldIndex);
    // A stored 104 reads as 100. The cap applies to this getter; GetProgressFloat and the last-run
    // getters return the record's value as it is.
    return record ? std::min(record->ProgressPercentage, 100) : 0;
}

float ProgressManager::GetProgressFloat(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record ? record->ProgressPercent : 0;
}

int ProgressManager::GetLastProgress(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record ? record->ProgressPercentageLast : 0;
}

float ProgressManager::GetLastProgressFloat(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record ? record->ProgressPercentLast : 0;
}

int ProgressManager::GetProgressUpToLast(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record ? record->ProgressPercentageUpToLast : 0;
}

float ProgressManager::GetProgressFloatUpToLast(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record ? record->ProgressPercentUpToLast : 0;
}

int ProgressManager::GetProgressThisSession(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record ? record->ProgressPercentageThisSession : 0;
}

float ProgressManager::GetProgressFloatThisSession(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record ? record->ProgressPercentThisSession : 0;
}

bool ProgressManager::IsWorldComplete(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record && record->IsComplete;
}

bool ProgressManager::WasJustCompleted(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record && record->WasJustCompleted;
}

bool ProgressManager::WasJustCompletedForFirstTime(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record && record->WasJustCompletedForFirstTime;
}

bool ProgressManager::WasJustReCompleted(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record && record->WasJustReCompleted;
}

bool ProgressManager::HighscoreWasJustBeaten(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record && record->RecordWasJustBroken;
}

// The out parameter gets the first-time flag, not the one WasJustCompleted returns, so completing
// a world again leaves it false. It is written even when there is no record.
bool ProgressManager::HighscoreWasJustBeaten(int worldIndex, bool& wasJustCompleted) {
    const Progress* record = WorldRecord(worldIndex);
    wasJustCompleted = record && record->WasJustCompletedForFirstTime;
    return record && record->RecordWasJustBroken;
}

bool ProgressManager::HighscoreWasJustBeaten(int worldIndex, bool& wasJustCompleted,
                                             bool& wasJustReCompleted) {
    const Progress* record = WorldRecord(worldIndex);
    wasJustCompleted = record && record->WasJustCompletedForFirstTime;
    wasJustReCompleted = record && record->WasJustReCompleted;
    return record && record->RecordWasJustBroken;
}

int ProgressManager::GetGems(int worldIndex) {
    TryInitialize();
    if (QvLog::LOG_WORLD_COUNT)
        engine::Log::Error("levelNumber" + std::to_string(worldIndex) + " : " +
                           std::to_string(ProgressManagerGlobals().progress.size()) +
                           " : GameManager.TotalWorlds = " + std::to_string(GameManager::TotalWorlds));
    const Progress* record = WorldRecord(worldIndex);
    // Capping here rather than in the record means that a changed diamond count in the level table
    // shows at once, without rewriting what is stored.
    return record ? GemsClamped(record->Gems, worldIndex) : 0;
}

int ProgressManager::GetLastGems(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record ? GemsClamped(record->GemsLast, worldIndex) : 0;
}

int ProgressManager::GetCrowns(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record ? CrownsClamped(record->Crowns) : 0;
}

int ProgressManager::GetLastCrowns(int worldIndex) {
    const Progress* record = WorldRecord(worldIndex);
    return record ? CrownsClamped(record->CrownsLast) : 0;
}

int ProgressManager::GetLastWeekProgress(int worldIndex) {
    const WeekProgress* record = WeekRecord(worldIndex);
    return record ? record->ProgressPercentageLast : 0;
}

int ProgressManager::GetLastWeekGems(int worldIndex) {
    const WeekProgress* record = WeekRecord(worldIndex);
    return record ? GemsClamped(record->GemsLast, worldIndex) : 0;
}

int ProgressManager::GetLastWeekCrowns(int worldIndex) {
    const WeekProgress* record = WeekRecord(worldIndex);
    return record ? CrownsClamped(record->CrownsLast) : 0;
}

// Scores are read from the weekly family, although the name doesn't say so; the same holds for
// GetLastScore.
int ProgressManager::GetScore(int worldIndex) {
    const WeekProgress* record = WeekRecord(worldIndex);
    return record ? record->Score : 0;
}

int ProgressManager::GetLastScore(int worldIndex) {
    const WeekProgress* record = WeekRecord(worldIndex);
    return record ? record->ScoreLast : 0;
}

int ProgressManager::GetLastSmallProgress(int worldIndex, int smallLevelNumber) {
    // Both arguments change base: world index 31 and small level 4 become world 32 and position 3.
    // A small level number of 0 or below gives a negative position, which is logged and read as 0.
    const Progress* record = SmallRecord(worldIndex + 1, smallLevelNumber - 1);
    return record ? record->ProgressPercentageLast : 0;
}

int ProgressManager::GetLastSmallGems(int worldIndex, int smallLevelNumber) {
    const Progress* record = SmallRecord(worldIndex + 1, smallLevelNumber - 1);
    return record ? GemsClampedSmall(record->GemsLast, worldIndex + 1, smallLevelNumber - 1) : 0;
}

// GetProgress never exceeds 100, so above 99 means exactly 100: stored values of 100, 99 and 104
// count as two complete worlds.
int ProgressManager::GetAllProgress() {
    int complete = 0;
    for (int i = 0; i < GameManager::TotalWorlds; ++i)
        if (GetProgress(i) > 99) ++complete;
    return complete;
}

int ProgressManager::GetAllDiamonds() {
    // Summed as a double because the total of many int values can pass the int range; the
    // conversion at the end brings it back into that range. The summands are already capped by
    // GetGems.
    double sum = 0;
    for (int i = 0; i < GameManager::TotalWorlds; ++i) sum += GetGems(i);
    return engine::SaturateToInt(sum);
}

int ProgressManager::GetAllCrowns() {
    // Summed in the same way as the diamonds, with at most CrownsPerWorld from one world.
    double sum = 0;
    for (int i = 0; i < GameManager::TotalWorlds; ++i) sum += GetCrowns(i);
    return engine::SaturateToInt(sum);
}

}  // namespace game
