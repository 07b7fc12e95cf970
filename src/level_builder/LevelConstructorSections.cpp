// Sections of connected tiles (in a segment being built and on the running
// board), and the two post-passes built on whole blocks: mobile sections and
// riser blocks.

#include <optional>
#include <vector>

#include "level/LevelDesigner.h"
#include "level_builder/LevelConstructor.h"
#include "track/SmartBoard.h"

namespace game {

// In the triple, x is the segment, y the row and z the column. The segment never changes and the
// result is not checked against any bounds, so a step over the edge gives an index that the caller
// must test before use.
MathUtils::IntTrio LevelConstructor::AdjacentIndex(MathUtils::IntTrio index, Direction direction) {
    if (direction == Direction::Null) return index;
    int column = index.z;
    int row = index.y;
    Directions::ToOffset(direction, column, row);
    return MathUtils::IntTrio(index.x, row, column);
}

intPair LevelConstructor::AdjacentIndex(intPair index, Direction direction) {
    if (direction == Direction::Null) return index;
    int column = index.j;
    int row = index.i;
    Directions::ToOffset(direction, column, row);
    return intPair(row, column);
}

// Starts from the tile's own row and column, not from a cell passed in. The result is empty for a
// null query, for a step off the grid and for a cell without a tile; Direction::Null looks up the
// tile's own cell.
engine::Ref<Tile> LevelConstructor::AdjacentTile(Direction side, const Tile* queryTile,
                                                 const SegmentGrid& tileSegment) {
    if (!queryTile) return {};
    const intPair cell = AdjacentIndex(intPair(queryTile->RowIndex(), queryTile->TileIndex()), side);
    if (!IsValidIndex(cell, tileSegment)) return {};
    return tileSegment.At(cell.i, cell.j).As<Tile>();
}

// Creates the list on the first entry. The returned reference points into the caller's optional,
// so it must not be used after that optional is reset or destroyed.
std::vector<engine::Ref<Tile>>& LevelConstructor::AddToist(
    engine::Ref<Tile> entry, std::optional<std::vector<engine::Ref<Tile>>>& list) {
    if (!list) list.emplace();
    list->push_back(std::move(entry));
    return *list;
}

// Null counts as no riser, which lets TryBlockRisers pass empty cells straight in. A RiserSlider
// does not count either.
bool LevelConstructor::IsRiser(const Tile* queryTile) {
    return queryTile && queryTile->dangerType == Tile::DangerType::Riser;
}

// ---- sections ----

void LevelConstructor::ConnectTiles(Section& section, const Tile& currentTile,
                                    const SegmentGrid& tileSegment) {
    // A depth-first walk in which the section doubles as the record of visited tiles. The tile
    // must be added before its neighbours are tried, or two connected tiles would call each other
    // without end.
    section.Add(currentTile.Index);
    for (const Direction direction : Directions::MainDirections) {
        const engine::Ref<Tile> neighbour = AdjacentTile(direction, &currentTile, tileSegment);
        if (!neighbour || section.Contains(neighbour->Index)) continue;
        if (AreConnected(&currentTile, neighbour.get(), direction))
            ConnectTiles(section, *neighbour, tileSegment);
    }
}

// The same walk over the running board, by index instead of by tile. The starting index is added
// without a test; only the neighbours are checked with IsNotNull.
void LevelConstructor::ConnectTiles(Section& section, MathUtils::IntTrio currentTileIndex) {
    const SmartBoard& board = SmartBoard::TileBoard;
    section.Add(currentTileIndex);
    for (const Direction direction : Directions::MainDirections) {
        const MathUtils::IntTrio next = AdjacentIndex(currentTileIndex, direction);
        // A row outside the segment is no tile: a section stays in its segment.
        if (!board.IsNotNull(next) || section.Contains(next)) continue;
        const engine::Ref<Tile> current = board.Item(currentTileIndex).As<Tile>();
        const engine::Ref<Tile> neighbour = board.Item(next).As<Tile>();
        if (AreConnected(current.get(), neighbour.get(), direction)) ConnectTiles(section, next);
    }
}

void LevelConstructor::ConnectTiles(Section& section, int segmentNum, int rowNum, int tileNum) {
    ConnectTiles(section, MathUtils::IntTrio(segmentNum, rowNum, tileNum));
}

LevelConstructor::Section LevelConstructor::GetTileSection(MathUtils::IntTrio tileIndex) {
    Section section;
    ConnectTiles(section, tileIndex);
    return section;
}

// Reuses the caller's section. Renew has to come first, since ConnectTiles takes whatever the
// section holds as visited: indices left from an earlier query would block the walk and stay in
// the result.
void LevelConstructor::GetTileSection(MathUtils::IntTrio tileIndex, Section& section) {
    section.Renew();
    ConnectTiles(section, tileIndex);
}

// Collects each neighbouring index once, grouped by direction because that is the outer loop.
// Members of the section are not filtered out: two tiles lying side by side are both returned,
// each as the neighbour of the other.
LevelConstructor::Section LevelConstructor::GetSectionAdjacents(
    std::span<const engine::Ref<Tile>> tileSection) {
    Section adjacents;
    for (const Direction direction : Directions::MainDirections)
        for (const engine::Ref<Tile>& tile : tileSection) {
            if (!tile) continue;
            const MathUtils::IntTrio next = AdjacentIndex(tile->Index, direction);
            if (SmartBoard::TileBoard.IsNotNull(next) && !adjacents.Contains(next)) adjacents.Add(next);
        }
    return adjacents;
}

// ---- mobile sections ----

void LevelConstructor::TryColorMobileSections() {
    // SetupCurrentTile raises segmentHasMobiles, so this pass has to run after the whole setup
    // loop.
    if (!segmentHasMobiles || LevelDesigner::GenerateAltGround()) return;
    // Every visit of a mobile tile colours its whole section, as movers when
    // that tile is a mover by then, else as auto-movers. Colouring changes no
    // connection, so each section is searched once; a visit that would colour
    // it as it was last coloured changes nothing and is skipped.
    struct Colored {
        Section section;
        // Empty until the first colouring. An empty optional equals neither true nor false, so the
        // first visit always colours.
        std::optional<bool> asRegular;
    };
    std::vector<Colored> sections;
    // For each cell, the position of its section in the list above, or -1 while none is known.
    // Cells are numbered row by row: with 5 columns, row 2, column 3 is entry 13.
    std::vector<int> sectionOf(static_cast<size_t>(currentSegment.Rows() * currentSegment.Columns()), -1);
    const auto cell = [](int row, int column) {
        return static_cast<size_t>(row * currentSegment.Columns() + column);
    };
    for (int row = 0; row < currentSegment.Rows(); ++row)
        for (int column = 0; column < currentSegment.Columns(); ++column) {
            const engine::Ref<Tile> tile = SegmentTile(row, column);
            if (!tile || !tile->IsMobile()) continue;
            // Read afresh at each visit, because an earlier colouring may have changed it through
            // SetAsMover or SetAsMoverAuto.
            const bool isRegularMover = tile->IsMover;
            int& id = sectionOf[cell(row, column)];
            if (id < 0) {
                Colored found;
                // An isolated tile moves alone.
                if (tile->IsIsolated)
                    found.section.Add(tile->Index);
                else
                    ConnectTiles(found.section, *tile, currentSegment);
                const int newId = static_cast<int>(sections.size());
                for (int i = 0; i < found.section.Length(); ++i) {
                    const MathUtils::IntTrio index = found.section[i];
                    // Every member is entered, so later visits to the same section find their
                    // number and skip the search.
                    if (currentSegment.Contains(index.y, index.z)) sectionOf[cell(index.y, index.z)] = newId;
                }
                // Set for the visited cell itself too, so that the lookup below has a valid
                // position whatever indices the section holds.
                id = newId;
                sections.push_back(std::move(found));
            }
            // Taken only after the push above, which may move the list's elements and would leave
            // an earlier reference dangling.
            Colored& colored = sections[static_cast<size_t>(id)];
            if (colored.asRegular == isRegularMover) continue;
            colored.asRegular = isRegularMover;
            for (int i = 0; i < colored.section.Length(); ++i) {
                const MathUtils::IntTrio index = colored.section[i];
                MakeMobile(index.y, index.z, isRegularMover);
            }
        }
}

// Changes the movement state and the ground material together. It replaces the material the tile
// got from CreateTile during setup, so it must not run before that.
void LevelConstructor::MakeMobile(int rowNum, int tileNum, bool isRegularMover) {
    const engine::Ref<Tile> tile = SegmentTile(rowNum, tileNum);
    if (!tile) return;
    MaterialName material;
    if (isRegularMover) {
        tile->SetAsMover();
        material = MaterialName::Mover;
    } else {
        tile->SetAsMoverAuto();
        material = MaterialName::MoverAuto;
    }
    tile->ChangePrefabTypeTo(PrefabType::Ground, material);
}

// ---- riser blocks ----

void LevelConstructor::TryBlockRisers() {
    // The flag is also raised by a RiserSlider, which IsRiser rejects, so a segment may be scanned
    // here and yield no block.
    if (!segmentHasRisers || !LevelDesigner::GeneratePyramids()) return;
    constexpr int kBlockSize = 2;
    // The corner stops one row and one column short of the edge, leaving room for the rest of the
    // square; a segment of one row or one column forms no block.
    for (int row = 0; row + 1 < currentSegment.Rows(); ++row)
        for (int column = 0; column + 1 < currentSegment.Columns(); ++column) {
            const engine::Ref<Tile> corner = SegmentTile(row, column);
            const engine::Ref<Tile> right = SegmentTile(row, column + 1);
            const engine::Ref<Tile> above = SegmentTile(row + 1, column);
            const engine::Ref<Tile> aboveRight = SegmentTile(row + 1, column + 1);
            // Squares are taken greedily, row 0 first and left to right. In a field of risers 3
            // wide and 2 high, columns 0 and 1 become a block; at column 1 the corner is already
            // hidden, so column 2 keeps its single risers. Later squares start further right or in
            // a higher row, so none can contain a finished corner.
            if (!IsRiser(corner.get()) || !IsRiser(right.get()) || !IsRiser(above.get()) ||
                !IsRiser(aboveRight.get()))
                continue;
            // A hidden riser is a plain danger: it joins no later block.
            corner->MakeSuperRiser(kBlockSize);
            right->HideRiser();
            above->HideRiser();
            aboveRight->HideRiser();
        }
}

}  // namespace game
