#pragma once
// The entries from the menus into a level and the pre-run sequence. So far
// only the pre-run's entry is here, and it opens nothing yet: the item
// selection, the tips and the welfare pop-ups join this class with the
// entry points.

namespace game {

class GameTools {
public:
    // Opens the pre-run screens of the level about to start.
    static void OnStart() {}
};

}  // namespace game
