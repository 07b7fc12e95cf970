#pragma once
// Feature switches of the framework layer, one scene object for the process.
// FOLLOW_ITEM_LOGIC: the track tiles bend ahead of the ball through their
// follow items. TEST_TILE_LOGIC: a test switch of the tile logic, off at
// start; nothing in the game turns it on (the riser then plays its clip in
// place of its rise).

#include "framework/SingletonMono.h"

namespace game {

class QvLogic : public SingletonMono<QvLogic> {
public:
    bool FOLLOW_ITEM_LOGIC = true;
    static inline bool TEST_TILE_LOGIC = false;
};

}  // namespace game
