// The tiles that change their board cell as the ball comes: the diamond that
// leaps to a neighbouring tile (marking it as the pickup), world 58's jump
// tile that slides to a column of the jump-column sequence, and world 60's
// end ground that sweeps across the track and lines up in its target column.
// The sliding kinds move their tile on the board as well as their geometry,
// so the ball's collision, which looks tiles up by cell, follows them.

#include <cmath>
#include <string>

#include "config/RandomTile.h"
#include "engine/core/Mathf.h"
#include "engine/media/Animation.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace game {

using namespace ClipPlayerSteps;

namespace {

// Moves the entry's tile to another column of its row on the board: the
// cell, the tile's index and the entry's index follow. A tile that stood in
// the target cell leaves the board (its segment still reclaims it).
void MoveOnBoard(TileAnimator::AnimatedTile& entry, Tile& tile, int column) {
    MathUtils::IntTrio from = entry.index;
    if (column == from.z) return;
    if (!SmartBoard::TileBoard.MoveItem(from, column)) return;
    tile.Index = MathUtils::IntTrio(from.x, from.y, column);
    entry.index = tile.Index;
}

// Where the diamond lands for the sequence value k: two rows on, the next
// column or the previous one; (0, 0, 0) for any other value.
MathUtils::IntTrio LandingOf(MathUtils::IntTrio index, int32_t k) {
    switch (k) {
        case 1:
            return {index.x, index.y + 2, index.z};
        case 2:
            return {index.x, index.y, index.z + 1};
        case 3:
            return {index.x, index.y, index.z - 1};
        default:
            return {0, 0, 0};
    }
}

// A triangle wave of period 16 between -2 and 2: 0 at e = 0, 2 at 4, 0 at
// 8, -2 at 12; 0 outside 0 <= e < 16.
float SweepOf(float e) {
    if (e >= 0 && e < 4) return e / 2;
    if (e >= 4 && e < 8) return 2 - (e - 4) / 2;
    if (e >= 8 && e < 12) return -(e - 8) / 2;
    if (e >= 12 && e < 16) return (e - 12) / 2 - 2;
    return 0;
}

}  // namespace

void TileAnimator::RandomJumpDiamond(int32_t animRowNum, int32_t animTileNum) {
    constexpr float shownAhead = 20;
    constexpr float leapAhead = 12;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance > shownAhead) return;
    AnimatedTile& entry = row[animTileNum];
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (entry.GetRecordCount() == 0) {
        Show(TakeClip(tile), true);
        entry.RecordCount();
    }
    if (distance > leapAhead || entry.GetRecordCount() != 1) return;
    int32_t k = RandomTile::mRandomDiamondsPos[static_cast<size_t>(RandomTile::mIndex)];
    TakeClip(tile)->Play("anim" + std::to_string(k));
    // A landing past the segment's end, or off the track's sides, marks
    // nothing; the sequence moves on all the same.
    if (Tile* landing = TileAt(LandingOf(entry.index, k))) {
        landing->IsTriggerRandom = true;
        landing->HasPickup = true;
    }
    RandomTile::NextDiamonds();
    entry.RecordCount();
}

void TileAnimator::MoveRandomJump(int32_t animRowNum, int32_t animTileNum) {
    constexpr float chooseAhead = 18;
    constexpr float slideFrom = 6;
    constexpr float slideTo = 4;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    AnimatedTile& entry = row[animTileNum];
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (entry.GetRecordCount() == 0 && distance < chooseAhead) {
        tile.RandomJumpTileNum =
            RandomTile::mRandomJumpLoop[static_cast<size_t>(RandomTile::mRandomJumpIndex)];
        RandomTile::NextRandomJumpTile();
        entry.RecordCount();
    }
    // From the middle of the row; the column is the one the layout gave.
    float middle = distance + 0.5f;
    auto offset = static_cast<float>(tile.RandomJumpTileNum - tile.TileIndex());
    if (middle >= slideTo && middle <= slideFrom) {
        TransformUtils::SetX(tile.GeoTransform(),
                             engine::Mathf::Lerp(offset, 0.0f, (middle - slideTo) * 0.5f), true);
    } else if (middle < slideTo && entry.GetRecordCount() == 1) {
        TransformUtils::SetX(tile.GeoTransform(), offset, true);
        MoveOnBoard(entry, tile, tile.RandomJumpTileNum);
        entry.RecordCount();
    }
}

void TileAnimator::MoveSpecialEndGround(int32_t animRowNum, int32_t animTileNum) {
    constexpr int32_t firstEndGround = 739;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    AnimatedTile& entry = row[animTileNum];
    Tile& tile = BoardTile(animRowNum, animTileNum);
    int32_t target = tile.TypeVal - firstEndGround;
    if (entry.GetRecordCount() == 0) {
        // The layout column stays where the root stands; the board cell is
        // the target's from the start.
        tile.RandomJumpTileNum = tile.TileIndex();
        MoveOnBoard(entry, tile, target);
        entry.RecordCount();
    }
    auto layoutColumn = static_cast<float>(tile.RandomJumpTileNum);
    auto a = static_cast<float>(target);
    float sweep = 2 * std::fabs(layoutColumn - a) + 16 - distance;
    if (sweep < 0 || sweep >= 24) return;
    float phase = layoutColumn >= a ? 12 - 2 * layoutColumn : std::fmod(2 * layoutColumn + 12, 16.0f);
    float v = SweepOf(std::fmod(sweep + phase, 16.0f));
    TransformUtils::SetX(tile.GeoTransform(), v - layoutColumn + 2, true);
}

}  // namespace game
