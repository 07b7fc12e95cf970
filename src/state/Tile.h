#pragma once
// The shared half of the component on the root of each track tile: its
// follow item, which the follow item's release looks up from a tile's
// geometry. The tile model itself is game::Tile (tiles/Tile.h); a lookup
// from below the tiles asks for this half (GetComponent<shared::Tile>).

#include "engine/Behaviour.h"

namespace game {

class QvFollowItem;

namespace shared {

class Tile : public engine::Behaviour {
public:
    // The tile's follow item, or none when the follow effect is off.
    engine::Ref<QvFollowItem> followItem;
};

}  // namespace shared
}  // namespace game
