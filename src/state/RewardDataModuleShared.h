#pragma once
// The shared half of the rewards' data module: the level of the new-level
// reward board, whose world record the debug setters of the progress
// records and the debug panel edit, and whose claim flag and period the
// leaderboard service reads. The rewards' data module (screens/rewards/)
// derives from this class.

#include <cstdint>
#include <functional>

#include "framework/DateTimeTool.h"

namespace game::shared {

class RewardDataModule {
public:
    static inline int mRewardLevel = 55;
    // Set all at once by InstallScreensRewards() (screens/rewards/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The rank-reward period's current time, milliseconds since the epoch.
        // The rewards answer once installed; without them it is the clock's.
        std::function<int64_t()> CurrTimeSource;
    };
    static inline Answers answers;
    static int64_t CurrTime() {
        return answers.CurrTimeSource ? answers.CurrTimeSource()
                                      : DateTimeTool::GetGreenSpane(DateTimeTool::NowGreenTime()) * 1000;
    }
};

}  // namespace game::shared
