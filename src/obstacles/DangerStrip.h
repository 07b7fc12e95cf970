#pragma once
// The deadly strip that a fired laser or a toppled pillar leaves in its
// column: its own row and the rows before it (toward the ball), within its
// own segment. An empty cell of the strip first gets a plain ground tile, so
// a gap under the strip becomes a deadly floor. The marked tiles keep their
// danger until the board reuses them.

#include <cstdint>

#include "numeric/IntPair.h"
#include "tiles/TileTypes.h"

namespace game::DangerStrip {

// What each marked tile refers back to as the source of its danger.
enum class BackIndex {
    // The obstacle's own index.
    Source,
    // Nothing (the tile keeps the back index it had).
    None,
    // The obstacle's row and column in the marked tile's own segment.
    SourceInTileSegment,
};

// Marks the cells (segment, row - n, column) of the source's index for n =
// 0 to rows - 1 that lie on the board: deadly with dangerType and a hit
// margin of 0.5 across the track.
void Lay(MathUtils::IntTrio source, int32_t rows, DangerType dangerType, BackIndex backIndex);

}  // namespace game::DangerStrip
