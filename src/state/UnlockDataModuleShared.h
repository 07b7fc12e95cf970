#pragma once
// The shared half of the level lock states and tickets: what the run asks of
// them. The data module itself belongs to the side modes, above the run; it
// answers through these hooks once it is installed. Without it no level is a
// tie-in level and there are no tickets to take.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace game::shared {

class UnlockDataModule {
public:
    static bool IsIPLevel(int level) { return answers.IsIPLevelSource && answers.IsIPLevelSource(level); }
    static bool FreeExperienceLevel() {
        return answers.FreeExperienceLevelSource && answers.FreeExperienceLevelSource();
    }
    static inline std::map<int, float> freeExperienceLevel;
    // A progress-unlocked level's reward window lasts this long from the
    // first run in it.
    static constexpr int RewardUnlockHours = 6;
    static void SubTicketsNum() {
        if (answers.SubTicketsNumHandler) answers.SubTicketsNumHandler();
    }

    // A level's lock state (eLockState); without the module every level is
    // unlocked and setting a state stores nothing.
    enum class eLockState : int32_t {
        LOCK = 1,
        UNLOCK = 2,
        VIDEO_TEMPORARY_UNLOCK = 3,
        REWARD_TEMPORARY_UNLOCK = 4,
        UNFIFISH_lEVEL_LOCK = 5,
        TICKETS = 6,
        FREE_PLAY_ONCE = 7,
        ACCUMULATE_BUY = 8,
        VIDEO_BUY = 9,
        VIDEO_TOKENS = 10,
        TICKETS_BUY = 11,
        TOKENS = 12,
        FOUR_ONCE = 13,
    };
    static eLockState GetLockState(int level) {
        return answers.GetLockStateSource ? answers.GetLockStateSource(level) : eLockState::UNLOCK;
    }
    static void SetLockState(int level, eLockState state) {
        if (answers.SetLockStateHandler) answers.SetLockStateHandler(level, state);
    }
    // What unlocks a level locked until others are finished: the level to
    // finish and the progress in percent it needs. The side modes answer
    // once installed; without them the unlock table's first row that lists
    // the level gives it (GameTools), none without such a row.
    struct UnlockCondition {
        int unlock_level = 0;
        int unlock_process = 0;
    };

    // Set all at once by InstallScreensModes() (screens/modes/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The level has a row in the level-trial table.
        std::function<bool(int level)> IsIPLevelSource;
        // The current world is a free trial, which ends at its progress in
        // freeExperienceLevel (world -> progress 0 to 1). Without the module no
        // world is one.
        std::function<bool()> FreeExperienceLevelSource;
        // Takes one ticket when there is any.
        std::function<void()> SubTicketsNumHandler;
        std::function<eLockState(int level)> GetLockStateSource;
        std::function<void(int level, eLockState state)> SetLockStateHandler;
        std::function<std::optional<UnlockCondition>(int level)> GetUnlockConditionSource;
        // The player holds a ticket; without the module none.
        std::function<bool()> IsPlayBooksEnoughSource;
    };
    static inline Answers answers;
    static bool IsPlayBooksEnough() {
        return answers.IsPlayBooksEnoughSource && answers.IsPlayBooksEnoughSource();
    }
};

}  // namespace game::shared
