#pragma once
// The kinds that belong to no world's set yet fit one world's theme best:
// that world lays each of them as it lays its own set pieces (a stretch of
// its own along the track, a few copies on its beats), so that every kind
// shows somewhere. Any other world still draws them among its obstacles.

#include "level/TileVal.h"

namespace tools::world {

// The world that features the kind; 0 for a kind no world features.
int FeaturingWorldOf(game::TileVal value);

}  // namespace tools::world
