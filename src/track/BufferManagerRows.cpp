// The row display of BufferManager: the run's board is kept filled and shown
// ahead of the ball, one row per row the ball enters. A row's tiles are all
// displayed before any of them is handed to its rotation parent, which may
// stand on either side of it in the row.

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "state/GameManagerShared.h"
#include "state/TileShared.h"
#include "track/BufferManager.h"
#include "track/SmartBoard.h"

namespace game {

namespace {
// The generating theme is brought up to the row that asks for the segment
// before the segment is built.
void AddSegmentFor(SmartBoard& board, int row) {
    LevelDesigner::TryChangeGeneratingTheme(row);
    board.AddSegment();
}

// A failing tile leaves the rest of its row to be shown and the run loop's
// row step to go on: the failure is logged here and goes no further.
template <class Step>
void ForEachTileOfRow(const SmartBoard& board, int rowNum, Step step) {
    for (int column = 0; column < SmartBoard::Width; ++column) {
        engine::Ref<shared::Tile> tile = board.Item(rowNum, column);
        if (!tile) continue;
        try {
            step(*tile);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        }
    }
}
}  // namespace

int BufferManager::GetLeadingRow() {
    return shared::GameManager::BallRowNum() + RowsToBufferAhead;
}

void BufferManager::DisplayRow() {
    DisplayRow(GetLeadingRow(), false);
}

void BufferManager::DisplayRow(int rowNumToDisplay, bool isArchiving) {
    SmartBoard& board = SmartBoard::TileBoard;
    // A resumed run builds its segments from row 0 again but shows rows only
    // from the resume row on: the segments up to that row are added before
    // it is shown, in the order an unbroken run adds them, so the same
    // seeded draws are made. Every repetition tests the same row, so the
    // ones after it is on the board (or past a finished world) do nothing.
    if (isArchiving && rowNumToDisplay >= 1) {
        for (int i = 0; i < rowNumToDisplay; ++i)
            if (board.RowIsWithinWorld(rowNumToDisplay) && board.IsRowInvalid(rowNumToDisplay))
                AddSegmentFor(board, rowNumToDisplay);
    }
    if (!board.RowIsWithinWorld(rowNumToDisplay)) return;
    // Exactly one segment, whatever its length.
    if (board.IsRowInvalid(rowNumToDisplay)) AddSegmentFor(board, rowNumToDisplay);
    // The segment may have finished the world short of the row.
    if (board.RowIsNotWithinWorld(rowNumToDisplay)) return;
    TryAffectRow(rowNumToDisplay);
}

void BufferManager::DisplayStartingRows(int number, bool isArchiving) {
    for (; number <= GetLeadingRow(); ++number) DisplayRow(number, isArchiving);
}

void BufferManager::TryAffectRow(int rowNum) {
    const SmartBoard& board = SmartBoard::TileBoard;
    if (!board.IsRowValid(rowNum)) {
        Debuger::LogWarning("BFMN: WARNING: WTF - tried to affect a row that didn't exist, specifically " +
                            std::to_string(rowNum));
        return;
    }
    ForEachTileOfRow(board, rowNum, [](shared::Tile& tile) {
        if (tile.IsGeoNotDisplayed()) tile.Display();
    });
    ForEachTileOfRow(board, rowNum, [](shared::Tile& tile) { tile.ApplyRotationParent(); });
}

}  // namespace game
