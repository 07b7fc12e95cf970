/*
 * Walks from the source's row towards lower rows, fills empty cells with ground and marks each
 * tile it finds as dangerous.
 */
#include "obstacles/DangerStrip.h"

#include <optional>

#include "obstacles/TileAnimator.h"
#include "state/LevelConstructorShared.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace game::DangerStrip {

void Lay(MathUtils::IntTrio source, int32_t rows, DangerType dangerType, BackIndex backIndex) {
    constexpr float hitMarginX = 0.5f;
    SmartBoard& board = SmartBoard::TileBoard;
    // A source at row 40 with rows 3 covers rows 40, 39 and 38; with rows 0 or less nothing is
    // marked.
    for (int32_t n = 0; n < rows; ++n) {
        MathUtils::IntTrio cell(source.x, source.y - n, source.z);
        // Tested before Item reads the cell; an invalid cell is skipped and the walk goes on.
        if (!board.IsValid(cell)) continue;
        if (!board.Item(cell))
            board.SetItem(cell, shared::LevelConstructor::CreateFakeGroundTile(source, cell));
        // Looked up after the fill, so that a tile just made is marked too.
        Tile* tile = TileAnimator::TileAt(cell);
        if (!tile) continue;
        std::optional<MathUtils::IntTrio> back;
        if (backIndex == BackIndex::Source) back = source;
        if (backIndex == BackIndex::SourceInTileSegment)
            back = MathUtils::IntTrio(tile->Index.x, source.y, source.z);
        tile->SetAsDangerous(hitMarginX, std::nullopt, dangerType, back);
    }
}

}  // namespace game::DangerStrip
