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
    static bool CanShowWhenStart() {
        return answers.CanShowWhenStartSource && answers.CanShowWhenStartSource();
    }
    // The speed tips open when the next level starts; the result screens
    // set it when they move on to a speed world.
    static inline bool ShowOnStart = false;
    static bool CanSaveRecord(int level) {
        return answers.CanSaveRecordSource ? answers.CanSaveRecordSource(level) : !IsSpeedLevel(level);
    }
    static bool IsSpeedLevel(int level) {
        return std::find(SpeedLevels.begin(), SpeedLevels.end(), level) != SpeedLevels.end();
    }
    static bool IsNormalMaxLevel(int level) {
        return std::find(NormalIsMaxLevels.begin(), NormalIsMaxLevels.end(), level) !=
               NormalIsMaxLevels.end();
    }

    static ESpeedMode GetUnlockSpeedState(int level) {
        return answers.UnlockSpeedStateSource ? answers.UnlockSpeedStateSource(level) : ESpeedMode::Easy;
    }
    static ESpeedMode GetLastPlaySpeedState(int level) {
        return answers.LastPlaySpeedStateSource ? answers.LastPlaySpeedStateSource(level) : ESpeedMode::Easy;
    }
    static void SetLastPlaySpeedState(int level, ESpeedMode mode) {
        if (answers.SetLastPlaySpeedStateHandler) answers.SetLastPlaySpeedStateHandler(level, mode);
    }
    // Set all at once by InstallScreensModes() (screens/modes/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The speed tips are due at the start of the level. Without the side
        // modes they never are.
        std::function<bool()> CanShowWhenStartSource;
        // Whether a whole world's run may store its percentage as a record. The
        // side modes answer once installed; without them only the speed worlds
        // never store one.
        std::function<bool(int level)> CanSaveRecordSource;
        // The highest mode unlocked on a world, and the mode last played there.
        // The side modes answer through these sources once they are installed;
        // without them only Easy is unlocked and nothing was played.
        std::function<ESpeedMode(int level)> UnlockSpeedStateSource;
        std::function<ESpeedMode(int level)> LastPlaySpeedStateSource;
        // Stores the mode last played on a speed world; without the side modes
        // nothing is stored.
        std::function<void(int level, ESpeedMode mode)> SetLastPlaySpeedStateHandler;
        // Whether a level is played in the easy or the normal speed mode, and
        // whether its speed mode is over at a progress (0 to 1). The side modes
        // answer once installed; without them no level is in a speed mode.
        std::function<bool(int level)> IsInEasyModeSource;
        std::function<bool(int level)> IsInNormalModeSource;
        std::function<bool(int level, float progress)> EndSource;
    };
    static inline Answers answers;
    static bool IsInEasyMode(int level) {
        return answers.IsInEasyModeSource && answers.IsInEasyModeSource(level);
    }
    static bool IsInNormalMode(int level) {
        return answers.IsInNormalModeSource && answers.IsInNormalModeSource(level);
    }
    static bool End(int level, float progress) {
        return answers.EndSource && answers.EndSource(level, progress);
    }
};

class ClimbingTowerDataModule {
public:
    // On while a tower climb runs.
    static inline bool IsClimbing = false;
    static bool IsOver() { return answers.IsOverSource && answers.IsOverSource(); }
    static int CurrentFloor() { return answers.CurrentFloorSource ? answers.CurrentFloorSource() : 0; }
    static void ShowToast() {
        if (answers.ShowToastHandler) answers.ShowToastHandler();
    }
    static void SetPhase(int progress) {
        if (answers.SetPhaseHandler) answers.SetPhaseHandler(progress);
    }
    static bool HasReward() { return answers.HasRewardSource && answers.HasRewardSource(); }

    // The tower's phase; without the side modes it is Play.
    enum class EPhase { Play = 1, Reward_50 = 2, Reward_100 = 3, Reward_Double = 4 };
    static EPhase CurrentPhase() {
        return answers.CurrentPhaseSource ? answers.CurrentPhaseSource() : EPhase::Play;
    }
    // One floor reward's amounts.
    struct Reward {
        int roleFrag = 0, levelFrag = 0, health = 0, shield = 0, heart = 0;
        bool newRole = false;
    };
    // Set all at once by InstallScreensModes() (screens/modes/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The climbing tower is finished. Without the side modes it never is.
        std::function<bool()> IsOverSource;
        // The floor being climbed; without the side modes none (0).
        std::function<int()> CurrentFloorSource;
        // The tower's toast at the start of a level; without the side modes no
        // tower is climbed, so there is none.
        std::function<void()> ShowToastHandler;
        // Records a climbed floor's progress (0 to 100) and moves the phase on,
        // and whether a floor reward is pending. Without the side modes nothing
        // is recorded and no reward is pending.
        std::function<void(int progress)> SetPhaseHandler;
        std::function<bool()> HasRewardSource;
        std::function<EPhase()> CurrentPhaseSource;
        // The current floor's rewards: entry 0 for 50 %, entry 1 for 100 %.
        // Without the side modes there are none.
        std::function<std::vector<Reward>()> RewardsSource;
    };
    static inline Answers answers;
    static std::vector<Reward> Rewards() {
        return answers.RewardsSource ? answers.RewardsSource() : std::vector<Reward>{};
    }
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
    // Set all at once by InstallScreensModes() (screens/modes/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The stored tower-ball count and its setter. The side modes answer once
        // installed; without them there is no ball to spend.
        std::function<int()> GetBallSource;
        std::function<void(int ballNum)> SetBallHandler;
    };
    static inline Answers answers;
    static int GetBall() { return answers.GetBallSource ? answers.GetBallSource() : 0; }
    static void SetBall(int ballNum) {
        if (answers.SetBallHandler) answers.SetBallHandler(ballNum);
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
    // Set all at once by InstallScreensModes() (screens/modes/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The three sale products (items 7, 2001 and 2002) are all owned. The
        // side modes answer once installed; without them none is.
        std::function<bool()> OwnThreeLevelsSource;
    };
    static inline Answers answers;
    static bool OwnThreeLevels() { return answers.OwnThreeLevelsSource && answers.OwnThreeLevelsSource(); }
};

class WeekCompetitionDataModule {
public:
    // Set by the weekly competition screen just before it asks for a level;
    // the level entry clears it.
    static inline bool IsWeekCompetitionMode = false;
};

}  // namespace game::shared
