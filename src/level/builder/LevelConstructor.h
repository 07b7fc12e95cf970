#pragma once
// The static builder that turns the segment the level loader chose into the
// tiles of the running board. No instance is ever made: the working state
// below is shared by the construction of a segment, the choice of ground
// shapes and the post-passes, and is used on the main thread only, one
// segment at a time (the builder is not re-entrant).
//
// A tile is made by MakeAsset: a pooled root with its Tile component, placed
// under the run's "_World" object and filled by Tile::SetAttributes. Which
// tile a layout cell becomes is DecideType's answer for the cell's tile
// value (the rows of level/TileVal.csv).

#include <array>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "numeric/Directions.h"
#include "tiles/Tile.h"
#include "track/SegmentGrid.h"

namespace game {

struct TileValRow;

class LevelConstructor : public engine::Behaviour {
public:
    // --- Working state ---

    // The parent of every tile of the current run: the object "_World",
    // made when a run's first segment is built.
    static inline engine::Ref<engine::Transform> worldParent;
    // The segment under construction; a new grid for every segment.
    static inline SegmentGrid currentSegment;
    // The cell that the tile set-up works on; kept after a build.
    static inline int currentRow = 0;
    static inline int currentCol = 0;
    // Raised while a segment is built (cleared at the start of each build):
    // some tile is a mover, some obstacle a riser, some tile spreads danger.
    static inline bool segmentHasMobiles = false;
    static inline bool segmentHasRisers = false;
    static inline bool segmentHasDangerSpreaders = false;
    // The neighbour survey of the current cell.
    static inline std::array<bool, 8> currentSides{};

    // The tile of currentSegment at (currentRow, currentCol); none without a
    // segment or outside it.
    static engine::Ref<Tile> currentTile();

    // --- Making a tile ---

    // Takes a root from the Root pool, turns it square, parents it under
    // worldParent (keeping its world place), gives it a follow item while
    // the follow effect is on and it has none, and fills its tile: the
    // tile's centre lies at (tileNum + 0.5, segmentOffset + rowNum + 0.5),
    // at the root's world height. None when the pool gives no root or the
    // root has no tile; an error the pool raises passes on.
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::GroundType groundType, Tile::PickupType pickupType,
                                       Tile::DangerType dangerType, Tile::AnimType animType,
                                       Direction direction, Tile::Edge edge,
                                       std::optional<float> animValue = std::nullopt);

    // The short forms: the attributes they do not take keep their defaults
    // (ground Standard, the others Null, no anim value).
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::GroundType groundType);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::GroundType groundType, Tile::Edge edge);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::PickupType pickupType);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::PickupType pickupType, Tile::GroundType groundType);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::PickupType pickupType, Direction direction);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::DangerType dangerType);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::DangerType dangerType, Tile::GroundType groundType);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::DangerType dangerType, Direction direction);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::DangerType dangerType, Direction direction,
                                       Tile::GroundType groundType);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::DangerType dangerType, float animValue);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type,
                                       Tile::AnimType animType, Direction direction);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type, Direction direction);
    static engine::Ref<Tile> MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum,
                                       int tileNum, bool tileFlipped, Tile::Type type, Direction direction,
                                       Tile::Edge edge);

    // --- Deciding a cell's tile ---

    // The tile of one layout cell: the row of its value made and its
    // post-step run (second floor, hidden, outside wall). The crown slots
    // take the next slot of the run's crown pool while the world places
    // crowns at random, and the random variants draw from the random-tile
    // bag, so cells must be decided in the segment's visiting order. None
    // for 0 without a word, and none with "Error DTY_UFK - unable to find
    // TileVal number '<value>'" for a value without a row or any failure
    // while the tile is made.
    static engine::Ref<Tile> DecideType(int tileTypeVal, float segmentOffset, int segmentNum, int rowNum,
                                        int tileNum, bool tileFlipped);
    // The decoder of the values 1021 to 1113; none, without a word, for
    // every value it has no row for (1090 among them).
    static engine::Ref<Tile> DecideForALotCase(int tileTypeVal, float segmentOffset, int segmentNum,
                                               int rowNum, int tileNum, bool tileFlipped);

private:
    static engine::Ref<Tile> MakeRow(const TileValRow& row, int typeVal, float segmentOffset, int segmentNum,
                                     int rowNum, int tileNum, bool tileFlipped);
    static void GiveFollowItem(Tile& tile);
};

}  // namespace game
