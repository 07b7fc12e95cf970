#pragma once
// The shared half of the menu's data module: what the screens below the
// menu ask of it. The menu's data module (screens/menu/) derives from this
// class and answers through the source once it is installed.

#include <functional>

namespace game::shared {

class LoginDataModule {
public:
    // Whether the level is built into the app. Without the menu's level list
    // no level counts as built in, so entering one waits for its music.
    static inline std::function<bool(int level)> BuildLevelSource;
    static bool IsBuildLevelByLevelNumber(int level) { return BuildLevelSource && BuildLevelSource(level); }
};

}  // namespace game::shared
