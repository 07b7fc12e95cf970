#pragma once
// The checkpoint asset the game reads (Base/ScriptableObject/ArchivingScriptable,
// a JSON text): for every world, one node per checkpoint row of its Level
// layout, in play order, in the asset's flipped row space. A node stands in
// the middle of the track's middle tile of its row, which is where a run
// resumed from it puts the ball.

#include <string>
#include <vector>

#include "LayoutSource.h"

namespace tools::layout {

// The rows of the layout's checkpoints, in play order (Level rows only: the
// checks refuse one in the end stretch).
std::vector<int> CheckpointRows(const Layout& layout);

// The asset's text for the worlds' layouts, one entry per world in the order
// given (a world without checkpoints gets an entry with no node).
std::string CheckpointAssetText(const std::vector<Layout>& layouts);

}  // namespace tools::layout
