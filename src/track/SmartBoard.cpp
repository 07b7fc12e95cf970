/*
 * Keeps the window of segments and the counters that turn a board row or an absolute segment
 * number into a slot. AddSegment builds at row Length and fills the next free slot, while
 * UpdateCurrentSegment follows the ball and lets ShiftSegmentsDown drop slot 0. The lookups walk
 * the filled slots starting from rowsShifted, and the three-part accessors subtract
 * segmentsShifted, so the counters must change together with the slots. Reset or ArchivingReset
 * has to come before the first AddSegment, since they make the window.
 */
#include "track/SmartBoard.h"

#include <algorithm>
#include <string>

#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "state/FinishManagerShared.h"
#include "state/GameManagerShared.h"
#include "track/BufferManager.h"

namespace game {

namespace {
std::string SmartBoardStr(int value) {
    return std::to_string(value);
}

// "{0}, {1} from board {2} (based on original indexes ({3}, {4})", as the
// two-part indexer reports a cell outside its segment's grid.
std::string TwoPartError(const char* verb, int row, int column, int slot, int boardRow, int boardColumn) {
    return std::string("SMBD: error trying to ") + verb + " tile " + SmartBoardStr(row) + ", " +
           SmartBoardStr(column) + " from board " + SmartBoardStr(slot) + " (based on original indexes (" +
           SmartBoardStr(boardRow) + ", " + SmartBoardStr(boardColumn) + ")";
}

// Compares references cell by cell. A null tile would match an empty cell, so the caller tests for
// null first.
bool Holds(const SegmentGrid& grid, const engine::Ref<shared::Tile>& tile) {
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Columns(); ++column)
            if (grid.At(row, column) == tile) return true;
    return false;
}

// The slot is the segment number less segmentsShifted, so a negative slot in the message means
// that the segment has already left the window.
std::string ThreePartError(const char* verb, int row, int column, int slot, int segment) {
    return std::string("SMBD: error trying to ") + verb + " tile " + SmartBoardStr(row) + ", " +
           SmartBoardStr(column) + " from board " + SmartBoardStr(slot) + " (based on indicdes (" +
           SmartBoardStr(segment) + ": " + SmartBoardStr(row) + ", " + SmartBoardStr(column) + ")";
}
}  // namespace

SmartBoard SmartBoard::TileBoard;

SegmentData SmartBoard::CreateSegment(int segmentsTravelled, float segmentOffset,
                                      std::optional<SegmentType> forcedType) {
    if (CreateSegmentSource) return CreateSegmentSource(segmentsTravelled, segmentOffset, forcedType);
    Debuger::LogError("SMBD: ERROR: No segment builder to build segment " + SmartBoardStr(segmentsTravelled));
    // The default grid is 0 by 0, so appending this segment leaves Length as it is.
    SegmentData empty;
    empty.Number = segmentsTravelled;
    return empty;
}

// ---- life cycle ----

void SmartBoard::StartWindow() {
    // Replacing the window destroys the old grids without resetting their tiles or recycling their
    // storage. The counters below return to 0 with it, because slots, rows and segment numbers are
    // all worked out from them.
    allSegments = std::make_unique<Window>();
    Length = 0;
    CurrentSegmentIndex = 0;
    WorldIsFinished = false;
    FinalRow = 0;
    nextFreeSegmentIndex = 0;
    nextSegmentIndex = 0;
    segmentsShifted = 0;
    rowsShifted = 0;
}

// The row display works on the run's board: another board (a tool's or a
// test's) only gets its empty window.
void SmartBoard::Reset() {
    StartWindow();
    if (this == &TileBoard) BufferManager::DisplayStartingRows(0, false);
}

void SmartBoard::ArchivingReset(int startRowNumber) {
    StartWindow();
    if (this == &TileBoard) BufferManager::DisplayStartingRows(startRowNumber, true);
}

void SmartBoard::AddSegment(std::optional<SegmentType> forcedType) {
    // Once the world is finished, only a forced kind gets past this test; the End segment appended
    // below relies on that.
    if (WorldIsFinished && !forcedType) return;
    if (!allSegments) {
        Debuger::LogError("SMBD: ERROR: Attempt to add a segment before the board was reset");
        return;
    }
    // Length is the first row of the new segment and nextSegmentIndex its absolute number. Neither
    // changes when the window shifts, so building before the shift below gives the same values.
    SegmentData data = CreateSegment(nextSegmentIndex, static_cast<float>(Length), forcedType);
    const int rows = data.Segment.Rows();
    // An empty optional never equals End, so only a forced End sets the final row. With Length 100
    // and an End segment of 6 rows, FinalRow is 105 and the world's end is reported as 106.
    if (forcedType == SegmentType::End) {
        FinalRow = Length + rows - 1;
        shared::GameManager::SetWorldEnd(rows, Length + rows);
    }
    // With all 25 slots filled the next free index is 25, one past the array. The shift brings it
    // down to 24, the slot just vacated.
    if (nextFreeSegmentIndex >= SegmentsToBufferMax) {
        Debuger::LogWarning(
            "SMBD: WARNING: Ran out of Segment Space!  Shifting down segments to make room at end");
        ShiftSegmentsDown();
    }
    (*allSegments)[static_cast<size_t>(nextFreeSegmentIndex)] = std::move(data.Segment);
    ++nextFreeSegmentIndex;
    ++nextSegmentIndex;
    Length += rows;
    // Ends the nested call that appends the End segment, so the world's length is not tested a
    // second time.
    if (WorldIsFinished) return;
    if (LevelDesigner::WorldIsNotEndless() && Length >= LevelDesigner::WorldLength()) {
        // Set before the nested AddSegment, which would otherwise pass the length test again and
        // keep nesting.
        WorldIsFinished = true;
        // The finish stands one row past the world's length, counted before
        // the End segment is added.
        shared::FinishManager::ShowFinishAt(Length + 1);
        AddSegment(SegmentType::End);
    }
}

void SmartBoard::ShiftSegmentsDown() {
    if (!allSegments || nextFreeSegmentIndex < 1) {
        Debuger::LogError("SMBD: ERROR: Attempt to shift down a board that holds no segment");
        return;
    }
    Window& window = *allSegments;
    SegmentGrid& oldest = *window[0];
    for (int row = 0; row < oldest.Rows(); ++row)
        for (int column = 0; column < oldest.Columns(); ++column)
            if (const auto& tile = oldest.At(row, column)) tile->ResetTile();
    // A pushed-out or emptied tile that a later move brought back into a
    // cell was reset there already, and one listed twice is reset once.
    const auto& displaced = oldest.Displaced();
    // The find over the entries before this one returns the iterator itself only when the tile has
    // not occurred earlier. Holds looks at the cells, whose tiles the loop above has already
    // reset.
    for (auto it = displaced.begin(); it != displaced.end(); ++it)
        if (*it && !Holds(oldest, *it) && std::find(displaced.begin(), it, *it) == it) (*it)->ResetTile();
    // The row count and the displaced list are read before Recycle, which may move the grid away
    // and leave it with no rows.
    rowsShifted += oldest.Rows();
    ++segmentsShifted;
    SegmentGrid::Recycle(std::move(oldest));
    for (int slot = 1; slot < nextFreeSegmentIndex; ++slot)
        window[static_cast<size_t>(slot - 1)] = std::move(window[static_cast<size_t>(slot)]);
    // An optional that has been moved from still holds a value, so the last slot needs an explicit
    // reset. When the window held one segment, this is slot 0 itself.
    window[static_cast<size_t>(nextFreeSegmentIndex - 1)].reset();
    --nextFreeSegmentIndex;
    // The remaining segments each moved down one slot, so the index moves too and still names the
    // same segment.
    --CurrentSegmentIndex;
}

void SmartBoard::UpdateCurrentSegment(int currentRowNum) {
    int slot, rowInSegment;
    if (!CanGetRowNumFrom(currentRowNum, slot, rowInSegment)) {
        Debuger::LogError(
            "SMBD: ERROR: Attempt to update Board to board number to an invalid number - most likely cause "
            "it "
            "has reached end of buffered boards");
        return;
    }
    // Stored before a possible shift, because ShiftSegmentsDown lowers this index by one; storing
    // the slot afterwards would point one segment too far.
    CurrentSegmentIndex = slot;
    int totalAhead, totalBehind;
    // The same row was found above, so the result is not tested.
    CanCountTotalRowsAround(currentRowNum, totalAhead, totalBehind);
    // Rows 0 to 3 of a segment keep the one behind it, and row 4 lets it go. If the ball is in
    // slot 1, it is in slot 0 after the drop, and nothing more goes until it enters the next
    // segment.
    if (totalBehind >= RowsToBufferBehind && CurrentSegmentIndex >= 1) ShiftSegmentsDown();
}

// ---- lookups ----

const SegmentGrid* SmartBoard::Slot(int slot) const {
    if (!allSegments || slot < 0 || slot >= SegmentsToBufferMax) return nullptr;
    const auto& held = (*allSegments)[static_cast<size_t>(slot)];
    return held ? &*held : nullptr;
}

bool SmartBoard::CanGetRowNumFrom(int rowIndex, int& segmentIndex, int& adjustedSegmentIndex) const {
    segmentIndex = -1;
    adjustedSegmentIndex = -1;
    if (nextFreeSegmentIndex < 1) return false;
    // Counts from the first row still in the window. With 30 rows shifted out and segments of 10
    // and 12 rows, board row 45 becomes 15, then 5 after the first segment, which gives slot 1,
    // row 5.
    int row = rowIndex - rowsShifted;
    for (int slot = 0; slot < nextFreeSegmentIndex; ++slot) {
        const SegmentGrid* grid = Slot(slot);
        const int rows = grid ? grid->Rows() : 0;
        // A segment without rows is passed over by a row of 0 or more.
        if (row < rows) {
            segmentIndex = slot;
            adjustedSegmentIndex = row;
            return true;
        }
        row -= rows;
    }
    return false;
}

bool SmartBoard::CanGetTileIndicesFrom(int rowIndex, int tileIndex, int& segmentIndex,
                                       int& adjustedSegmentIndex) const {
    if (!CanGetRowNumFrom(rowIndex, segmentIndex, adjustedSegmentIndex)) return false;
    const SegmentGrid* grid = Slot(segmentIndex);
    return grid && tileIndex < grid->Columns();
}

bool SmartBoard::CanCountTotalRowsAround(int currentRowIndex, int& totalAhead,
                                         int& totalBehindInCurrentSegment) const {
    int slot, rowInSegment;
    if (!CanGetRowNumFrom(currentRowIndex, slot, rowInSegment)) {
        totalAhead = -1;
        totalBehindInCurrentSegment = -1;
        return false;
    }
    totalBehindInCurrentSegment = rowInSegment;
    // The row itself counts as neither ahead nor behind. Row 3 of a 12-row segment followed by one
    // of 8 rows has 3 behind and 8 + 8 = 16 ahead.
    totalAhead = Slot(slot)->Rows() - rowInSegment - 1;
    for (int later = slot + 1; later < nextFreeSegmentIndex; ++later)
        if (const SegmentGrid* grid = Slot(later)) totalAhead += grid->Rows();
    return true;
}

int SmartBoard::SegmentOf(int rowNum) const {
    int slot, rowInSegment;
    // The result is not needed: past the window the lookup has already written -1 to the slot.
    CanGetTileIndicesFrom(rowNum, 0, slot, rowInSegment);
    return slot;
}

MathUtils::IntTrio SmartBoard::ToIndex(int rowNum, int tileNum) const {
    int slot, rowInSegment;
    if (CanGetTileIndicesFrom(rowNum, tileNum, slot, rowInSegment)) return {slot, rowInSegment, tileNum};
    Debuger::LogError(
        "STBD: ERROR: Was unable to get three-part index from two-part index: " + SmartBoardStr(rowNum) +
        ", " + SmartBoardStr(tileNum) + ".  Returning 0, 0, 0 index as result");
    return {0, 0, 0};
}

// ---- accessors ----

const SegmentGrid* SmartBoard::CurrentSegment() const {
    if (!allSegments) {
        Debuger::LogError("SMBD: ERROR: Attempt to get CurrentBoard when allBoards is null");
        return nullptr;
    }
    // The index can be -1 after a shift dropped slot 0 while it was current.
    if (CurrentSegmentIndex < 0 || CurrentSegmentIndex >= SegmentsToBufferMax) {
        Debuger::LogError(
            "SMBD: ERROR: Attempt to get CurrentBoard using invalid currentBoardIndex (value was " +
            SmartBoardStr(CurrentSegmentIndex) + ", which was outside range of boards 0 to " +
            SmartBoardStr(SegmentsToBufferMax - 1));
        return nullptr;
    }
    return Slot(CurrentSegmentIndex);
}

SegmentGrid* SmartBoard::CurrentSegment() {
    // The cast only removes the const added for the call; the board is not const here, so its
    // grids may be written.
    return const_cast<SegmentGrid*>(static_cast<const SmartBoard*>(this)->CurrentSegment());
}

void SmartBoard::SetCurrentSegment(SegmentGrid grid) {
    // Length is not recomputed in this method, so the row invariant holds only for a grid with as
    // many rows as the one it replaces.
    if (!allSegments) {
        Debuger::LogError("SMBD: ERROR: Attempt to set CurrentBoard when allBoards is null");
        return;
    }
    if (CurrentSegmentIndex < 0 || CurrentSegmentIndex >= SegmentsToBufferMax) {
        Debuger::LogError(
            "SMBD: ERROR: Attempt to set CurrentBoard using invalid currentBoardIndex (value was " +
            SmartBoardStr(CurrentSegmentIndex) + ", which was outside range of boards 0 to " +
            SmartBoardStr(SegmentsToBufferMax - 1));
        return;
    }
    (*allSegments)[static_cast<size_t>(CurrentSegmentIndex)] = std::move(grid);
}

int SmartBoard::CurrentWidth() const {
    const SegmentGrid* grid = CurrentSegment();
    return grid ? grid->Columns() : 0;
}

engine::Ref<shared::Tile> SmartBoard::Item(int rowIndex, int tileIndex) const {
    int slot, rowInSegment;
    // A row past the window or a column too far right gives none without a message. A row before
    // the window or a negative column gets through and is logged by the Contains test below.
    if (!CanGetTileIndicesFrom(rowIndex, tileIndex, slot, rowInSegment)) return {};
    const SegmentGrid* grid = Slot(slot);
    if (!grid->Contains(rowInSegment, tileIndex)) {
        Debuger::LogError(TwoPartError("get", rowInSegment, tileIndex, slot, rowIndex, tileIndex));
        return {};
    }
    return grid->At(rowInSegment, tileIndex);
}

void SmartBoard::SetItem(int rowIndex, int tileIndex, engine::Ref<shared::Tile> tile) {
    int slot, rowInSegment;
    if (!CanGetTileIndicesFrom(rowIndex, tileIndex, slot, rowInSegment)) return;
    SegmentGrid* grid = Slot(slot);
    if (!grid->Contains(rowInSegment, tileIndex)) {
        Debuger::LogError(TwoPartError("set", rowInSegment, tileIndex, slot, rowIndex, tileIndex));
        return;
    }
    grid->At(rowInSegment, tileIndex) = tile;
}

engine::Ref<shared::Tile> SmartBoard::Item(int segmentIndex, int rowIndex, int tileIndex) const {
    // Segment 7 with 5 segments shifted out is in slot 2. A segment already dropped gives a
    // negative slot, for which Slot returns none.
    const int slot = segmentIndex - segmentsShifted;
    const SegmentGrid* grid = slot < nextFreeSegmentIndex ? Slot(slot) : nullptr;
    if (!grid || !grid->Contains(rowIndex, tileIndex)) {
        Debuger::LogError(ThreePartError("get", rowIndex, tileIndex, slot, segmentIndex));
        return {};
    }
    return grid->At(rowIndex, tileIndex);
}

void SmartBoard::SetItem(int segmentIndex, int rowIndex, int tileIndex, engine::Ref<shared::Tile> tile) {
    const int slot = segmentIndex - segmentsShifted;
    SegmentGrid* grid = slot < nextFreeSegmentIndex ? Slot(slot) : nullptr;
    if (!grid || !grid->Contains(rowIndex, tileIndex)) {
        Debuger::LogError(ThreePartError("set", rowIndex, tileIndex, slot, segmentIndex));
        return;
    }
    grid->At(rowIndex, tileIndex) = tile;
}

bool SmartBoard::MoveItem(MathUtils::IntTrio tileIndex, int newTileIndex) {
    // Tested before the grid is looked up, so equal columns answer true even for a cell off the
    // board.
    if (newTileIndex == tileIndex.z) return true;
    const int slot = tileIndex.x - segmentsShifted;
    SegmentGrid* grid = slot < nextFreeSegmentIndex ? Slot(slot) : nullptr;
    if (!grid || !grid->Contains(tileIndex.y, tileIndex.z) || !grid->Contains(tileIndex.y, newTileIndex)) {
        Debuger::LogError(ThreePartError("move", tileIndex.y, newTileIndex, slot, tileIndex.x));
        return false;
    }
    engine::Ref<shared::Tile>& target = grid->At(tileIndex.y, newTileIndex);
    engine::Ref<shared::Tile>& source = grid->At(tileIndex.y, tileIndex.z);
    // The list is separate from the cells, so adding to it leaves both cell references valid. A
    // tile that stands in both cells is not listed, as it stays on the board.
    if (target && target != source) grid->Displaced().push_back(target);
    // An empty source cell empties the target as well. The columns differ here, so clearing the
    // source afterwards cannot clear the target.
    target = source;
    source = {};
    return true;
}

void SmartBoard::EmptyItem(MathUtils::IntTrio tileIndex) {
    const int slot = tileIndex.x - segmentsShifted;
    SegmentGrid* grid = slot < nextFreeSegmentIndex ? Slot(slot) : nullptr;
    if (!grid || !grid->Contains(tileIndex.y, tileIndex.z)) {
        Debuger::LogError(ThreePartError("set", tileIndex.y, tileIndex.z, slot, tileIndex.x));
        return;
    }
    engine::Ref<shared::Tile>& cell = grid->At(tileIndex.y, tileIndex.z);
    if (!cell) return;
    // Listed before the cell is cleared, because cell refers to the grid's own entry and would
    // otherwise be none by then.
    grid->Displaced().push_back(cell);
    cell = {};
}

// ---- tests ----

bool SmartBoard::IsValid(int rowIndex, int tileIndex) const {
    // The row is tested first, so a board never reset, with Length 0, answers false before
    // CurrentWidth could log a missing window.
    return IsRowValid(rowIndex) && tileIndex >= 0 && tileIndex < CurrentWidth();
}

bool SmartBoard::IsValid(int segmentIndex, int rowIndex, int tileIndex) const {
    if (rowIndex < 0) return false;
    const int slot = segmentIndex - segmentsShifted;
    const SegmentGrid* grid = slot < nextFreeSegmentIndex ? Slot(slot) : nullptr;
    // The column is measured against the segment named by the index, not the current one, and a
    // cell off the board answers false without a log entry.
    return grid && rowIndex < grid->Rows() && tileIndex >= 0 && tileIndex < grid->Columns();
}

}  // namespace game
