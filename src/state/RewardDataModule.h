#pragma once
// The shared half of the rewards' data module: the level of the new-level
// reward board, whose world record the debug setters of the progress
// records and the debug panel edit. The rewards' data module (screens/
// rewards/) derives from this class.

namespace game::shared {

class RewardDataModule {
public:
    static inline int mRewardLevel = 55;
};

}  // namespace game::shared
