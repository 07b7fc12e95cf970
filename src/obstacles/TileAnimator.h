#pragma once
// The obstacle animation's registry of animated tiles. What the tiles ask of
// it (the mirror row, taking a tile out) is its shared half,
// shared::TileAnimator (state/TileAnimator.h); the registry's rows and frame
// pass join this class as the animation is built.

#include "state/TileAnimator.h"

namespace game {

class TileAnimator : public shared::TileAnimator {};

}  // namespace game
