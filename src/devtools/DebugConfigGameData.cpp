// The members of DebugConfig (framework/DebugConfig.h) that write the game's
// data: the run's not-death flag, the two stored switches and the reward
// level's records. Only the debug panel calls them, so they live beside it.

#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "framework/DebugConfig.h"
#include "framework/Debuger.h"
#include "outcome/ProgressManager.h"
#include "outcome/ProgressPassStreak.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "state/GameManagerShared.h"
#include "state/RewardDataModuleShared.h"

namespace game {

namespace {
constexpr std::string_view kNoRecord = "0,0,0";
// The pass record's fields: last pass, streak, best streak.
constexpr size_t kRecordFields = 3;

void Store(std::string_view key, bool value) {
    PlayerPrefences::SetInt(key, value ? 1 : 0);
    PlayerPrefences::Save();
}

void RejectNumber(std::string_view what, std::string_view text) {
    Debuger::LogError("DebugConfig: ApplyLevelData: the " + std::string(what) + " \"" + std::string(text) +
                      "\" is not a whole number; nothing changed");
}

// The pass record with its third field replaced by num. A record of fewer
// fields is made up to three with "0" (logged), so nothing stored is lost.
void SetBestStreak(int level, std::string_view num) {
    const std::string key = ProgressPassStreak::Key(level);
    const std::string record = EncodeConfig::getConfig(key, kNoRecord);
    std::vector<std::string> fields;
    for (auto part : engine::text::Split(record, ',')) fields.emplace_back(part);
    if (fields.size() < kRecordFields) {
        Debuger::LogError("DebugConfig: the pass record of level " + std::to_string(level) + " reads \"" +
                          record + "\", fewer than three fields; the missing ones count as 0");
        fields.resize(kRecordFields, "0");
    }
    fields[2] = std::string(num);
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i) joined.append(i ? "," : "").append(fields[i]);
    EncodeConfig::setConfig(key, joined);
}
}  // namespace

void DebugConfig::SetNotDeath(bool value) {
    notDeath = value;
    shared::GameManager::Not_Death = value;
}

bool DebugConfig::DisableNeitui() {
    return PlayerPrefences::GetInt(DisableNeituiKey, 0) != 0;
}

void DebugConfig::SetDisableNeitui(bool value) {
    Store(DisableNeituiKey, value);
}

bool DebugConfig::DisableSupersonic() {
    return PlayerPrefences::GetInt(DisableSupersonicKey, 0) != 0;
}

void DebugConfig::SetDisableSupersonic(bool value) {
    Store(DisableSupersonicKey, value);
}

bool DebugConfig::ApplyLevelData(std::string_view key, std::string_view num) {
    if (key.empty() || num.empty()) return true;
    const auto which = engine::text::ParseInt(key);
    if (!which) {
        RejectNumber("key", key);
        return false;
    }
    if (*which < 1 || *which > 4) return true;
    const auto value = engine::text::ParseInt(num);
    if (!value) {
        RejectNumber("value", num);
        return false;
    }
    switch (*which) {
        case 1:
            ProgressManager::SetCrowns(*value);
            break;
        case 2:
            ProgressManager::SetGems(*value);
            break;
        case 3:
            ProgressManager::SetProgress(*value);
            break;
        default:
            SetBestStreak(shared::RewardDataModule::mRewardLevel, num);
            break;
    }
    return true;
}

}  // namespace game
