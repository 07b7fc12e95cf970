#pragma once
// The entries from the menus into a level and the pre-run sequence: a level
// started from the menu at once, and a level shown in the menu (its level
// set, the level list, or its card on the strip). The pre-run's entry opens
// nothing yet: the item selection, the tips and the welfare pop-ups join this
// class with the other entry points.

#include <functional>

namespace game {

class GameTools {
public:
    // Opens the pre-run screens of the level about to start.
    static void OnStart() {}

    // Starts a level from the menu: event 88 with the speed mode Normal,
    // event 2 with Transitioning and event 4 with the level and sub-level
    // (-1: none), in this order.
    static void EnterLevelInMenuImmediately(int level, int smallLevel);

    // Shows a level in the menu: a level of a level set selects its entry in
    // the level-set tab; otherwise, vertical, the level list at that level
    // (events 43 and 45), or else the strip in list mode at the level's card
    // (events 38, 1 as a jump, and 43).
    static void JumpToLevelInMenu(int level, bool isVertical);

    // Selects the level's entry in its level set and opens the level-set tab
    // (event 45 with LevelSet); false when the level is in no level set. The
    // level sets answer through this handler once they are installed;
    // without it no level is in a set.
    static inline std::function<bool(int level)> LevelSetJumpHandler;
};

}  // namespace game
