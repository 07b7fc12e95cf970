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
#include <string>
#include <vector>

#include "collections/InsertionOrderedMap.h"

namespace game::shared {

class SmallLevelDataModule {
public:
    static inline int mMaxCaiBall = 5;

    // A world's number to the numbers of its small levels (1 to 6), by
    // group: the towers, the big levels and the activity worlds; empty until
    // the module loads them. Every walk keeps the order the worlds were added.
    using SmallLevelGroup = InsertionOrderedMap<int, std::vector<int>>;
    static inline SmallLevelGroup SmallLevelByTower;
    static inline SmallLevelGroup SmallLevelByBigLevel;
    static inline SmallLevelGroup SmallLevelByActivity;

    static bool IsAllPass(int tower) { return answers.IsAllPassSource && answers.IsAllPassSource(tower); }

    static std::string GetSmallLevelConfigUnecode(int lvId, int smallLvId) {
        return answers.SmallLevelConfigSource ? answers.SmallLevelConfigSource(lvId, smallLvId) : "0";
    }
    // Set all at once by InstallScreensModes() (screens/modes/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Every small level of the tower is passed. Without the module nothing is
        // passed.
        std::function<bool(int tower)> IsAllPassSource;
        // The stored pass flag of a small level: "1" passed, "0" by default.
        // Without the module nothing is passed.
        std::function<std::string(int lvId, int smallLvId)> SmallLevelConfigSource;
        // Stores "1" as a small level's pass flag. Without the module nothing is
        // stored.
        std::function<void(int lvId, int smallLvId)> SaveSmallLevelConfigUnecodeHandler;
    };
    static inline Answers answers;
    static void SaveSmallLevelConfigUnecode(int lvId, int smallLvId) {
        if (answers.SaveSmallLevelConfigUnecodeHandler)
            answers.SaveSmallLevelConfigUnecodeHandler(lvId, smallLvId);
    }
    // The first small level (from 1) of a big level whose flag reads "0"; 0
    // when none does, or the level has none. A flag that is neither "1" nor
    // "0" counts as passed here.
    static int GetClearanceForLevelsByLevel(int level) { return FirstNotPassed(SmallLevelByBigLevel, level); }
    // The same for a tower.
    static int GetClearanceForLevelsByTower(int level) { return FirstNotPassed(SmallLevelByTower, level); }

private:
    static int FirstNotPassed(const SmallLevelGroup& group, int level) {
        const auto found = group.find(level);
        if (found == group.end()) return 0;
        for (int small = 1; small <= static_cast<int>(found->second.size()); ++small)
            if (GetSmallLevelConfigUnecode(level, small) == "0") return small;
        return 0;
    }
};

}  // namespace game::shared
