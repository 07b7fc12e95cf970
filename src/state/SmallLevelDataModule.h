#pragma once
// The shared half of the small levels' data module: the small levels of the
// towers and of the big levels, by which the run derives its mode and its
// lives rule, whether a tower is fully passed, and the small-level tower's
// colour-ball cap, which the item inventory applies. The remote switch
// "key_small_tower_ballnum" (default 5) sets the cap once per process when
// the remote configuration is read. The data module itself is
// game::SmallLevelDataModule (screens/modes/SmallLevelDataModule.h), which
// fills the tables and answers IsAllPass once it is installed.

#include <functional>
#include <map>
#include <vector>

namespace game::shared {

class SmallLevelDataModule {
public:
    static inline int mMaxCaiBall = 5;

    // A tower's level number to its small levels, and a big level's number to
    // its small levels; empty until the module loads them.
    static inline std::map<int, std::vector<int>> SmallLevelByTower;
    static inline std::map<int, std::vector<int>> SmallLevelByBigLevel;

    // Every small level of the tower is passed. Without the module nothing is
    // passed.
    static inline std::function<bool(int tower)> IsAllPassSource;
    static bool IsAllPass(int tower) { return IsAllPassSource && IsAllPassSource(tower); }
};

}  // namespace game::shared
