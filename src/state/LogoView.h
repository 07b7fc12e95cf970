#pragma once
// The shared half of the main menu's tab bar: the tab names that event 45
// (CC_REFRESH_TABNAME) carries. The bar itself belongs to the main menu.

namespace game::shared {

class LogoView {
public:
    enum class TabNames { Home = 1, LevelSet = 6 };
};

}  // namespace game::shared
