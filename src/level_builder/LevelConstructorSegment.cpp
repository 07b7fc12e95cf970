// The construction of one segment: the chosen layout decided cell by cell,
// every tile set up (geometry, animation parents, movement limits), the
// post-passes, the tracker told. Also the replacement tiles that moving
// obstacles ask for during a run.

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "level/SegmentTracker.h"
#include "level/TileVal.h"
#include "level_builder/LevelConstructor.h"
#include "numeric/Randomizer.h"
#include "track/SmartBoard.h"

namespace game {

namespace {

using Danger = Tile::DangerType;
using Anim = Tile::AnimType;

// Above this theme number an obstacle whose ground is hidden gets none.
constexpr int kLastThemeWithHiddenGround = 77;

// The end-of-move ground tiles and their animation types, value for value.
constexpr int kFirstEndOfMoveTileVal = static_cast<int>(TileVal::Move_738_Level60_End1);
constexpr int kLastEndOfMoveTileVal = static_cast<int>(TileVal::Move_742_Level60_End5);

// A range test: it holds only while these animation types stay consecutive in AnimType.
bool IsEndOfMoveAnim(Anim anim) {
    return anim >= Anim::Move_738_Level60_End1 && anim <= Anim::Move_742_Level60_End5;
}
bool IsGroundTileAnim(Anim anim) {
    return anim == Anim::GroundTileLeft || anim == Anim::GroundTileRight || anim == Anim::GroundTileBefore ||
           anim == Anim::GroundTileAfter;
}

// The obstacles that stand without ground geometry: a list of members, each
// run below covering every member between its ends.
struct DangerRun {
    // Both ends belong to the run, so a single member is written with first equal to last.
    Danger first, last;
};
// The runs depend on the order in which DangerType declares its members. A member inserted between
// the two ends of a run loses its ground without any change here, and one moved out of a run gets
// ground again.
constexpr DangerRun kDangersWithoutGround[] = {
    {Danger::FloaterAir, Danger::FloaterAir},
    {Danger::EnemyFloaterAirFallGround, Danger::EnemyFloaterAirFallGround},
    {Danger::RoadUp, Danger::RoadUp},
    {Danger::EnemyExtendTile1, Danger::EnemyExtendFictitious},
    {Danger::EnemyLevel23TileDown, Danger::EnemyLevel23TileDown},
    {Danger::TurnTile, Danger::TurnTile},
    {Danger::EnemyTileWhite, Danger::EnemyTileBlack},
    {Danger::PickDownLv25Cube, Danger::PickDownLv25Cube1},
    {Danger::SimulationJumpTitle, Danger::SimulationJumpTitle},
    {Danger::EnemyLv25CubeLive, Danger::EnemyLv25MoveDici},
    {Danger::EnemyLv26Dici, Danger::EnemyLv26Dici},
    {Danger::EnemyLv26DaDiShuLife, Danger::EnemyLv26DaDiShuDie},
    {Danger::EnemySimulationDie, Danger::EnemySimulationDie},
    {Danger::EnemyLv34BigCane, Danger::EnemyLv34BigCane},
    {Danger::EnemyLv37Forward1Tile, Danger::EnemyLv37Forward5Tile},
    {Danger::EnemyLv40LeftWall, Danger::EnemyLv40_2TileRight},
    {Danger::EnemyLv44FlyLeft, Danger::EnemyLv44FlyRight},
    {Danger::EnemyLv44Yellow, Danger::EnemyLv44_LeftTop},
    {Danger::EnemyLv46TileMoveLeft, Danger::EnemyLv46TileMoveBack},
    {Danger::Enemy_790_Level67_dikuai, Danger::Enemy_794_Level67_dikuai_5},
    {Danger::Enemy_827_Level71_dikuai01, Danger::Enemy_834_Level71_dikuai08},
    {Danger::Enemy_876_Level73_diban_L, Danger::Enemy_879_Level73_box_zhangai},
    {Danger::Enemy_885_Level75_Ldown0, Danger::Enemy_896_Level75_Rup2},
    {Danger::Enemy_938_Level77_shangqiangR, Danger::Enemy_939_Level77_shangqiangL},
};

bool StandsWithoutGround(Danger danger) {
    return std::any_of(std::begin(kDangersWithoutGround), std::end(kDangersWithoutGround),
                       [danger](const DangerRun& run) { return danger >= run.first && danger <= run.last; });
}

bool IsBeanWithoutGround(Danger danger) {
    return danger == Danger::BeanBack6Tile || danger == Danger::BeanLv42ClownDown ||
           danger == Danger::BeanDouableJumpTile;
}

// Whether the obstacle's ground is left out at this theme.
bool GroundHiddenAtTheme(const Tile& tile) {
    // The comparison is strict: at theme 77 a tile with IsGeoHidden still goes through the normal
    // checks, and from 78 on it gets an empty tile.
    return LevelDesigner::CurrentWorldThemeNumber() > kLastThemeWithHiddenGround && tile.IsGeoHidden;
}

}  // namespace

// The tile value decides first: four values have a template of their own. Only the others are told
// apart by type, as Super or Normal.
PrefabName LevelConstructor::JumpTemplateOf(const Tile& tile) {
    switch (static_cast<TileVal>(tile.TypeVal)) {
        case TileVal::MoveJumpLeft:
            return PrefabName::MoveJumpLeft;
        case TileVal::MoveJumpRight:
            return PrefabName::MoveJumpRight;
        case TileVal::BeanLv34Jump1Tile:
            return PrefabName::BeanLv34Jump1Tile;
        case TileVal::Jump_737_Level58_Random:
            return PrefabName::Jump_737_Level58_Random;
        default:
            return tile.type == Tile::Type::SuperJump ? PrefabName::Super : PrefabName::Normal;
    }
}

// An index outside the grid gives an empty result, so callers may ask for neighbours without
// testing the edges first. It sees only the segment under construction, not the running board.
engine::Ref<Tile> LevelConstructor::SegmentTile(int row, int column) {
    if (!currentSegment.Contains(row, column)) return {};
    // Every cell of the working grid holds a tile the builder made (or
    // none), so the cast needs no check.
    return engine::Ref<Tile>(static_cast<Tile*>(currentSegment.At(row, column).get()));
}

// Drops entries that are already null, and destroys old world objects without children. One that
// still has tiles under it stays listed and is looked at again when the next segment is created.
void LevelConstructor::DestroyEmptyOldWorlds() {
    std::erase_if(oldWorldObjects, [](const engine::Ref<engine::GameObject>& old) {
        if (!old) return true;
        if (old->transform()->childCount() > 0) return false;
        engine::Destroy(old);
        return true;
    });
}

// Works in phases that depend on each other: the layout is chosen, all cells are decided, all
// tiles are set up, and then the post-passes run over the finished grid. Segment number 0 stands
// for the start of a new run and first replaces the world object.
LevelConstructor::SegmentData LevelConstructor::CreateSegment(int segmentsTravelled, float segmentOffset,
                                                              std::optional<SegmentType> forcedType) {
    DestroyEmptyOldWorlds();
    // The flags outlive a single call and SetupCurrentTile only ever raises them, so without this
    // reset a segment would run post-passes on account of the one before it.
    segmentHasMobiles = false;
    segmentHasRisers = false;
    segmentHasDangerSpreaders = false;

    if (segmentsTravelled == 0) {
        // The last run's tiles stay under the old object until the pools
        // take them back; it goes once it is empty.
        if (worldParent) {
            const engine::Ref<engine::GameObject> old = worldParent->gameObject();
            old->name += "OLD";
            oldWorldObjects.push_back(old);
        }
        // Replaced before any cell is decided, so the new run's tiles are made with the new world
        // object in place.
        worldParent = engine::GameObject::Create("_World")->transform();
        // The board's window of tiles, with room to spare, hangs under it.
        worldParent->ReserveChildren(worldChildrenRoom);
        SegmentTracker::Reset();
        GiveFollowItems();
    }

    LevelLoader::ChooseSegment(segmentsTravelled, segmentOffset, forcedType);
    const std::vector<LevelLoader::Row>& layout = LevelLoader::ChosenSegmentTiles();
    // The smaller of the stated length and the rows really present, so that the reversed row index
    // below never leaves the layout.
    const int rows = std::min(LevelLoader::ChosenSegmentLength(), static_cast<int>(layout.size()));
    const int columns = std::min(LevelLoader::ChosenSegmentWidth(), LevelLoader::RowWidth);
    currentSegment = SegmentGrid::Make(rows, columns);
    // The coin is thrown only for segments that may be flipped; the others use up no random draw
    // here.
    const bool flipped = LevelLoader::ChosenSegmentCanFlip() ? Randomizer::FlipACoin() : false;

    // Every cell is decided before any is set up, so that the shapes see
    // all the neighbours inside the segment.
    for (int row = 0; row < rows; ++row) {
        // The layout is read from its far end: with 10 rows, grid row 0 comes from layout row 9
        // and grid row 9 from layout row 0.
        const LevelLoader::Row& layoutRow = layout[static_cast<size_t>(rows - 1 - row)];
        for (int column = 0; column < columns; ++column) {
            // Flipping mirrors the columns: with 5 of them, column 1 reads layout column 3, and
            // column 2 stays in the middle. DecideType is told of the flip as well, since the
            // value itself is not changed.
            const int value = layoutRow[static_cast<size_t>(flipped ? columns - 1 - column : column)];
            engine::Ref<Tile> tile =
                DecideType(value, segmentOffset, segmentsTravelled, row, column, flipped);
            // A tile the model could not fill holds no cell.
            if (tile && tile->IsInUse) currentSegment.At(row, column) = tile;
        }
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (!currentSegment.At(row, column)) continue;
            // SetupCurrentTile and its helpers take their cell from these two fields, not from
            // arguments, so both must be set before each call.
            currentRow = row;
            currentCol = column;
            SetupCurrentTile();
        }

    // The passes need the flags of the complete setup loop, and their order matters too. Riser
    // blocks are formed before dangers spread, so cells that a spreader then marks as Riser, as
    // Cube4 does, are never merged into a block.
    TryColorMobileSections();
    TryBlockRisers();
    TrySpreadDangers();

    SegmentTracker::AddSegment(segmentsTravelled, LevelLoader::ChosenType, LevelLoader::ChosenDifficulty,
                               LevelLoader::ChosenSegmentIndex, rows, segmentOffset,
                               LevelLoader::ChosenSegmentBucketLength(), flipped);
    // The board owns the grid from here on.
    SegmentData built(std::move(currentSegment), segmentsTravelled, segmentOffset);
    // Leaves an empty working grid in place of the moved one, so that SegmentTile finds nothing
    // between two builds.
    currentSegment = SegmentGrid();
    return built;
}

// Raises the segment's flags, links the tile to its animation parent, sets its movement limits and
// creates its ground last. Jumps and obstacles without ground return early, so they get no links
// or limits from their own setup.
void LevelConstructor::SetupCurrentTile() {
    const engine::Ref<Tile> current = currentTile();
    if (!current) return;
    Tile& t = *current;
    // Both flags are raised ahead of the switch, so that tiles leaving through one of its early
    // returns still count for the post-passes.
    if (!segmentHasMobiles && t.IsMobile()) segmentHasMobiles = true;
    if (t.IsDangerSpreader) segmentHasDangerSpreaders = true;

    switch (t.type) {
        case Tile::Type::Ground:
            // The distance from the first value is carried over to the animation type: the value
            // two above the first gets the type two above Move_738_Level60_End1. Both enums must
            // therefore keep these members in the same order.
            if (t.TypeVal >= kFirstEndOfMoveTileVal && t.TypeVal <= kLastEndOfMoveTileVal)
                t.SetAnimType(static_cast<Anim>(static_cast<int>(Anim::Move_738_Level60_End1) + t.TypeVal -
                                                kFirstEndOfMoveTileVal));
            break;
        case Tile::Type::Jump:
        case Tile::Type::SuperJump:
            t.CreateTile(PrefabType::Jump, JumpTemplateOf(t), MaterialName::General, 0);
            return;
        case Tile::Type::Enemy:
            // The theme test comes first and can hide any enemy's ground; the list applies at
            // every theme.
            if (GroundHiddenAtTheme(t) || StandsWithoutGround(t.dangerType)) {
                t.CreateEmptyTile();
                return;
            }
            if (t.dangerType == Danger::Riser || t.dangerType == Danger::RiserSlider) segmentHasRisers = true;
            break;
        case Tile::Type::Bean:
            if (GroundHiddenAtTheme(t) || IsBeanWithoutGround(t.dangerType)) {
                t.CreateEmptyTile();
                return;
            }
            break;
        default:
            break;
    }

    const int column = currentCol;
    // Adjoining rotating tiles in a row share the middle one as parent. The result is -1 for a
    // tile with no rotating neighbour, and the tile's own column when it is the middle one;
    // neither is linked here, as the middle tile becomes a parent through the setup of the others.
    if (t.IsNeedRotation) {
        const int parent = FindRotationRarent();
        if (parent != -1 && parent != column) {
            if (const engine::Ref<Tile> parentTile = SegmentTile(currentRow, parent)) {
                t.ConfigureAnimChild(parent);
                parentTile->ConfigureAnimParent(column);
            }
        }
    }
    // The leftmost slider of the row is the parent of all the others: with sliders at columns 1, 3
    // and 4, both 3 and 4 attach to 1. They need not touch each other, and the search ends at the
    // first one found.
    if (t.IsSlider && column != 0) {
        for (int left = 0; left < column; ++left) {
            const engine::Ref<Tile> parentTile = SegmentTile(currentRow, left);
            if (!parentTile || !parentTile->IsSlider) continue;
            t.ConfigureAnimChild(left);
            parentTile->ConfigureAnimParent(column);
            break;
        }
    }
    // Has to follow the linking above, because SetupMovementLimits reads IsAnimChild and
    // AnimParentTileNum to pass the limits on to the parent.
    if (t.IsSlider || t.IsRoller) SetupMovementLimits(t);

    float rotations = 0;
    PrefabName name = ChooseCurrentPrefabName(rotations);
    // The last matching test wins: a rotating tile with an end-of-move animation ends up with
    // TileO, not TileLv10. These overrides replace the name alone and keep the rotations as they
    // stand.
    if (IsGroundTileAnim(t.animType)) name = PrefabName::TileO;
    if (t.IsNeedRotation) name = PrefabName::TileLv10;
    if (IsEndOfMoveAnim(t.animType)) name = PrefabName::TileO;

    MaterialName material = t.IsFragile ? MaterialName::Fragile : MaterialName::General;
    // Overrides every shape chosen so far, except on fragile tiles, which keep both their shape
    // and their material. TryColorMobileSections does nothing under the same setting, so movers
    // keep this ground as well.
    if (LevelDesigner::GenerateAltGround() && t.IsNotFragile()) {
        // The run's one draw for this tile: the turn of its plain ground.
        name = PrefabName::TileOD;
        rotations = static_cast<float>(Randomizer::GetRandomInt(0, 3));
        material = MaterialName::General;
    }
    t.CreateTile(PrefabType::Ground, name, material, rotations);
}

// Scans the row from left to right for the nearest blocking column on each side. The left limit is
// overwritten by each later hit, while the right one ends the scan: for a tile at column 2 with
// blocks at 0, 1 and 4, the limits are 1 and 4. A side without a block stays empty.
void LevelConstructor::SetupMovementLimits(Tile& tile) {
    std::optional<int> leftLimit, rightLimit, leftQueue, rightQueue;
    const int row = currentRow;
    const int column = currentCol;
    for (int other = 0; other < currentSegment.Columns(); ++other) {
        if (other == column) continue;
        const engine::Ref<Tile> neighbour = SegmentTile(row, other);
        bool isLimit = false;
        if (tile.IsSlider) {
            // A slider passes over empty cells, other sliders and airborne tiles; any other tile
            // stops it.
            isLimit = neighbour && neighbour->IsNotSlider() && neighbour->IsNotAirbourne();
        } else if (!neighbour) {
            // A roller, unlike a slider, is stopped by a missing tile.
            isLimit = true;
        } else {
            // Applies to every tile the roller's scan meets, including a riser that limits it.
            // Tiles beyond the right limit are not reached, as the scan has ended by then.
            neighbour->SetAsCannotHaveMiniPickup();
            if (neighbour->dangerType == Danger::Riser) {
                isLimit = true;
            } else if (neighbour->IsRoller) {
                // Another roller is no limit but is queued on its side. Each side holds one; a
                // further one is logged and the first is kept.
                std::optional<int>& queue = other < column ? leftQueue : rightQueue;
                if (queue)
                    Debuger::LogError("LNCN: ERROR: Attempt to queue multiple anims for " + tile.ToString());
                else
                    queue = other;
            }
        }
        if (!isLimit) continue;
        if (other < column) {
            leftLimit = other;
        } else {
            rightLimit = other;
            break;
        }
    }
    // With nothing found on either side, the tile's movement settings are left untouched.
    if (!leftLimit && !rightLimit && !leftQueue && !rightQueue) return;
    // The parent is given the child's limits too, but not its queues, which concern this tile
    // alone.
    if (tile.IsAnimChild && (leftLimit || rightLimit))
        if (const engine::Ref<Tile> parent = SegmentTile(row, tile.AnimParentTileNum))
            parent->ConfigureMovementLimits(leftLimit, rightLimit, std::nullopt, std::nullopt);
    tile.ConfigureMovementLimits(leftLimit, rightLimit, leftQueue, rightQueue);
}

// Gives the middle column of the run of rotating tiles that holds the current one. A run over
// columns 1, 2 and 3 gives 2; with an even count the right one of the middle pair is taken, so
// columns 1 and 2 give 2 as well.
int LevelConstructor::FindRotationRarent() {
    const engine::Ref<Tile> current = currentTile();
    if (!current) return -1;
    std::vector<int> connected;
    FindRotationParent(connected, *current, currentSegment);
    ListSort(connected);
    if (connected.empty()) return -1;
    return connected[connected.size() / 2];
}

// Walks outwards in both directions through adjoining rotating tiles, with the list serving as the
// record of visited columns. The starting column is not added by the first call but by a neighbour
// looking back at it, which is why a lone tile leaves the list empty.
void LevelConstructor::FindRotationParent(std::vector<int>& connected, const Tile& currentTile,
                                          const SegmentGrid& tileSegment) {
    // The track is five wide: columns 0 to 4.
    constexpr int kLastColumn = 4;
    const int row = currentTile.RowIndex();
    for (const int step : {-1, 1}) {
        const int column = currentTile.TileIndex() + step;
        // The grid is asked as well, since a segment may have fewer columns than the track.
        if (column < 0 || column > kLastColumn || !tileSegment.Contains(row, column)) continue;
        const engine::Ref<Tile> neighbour = tileSegment.At(row, column).As<Tile>();
        if (!neighbour || !neighbour->IsNeedRotation) continue;
        if (std::find(connected.begin(), connected.end(), column) != connected.end()) continue;
        connected.push_back(column);
        FindRotationParent(connected, *neighbour, tileSegment);
    }
}

// Sorts in place, ascending. The walk does not deliver the columns in order: from column 1 of a
// run over 1 to 3 it collects 2, 1, 3, and the middle entry would be the wrong column.
void LevelConstructor::ListSort(std::vector<int>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i; j < list.size(); ++j)
            if (list[i] > list[j]) std::swap(list[i], list[j]);
}

namespace {
// Shared lookup of the two replacement makers. The operation's name serves only the log; on an
// empty result both callers give up and return an empty tile themselves.
engine::Ref<Tile> BoardTileFor(const char* operation, MathUtils::IntTrio oldTileIndex) {
    engine::Ref<Tile> old = SmartBoard::TileBoard.Item(oldTileIndex).As<Tile>();
    if (!old)
        Debuger::LogError(std::string("LVCN: ERROR: ") + operation + " found no tile at " +
                          oldTileIndex.ToString());
    return old;
}
}  // namespace

// Decodes the old tile's value again for the new index, so the post-step and any random draw of
// that value happen anew, and a random variant may differ from the old one. The tile is only
// returned, not entered on the board, and gets no animation links or movement limits here.
engine::Ref<Tile> LevelConstructor::CreateFakeTile(MathUtils::IntTrio oldTileIndex,
                                                   MathUtils::IntTrio newTileIndex) {
    const engine::Ref<Tile> old = BoardTileFor("CreateFakeTile", oldTileIndex);
    if (!old) return {};
    engine::Ref<Tile> tile = DecideType(old->TypeVal, old->SegmentOffset, newTileIndex.x, newTileIndex.y,
                                        newTileIndex.z, old->IsFlipped);
    if (!tile) return {};
    // Takes over the look the old tile has now, which setup or a post-pass may have changed since
    // it was decoded; the rotation is not carried over but starts at 0.
    tile->CreateTile(old->PrefabID.prefabType, old->PrefabID.prefabName, old->MaterialName, 0);
    tile->IsHidden = old->IsHidden;
    tile->IsSecondFloor = old->IsSecondFloor;
    return tile;
}

// Puts plain ground at the new index whatever the old tile was; only the segment offset and the
// flip come from the old one.
engine::Ref<Tile> LevelConstructor::CreateFakeGroundTile(MathUtils::IntTrio oldTileIndex,
                                                         MathUtils::IntTrio newTileIndex) {
    const engine::Ref<Tile> old = BoardTileFor("CreateFakeGroundTile", oldTileIndex);
    if (!old) return {};
    engine::Ref<Tile> tile = DecideType(static_cast<int>(TileVal::Ground), old->SegmentOffset, newTileIndex.x,
                                        newTileIndex.y, newTileIndex.z, old->IsFlipped);
    if (!tile) return {};
    tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MaterialName::General, 0);
    return tile;
}

}  // namespace game
