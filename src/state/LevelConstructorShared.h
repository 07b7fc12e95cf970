#pragma once
// The shared half of the segment builder (game::LevelConstructor,
// level_builder/LevelConstructor.h): what the tiles and the obstacle
// animation below the builder ask of it: a plain ground tile made for an
// empty board cell, the copy of a tile for the cell a mover lands on, and the
// connected section of a board tile.

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "numeric/IntPair.h"
#include "state/TileShared.h"

namespace game::shared {

class LevelConstructor {
public:
    static engine::Ref<Tile> CreateFakeGroundTile(MathUtils::IntTrio oldTileIndex,
                                                  MathUtils::IntTrio newTileIndex) {
        return answers.CreateFakeGroundTileSource
                   ? answers.CreateFakeGroundTileSource(oldTileIndex, newTileIndex)
                   : engine::Ref<Tile>();
    }
    static engine::Ref<Tile> CreateFakeTile(MathUtils::IntTrio oldTileIndex,
                                            MathUtils::IntTrio newTileIndex) {
        return answers.CreateFakeTileSource ? answers.CreateFakeTileSource(oldTileIndex, newTileIndex)
                                            : engine::Ref<Tile>();
    }
    // Set all at once by InstallLevelBuilder() (level_builder/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // A plain ground tile for board index newTileIndex, made like the board
        // tile at oldTileIndex (its segment offset and flip); the caller stores
        // it on the board. The builder answers through this source once it is
        // installed (InstallLevelBuilder); without one no tile is made, and none
        // is answered.
        std::function<engine::Ref<Tile>(MathUtils::IntTrio oldTileIndex, MathUtils::IntTrio newTileIndex)>
            CreateFakeGroundTileSource;
        // A copy of the board tile at oldTileIndex for board index newTileIndex
        // (its tile value, segment offset, flip, template and material, hidden
        // and second-floor flags); the caller stores it on the board. The builder
        // answers through this source once it is installed; without one no tile
        // is made, and none is answered.
        std::function<engine::Ref<Tile>(MathUtils::IntTrio oldTileIndex, MathUtils::IntTrio newTileIndex)>
            CreateFakeTileSource;
        // The board indices of the tiles connected to the board tile at
        // tileIndex, itself included, written over `section` (a caller's kept
        // buffer: finding a section allocates nothing once it has grown). The
        // builder answers through this source once it is installed; without one
        // a tile stands alone.
        std::function<void(MathUtils::IntTrio tileIndex, std::vector<MathUtils::IntTrio>& section)>
            GetTileSectionSource;
    };
    static inline Answers answers;
    static void GetTileSection(MathUtils::IntTrio tileIndex, std::vector<MathUtils::IntTrio>& section) {
        section.clear();
        if (answers.GetTileSectionSource)
            answers.GetTileSectionSource(tileIndex, section);
        else
            section.push_back(tileIndex);
    }
};

}  // namespace game::shared
