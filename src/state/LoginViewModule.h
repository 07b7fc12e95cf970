#pragma once
// The shared half of the menu's world strip: how world selection was entered
// (the payload of event 38, CC_LOGINVIEW_REFRESH_SELECTTYPE) and the strip key
// of a level's card, which the run's menu jumps and the bridge's level jump
// (NativeUtils.jumpToLevel) raise with event 1. The strip itself is
// game::LoginViewModule (screens/menu/), which derives from this class.

#include <functional>

namespace game::shared {

class LoginViewModule {
public:
    enum class SelectType { DefaultIn = 1, ListIn = 2, LevelSetIn = 3 };

    // The strip key of the card of a level. The strip answers through this
    // source once it exists; without it every level is at key 0, the home page.
    static inline std::function<int(int level)> IndexByLevelNumberSource;
    static int getIndexByLevelNumber(int level) {
        return IndexByLevelNumberSource ? IndexByLevelNumberSource(level) : 0;
    }
};

}  // namespace game::shared
