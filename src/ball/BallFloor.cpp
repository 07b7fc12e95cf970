// The floor test that the run asks once per frame with the tile under the
// ball: it lands a descending ball, rolls it over the tile (starting jumps,
// breaking fragile tiles, setting off moving tiles) and forgives a ball that
// is only near the edge of a hole. A ball over a hole survives while it stays
// at least 0.35 from the hole's centre and a solid tile lies beside it, or
// diagonally beside it, on the side it leans to.

#include <cmath>
#include <string>

#include "ball/Ball.h"
#include "engine/core/Log.h"
#include "numeric/EnumUtils.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace game {

namespace {
// Closer than this to the hole's centre, nothing holds the ball.
constexpr float EdgeForgiveness = 0.35f;

bool NoFloor(const engine::Ref<Tile>& tile) {
    return !tile || tile->IsAirbourne || tile->IsFallen;
}
}  // namespace

bool Ball::IsSideMoving() const {
    switch (state) {
        case State::MoveRight:
        case State::MoveLeft:
        case State::MoveRightWall:
        case State::MoveLeftWall:
        case State::MoveRightWallS:
        case State::MoveLeftWallS:
            return true;
        default:
            return false;
    }
}

bool Ball::CanFall(engine::Ref<shared::Tile> tileRef) {
    currentTile = tileRef;
    const auto t = tileRef.As<Tile>();
    if (t) TryPickupScore(tileRef);
    if (state == State::SecondFloorJumping || state == State::SecondFloorFallDown) return false;

    if (!IsDestroyed) {
        if (state == State::ChangeSecondXPos) {
            if (t) RollOnTile(tileRef);
            return false;
        }
        if (state == State::SecondFloorRolling) {
            if (!NoFloor(t)) {
                RollOnTile(tileRef);
                if (t->IsSecondFloor) return false;
            }
            // Off the deck's edge, or onto a ground tile: down to the ground.
            state = State::SecondFloorFallDown;
            return false;
        }
        // A ball that is not up on the deck has no floor under it.
        if (t && t->IsSecondFloor && !IsJumping()) return true;
    }

    if (NoFloor(t)) return !TryPreventFall();

    dipOffset = 0;
    if (state == State::Landing) Land(tileRef);
    if (state == State::Rolling) RollOnTile(tileRef);
    return false;
}

bool Ball::TryPreventFall() {
    if (IsJumping() || isEnding) return true;
    const engine::Vector3 p = Position;
    const float fx = p.x < 0 ? std::fmod(1 - std::fabs(p.x), 1.0f) : std::fmod(p.x, 1.0f);
    const float fy = std::fmod(p.y, 1.0f);
    if (std::hypot(fx - 0.5f, fy - 0.5f) < EdgeForgiveness) return false;

    const SmartBoard& board = SmartBoard::TileBoard;
    const int row = TilePosition.y;
    const int column = TilePosition.x + (fx < 0.5f ? -1 : 1);
    if (shared::GameManager::TileIsSolid(row, column)) {
        RollOnTile(board.Item(row, column));
        return true;
    }
    // The diagonal neighbour holds the ball, but a jump tile there starts no
    // jump. The tile straight ahead or behind is not asked.
    const int diagonalRow = row + (fy < 0.5f ? -1 : 1);
    if (shared::GameManager::TileIsSolid(diagonalRow, column)) {
        const auto tile = board.Item(diagonalRow, column).As<Tile>();
        if (tile && tile->IsNotJump()) RollOnTile(tile);
        return true;
    }
    return false;
}

void Ball::RollOnTile(engine::Ref<shared::Tile> tileRef) {
    const auto t = tileRef.As<Tile>();
    if (!t) return;
    if (t->IsJump && !t->IsHidden && !IsSideMoving()) Jump(tileRef, false, false);
    if (t->IsFragile)
        FragmentTiles(tileRef);
    else
        shakeOffset = 0;
    if (t->IsMobileTrigger && t->IsMover && !t->IsHidden) MoveTiles(tileRef);
}

void Ball::FragmentTiles(engine::Ref<shared::Tile> fragileTile) {
    const auto t = fragileTile.As<Tile>();
    if (!t || t->IsActivated) return;
    t->PlayNewSound(AudioName::Fragile);
    t->Fragment(Position.y, false);
}

void Ball::MoveTiles(engine::Ref<shared::Tile> moveTile) {
    const auto t = moveTile.As<Tile>();
    if (t && t->IsNotActivated() && t->IsNotMoved()) t->Move(Position.y);
}

bool Ball::TryHandleSecondFloor() {
    const bool isFall = state != State::SecondFloorRolling && state != State::SecondFloorJumping;
    engine::Log::Info(std::string("isFall = ") + (isFall ? "True" : "False") +
                      "state = " + EnumUtils::ToString(state, false));
    return isFall;
}

}  // namespace game
