#pragma once
// One built segment as the segment builder hands it to the board
// (LevelConstructor::SegmentData): its tiles, a grid of rows (first
// dimension) by columns (second dimension), each cell a tile or none, which
// the board keeps while the segment is in its window. Cells are read and
// written through At, which the caller keeps inside the grid (Contains
// tells). A tile that a move on the board pushed out of its cell, or whose
// cell was emptied, is kept in Displaced, so that the segment's reclaim
// still resets it.

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "state/TileShared.h"

namespace game {

class SegmentGrid {
public:
    SegmentGrid() = default;
    SegmentGrid(int rows, int columns)
        : m_rows(rows < 0 ? 0 : rows),
          m_columns(columns < 0 ? 0 : columns),
          m_cells(static_cast<size_t>(m_rows) * static_cast<size_t>(m_columns)) {}

    // A grid moved from is left empty, never with a size but no cells.
    SegmentGrid(const SegmentGrid&) = default;
    SegmentGrid& operator=(const SegmentGrid&) = default;
    SegmentGrid(SegmentGrid&& other) noexcept
        : m_rows(std::exchange(other.m_rows, 0)),
          m_columns(std::exchange(other.m_columns, 0)),
          m_cells(std::move(other.m_cells)),
          m_displaced(std::move(other.m_displaced)) {}
    SegmentGrid& operator=(SegmentGrid&& other) noexcept {
        if (this == &other) return *this;
        m_rows = std::exchange(other.m_rows, 0);
        m_columns = std::exchange(other.m_columns, 0);
        m_cells = std::move(other.m_cells);
        other.m_cells.clear();
        m_displaced = std::move(other.m_displaced);
        other.m_displaced.clear();
        return *this;
    }

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    bool Contains(int row, int column) const {
        return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
    }

    engine::Ref<shared::Tile>& At(int row, int column) { return m_cells[Offset(row, column)]; }
    const engine::Ref<shared::Tile>& At(int row, int column) const { return m_cells[Offset(row, column)]; }

    // The tiles that moves pushed out of their cells or that left emptied
    // cells, in the order they left.
    std::vector<engine::Ref<shared::Tile>>& Displaced() { return m_displaced; }
    const std::vector<engine::Ref<shared::Tile>>& Displaced() const { return m_displaced; }

    // The storage of a grid the board has dropped is kept for a later one:
    // Recycle takes an old grid (its tiles already reset), Make gives a grid
    // of rows by columns of none, in kept storage when there is some, so a
    // run's stream of segments allocates no cells once it rolls.
    static void Recycle(SegmentGrid&& old);
    static SegmentGrid Make(int rows, int columns);

private:
    size_t Offset(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column);
    }

    int m_rows = 0;
    int m_columns = 0;
    std::vector<engine::Ref<shared::Tile>> m_cells;
    std::vector<engine::Ref<shared::Tile>> m_displaced;

    // Kept grids: at most a few, a window drops one segment at a time.
    static constexpr size_t maxSpares = 4;
    static constexpr size_t cellsRoom = 100 * 5;
    static std::vector<SegmentGrid>& Spares();
};

inline std::vector<SegmentGrid>& SegmentGrid::Spares() {
    static std::vector<SegmentGrid> spares;
    return spares;
}

inline void SegmentGrid::Recycle(SegmentGrid&& old) {
    std::vector<SegmentGrid>& spares = Spares();
    if (spares.size() >= maxSpares) return;
    if (spares.capacity() == 0) spares.reserve(maxSpares);  // a grid dropped before any was made
    old.m_cells.clear();
    old.m_displaced.clear();
    spares.push_back(std::move(old));
}

inline SegmentGrid SegmentGrid::Make(int rows, int columns) {
    std::vector<SegmentGrid>& spares = Spares();
    if (spares.capacity() == 0) spares.reserve(maxSpares);
    if (spares.empty()) {
        // A grid made afresh has room for a long segment, so that it can
        // lend its storage to any later one.
        SegmentGrid grid;
        grid.m_cells.reserve(cellsRoom);
        grid.m_rows = rows < 0 ? 0 : rows;
        grid.m_columns = columns < 0 ? 0 : columns;
        grid.m_cells.resize(static_cast<size_t>(grid.m_rows) * static_cast<size_t>(grid.m_columns));
        return grid;
    }
    SegmentGrid grid = std::move(spares.back());
    spares.pop_back();
    grid.m_rows = rows < 0 ? 0 : rows;
    grid.m_columns = columns < 0 ? 0 : columns;
    grid.m_cells.resize(static_cast<size_t>(grid.m_rows) * static_cast<size_t>(grid.m_columns));
    return grid;
}

struct SegmentData {
    SegmentData() = default;
    // The segment as built: its size from the grid, its end one row past its
    // last row on the board.
    SegmentData(SegmentGrid segment, int segmentNum, float segmentOffset)
        : Segment(std::move(segment)),
          Number(segmentNum),
          TilesHigh(Segment.Rows()),
          TilesWide(Segment.Columns()),
          EndPosition(static_cast<float>(TilesHigh) + segmentOffset) {}

    SegmentGrid Segment;
    int Number = 0;
    int TilesHigh = 0;
    int TilesWide = 0;
    float EndPosition = 0.0f;
};

}  // namespace game
