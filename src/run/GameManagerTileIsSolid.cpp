// Whether a board cell would hold the ball, which the ball's edge
// forgiveness asks of the cells beside a hole.

#include "run/GameManager.h"
#include "tiles/Tile.h"

namespace game {

bool GameManager::TileIsSolid(int rowIndex, int tileIndex) {
    const auto tile = TileBoard.Item(rowIndex, tileIndex).As<Tile>();
    if (!tile) return false;
    // A deck tile holds only a ball rolling up on the deck.
    if (tile->IsSecondFloor) {
        const auto ball = TheBall();
        if (!ball || ball->state != Ball::State::SecondFloorRolling) return false;
    }
    if (!tile->IsNotAirbourne()) return false;
    return tile->IsNotFallen();
}

}  // namespace game
