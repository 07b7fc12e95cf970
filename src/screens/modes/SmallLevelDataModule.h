#pragma once
// The small-level tower's data module. Only its colour-ball cap is here so
// far: the remote switch "key_small_tower_ballnum" (default 5) sets it once
// per process when the remote configuration is read.

namespace game {

class SmallLevelDataModule {
public:
    static inline int mMaxCaiBall = 5;
};

}  // namespace game
