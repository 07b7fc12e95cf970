#pragma once
// The shared half of the menu's data module: what the screens below the
// menu ask of it. The menu's data module (screens/menu/) derives from this
// class and answers through the source once it is installed.
//
// The built-in levels and the per-level data flags come straight from the
// level table and the key-value store, so they are answered here for every
// library, the repository's checks among them.

#include <functional>
#include <string>
#include <vector>

namespace game::shared {

class LoginDataModule {
public:
    static bool IsBuildLevelByLevelNumber(int level) {
        return answers.BuildLevelSource && answers.BuildLevelSource(level);
    }

    // The store key of a level's data flag: 1 when the level's data is
    // complete on the device (built in, or fully downloaded).
    static std::string IsPerfectForLevelKey(int levelNumber);
    static bool GetIsPerfectForLevelNumber(int levelNumber);
    static void SetIsPerfectForLevelNumber(int levelNumber, bool isPerfect);

    // The levels whose data ships with the app (isbuild 1), and the others,
    // in level-table order.
    static std::vector<int> m_buildLevels();
    static std::vector<int> m_unBuildLevels();
    // The flagged levels: with isHaveBuild false those not built in, in
    // level-table order (what the repository checks ask); with true every
    // flagged level from 1 to 94.
    static std::vector<int> GetAllPerfectLevelNumbers(bool isHaveBuild);

    // Set all at once by InstallScreensMenu() (screens/menu/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Whether the level is built into the app. Without the menu's level list
        // no level counts as built in, so entering one waits for its music.
        std::function<bool(int level)> BuildLevelSource;
        // The level numbers the main menu shows, in its order, for a condition
        // (0: every level of the menu). The menu's data module answers through
        // this source once it exists; without it the list is the levels that
        // ship with the app, in level-table order.
        std::function<std::vector<int>(int condition)> LevelNumbersByConditionSource;
    };
    static inline Answers answers;
    static std::vector<int> GetLevelNumbersByCondition(int condition) {
        return answers.LevelNumbersByConditionSource ? answers.LevelNumbersByConditionSource(condition)
                                                     : m_buildLevels();
    }
};

}  // namespace game::shared
