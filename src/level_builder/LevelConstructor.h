#pragma once
// The static builder that turns the segment the level loader chose into the
// tiles of the running board. No instance is ever made: the working state
// below is shared by the construction of a segment, the choice of ground
// shapes and the post-passes, and is used on the main thread only, one
// segment at a time (the builder is not re-entrant).
//
// A segment is built in two passes over its grid. First every layout cell
// is decided (DecideType, which makes the tile through MakeAsset: a pooled
// root with its Tile component, placed under the run's "_World" object and
// filled by Tile::SetAttributes). Then every tile is set up, row 0 first and
// left to right (SetupCurrentTile): its ground template and quarter turns
// from the neighbours it connects to, its animation parent and its movement
// limits. Three post-passes follow (mobile sections, riser blocks, danger
// spreading), and the segment is reported to the segment tracker and handed
// to the board (SmartBoard::CreateSegmentSource, set by InstallLevelBuilder).
//
// Grid directions: Top is the next row (further along the track), Bottom
// the previous one, Right the next column. Cells outside the segment count
// as not connected, so every segment's near and far ends get shaped edges.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "collections/Lists.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "level/SegmentType.h"
#include "numeric/Directions.h"
#include "numeric/IntPair.h"
#include "numeric/ValueRecords.h"
#include "state/LevelConstructorShared.h"
#include "tiles/Tile.h"
#include "track/SegmentGrid.h"

namespace game {

struct TileValRow;

class LevelConstructor : public engine::Behaviour, public shared::LevelConstructor {
public:
    // --- Working state ---

    // The parent of every tile of the current run: the object "_World",
    // made when a run's first segment is built.
    static inline engine::Ref<engine::Transform> worldParent;
    // The segment under construction: a new grid for every segment, handed
    // to the board with the built segment (so empty between builds).
    static inline SegmentGrid currentSegment;
    // The cell that the tile set-up works on; kept after a build.
    static inline int currentRow = 0;
    static inline int currentCol = 0;
    // Raised while a segment is built (cleared at the start of each build):
    // some tile is a mover, some obstacle a riser, some tile spreads danger.
    static inline bool segmentHasMobiles = false;
    static inline bool segmentHasRisers = false;
    static inline bool segmentHasDangerSpreaders = false;
    // The neighbour survey of the current cell, one entry per compass
    // direction (Direction 0 to 7): true when connected, or counted so by the
    // corner correction.
    static inline std::array<bool, 8> currentSides{};

    // The tile of currentSegment at (currentRow, currentCol); none without a
    // segment or outside it.
    static engine::Ref<Tile> currentTile();

    // The ground template a jump tile shows: named by its value, else the
    // super jump's or the plain jump's by its kind.
    static PrefabName JumpTemplateOf(const Tile& tile);

    using SegmentData = game::SegmentData;
    // A block of connected tiles: their board indices in the order the
    // search reached them, without repeats.
    using Section = ArrayUtils::List<MathUtils::IntTrio>;
    // The tiles the run's parent object makes room for at once.
    static constexpr int worldChildrenRoom = 4096;

    // --- Building a segment ---

    // Builds the next segment: number segmentsTravelled on the board (0 for
    // a run's first, which starts a new "_World" and resets the tracker),
    // starting at board row segmentOffset, of the forced kind or the world's
    // choice. Row 0 of the grid is the layout's last row (the near end).
    static SegmentData CreateSegment(int segmentsTravelled, float segmentOffset,
                                     std::optional<SegmentType> forcedType = std::nullopt);
    // Sets up the tile at (currentRow, currentCol): ground geometry, the
    // rotation and slider parents, movement limits.
    static void SetupCurrentTile();
    // The rotation parent's column for the current tile: the middle (the
    // upper of two middles) of the connected run of rotating tiles in its
    // row; -1 for a lone rotating tile.
    static int FindRotationRarent();
    static void FindRotationParent(std::vector<int>& connected, const Tile& currentTile,
                                   const SegmentGrid& tileSegment);
    // Ascending exchange sort.
    static void ListSort(std::vector<int>& list);
    // Replacement tiles at a new board index for obstacles that move tiles
    // about: a copy of the board tile at oldTileIndex (same value, template
    // and material, no turns), or a plain ground. The caller places them;
    // none, with an error, when the board holds no tile at oldTileIndex.
    static engine::Ref<Tile> CreateFakeTile(MathUtils::IntTrio oldTileIndex, MathUtils::IntTrio newTileIndex);
    static engine::Ref<Tile> CreateFakeGroundTile(MathUtils::IntTrio oldTileIndex,
                                                  MathUtils::IntTrio newTileIndex);

    // --- Ground connection and shape ---

    // Whether adjacentTile, lying on side of queryTile, joins it.
    static bool AreConnected(const Tile* queryTile, const Tile* adjacentTile, Direction side);
    // Surveys the eight neighbours of the current cell into currentSides
    // and counts the empty sides and corners (a corner beside an empty side
    // does not count).
    static void CalculateCurrentSides(int& emptySides, int& emptyCorners);
    // The ground template and quarter turns of the current cell; a cell with
    // four empty sides marks its tile isolated.
    static PrefabName ChooseCurrentPrefabName(float& rotations);
    // Read currentSides: the first side (Top, Right, Bottom, Left) or corner
    // (TopRight, BottomRight, BottomLeft, TopLeft) whose emptiness equals the
    // argument, as quarter turns; 0 when none.
    static int RotationsForCorner(bool empty);
    static int RotationsForSide(bool empty);
    static int RotationsForX2a();
    static int RotationsForX2b();
    static int RotationsForL();
    static int RotationsForI();
    static bool CornersAreAdjacent();
    static bool CurrentSidesAreAdjacent();

    // --- Sections ---

    // Adds currentTile's section inside the grid to section (depth first,
    // Top, Right, Bottom, Left).
    static void ConnectTiles(Section& section, const Tile& currentTile, const SegmentGrid& tileSegment);
    // The same on the running board; a section never leaves its segment.
    static void ConnectTiles(Section& section, MathUtils::IntTrio currentTileIndex);
    static void ConnectTiles(Section& section, int segmentNum, int rowNum, int tileNum);
    // The section of the board tile at tileIndex, in a new list.
    static Section GetTileSection(MathUtils::IntTrio tileIndex);
    // The same, written over `section` in its own storage.
    static void GetTileSection(MathUtils::IntTrio tileIndex, Section& section);
    // The board cells one step from the section's tiles, direction by
    // direction (Top, Right, Bottom, Left), that hold a tile; the section's
    // own members are not left out.
    static Section GetSectionAdjacents(std::span<const engine::Ref<Tile>> tileSection);

    static MathUtils::IntTrio AdjacentIndex(MathUtils::IntTrio index, Direction direction);
    static intPair AdjacentIndex(intPair index, Direction direction);
    // None when queryTile is none or the step leaves the grid.
    static engine::Ref<Tile> AdjacentTile(Direction side, const Tile* queryTile,
                                          const SegmentGrid& tileSegment);
    static bool IsValidIndex(int row, int column, const SegmentGrid& tileSegment) {
        return tileSegment.Contains(row, column);
    }
    static bool IsValidIndex(intPair index, const SegmentGrid& tileSegment) {
        return tileSegment.Contains(index.i, index.j);
    }
    static std::vector<engine::Ref<Tile>>& AddToist(engine::Ref<Tile> entry,
                                                    std::optional<std::vector<engine::Ref<Tile>>>& list);

    // --- Post-passes over the current segment ---

    // Every block of ground holding a moving tile becomes one moving block:
    // all movers when one regular mover is in it, else all auto-movers. Not
    // with alternative ground.
    static void TryColorMobileSections();
    static void MakeMobile(int rowNum, int tileNum, bool isRegularMover);
    // Square blocks of four risers become one super riser, greedily from the
    // lower left; only while the theme makes pyramids.
    static void TryBlockRisers();
    static bool IsRiser(const Tile* queryTile);
    // Marks the tiles around every danger spreader by its spread type.
    static void TrySpreadDangers();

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
    // The tile at a cell of the current segment; none outside it.
    static engine::Ref<Tile> SegmentTile(int row, int column);
    // The scan of a slider's or roller's row for its movement limits.
    static void SetupMovementLimits(Tile& tile);
    // Marks the cells around one spreader at (row, column).
    static void SpreadDanger(Tile& spreader, int row, int column);
    // Destroys the renamed "_World" objects of earlier runs once the pools
    // have taken back all their tiles.
    static void DestroyEmptyOldWorlds();
    static inline std::vector<engine::Ref<engine::GameObject>> oldWorldObjects;

    static engine::Ref<Tile> MakeRow(const TileValRow& row, int typeVal, float segmentOffset, int segmentNum,
                                     int rowNum, int tileNum, bool tileFlipped);
    static void GiveFollowItem(Tile& tile);
    // Every root in the pool gets its follow item as the run starts, so that
    // showing a row makes no objects.
    static void GiveFollowItems();
};

}  // namespace game
