// Which neighbours a ground tile joins, and from that which of the fifteen
// ground templates it takes and how it is turned: the letter of a template
// tells the empty sides (X none, T one, L two adjacent, I two opposite, D
// three, O four), its digit the empty corners.

#include <string>

#include "engine/core/Log.h"
#include "framework/QvLog.h"
#include "level_builder/LevelConstructor.h"

namespace game {

namespace {

// The flags in currentSides are true for a joined neighbour, and after the corner correction also
// for a corner that no longer counts. CalculateCurrentSides must fill them for the current cell
// before this or a Rotations method is used.
bool Empty(Direction direction) {
    return !LevelConstructor::currentSides[static_cast<size_t>(direction)];
}
bool Connected(Direction direction) {
    return !Empty(direction);
}

// Clockwise from Top, so an index here doubles as the number of quarter turns the Rotations
// methods return.
constexpr Direction kSides[] = {Direction::Top, Direction::Right, Direction::Bottom, Direction::Left};
// Clockwise as well: corner i lies between kSides[i] and kSides[(i + 1) % 4]. The comparison of
// corner and side turns for TileT1a and TileT1b relies on this shared order.
constexpr Direction kCorners[] = {Direction::TopRight, Direction::BottomRight, Direction::BottomLeft,
                                  Direction::TopLeft};

// A corner and its two sides, in the order of the corner correction.
struct CornerSides {
    Direction corner, first, second;
};
constexpr CornerSides kCornerSides[] = {
    {Direction::TopRight, Direction::Top, Direction::Right},
    {Direction::BottomRight, Direction::Right, Direction::Bottom},
    {Direction::BottomLeft, Direction::Bottom, Direction::Left},
    {Direction::TopLeft, Direction::Left, Direction::Top},
};

// The side that faces the neighbour has an edge on either tile.
bool EdgeBetween(const Tile& query, const Tile& adjacent, Direction side) {
    switch (side) {
        case Direction::Top:
            return query.HasTopEdge || adjacent.HasBottomEdge;
        case Direction::Right:
            return query.HasRightEdge || adjacent.HasLeftEdge;
        case Direction::Bottom:
            return query.HasBottomEdge || adjacent.HasTopEdge;
        case Direction::Left:
            return query.HasLeftEdge || adjacent.HasRightEdge;
        // Corner directions end up here, so edges do not part diagonal neighbours.
        default:
            return false;
    }
}

}  // namespace

bool LevelConstructor::AreConnected(const Tile* queryTile, const Tile* adjacentTile, Direction side) {
    if (!queryTile || !adjacentTile) return false;
    const Tile& q = *queryTile;
    const Tile& a = *adjacentTile;
    // Either tile can veto the join with these flags. The second floor is different: the two tiles
    // only have to agree, so two second-floor tiles may still join.
    if (q.IsIsolated || a.IsIsolated || q.IsGeoHidden || a.IsGeoHidden || q.IsAirbourne || a.IsAirbourne ||
        q.IsJump || a.IsJump || q.IsMoved || a.IsMoved || q.IsSecondFloor != a.IsSecondFloor ||
        q.dangerType == Tile::DangerType::Switcher || a.dangerType == Tile::DangerType::Switcher)
        return false;

    // Fragile tiles are settled entirely in this block, so their edges and slider flags play no
    // part. If either tile is FragileRow, only a shared row counts: row 4 joins row 4 but not row
    // 5. The row test comes before the column test and decides when the two kinds meet.
    if (q.IsFragile || a.IsFragile) {
        using G = Tile::GroundType;
        const auto either = [&](G ground) { return q.groundType == ground || a.groundType == ground; };
        if (!q.IsFragile || !a.IsFragile || either(G::FragileChecker)) return false;
        if (either(G::FragileRow)) return q.RowIndex() == a.RowIndex();
        if (either(G::FragileColumn)) return q.TileIndex() == a.TileIndex();
        return q.groundType == a.groundType;
    }

    // Sliders join sliders along one row and return before the edge test. The next line covers the
    // reverse case, so the answer does not depend on which tile asks.
    if (q.IsSlider) return a.IsSlider && q.RowIndex() == a.RowIndex();
    if (a.IsSlider) return false;

    if (q.HasEdge || a.HasEdge) return !EdgeBetween(q, a, side);
    return true;
}

void LevelConstructor::CalculateCurrentSides(int& emptySides, int& emptyCorners) {
    emptySides = 0;
    emptyCorners = 0;
    const engine::Ref<Tile> current = currentTile();
    for (const Direction direction : Directions::AllDirections) {
        int column = currentCol;
        int row = currentRow;
        Directions::ToOffset(direction, column, row);
        // Contains comes first, so SegmentTile is not asked for a cell outside the segment; such a
        // cell counts as empty.
        const bool connected = currentSegment.Contains(row, column) &&
                               AreConnected(current.get(), SegmentTile(row, column).get(), direction);
        currentSides[static_cast<size_t>(direction)] = connected;
        if (connected) continue;
        if (Directions::IsCorner(direction))
            ++emptyCorners;
        else
            ++emptySides;
    }
    // With no empty side, both sides of each corner are joined, so there would be nothing to
    // correct.
    if (emptyCorners < 1 || emptySides < 1) return;
    // An empty corner counts only where both its sides are joined. With Top, TopLeft and TopRight
    // empty, the corner count falls from 2 to 0 and the tile becomes a plain TileT. The templates
    // chosen later depend on this.
    for (const CornerSides& c : kCornerSides) {
        if (Connected(c.corner) || (Connected(c.first) && Connected(c.second))) continue;
        currentSides[static_cast<size_t>(c.corner)] = true;
        --emptyCorners;
    }
}

// Refreshes currentSides, then picks by the number of empty sides and corners. The rotations value
// is a count of quarter turns, not an angle, and stays 0 for shapes that need no turning.
PrefabName LevelConstructor::ChooseCurrentPrefabName(float& rotations) {
    rotations = 0;
    int emptySides, emptyCorners;
    CalculateCurrentSides(emptySides, emptyCorners);
    const auto turns = [&rotations](int quarterTurns) { rotations = static_cast<float>(quarterTurns); };
    switch (emptySides) {
        case 0:
            switch (emptyCorners) {
                case 0:
                    return PrefabName::TileX;
                case 1:
                    turns(RotationsForCorner(true));
                    return PrefabName::TileX1;
                case 2:
                    if (CornersAreAdjacent()) {
                        turns(RotationsForX2a());
                        return PrefabName::TileX2a;
                    }
                    turns(RotationsForX2b());
                    return PrefabName::TileX2b;
                case 3:
                    // With three corners empty, the single joined one gives the turn, hence false.
                    turns(RotationsForCorner(false));
                    return PrefabName::TileX3;
                default:
                    return PrefabName::TileX4;
            }
        case 1: {
            const int side = RotationsForSide(true);
            turns(side);
            if (emptyCorners == 0) return PrefabName::TileT;
            if (emptyCorners == 1) {
                // The empty corner lies on the far side from the empty side
                // in one of its two places.
                const int corner = RotationsForCorner(true);
                // The correction leaves only the two corners opposite the empty side. With side
                // Top (0), BottomRight gives 1 and so TileT1a, BottomLeft gives 2 and so TileT1b.
                // Adding 4 keeps a negative difference in range: side Left (3) and corner TopRight
                // (0) give -3, which becomes 1.
                return ((corner - side) % 4 + 4) % 4 == 2 ? PrefabName::TileT1b : PrefabName::TileT1a;
            }
            return PrefabName::TileT2;
        }
        case 2:
            if (CurrentSidesAreAdjacent()) {
                turns(RotationsForL());
                // Only the corner between the two joined sides can still be empty here, so one
                // corner template is enough.
                return emptyCorners == 0 ? PrefabName::TileL : PrefabName::TileL1;
            }
            turns(RotationsForI());
            return PrefabName::TileI;
        case 3:
            turns(RotationsForSide(false));
            return PrefabName::TileD;
        default: {
            // A null current tile joins nothing and so reaches this case too, which is why it is
            // tested before use.
            if (const engine::Ref<Tile> current = currentTile()) current->SetAsIsolated(true);
            if (QvLog::LOG_SET_SLIDER)
                engine::Log::Error("设置成PrefabName.TileO , 1;" + std::to_string(emptySides));
            return PrefabName::TileO;
        }
    }
}

// Finds the first side in the wanted state: the lone empty one for a T, the lone joined one for a
// D. Only Right empty gives 1.
int LevelConstructor::RotationsForSide(bool empty) {
    for (int turns = 0; turns < 4; ++turns)
        if (Empty(kSides[turns]) == empty) return turns;
    return 0;
}

int LevelConstructor::RotationsForCorner(bool empty) {
    for (int turns = 0; turns < 4; ++turns)
        if (Empty(kCorners[turns]) == empty) return turns;
    return 0;
}

bool LevelConstructor::CornersAreAdjacent() {
    for (int i = 0; i < 4; ++i)
        if (Empty(kCorners[i]) && Empty(kCorners[(i + 1) % 4])) return true;
    return false;
}

bool LevelConstructor::CurrentSidesAreAdjacent() {
    for (int i = 0; i < 4; ++i)
        if (Empty(kSides[i]) && Empty(kSides[(i + 1) % 4])) return true;
    return false;
}

// The turn is the index of the first corner of the empty pair, going clockwise. TopLeft with
// TopRight wraps round the end of the array and gives 3.
int LevelConstructor::RotationsForX2a() {
    for (int turns = 0; turns < 4; ++turns)
        if (Empty(kCorners[turns]) && Empty(kCorners[(turns + 1) % 4])) return turns;
    return 0;
}

// Called for two opposite empty corners, so one test tells the diagonals apart: BottomRight with
// TopLeft gives 1, TopRight with BottomLeft gives 0.
int LevelConstructor::RotationsForX2b() {
    return Empty(Direction::BottomRight) ? 1 : 0;
}

int LevelConstructor::RotationsForL() {
    // The two connected sides, clockwise from Top: Top and Right face the
    // open corner at quarter turn 2.
    constexpr int kTurnsFromTop[] = {2, 3, 0, 1};
    for (int i = 0; i < 4; ++i)
        if (Connected(kSides[i]) && Connected(kSides[(i + 1) % 4])) return kTurnsFromTop[i];
    return 0;
}

// Expects two opposite joined sides: a vertical run takes one quarter turn, a horizontal run none.
int LevelConstructor::RotationsForI() {
    return Connected(Direction::Top) || Connected(Direction::Bottom) ? 1 : 0;
}

}  // namespace game
