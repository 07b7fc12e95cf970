// The frame pass of the obstacle animation and the dispatch of each entry
// to the action of its animation kind.

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "numeric/EnumUtils.h"
#include "obstacles/AnimDispatch.h"
#include "obstacles/TileAnimator.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

namespace {

// Removes the entries that their routines finished in this row's part of
// the pass, from the last to the first, so that the indices still to go stay
// valid. Routines add in ascending order; an index added twice (two routines
// of one kind, or a routine that finished and then failed) is applied once,
// so it never takes the next entry with it.
void RemoveCompletedTiles(int32_t animRowNum) {
    auto& completed = TileAnimator::completedTiles;
    if (completed.IsEmpty()) return;
    int32_t lastRemoved = -1;
    for (int32_t i = completed.LastIndex(); i >= 0; --i) {
        int32_t animTileNum = completed.Item(i);
        if (animTileNum == lastRemoved) continue;
        TileAnimator::RemoveAnimTile(animRowNum, animTileNum, true);
        lastRemoved = animTileNum;
    }
    completed.Reset();
}

// A routine that fails (a part, a component or a list entry it needs is
// missing) is logged and its entry completed, as the dispatch does for a
// vanished tile: the rest of the pass goes on, and the same tile does not
// fail again every frame.
void OnRoutineFailed(int32_t animRowNum, int32_t animTileNum, const char* what) {
    auto& completed = TileAnimator::completedTiles;
    if (completed.IsEmpty() || completed.Last() != animTileNum) completed.Add(animTileNum);
    if (!Debuger::EnableLog) return;
    std::string entry;
    try {
        entry = TileAnimator::Row(animRowNum)[animTileNum].ToString() + " of " +
                TileAnimator::Row(animRowNum)[animTileNum].index.ToString();
    } catch (const std::exception&) {
        entry = "animatedRows[" + std::to_string(animRowNum) + "][" + std::to_string(animTileNum) + "]";
    }
    Debuger::LogError("TLAN: ERROR: Animation of " + entry +
                      " failed; removing tile from animation loop: " + what);
}

}  // namespace

void TileAnimator::UpdateAnimation() {
    // The length is read again for every row: a routine may register a tile
    // of a new row, which then takes its turn in this same pass.
    for (int32_t r = 0; r < animatedRows.Length(); ++r) {
        AnimatedRow& row = Row(r);
        if (row.IsEmpty()) continue;
        if (completedTiles.IsNotEmpty()) completedTiles.Reset();
        // A routine may add tiles to this row; they are animated in this pass
        // too.
        for (int32_t t = 0; t < row.Length(); ++t) {
            try {
                AnimateTile(r, t);
            } catch (const std::exception& failure) {
                OnRoutineFailed(r, t, failure.what());
            }
        }
        RemoveCompletedTiles(r);
        row.OnRowEnd();
    }
    // Set for exactly one pass after a run resumes in place.
    shared::GameManager::restoreAnimInSitu = false;
}

void TileAnimator::AnimateTile(int32_t animRowNum, int32_t animTileNum) {
    const AnimatedTile& entry = Row(animRowNum)[animTileNum];
    AnimType animType = entry.animType;
    if (MathUtils::IntTrio::AreEqual(entry.index, NoBoardTile)) {
        // An entry of no board tile (AddSpecial): its action runs alone.
        Dispatch(animRowNum, animTileNum, animType);
        return;
    }
    Tile* boardTile = TileAt(entry.index);
    if (boardTile && boardTile->IsHidden) return;
    if (boardTile && boardTile->IsInUse) {
        Dispatch(animRowNum, animTileNum, animType);
        return;
    }
    if (Debuger::EnableLog) {
        std::string state = boardTile ? "InUse: " + engine::text::FormatBool(boardTile->IsInUse) : "NULL";
        Debuger::LogWarning("TLAN: Attempt to animate invalid Tile index " + entry.index.ToString() +
                            ". Removing tile from animation loop (" + state + ")");
    }
    completedTiles.Add(animTileNum);
}

void TileAnimator::Dispatch(int32_t animRowNum, int32_t animTileNum, AnimType animType) {
    // SuperJumper, Null and any value outside the kinds do nothing.
    int32_t kind = static_cast<int32_t>(animType);
    if (kind < 1 || kind > 884) return;
    const AnimDispatch& table = AnimDispatch::Table();
    const AnimDispatch::Action& action = table.ActionOf(animType);
    if (action.routine) {
        action.routine(animRowNum, animTileNum, action.setting);
        return;
    }
    if (table.PlaceOf(animType) == AnimDispatch::Place::Unset) AnimDispatch::SayUnset(animType);
}

void TileAnimator::CreateSaver(int32_t /*animRowNum*/, int32_t /*animTileNum*/) {}

}  // namespace game
