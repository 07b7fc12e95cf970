#pragma once
// The track of the running world held as data: a sliding window of at most
// 25 segments laid end to end, each a grid of tiles (rows by the track's five
// columns). Segments are appended at the far end as the row display reaches
// rows not yet on the board, and dropped from the near end once the ball has
// left them behind; the run has one board, TileBoard (GameManager::TileBoard
// in the run loop), emptied and refilled at the start of every run.
//
// A cell is named by a board row (rows counted from the run's first row, 0)
// and a column 0 to 4, or by a board index (segment number counted from the
// run's first segment, row within the segment, column).
//
// Invariants: slot i holds segment number segmentsShifted + i;
// nextSegmentIndex = segmentsShifted + nextFreeSegmentIndex; Length =
// rowsShifted + the rows of the filled slots; a board row r is in the window
// exactly when rowsShifted <= r < Length.
//
// Nothing here throws: failures are logged ("SMBD", one "STBD") and answered
// with none, false, -1 or the index (0, 0, 0). The board holds tile
// references only; the segment construction makes the tiles, and the board's
// one act on them is to reset those of a segment leaving the window.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "level/SegmentType.h"
#include "numeric/IntPair.h"
#include "state/TileShared.h"
#include "track/SegmentGrid.h"

namespace game {

class SmartBoard {
public:
    static constexpr int Width = 5;
    static constexpr int SegmentsToBufferMax = 25;
    // Rows the ball must be into a segment before the one behind it goes.
    static constexpr int RowsToBufferBehind = 4;
    static constexpr float Center = 2.5f;
    static constexpr int WidthInterior = 4;
    static constexpr float WidthAsFloat = 5.0f;
    static constexpr float WidthInteriorAsFloat = 4.0f;
    static constexpr float WidthHalf = 2.5f;
    static constexpr float WidthInteriorHalf = 2.0f;

    // The run's one board.
    static SmartBoard TileBoard;

    // Builds the next segment of the current world
    // (LevelConstructor::CreateSegment): segment number segmentsTravelled,
    // first board row segmentOffset, of the forced kind or of the world's
    // choice. The segment builder answers through this source once it is
    // installed; without one the error is logged and the segment has no
    // rows, which the board adds without effect.
    using SegmentMaker = std::function<SegmentData(int segmentsTravelled, float segmentOffset,
                                                   std::optional<SegmentType> forcedType)>;
    // Set by InstallLevelBuilder().
    static inline SegmentMaker CreateSegmentSource;
    static SegmentData CreateSegment(int segmentsTravelled, float segmentOffset,
                                     std::optional<SegmentType> forcedType);

    // Board rows added since the run began.
    int Length = 0;
    // The window slot of the segment the ball is in.
    int CurrentSegmentIndex = 0;
    // Set once the world's length is reached and its End segment added.
    bool WorldIsFinished = false;
    // The last board row of the world (its End segment's last row); 0 before.
    int FinalRow = 0;

    bool WorldIsNotFinished() const { return !WorldIsFinished; }

    // ---- life cycle ----
    // An empty window for a new run, then the starting rows (0 up to the
    // leading row) are added and shown; only the run's board, TileBoard,
    // shows rows.
    void Reset();
    // The same for a run that resumes at board row startRowNumber: the
    // segments are still added from row 0, and the rows before it are never
    // shown.
    void ArchivingReset(int startRowNumber);
    // Builds the next segment (of the forced kind, or of the world's choice)
    // and appends it; a finished world takes forced kinds only. Reaching the
    // world's length places the finish and appends the End segment.
    void AddSegment(std::optional<SegmentType> forcedType = std::nullopt);
    // Called once per row the ball enters, with the ball's board row: makes
    // its segment current and drops at most the oldest segment.
    void UpdateCurrentSegment(int currentRowNum);
    // Drops the oldest segment, resetting its tiles (those that moves pushed
    // out of their cells too).
    void ShiftSegmentsDown();

    // ---- lookups: every call writes its out-arguments ----
    // The slot of a board row and the row within that segment (-1, -1 and
    // false past the window). A row before the window answers true with slot
    // 0 and a negative row.
    bool CanGetRowNumFrom(int rowIndex, int& segmentIndex, int& adjustedSegmentIndex) const;
    // The same, and the column is below the found segment's column count (a
    // negative column is not refused).
    bool CanGetTileIndicesFrom(int rowIndex, int tileIndex, int& segmentIndex,
                               int& adjustedSegmentIndex) const;
    // Rows on the board ahead of a board row, and rows before it in its own
    // segment.
    bool CanCountTotalRowsAround(int currentRowIndex, int& totalAhead,
                                 int& totalBehindInCurrentSegment) const;

    // The slot of a board row, -1 when it is not on the board. Like ToIndex
    // it gives the slot, not the absolute segment number (they agree until
    // the first drop).
    int SegmentOf(int rowNum) const;
    // (slot, row within the segment, tileNum); (0, 0, 0) with an error when
    // the cell is not on the board.
    MathUtils::IntTrio ToIndex(int rowNum, int tileNum) const;

    // ---- accessors ----
    // The grid in slot CurrentSegmentIndex; none with an error when there is
    // no window or the index is outside the slots, none when the slot is
    // empty.
    SegmentGrid* CurrentSegment();
    const SegmentGrid* CurrentSegment() const;
    // Stores the grid in slot CurrentSegmentIndex (nothing without a window
    // or outside the slots, with the same errors).
    void SetCurrentSegment(SegmentGrid grid);
    // The column count of CurrentSegment; 0 when there is none, so the
    // two-part tests answer as for a cell off the board.
    int CurrentWidth() const;

    // The tile of a cell, none when there is none or the cell is off the
    // board; writing stores the reference.
    engine::Ref<shared::Tile> Item(int rowIndex, int tileIndex) const;
    engine::Ref<shared::Tile> Item(int segmentIndex, int rowIndex, int tileIndex) const;
    engine::Ref<shared::Tile> Item(MathUtils::IntTrio tileIndex) const {
        return Item(tileIndex.x, tileIndex.y, tileIndex.z);
    }
    void SetItem(int rowIndex, int tileIndex, engine::Ref<shared::Tile> tile);
    void SetItem(int segmentIndex, int rowIndex, int tileIndex, engine::Ref<shared::Tile> tile);
    void SetItem(MathUtils::IntTrio tileIndex, engine::Ref<shared::Tile> tile) {
        SetItem(tileIndex.x, tileIndex.y, tileIndex.z, tile);
    }
    // Moves the tile of a cell to another column of its row: the target
    // cell takes it, the old cell is emptied. A tile that stood in the target
    // cell leaves the board but stays with its segment, whose reclaim resets
    // it with the others. False (with the error) when either cell is off the
    // board; true without change when the columns are the same.
    bool MoveItem(MathUtils::IntTrio tileIndex, int newTileIndex);
    // Empties a cell: its tile leaves the board but stays with its segment,
    // whose reclaim resets it with the others. Nothing for an empty cell;
    // the error for a cell off the board.
    void EmptyItem(MathUtils::IntTrio tileIndex);

    // Half the distance of xPos from the centre line, positive below 2.5.
    static float GetDeviationFor(float xPos) { return (xPos - 2.5f) * -0.25f * 2.0f; }

    // ---- tests ----
    bool IsRowValid(int rowIndex) const { return rowsShifted <= rowIndex && rowIndex < Length; }
    bool IsRowInvalid(int rowIndex) const { return !IsRowValid(rowIndex); }
    // The column is tested against the current segment's column count,
    // whatever segment the row lies in.
    bool IsValid(int rowIndex, int tileIndex) const;
    bool IsValid(int segmentIndex, int rowIndex, int tileIndex) const;
    bool IsValid(MathUtils::IntTrio tileIndex) const {
        return IsValid(tileIndex.x, tileIndex.y, tileIndex.z);
    }
    bool IsInvalid(int rowIndex, int tileIndex) const { return !IsValid(rowIndex, tileIndex); }
    bool IsInvalid(int segmentIndex, int rowIndex, int tileIndex) const {
        return !IsValid(segmentIndex, rowIndex, tileIndex);
    }
    bool IsInvalid(MathUtils::IntTrio tileIndex) const { return !IsValid(tileIndex); }
    bool IsNull(int rowIndex, int tileIndex) const {
        return !IsValid(rowIndex, tileIndex) || !Item(rowIndex, tileIndex);
    }
    bool IsNull(int segmentIndex, int rowIndex, int tileIndex) const {
        return !IsValid(segmentIndex, rowIndex, tileIndex) || !Item(segmentIndex, rowIndex, tileIndex);
    }
    bool IsNull(MathUtils::IntTrio tileIndex) const { return IsNull(tileIndex.x, tileIndex.y, tileIndex.z); }
    bool IsNotNull(int rowIndex, int tileIndex) const { return !IsNull(rowIndex, tileIndex); }
    bool IsNotNull(int segmentIndex, int rowIndex, int tileIndex) const {
        return !IsNull(segmentIndex, rowIndex, tileIndex);
    }
    bool IsNotNull(MathUtils::IntTrio tileIndex) const { return !IsNull(tileIndex); }
    bool RowIsWithinWorld(int rowIndex) const { return !WorldIsFinished || rowIndex <= FinalRow; }
    bool RowIsNotWithinWorld(int rowIndex) const { return WorldIsFinished && rowIndex > FinalRow; }

    // Window bookkeeping, read by tests and reports.
    int NextFreeSegmentIndex() const { return nextFreeSegmentIndex; }
    int NextSegmentIndex() const { return nextSegmentIndex; }
    int SegmentsShifted() const { return segmentsShifted; }
    int RowsShifted() const { return rowsShifted; }
    bool HasWindow() const { return allSegments != nullptr; }

private:
    using Window = std::array<std::optional<SegmentGrid>, SegmentsToBufferMax>;

    void StartWindow();
    // The grid of a slot of the window; none outside it or for an empty slot.
    const SegmentGrid* Slot(int slot) const;
    SegmentGrid* Slot(int slot) {
        return const_cast<SegmentGrid*>(static_cast<const SmartBoard*>(this)->Slot(slot));
    }

    std::unique_ptr<Window> allSegments;
    int nextFreeSegmentIndex = 0;
    int nextSegmentIndex = 0;
    int segmentsShifted = 0;
    int rowsShifted = 0;
};

}  // namespace game
