/*
 * Keeps the player's place in the climbing tower: floor, best progress, reward phase and the
 * rewards each floor still owes. All of that lives in EncodeConfig as text and is read back on
 * every query, so a change made by one method is seen by the next without any cached copy. The
 * constructor builds the one in-memory table, grouping the reward rows into floors numbered from
 * 1. SetPhase drives the rest: a new best progress moves the phase, uses up reward bits and, once
 * nothing is owed, advances the floor.
 */
#include "screens/modes/ClimbingTowerDataModule.h"

#include "config/LanguageManager.h"
#include "config/LocalModelManager.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;
// Bits of a floor's reward state, set while that reward is still to be given: 3 means both are
// open, 2 only the full one, 0 neither.
constexpr int kHalfBit = 1, kFullBit = 2;

// Text that is not a number is logged and replaced by the fallback for this read only; the stored
// value stays as it is.
int StoredInt(const std::string& key, std::string_view fallback) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, fallback);
    if (auto value = engine::text::ParseInt(text)) return *value;
    Debuger::LogError("ClimbingTowerDataModule: " + key + " holds \"" + text + "\", not a number; read as " +
                      std::string(fallback));
    return engine::text::ParseInt(fallback).value_or(0);
}
int StoredInt(Key key, std::string_view fallback) {
    return StoredInt(EncodeConfig::KeyName(key), fallback);
}
void Store(Key key, int value) {
    EncodeConfig::SetConfigUnecode(key, std::to_string(value));
}
// Gives each floor its own entry by appending the number, so floor 3 uses the key name followed by
// "3".
std::string FloorKey(Key key, int floor) {
    return EncodeConfig::KeyName(key) + std::to_string(floor);
}
void SetPhaseValue(ClimbingTowerDataModule::EPhase phase) {
    Store(Key::KEY_CLIMBING_TOWER_CURRENT_STATE, static_cast<int>(phase));
}
void SetRewardState(int floor, int state) {
    EncodeConfig::SetConfigUnecode(FloorKey(Key::KEY_CLIMB_TOWER_LEVEL_REWARD_STATE, floor),
                                   std::to_string(state));
}
}  // namespace

ClimbingTowerDataModule::ClimbingTowerDataModule() {
    handPos = {{200, -290, 0}, {-80, -290, 0}, {-80, 30, 0}, {200, 30, 0}, {200, 350, 0}, {-80, 350, 0}};
    // The stored flag limits the starting health to one grant; without it every construction would
    // call Sethealth again.
    if (EncodeConfig::GetConfigUnecode(Key::KEY_INIT_HEALTH, "0") == "0") {
        PropUtil::Sethealth(kStartHealth);
        EncodeConfig::SetConfigUnecode(Key::KEY_INIT_HEALTH, "1");
    }
    const auto& rows =
        Singleton<LocalModelManager>::GetSingleton().GetActivity_rewardModelInstance().GetAllElements();
    if (rows.empty()) {
        Debuger::LogError(
            "ClimbingTowerDataModule: the floor reward table is empty; the tower has no floors");
        // Leaving here keeps rows.front() below from being called on an empty table. Level then
        // returns 0 and Rewards an empty list.
        return;
    }
    // Floors are runs of consecutive rows of one world: a world met again
    // later in the table starts a new floor.
    int current = rows.front().level, floor = 1;
    for (const auto& row : rows) {
        if (row.level != current) {
            current = row.level;
            ++floor;
        }
        const Reward reward{row.role_frag, row.level_frag, row.health,
                            row.shield,    row.heart,      row.new_role == 1};
        // The first row of a floor creates its entry and sets the level; later rows only append
        // rewards. Rows with levels 5, 5, 7, 5 give floor 1 two rewards, floor 2 level 7 and floor
        // 3 level 5 again.
        auto [entry, added] = mRewardDic.try_emplace(floor);
        if (added) entry->second.level = row.level;
        entry->second.rewards.push_back(reward);
    }
}

int ClimbingTowerDataModule::CurrentLevelIndex() {
    return StoredInt(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, "1");
}

void ClimbingTowerDataModule::SetCurrentLevelIndex(int floor) {
    // Out-of-range floors are dropped silently. kOverFloor itself is accepted, as it is the value
    // by which IsOver knows the tower is finished.
    if (floor < 1 || floor > kOverFloor) return;
    Store(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, floor);
}

ClimbingTowerDataModule::EPhase ClimbingTowerDataModule::CurrentPhase() {
    const int phase = StoredInt(Key::KEY_CLIMBING_TOWER_CURRENT_STATE, "1");
    // The range test relies on Play being the lowest and Reward_Double the highest enumerator; a
    // phase added outside them would be read as Play.
    if (phase < static_cast<int>(EPhase::Play) || phase > static_cast<int>(EPhase::Reward_Double)) {
        Debuger::LogError("ClimbingTowerDataModule: phase " + std::to_string(phase) +
                          " is unknown; read as Play");
        return EPhase::Play;
    }
    return static_cast<EPhase>(phase);
}

int ClimbingTowerDataModule::CurrentLevelMaxProgress() {
    return StoredInt(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS, "0");
}

// SetPhase raises this flag when a reward is waiting; reading it does not lower it.
bool ClimbingTowerDataModule::PlayMaskAni() {
    return EncodeConfig::GetConfigUnecode(Key::KEY_CLIMB_TOWER_MASK_CHANGE, "0") == "1";
}

bool ClimbingTowerDataModule::Reset() {
    return EncodeConfig::GetConfigUnecode(Key::KEY_RESET_CLIMB_TOWER_DATA, "0") == "1";
}

void ClimbingTowerDataModule::SetReset(bool reset) {
    // Requesting a reset also lets every floor's toast show again. Floor, phase and progress are
    // not touched here; only the flag is stored.
    if (reset) ResetToast();
    EncodeConfig::SetConfigUnecode(Key::KEY_RESET_CLIMB_TOWER_DATA, reset ? "1" : "0");
}

bool ClimbingTowerDataModule::IsOver() {
    return CurrentLevelIndex() == kOverFloor;
}

int ClimbingTowerDataModule::Level() const {
    const auto found = mRewardDic.find(CurrentLevelIndex());
    if (found != mRewardDic.end()) return found->second.level;
    Debuger::LogError("climb tower with null reference");
    return 0;
}

std::vector<ClimbingTowerDataModule::Reward> ClimbingTowerDataModule::Rewards() const {
    const auto found = mRewardDic.find(CurrentLevelIndex());
    if (found != mRewardDic.end()) return found->second.rewards;
    Debuger::LogError("climb tower with null reference");
    return {};
}

bool ClimbingTowerDataModule::HasReward() {
    return CurrentLevelIndex() != kOverFloor && CurrentPhase() != EPhase::Play;
}

int ClimbingTowerDataModule::RewardState(int floor) {
    // A floor with no entry yet reads as 3, both rewards open.
    return StoredInt(FloorKey(Key::KEY_CLIMB_TOWER_LEVEL_REWARD_STATE, floor), "3");
}

// Takes a run's progress in percent and acts only on a new best for the floor. On a fresh floor
// (state 3), 60 gives Reward_50 and leaves state 2, and a later 100 gives Reward_100 and leaves 0.
// Reaching 100 straight from state 3 gives Reward_Double and leaves 0.
void ClimbingTowerDataModule::SetPhase(int progress) {
    if (progress <= CurrentLevelMaxProgress()) return;
    Store(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS, progress);
    const int floor = CurrentLevelIndex();
    const int s = RewardState(floor);
    if (progress == 100) {
        if (s == 0) {
            // Both rewards taken before: the floor is cleared at once.
            SetCurrentLevelIndex(floor + 1);
            // The best progress must return to 0 with the new floor; a leftover 100 would make the
            // check at the top reject every run there.
            Store(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS, 0);
            SetPhaseValue(EPhase::Play);
        } else if (s == kFullBit) {
            SetPhaseValue(EPhase::Reward_100);
            SetRewardState(floor, 0);
        } else if (s == (kHalfBit | kFullBit)) {
            SetPhaseValue(EPhase::Reward_Double);
            SetRewardState(floor, 0);
        }
    } else if (progress >= 50) {
        if (s == 0) {
            SetPhaseValue(EPhase::Play);
        } else if (s == kHalfBit) {
            SetPhaseValue(EPhase::Reward_50);
            SetRewardState(floor, 0);
        } else if (s == (kHalfBit | kFullBit)) {
            // Only the half reward is used up, so the full bit stays for a later run that reaches
            // 100.
            SetPhaseValue(EPhase::Reward_50);
            SetRewardState(floor, kFullBit);
        }
    }
    // Reads the floor and phase afresh, after the branches above have stored them. A floor just
    // cleared is back in Play and raises no flag.
    if (HasReward()) EncodeConfig::SetConfigUnecode(Key::KEY_CLIMB_TOWER_MASK_CHANGE, "1");
}

bool ClimbingTowerDataModule::IsRewardReceived() {
    // An even state means the half bit is gone: 0 and 2 give true, 1 and 3 false. The full reward
    // may still be open.
    return RewardState(CurrentLevelIndex()) % 2 == 0;
}

void ClimbingTowerDataModule::ShowToast() {
    if (!IsClimbing) return;
    const std::string key = FloorKey(Key::KEY_CLIMB_TOWER_TOAST_ONCE, CurrentLevelIndex());
    // A missing entry counts as "1", not shown yet; the "0" stored at the end limits the toast to
    // once per floor until ResetToast.
    if (EncodeConfig::GetConfigUnecode(key, "1") != "1") return;
    auto& texts = Singleton<LanguageManager>::GetSingleton();
    ViewTools::ShowToast(texts.GetInfoByIDOr(kToastTitle, "", "ClimbingTowerDataModule") + "\n" +
                             texts.GetInfoByIDOr(kToastText, "", "ClimbingTowerDataModule"),
                         kToastSeconds);
    EncodeConfig::SetConfigUnecode(key, "0");
}

void ClimbingTowerDataModule::ResetToast() {
    // Floors count from 1, so the loop includes kFloors to match the keys ShowToast builds.
    for (int floor = 1; floor <= kFloors; ++floor)
        EncodeConfig::SetConfigUnecode(FloorKey(Key::KEY_CLIMB_TOWER_TOAST_ONCE, floor), "1");
}

}  // namespace game
