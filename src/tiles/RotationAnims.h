#pragma once
// The animations whose tile turns with a rotation parent of its row: the
// tile's ground is handed to the parent (Tile::ConfigureRotation), and an
// animation child of one keeps its animation (Tile::ConfigureAnimChild). The
// second jumps and the miracle, which lie among them in value order, do not.

#include "tiles/TileTypes.h"

namespace game {

bool NeedsRotation(TileTypes::AnimType animType);

}  // namespace game
