#pragma once
// Feature switches of the framework layer, one scene object for the process.
// FOLLOW_ITEM_LOGIC: the track tiles bend ahead of the ball through their
// follow items.

#include "framework/SingletonMono.h"

namespace game {

class QvLogic : public SingletonMono<QvLogic> {
public:
    bool FOLLOW_ITEM_LOGIC = true;
};

}  // namespace game
