// The ends of a tile's move and fall, called by the obstacle animation once
// the slide is complete or the ball has rolled one row past a crumbling
// tile. Cells are looked up on the running board; a cell that has left the
// board's window, or holds no tile, is passed over.

#include "tiles/BoardCells.h"
#include "tiles/Tile.h"

namespace game {

namespace {
engine::Ref<Tile> BoardTileAt(MathUtils::IntTrio index) {
    return BoardTile(index.x, index.y, index.z);
}
}  // namespace

void Tile::FinishMove() {
    if (IsIsolated) {
        SetAsAirbourne();
        return;
    }
    // Hidden members count like the others: a cell that nothing landed on
    // is a hole whether it was shown or not.
    for (int32_t i = 0; i < tileSection.Length(); ++i)
        if (auto member = BoardTileAt(tileSection.Item(i)); member && member->IsNotMoveReplaced())
            member->SetAsAirbourne();
    tileSection.Reset();
}

void Tile::FallSection() {
    SetAsFallen();
    if (IsIsolated) return;
    for (int32_t i = 0; i < childrenTileGeos.Length(); ++i)
        if (auto child = BoardTileAt(childrenTileGeos.Item(i).Index)) child->SetAsFallen();
}

}  // namespace game
