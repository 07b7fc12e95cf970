// The animator's one way onto the running board. Entries keep their board
// index after their segment has left the window (and an entry of no board
// tile has none), so every look-up tests the index first: the board's own
// item access logs a cell off the board as an error.

#include "obstacles/TileAnimator.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace game {

Tile* TileAnimator::TileAt(MathUtils::IntTrio tileIndex) {
    const SmartBoard& board = SmartBoard::TileBoard;
    if (!board.IsValid(tileIndex)) return nullptr;
    return dynamic_cast<Tile*>(board.Item(tileIndex).get());
}

}  // namespace game
