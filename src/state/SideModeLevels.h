#pragma once
// The shared halves of the side modes' data modules: the level lists and
// switches by which the run derives its mode and chooses its walls. The data
// modules themselves belong to the side modes, above the run, which fill
// these when they load; until then no side mode runs.

#include <algorithm>
#include <functional>
#include <vector>

#include "persistence/EncodeConfig.h"

namespace game::shared {

class SpeedModeDataModule {
public:
    enum class ESpeedMode { Easy = 0, Normal = 1, Hard = 2 };

    // The worlds played as speed modes.
    static inline std::vector<int> SpeedLevels;
    // The speed worlds whose top mode is Normal.
    static inline std::vector<int> NormalIsMaxLevels;
    // The speed mode chosen; the side modes keep it once installed.
    static inline ESpeedMode mMode = ESpeedMode::Easy;
    // The speed tips are due at the start of the level. Without the side
    // modes they never are.
    static inline std::function<bool()> CanShowWhenStartSource;
    static bool CanShowWhenStart() { return CanShowWhenStartSource && CanShowWhenStartSource(); }
    // The speed tips open when the next level starts; the result screens
    // set it when they move on to a speed world.
    static inline bool ShowOnStart = false;
    // Whether a whole world's run may store its percentage as a record. The
    // side modes answer once installed; without them only the speed worlds
    // never store one.
    static inline std::function<bool(int level)> CanSaveRecordSource;
    static bool CanSaveRecord(int level) {
        return CanSaveRecordSource ? CanSaveRecordSource(level) : !IsSpeedLevel(level);
    }
    static bool IsSpeedLevel(int level) {
        return std::find(SpeedLevels.begin(), SpeedLevels.end(), level) != SpeedLevels.end();
    }
    static bool IsNormalMaxLevel(int level) {
        return std::find(NormalIsMaxLevels.begin(), NormalIsMaxLevels.end(), level) !=
               NormalIsMaxLevels.end();
    }

    // The highest mode unlocked on a world, and the mode last played there.
    // The side modes answer through these sources once they are installed;
    // without them only Easy is unlocked and nothing was played.
    static inline std::function<ESpeedMode(int level)> UnlockSpeedStateSource;
    static inline std::function<ESpeedMode(int level)> LastPlaySpeedStateSource;
    static ESpeedMode GetUnlockSpeedState(int level) {
        return UnlockSpeedStateSource ? UnlockSpeedStateSource(level) : ESpeedMode::Easy;
    }
    static ESpeedMode GetLastPlaySpeedState(int level) {
        return LastPlaySpeedStateSource ? LastPlaySpeedStateSource(level) : ESpeedMode::Easy;
    }
    // Stores the mode last played on a speed world; without the side modes
    // nothing is stored.
    static inline std::function<void(int level, ESpeedMode mode)> SetLastPlaySpeedStateHandler;
    static void SetLastPlaySpeedState(int level, ESpeedMode mode) {
        if (SetLastPlaySpeedStateHandler) SetLastPlaySpeedStateHandler(level, mode);
    }
    // Whether a level is played in the easy or the normal speed mode, and
    // whether its speed mode is over at a progress (0 to 1). The side modes
    // answer once installed; without them no level is in a speed mode.
    static inline std::function<bool(int level)> IsInEasyModeSource;
    static inline std::function<bool(int level)> IsInNormalModeSource;
    static inline std::function<bool(int level, float progress)> EndSource;
    static bool IsInEasyMode(int level) { return IsInEasyModeSource && IsInEasyModeSource(level); }
    static bool IsInNormalMode(int level) { return IsInNormalModeSource && IsInNormalModeSource(level); }
    static bool End(int level, float progress) { return EndSource && EndSource(level, progress); }
};

class ClimbingTowerDataModule {
public:
    // On while a tower climb runs.
    static inline bool IsClimbing = false;
    // The climbing tower is finished. Without the side modes it never is.
    static inline std::function<bool()> IsOverSource;
    static bool IsOver() { return IsOverSource && IsOverSource(); }
    // The floor being climbed; without the side modes none (0).
    static inline std::function<int()> CurrentFloorSource;
    static int CurrentFloor() { return CurrentFloorSource ? CurrentFloorSource() : 0; }
    // The tower's toast at the start of a level; without the side modes no
    // tower is climbed, so there is none.
    static inline std::function<void()> ShowToastHandler;
    static void ShowToast() {
        if (ShowToastHandler) ShowToastHandler();
    }
    // Records a climbed floor's progress (0 to 100) and moves the phase on,
    // and whether a floor reward is pending. Without the side modes nothing
    // is recorded and no reward is pending.
    static inline std::function<void(int progress)> SetPhaseHandler;
    static void SetPhase(int progress) {
        if (SetPhaseHandler) SetPhaseHandler(progress);
    }
    static inline std::function<bool()> HasRewardSource;
    static bool HasReward() { return HasRewardSource && HasRewardSource(); }

    // The tower's phase; without the side modes it is Play.
    enum class EPhase { Play = 1, Reward_50 = 2, Reward_100 = 3, Reward_Double = 4 };
    static inline std::function<EPhase()> CurrentPhaseSource;
    static EPhase CurrentPhase() { return CurrentPhaseSource ? CurrentPhaseSource() : EPhase::Play; }
    // One floor reward's amounts.
    struct Reward {
        int roleFrag = 0, levelFrag = 0, health = 0, shield = 0, heart = 0;
        bool newRole = false;
    };
    // The current floor's rewards: entry 0 for 50 %, entry 1 for 100 %.
    // Without the side modes there are none.
    static inline std::function<std::vector<Reward>()> RewardsSource;
    static std::vector<Reward> Rewards() { return RewardsSource ? RewardsSource() : std::vector<Reward>{}; }
};

class ClimbingTowerFourDataModule {
public:
    // The world's four-tower pass flag (the plain setting under the key value
    // of KEY_CLIMB_TOWER_FOUR_LEVEL plus the world) reads "1".
    static bool GetPassLvByLv(int level) {
        return EncodeConfig::GetConfigUnecode(EncodeConfig::TowerFourLevelKey(level), "0") == "1";
    }
    // The six level numbers of the four-tower mode.
    static inline std::vector<int> m_LevelList;
    // The stored tower-ball count and its setter. The side modes answer once
    // installed; without them there is no ball to spend.
    static inline std::function<int()> GetBallSource;
    static inline std::function<void(int ballNum)> SetBallHandler;
    static int GetBall() { return GetBallSource ? GetBallSource() : 0; }
    static void SetBall(int ballNum) {
        if (SetBallHandler) SetBallHandler(ballNum);
    }
    // The four-player tower is never played by four.
    static bool IsFourPlayer() { return false; }
    static bool IsFourTowerLevel(int level) {
        return std::find(m_LevelList.begin(), m_LevelList.end(), level) != m_LevelList.end();
    }
    // The level after it in the list; 0 when it is not listed or is the last.
    static int GetNextLevelByLv(int level) {
        for (size_t i = 0; i + 1 < m_LevelList.size(); ++i)
            if (m_LevelList[i] == level) return m_LevelList[i + 1];
        return 0;
    }
};

class QuennardSaleDataModule {
public:
    // The three sale products (items 7, 2001 and 2002) are all owned. The
    // side modes answer once installed; without them none is.
    static inline std::function<bool()> OwnThreeLevelsSource;
    static bool OwnThreeLevels() { return OwnThreeLevelsSource && OwnThreeLevelsSource(); }
};

class WeekCompetitionDataModule {
public:
    // Set by the weekly competition screen just before it asks for a level;
    // the level entry clears it.
    static inline bool IsWeekCompetitionMode = false;
};

}  // namespace game::shared
