#pragma once
// Sets the timed items up at start (the revive heart, item 5) and offers a
// way to change an item's count that raises event 110 with what changed.
// The rest of the game changes counts through PropUtil.

#include <cstdint>

namespace game {

class PropElementMgr {
public:
    // Seeds the inventory, then sets the revive heart up. Called once at
    // start, after the application's states are registered.
    static void Init();
    static int GetPropCount(int id);
    // Adds to the stored count (a count that does not read stores 0, and
    // nothing is added) and raises event 110 with state 1.
    static void AddProp(int id, int count);
    // Takes from the stored count, never below 0 (a count that does not read
    // counts 0), and raises event 110 with state 2.
    static void ReduceProp(int id, int count);
};

}  // namespace game
