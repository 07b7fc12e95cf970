#pragma once
// The component on the root of each track tile. Only its follow item is
// here so far.

#include "engine/Behaviour.h"

namespace game {

class QvFollowItem;

class Tile : public engine::Behaviour {
public:
    // The tile's follow item, or none when the follow effect is off.
    engine::Ref<QvFollowItem> followItem;
};

}  // namespace game
