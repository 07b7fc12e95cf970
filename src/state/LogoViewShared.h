#pragma once
// The shared half of the main menu's home page: the tab names and jump
// targets that event 45 (CC_REFRESH_TABNAME) carries and that the screens
// returning to the menu set. The home page itself belongs to the main menu.

namespace game::shared {

class LogoView {
public:
    enum class TabNames {
        Default = 0,
        Home = 1,
        LevelList = 2,
        Leaderboard = 3,
        Shopping = 4,
        Setting = 5,
        LevelSet = 6,
        SmallView = 7,
        NewUser = 8,
        Level = 9,
        ClimbingTowerFourView = 10,
        WeekView = 11,
    };
};

}  // namespace game::shared
