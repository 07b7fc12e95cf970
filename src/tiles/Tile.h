#pragma once
// The component on the root of each track tile. Its follow item is its
// shared half, shared::Tile (state/Tile.h).

#include "state/Tile.h"

namespace game {

class Tile : public shared::Tile {};

}  // namespace game
