// Danger spreading: the cells around an obstacle marked deadly by the
// obstacle's spread shape, row 0 first and left to right, so that a later
// spreader sees the marks of the earlier ones.

#include <algorithm>
#include <string>

#include "framework/Debuger.h"
#include "level_builder/LevelConstructor.h"
#include "numeric/EnumUtils.h"

namespace game {

namespace {

using Danger = Tile::DangerType;
using Spread = Tile::DangerSpreadType;
using MathUtils::IntTrio;

// The hit margin along the track of a one-sided spread.
constexpr float kOneSideHitMarginY = 0.125f;
// The beam length of a connected spreader that reaches the grid's edge.
constexpr float kUnblockedBeamLength = 100.0f;

std::string Name(Danger danger) {
    return EnumUtils::ToString(danger, false);
}

// The cells of the grid around one spreader at (row, column).
class Spreading {
public:
    Spreading(Tile& spreader, const SegmentGrid& grid, int row, int column)
        : s(spreader),
          grid(grid),
          row(row),
          column(column),
          heat(spreader.IsDangerHeatSpreader ? Danger::Heat : Danger::Danger) {}

    Tile& s;
    const SegmentGrid& grid;
    const int row;
    const int column;
    const Danger heat;

    Tile* At(int r, int c) const { return grid.Contains(r, c) ? grid.At(r, c).As<Tile>().get() : nullptr; }
    // A tile not yet deadly.
    Tile* Free(int r, int c) const {
        Tile* tile = At(r, c);
        return tile && tile->IsNotDangerous() ? tile : nullptr;
    }
    // The back index of a mark made from this spreader.
    IntTrio Back(const Tile& tile) const { return IntTrio(tile.SegmentIndex(), row, column); }

    static void Mark(Tile* tile, Danger danger, std::optional<IntTrio> oldIndex = std::nullopt) {
        if (tile) tile->SetAsDangerous(std::nullopt, std::nullopt, danger, oldIndex);
    }
    void MarkFree(int c, Danger danger) const { Mark(Free(row, c), danger); }
    void MarkFreeBack(int c, Danger danger) const {
        if (Tile* tile = Free(row, c)) Mark(tile, danger, Back(*tile));
    }
    void Self(Danger danger) const { Mark(&s, danger); }

    // The square of half-width len around the spreader, without its own
    // cell, those of its cells that the filter takes marked with heat.
    template <class Filter>
    void Square(int len, Filter takes) const {
        const int rowFirst = std::max(row - len, 0), rowLast = std::min(row + len, grid.Rows() - 1);
        const int colFirst = std::max(column - len, 0), colLast = std::min(column + len, grid.Columns() - 1);
        for (int r = rowFirst; r <= rowLast; ++r)
            for (int c = colFirst; c <= colLast; ++c) {
                if ((r == row && c == column) || !takes(r, c)) continue;
                if (Tile* tile = At(r, c)) Mark(tile, heat, Back(*tile));
            }
    }
};

void SpreadOneSide(const Spreading& sp, int len) {
    int first, last;
    if (sp.s.direction == Direction::Right) {
        first = sp.column + 1;
        last = std::min(sp.column + len, sp.grid.Columns() - 1);
    } else if (sp.s.direction == Direction::Left) {
        first = std::max(sp.column - len, 0);
        last = sp.column - 1;
    } else {
        Debuger::LogError("LVCN: ERROR: OneSide danger " + Name(sp.s.dangerType) + " of " + sp.s.ToString() +
                          " cannot spread to its direction " + EnumUtils::ToString(sp.s.direction, false));
        return;
    }
    for (int c = first; c <= last; ++c)
        if (Tile* tile = sp.Free(sp.row, c))
            tile->SetAsDangerous(std::nullopt, kOneSideHitMarginY, Danger::Danger, sp.Back(*tile));
}

// A beam along the row, stopped by a turret or a tile whose addition is
// shifted. Towards the left it marks only free tiles, towards the right
// every one.
void SpreadConnected(const Spreading& sp) {
    const bool left = sp.s.direction == Direction::Left;
    const int step = left ? -1 : 1;
    sp.s.turret_laser_z_scale = kUnblockedBeamLength;
    for (int c = sp.column + step; c >= 0 && c < sp.grid.Columns(); c += step) {
        Tile* tile = sp.At(sp.row, c);
        if (!tile) continue;
        if (tile->dangerType == Danger::Turret || tile->AdditionOffset) {
            sp.s.turret_laser_z_scale = static_cast<float>(std::abs(c - sp.column));
            return;
        }
        if (!left || tile->IsNotDangerous()) Spreading::Mark(tile, sp.heat);
    }
}

// A pair of tiles showing one obstacle over two cells: the one without its
// twin beside it is safe, and the cell it leans towards turns deadly.
void SpreadOffset(const Spreading& sp) {
    int towards;
    int twin;
    if (sp.s.direction == Direction::Left) {
        towards = -1;
        twin = 1;
    } else if (sp.s.direction == Direction::Right) {
        towards = 1;
        twin = -1;
    } else {
        return;
    }
    const Tile* twinTile = sp.At(sp.row, sp.column + twin);
    if (!twinTile || twinTile->TypeVal != sp.s.TypeVal)
        Spreading::Mark(&sp.s, Danger::Null, IntTrio(sp.s.SegmentIndex(), sp.row, sp.column));
    if (Tile* tile = sp.Free(sp.row, sp.column + towards))
        Spreading::Mark(tile, sp.heat,
                        IntTrio(tile->SegmentIndex(), tile->RowIndex(), tile->TileIndex() - towards));
}

// The inner cell beside the spreader on each side, and the outer one when the
// inner lies inside the grid.
void SpreadInnerOuter(const Spreading& sp, Danger inner, Danger outer) {
    for (const int side : {-1, 1}) {
        if (!sp.grid.Contains(sp.row, sp.column + side)) continue;
        sp.MarkFree(sp.column + side, inner);
        sp.MarkFree(sp.column + 2 * side, outer);
    }
}

}  // namespace

void LevelConstructor::TrySpreadDangers() {
    if (!segmentHasDangerSpreaders) return;
    for (int row = 0; row < currentSegment.Rows(); ++row)
        for (int column = 0; column < currentSegment.Columns(); ++column) {
            const engine::Ref<Tile> tile = SegmentTile(row, column);
            if (tile && tile->IsDangerSpreader && tile->dangerSpreadLength >= 1)
                SpreadDanger(*tile, row, column);
        }
}

void LevelConstructor::SpreadDanger(Tile& spreader, int row, int column) {
    const Spreading sp(spreader, currentSegment, row, column);
    const int len = spreader.dangerSpreadLength;
    const int c = column;
    switch (spreader.dangerSpreadType) {
        case Spread::OneSide:
            SpreadOneSide(sp, len);
            break;
        case Spread::Area:
            sp.Square(len, [](int, int) { return true; });
            break;
        case Spread::Cross:
            sp.Square(len, [&](int r, int col) { return r == row || col == column; });
            break;
        case Spread::Corners:
            sp.Square(len, [&](int r, int col) { return r != row && col != column; });
            break;
        case Spread::Connected:
            SpreadConnected(sp);
            break;
        case Spread::Offset:
            SpreadOffset(sp);
            break;
        case Spread::TopLeftRight:
            sp.Self(Danger::FloaterAir);
            sp.MarkFreeBack(c - 1, Danger::TallTree);
            sp.MarkFreeBack(c + 1, Danger::TallTree);
            break;
        case Spread::BottomLeftRight:
            sp.Self(Danger::Danger);
            sp.MarkFreeBack(c - 1, Danger::Danger);
            sp.MarkFreeBack(c + 1, Danger::Danger);
            break;
        case Spread::Triangle:
            sp.Self(Danger::FloaterAir);
            sp.MarkFree(c - 1, Danger::Riser);
            sp.MarkFree(c + 1, Danger::Riser);
            break;
        case Spread::Cube6:
            sp.Self(Danger::FloaterAir);
            sp.MarkFree(c - 1, Danger::Riser);
            sp.MarkFree(c + 1, Danger::Riser);
            if (row >= 2) {
                Spreading::Mark(sp.Free(row - 1, c), Danger::FloaterAir);
                Spreading::Mark(sp.Free(row - 2, c), Danger::Riser);
            }
            break;
        case Spread::Cube9:
            sp.Self(Danger::TallTree);
            SpreadInnerOuter(sp, Danger::FloaterAir, Danger::TallTree);
            break;
        case Spread::Cube4:
            sp.Self(Danger::TallTree);
            if (c >= 1) {
                sp.MarkFree(c - 1, Danger::Riser);
                Spreading::Mark(sp.Free(row + 1, c - 1), Danger::Riser);
            }
            break;
        case Spread::Halfround:
            sp.Self(Danger::TallTree);
            SpreadInnerOuter(sp, Danger::TallTree, Danger::Riser);
            break;
        case Spread::Roller:
            sp.Self(Danger::Riser);
            if (spreader.direction == Direction::Left) {
                sp.MarkFree(c - 2, Danger::Riser);
                sp.MarkFree(c + 1, Danger::Riser);
            } else {
                sp.MarkFree(c - 1, Danger::Riser);
                sp.MarkFree(c + 2, Danger::Riser);
            }
            break;
        default:
            Debuger::LogError("LVCN: ERROR: Danger spread type " +
                              EnumUtils::ToString(spreader.dangerSpreadType, false) + " of danger " +
                              Name(spreader.dangerType) + " on " + spreader.ToString() +
                              " has not been set up to spread");
            break;
    }
}

}  // namespace game
