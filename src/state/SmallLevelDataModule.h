#pragma once
// The shared half of the small-level tower's data module: its colour-ball
// cap, which the item inventory applies. The remote switch
// "key_small_tower_ballnum" (default 5) sets it once per process when the
// remote configuration is read. The data module itself is
// game::SmallLevelDataModule (screens/modes/SmallLevelDataModule.h).

namespace game::shared {

class SmallLevelDataModule {
public:
    static inline int mMaxCaiBall = 5;
};

}  // namespace game::shared
