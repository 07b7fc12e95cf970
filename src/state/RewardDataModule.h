#pragma once
// The shared half of the rewards' data module: the level of the new-level
// reward board, whose world record the debug setters of the progress
// records and the debug panel edit, and whose claim flag and period the
// leaderboard service reads. The rewards' data module (screens/rewards/)
// derives from this class.

namespace game::shared {

class RewardDataModule {
public:
    static inline int mRewardLevel = 55;
};

}  // namespace game::shared
