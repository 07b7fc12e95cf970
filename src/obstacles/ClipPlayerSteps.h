#pragma once
// The steps that the clip players share (TileAnimatorClipPlayers.cpp and
// TileAnimatorPartPlayers.cpp): taking the row, the start and restore tests,
// and the clip component's handling.

#include <cstdint>
#include <string_view>

#include "engine/Animation.h"
#include "obstacles/TileAnimator.h"

namespace game {

class Tile;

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
// Poses the clip's first frame: plays the default clip, puts the named clip
// at its start and samples once.
void Rewind(engine::Animation& animation, std::string_view animName);

}  // namespace ClipPlayerSteps
}  // namespace game
