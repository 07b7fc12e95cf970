#pragma once
// The tiles' look-up of a cell of the run's board (SmartBoard::TileBoard).

#include "engine/core/Object.h"

namespace game {

class Tile;

// The tile at row `row`, column `column` of segment number `segment`; none
// for a cell outside the segment or the board's window, and for an empty
// cell. Asks the board nothing it would log.
engine::Ref<Tile> BoardTile(int segment, int row, int column);

}  // namespace game
