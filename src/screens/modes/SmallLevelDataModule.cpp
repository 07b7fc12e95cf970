/*
 * Keeps the pass state of the small levels as stored "0" or "1" flags and answers progress
 * questions about groups of worlds. Each flag goes through SmallLevelKey, which checks the level
 * against the LevelDesigner table, so a level outside it reads as not passed and is not written.
 * The group queries walk a world-to-numbers table handed in by the caller and ask IsPass for the
 * flags, holding no progress of their own.
 */
#include "screens/modes/SmallLevelDataModule.h"

#include "engine/core/Text.h"
#include "framework/TextFormat.h"
#include "level/LevelDesigner.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "services/bridge/CloudUtils.h"
#include "state/PropUtil.h"

namespace game {

namespace {
// One small level of the table, or none outside it.
std::optional<SmallLevelData> SmallLevelOf(int w, int n) {
    auto& table = LevelDesigner::SmallLevel();
    // The key test must precede the indexing below, and n counts from 1: small level 1 is entry 0,
    // while 0 is turned away.
    if (n < 1 || n > LevelDesigner::SmallLevelsPerWorld || !table.ContainsKey(w)) return std::nullopt;
    return table[w][static_cast<size_t>(n - 1)];
}

void AddGroup(shared::SmallLevelDataModule::SmallLevelGroup& group, const std::vector<int>& worlds) {
    for (int world : worlds) {
        // A listed world without a table entry is left out of the group instead of getting an
        // empty one.
        if (!LevelDesigner::SmallLevel().ContainsKey(world)) continue;
        std::vector<int> numbers;
        for (const SmallLevelData& level : LevelDesigner::SmallLevel()[world])
            numbers.push_back(level.SmallLevelNum);
        group.emplace(world, numbers);
    }
}
}  // namespace

SmallLevelDataModule::SmallLevelDataModule() {
    AddGroup(SmallLevelByActivity, SmallLevelListByActivity);
    AddGroup(SmallLevelByBigLevel, SmallLevelList);
    AddGroup(SmallLevelByTower, SmallLevelTowerList);
    // The groups above are handled by every instance, but the cap only by the first. A switch text
    // that is no number gives 5, while "8" gives 8.
    if (s_capRead) return;
    s_capRead = true;
    // The switch is a checked decimal count; its default covers the rest.
    mMaxCaiBall = engine::text::ParseInt(CloudUtils::Get_Cloud_Small_Tower_Ballnum()).value_or(5);
}

std::string SmallLevelDataModule::GetName() {
    return std::string(DataNames::SmallLevelDataModule);
}

std::string SmallLevelDataModule::SmallLevelKey(int w, int n) {
    // The version is part of the key, so raising a level's version makes its old flag unread and
    // the level counts as not passed. World and number are joined without a separator.
    const auto level = SmallLevelOf(w, n);
    if (!level) return {};
    return EncodeConfig::KeyName(EncodeConfig::Key::KEY_Small_Level) + std::to_string(w) + std::to_string(n) +
           TextFormat::FormatDigits(level->Version, 2);
}

bool SmallLevelDataModule::IsSmallLevel(int w) {
    return LevelDesigner::SmallLevel().ContainsKey(w);
}

std::string SmallLevelDataModule::GetSmallLevelConfigUnecode(int w, int n) {
    const std::string key = SmallLevelKey(w, n);
    return key.empty() ? "0" : EncodeConfig::GetConfigUnecode(key, "0");
}

void SmallLevelDataModule::SaveSmallLevelConfigUnecode(int w, int n) {
    if (const std::string key = SmallLevelKey(w, n); !key.empty()) EncodeConfig::SetConfigUnecode(key, "1");
}

void SmallLevelDataModule::DelSmallLevelConfigUnecode(int w, int n) {
    // The flag is set back to "0" rather than removed; IsPass reads both as not passed.
    if (const std::string key = SmallLevelKey(w, n); !key.empty()) EncodeConfig::SetConfigUnecode(key, "0");
}

bool SmallLevelDataModule::IsPass(int w, int n) {
    return GetSmallLevelConfigUnecode(w, n) == "1";
}

bool SmallLevelDataModule::IsAllPass(int w) {
    const auto found = SmallLevelByTower.find(w);
    // A tower world uses its own level count, other worlds the fixed 6. World 63 is not in the
    // tower list, so its sixth flag decides.
    const int last = found == SmallLevelByTower.end() ? mMaxNum : static_cast<int>(found->second.size());
    return IsPass(w, last);
}

std::optional<std::map<int, int>> SmallLevelDataModule::GetClearanceForLevels(const SmallLevelGroup& group) {
    size_t position = 0;
    for (const auto& [world, levels] : group) {
        ++position;
        int highest = 0;
        // Counting down makes the first hit the highest, and gaps do not matter: with 1, 2 and 4
        // passed the result is 4.
        for (int n = static_cast<int>(levels.size()); n >= 1; --n)
            if (IsPass(world, n)) {
                highest = n;
                break;
            }
        // Finished worlds are skipped in group order. With world 32 done and world 61 passed up to
        // 3, the answer is {61: 3}. The second test keeps a world with no levels from counting as
        // finished.
        if (highest == static_cast<int>(levels.size()) && highest > 0) {
            if (position == group.size()) return std::nullopt;
            continue;
        }
        return std::map<int, int>{{world, highest}};
    }
    return std::nullopt;
}

int SmallLevelDataModule::GetIndexBySmallLevel(int w) {
    const int index = LevelDesigner::SmallLevel().IndexOfKey(w);
    // An unknown world gives 0, the same as the table's first world, so callers that must tell
    // them apart need IsSmallLevel.
    return index < 0 ? 0 : index;
}

int SmallLevelDataModule::GetPassLevelNum(const SmallLevelGroup& group) {
    int passed = 0;
    for (const auto& [world, levels] : group)
        for (int n : levels)
            if (IsPass(world, n)) ++passed;
    return passed;
}

int SmallLevelDataModule::GetMaxLevel(const SmallLevelGroup& group) {
    int total = 0;
    for (const auto& entry : group) total += static_cast<int>(entry.second.size());
    return total;
}

bool SmallLevelDataModule::IsLastSmallLevel(int w, int n, const SmallLevelGroup& group) {
    int position = 0;
    for (const auto& [world, levels] : group)
        for (int number : levels) {
            ++position;
            // The position counts from 1 across all worlds, so in two worlds of six only the
            // second one's sixth level reaches the total of 12.
            if (world == w && number == n) return position >= GetMaxLevel(group);
        }
    return true;
}

bool SmallLevelDataModule::IsLastSmallLevelByKey(int w, const SmallLevelGroup& group) {
    // Last means last in the group's order, not the highest world number; an empty group has none.
    return !group.empty() && (group.end() - 1)->first == w;
}

std::pair<int, int> SmallLevelDataModule::GetLastPassLevel(const SmallLevelGroup& group) {
    std::pair<int, int> last{0, 0};
    for (const auto& [world, levels] : group)
        for (int n : levels)
            if (IsPass(world, n)) last = {world, n};
    return last;
}

std::pair<int, int> SmallLevelDataModule::GetNextSmallLevel(int w, int n, const SmallLevelGroup&) {
    // The world stays the same whatever the group: (32, 3) gives (32, 4).
    return {w, n + 1};
}

bool SmallLevelDataModule::HasCaiBall() {
    return PropUtil::getPropCount(PropUtil::ID_PLAY_COLORBALL) >= 1 ||
           PropUtil::getPropCount(PropUtil::ID_INFINITE_CAIBALL) > 0;
}

}  // namespace game
