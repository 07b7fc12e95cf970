#pragma once
// The shared halves of the side modes' data modules: the level lists and
// switches by which the run derives its mode and chooses its walls. The data
// modules themselves belong to the side modes, above the run, which fill
// these when they load; until then no side mode runs.

#include <vector>

namespace game::shared {

class SpeedModeDataModule {
public:
    // The worlds played as speed modes.
    static inline std::vector<int> SpeedLevels;
};

class ClimbingTowerDataModule {
public:
    // On while a tower climb runs.
    static inline bool IsClimbing = false;
};

class ClimbingTowerFourDataModule {
public:
    // The six level numbers of the four-tower mode.
    static inline std::vector<int> m_LevelList;
    // The level after it in the list; 0 when it is not listed or is the last.
    static int GetNextLevelByLv(int level) {
        for (size_t i = 0; i + 1 < m_LevelList.size(); ++i)
            if (m_LevelList[i] == level) return m_LevelList[i + 1];
        return 0;
    }
};

}  // namespace game::shared
