#pragma once
// The steps that the clip players share (TileAnimatorClipPlayers.cpp and
// TileAnimatorPartPlayers.cpp): taking the row, the start and restore tests,
// and the clip component's handling.

#include <cstdint>
#include <string_view>

#include "engine/media/Animation.h"
#include "obstacles/TileAnimator.h"
#include "tiles/Tile.h"

namespace game {

namespace ClipPlayerSteps {

// The row at the registry index into m_animatedRow and its distance into
// m_distanceCycle; the row.
TileAnimator::AnimatedRow& TakeRow(int32_t animRowNum);
// The clip starts now: the row is within dis3, no tile of the row started in
// this frame, and the entry's start latch fires (asked only when the first
// two hold).
bool Starts(TileAnimator::AnimatedRow& row, int32_t animTileNum, float distance, float dis3);
// The one pass after a resume in place restarts a named clip of a row between
// restoreAnimDistance and dis3 ahead.
bool Restores(float distance, float dis3, std::string_view animName);
// The tile's clip component, into m_animation.
engine::Ref<engine::Animation> TakeClip(Tile& tile);
// Shows or hides the clip component's object.
void Show(const engine::Ref<engine::Animation>& animation, bool isShown);
// The state of a clip of the component; a missing clip throws
// std::runtime_error.
engine::AnimationState& ClipState(engine::Animation& animation, std::string_view animName);
// The board's tile of the entry when the look-up found it, else the look-up
// that throws.
Tile& Need(Tile* tile, int32_t animRowNum, int32_t animTileNum);

// The frame of the reference player, AnimatorPlay, with what its start
// does given: a hidden tile is left alone; nothing from dis1 ahead; the clip
// part shown while d > dis2, started by `start(row, tile, animation)` once
// the start test passes, and restarted on the pass after a resume in place
// (unless `start` answered false: the rest of the frame is skipped); below
// dis4 `beforeReset(tile)` and the part put back with the reset kind.
template <class Start, class BeforeReset>
void PlayerFrame(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2, float dis3, float dis4,
                 std::string_view animName, TileAnimator::AnimType animType, Start start,
                 BeforeReset beforeReset) {
    Tile* tile = TileAnimator::TileAt(TileAnimator::Row(animRowNum)[animTileNum].index);
    if (tile && tile->IsHidden) return;
    TileAnimator::AnimatedRow& row = TakeRow(animRowNum);
    float distance = TileAnimator::m_distanceCycle;
    if (distance >= dis1) return;
    if (distance > dis2) {
        Tile& boardTile = Need(tile, animRowNum, animTileNum);
        auto animation = TakeClip(boardTile);
        Show(animation, true);
        if (Starts(row, animTileNum, distance, dis3) && !start(row, boardTile, *animation)) return;
        if (Restores(distance, dis3, animName)) {
            animation->Stop();
            animation->Play(animName);
        }
    } else if (distance < dis4) {
        Tile& boardTile = Need(tile, animRowNum, animTileNum);
        beforeReset(boardTile);
        TileAnimator::ResetAnimation(TakeClip(boardTile), animType);
    }
}

// Poses the clip's first frame: plays the default clip, puts the named clip
// at its start and samples once.
void Rewind(engine::Animation& animation, std::string_view animName);

}  // namespace ClipPlayerSteps
}  // namespace game
