#pragma once
// The shared half of the component on the root of each track tile: what the
// board, the pools, the row display and the follow item's release ask of a
// tile from below the tile model. The tile model itself is game::Tile
// (tiles/Tile.h); a lookup from below the tiles asks for this half
// (GetComponent<shared::Tile>).

#include "engine/core/Behaviour.h"

namespace game {

class QvFollowItem;

namespace shared {

class Tile : public engine::Behaviour {
public:
    // The tile's follow item, or none when the follow effect is off.
    engine::Ref<QvFollowItem> followItem;
    // Holds a board cell: from SetAttributes to ResetTile.
    bool IsInUse = false;
    // Display has run for this use of the tile: set as it starts, whatever
    // it then finds, so that no tile is displayed twice.
    bool IsGeoDisplayed = false;

    bool IsGeoNotDisplayed() const { return !IsGeoDisplayed; }

    // The row display's two steps, run when the tile's row comes into view:
    // every tile of the row is displayed (takes its objects from the pools)
    // before any hands its ground to its rotation parent. The tile model
    // overrides both; a tile without the model has nothing to show.
    virtual void Display() {}
    virtual void ApplyRotationParent() {}

    // Frees the tile for the next use of its root; false when it was free
    // already. The board calls it when a segment leaves the window, the pools
    // when a root comes back or a run's roots are reclaimed; the tile model
    // also clears everything it set up. Here only the cell is given up.
    virtual bool ResetTile() {
        if (!IsInUse) return false;
        IsInUse = false;
        return true;
    }
};

}  // namespace shared
}  // namespace game
