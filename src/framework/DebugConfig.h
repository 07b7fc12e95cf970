#pragma once
// The process-wide debug and cheat switches that the debug panel
// (devtools/DebugView.h) sets, and its two actions that give items or
// edit the reward level's record. Every switch starts off.
//
// LevelUnlock, DebugDeath100 and DisableInterstitial are gated by the
// release flag: their readers act on them only while IsRelease is false.
// DebugLog, NotDeath, DebugTimeScale and RoleDebug act in every build, and
// so do the two stored switches, which alone survive a restart.
//
// The members whose bodies write the game's data (the run's not-death flag,
// the stored switches, the reward level's records) are defined beside the
// debug panel that alone calls them, in devtools/DebugConfigGameData.cpp.

#include <string_view>

namespace game {

class DebugConfig {
public:
    // The launcher sets it from the configuration text asset; until then the
    // build counts as a release, so no gated switch acts.
    static inline bool IsRelease = true;
    // The floating-ball role grants its passive shield and marks shield use;
    // the run draws its on-screen debug buttons.
    static inline bool RoleDebug = false;

    // Writing it writes the logging gate Debuger::EnableLog too.
    static bool DebugLog() { return debugLog; }
    static void SetDebugLog(bool value);
    // Writing it writes the run's not-death flag GameManager::Not_Death too:
    // collisions, kills and falls no longer end a run.
    static bool NotDeath() { return notDeath; }
    static void SetNotDeath(bool value);
    // Every level reports itself open (outside release builds only).
    static bool LevelUnlock() { return levelUnlock; }
    static void SetLevelUnlock(bool value) { levelUnlock = value; }
    // Every progress writer stores 100 percent, 100 gems and 3 crowns in
    // place of the run's values (outside release builds only).
    static bool DebugDeath100() { return debugDeath100; }
    static void SetDebugDeath100(bool value) { debugDeath100 = value; }
    // The advert facade refuses and does not prepare interstitial adverts
    // (outside release builds only).
    static bool DisableInterstitial() { return disableInterstitial; }
    static void SetDisableInterstitial(bool value) { disableInterstitial = value; }
    // The speed modes leave the engine's time scale alone, so a debug speed
    // stays.
    static bool DebugTimeScale() { return debugTimeScale; }
    static void SetDebugTimeScale(bool value) { debugTimeScale = value; }

    // Stored ints (1 on, 0 off) under these keys, 0 when absent; each write
    // is followed by PlayerPrefences::Save. Only the debug panel reads them.
    static constexpr std::string_view DisableNeituiKey = "debug_disable_neitui";
    static constexpr std::string_view DisableSupersonicKey = "debug_disable_supersonic";
    static bool DisableNeitui();
    static void SetDisableNeitui(bool value);
    static bool DisableSupersonic();
    static void SetDisableSupersonic(bool value);

    // Gives num of item key through the bridge's prize answer, as the prize
    // text "-1|key|num" (NativeUtils::sendPrize); nothing when either text
    // is empty. False, with a logged error, when a text is not a whole
    // number: the panel's apply stops there.
    [[nodiscard]] static bool ApplyProps(std::string_view key, std::string_view num);
    // Edits the record of the reward level (RewardDataModule::mRewardLevel):
    // key 1 its crowns, 2 its gems, 3 its progress percent, 4 the third field
    // (the best pass streak) of its stored pass record. Nothing when either
    // text is empty or key is outside 1 to 4. False, with a logged error,
    // when key, or for a key in range num, is not a whole number.
    [[nodiscard]] static bool ApplyLevelData(std::string_view key, std::string_view num);

    // Every switch off and the release flag back on (tests).
    static void ResetForTests();

private:
    static inline bool debugLog = false;
    static inline bool notDeath = false;
    static inline bool levelUnlock = false;
    static inline bool debugDeath100 = false;
    static inline bool disableInterstitial = false;
    static inline bool debugTimeScale = false;
};

}  // namespace game
