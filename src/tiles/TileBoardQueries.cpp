// The board queries of trigger tiles: tiles of a tile value in the rows
// ahead of a tile, within its own segment.

#include "engine/core/GameObject.h"
#include "engine/media/Animation.h"
#include "tiles/BoardCells.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace game {

namespace {
// The rows a backward query looks at: the tile's own and the nine ahead.
constexpr int kQueryRows = 10;
}  // namespace

engine::Ref<Tile> BoardTile(int segment, int row, int column) {
    const SmartBoard& board = SmartBoard::TileBoard;
    if (!board.IsValid(segment, row, column)) return {};
    return board.Item(segment, row, column).As<Tile>();
}

engine::Ref<Tile> Tile::QueryBackTile(int tileID) const {
    for (int row = Index.y; row < Index.y + kQueryRows; ++row)
        for (int column = 0; column < SmartBoard::Width; ++column)
            if (auto tile = BoardTile(Index.x, row, column); tile && tile->TypeVal == tileID) return tile;
    return {};
}

void Tile::QueryBackTile(int tileID, std::string_view animName) const {
    for (int row = Index.y; row < Index.y + kQueryRows; ++row) {
        bool matched = false;
        for (int column = 0; column < SmartBoard::Width; ++column) {
            auto tile = BoardTile(Index.x, row, column);
            if (!tile || tile->TypeVal != tileID || !tile->newAnimTrasFromAnimation) continue;
            tile->newAnimTrasFromAnimation->gameObject()->SetActive(true);
            tile->newAnimTrasFromAnimation->Play(animName);
            tile->IsShootBall = true;
            matched = true;
        }
        if (matched) return;
    }
}

std::vector<engine::Ref<Tile>> Tile::QueryBackLineTile(int tileID, int lastNumber) const {
    std::vector<engine::Ref<Tile>> found;
    for (int column = 0; column < SmartBoard::Width; ++column)
        if (auto tile = BoardTile(Index.x, Index.y + lastNumber, column); tile && tile->TypeVal == tileID)
            found.push_back(tile);
    return found;
}

}  // namespace game
