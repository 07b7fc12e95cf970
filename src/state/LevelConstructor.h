#pragma once
// The shared half of the segment builder (game::LevelConstructor,
// level/builder/LevelConstructor.h): what the obstacle animation below the
// builder asks of it, a plain ground tile made for an empty board cell.

#include <functional>

#include "engine/Object.h"
#include "numeric/IntPair.h"
#include "state/Tile.h"

namespace game::shared {

class LevelConstructor {
public:
    // A plain ground tile for board index newTileIndex, made like the board
    // tile at oldTileIndex (its segment offset and flip); the caller stores
    // it on the board. The builder answers through this source once it is
    // installed (InstallLevelBuilder); without one no tile is made, and none
    // is answered.
    static inline std::function<engine::Ref<Tile>(MathUtils::IntTrio oldTileIndex,
                                                  MathUtils::IntTrio newTileIndex)>
        CreateFakeGroundTileSource;
    static engine::Ref<Tile> CreateFakeGroundTile(MathUtils::IntTrio oldTileIndex,
                                                  MathUtils::IntTrio newTileIndex) {
        return CreateFakeGroundTileSource ? CreateFakeGroundTileSource(oldTileIndex, newTileIndex)
                                          : engine::Ref<Tile>();
    }
};

}  // namespace game::shared
