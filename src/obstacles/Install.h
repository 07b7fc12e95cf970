#pragma once
// Connects the obstacle animation to the libraries below it: the tiles take
// themselves out of the registry through shared::TileAnimator::TryRemove,
// and a displayed tile's last step (Tile::CreateAnimator) is the set-up.
// The launcher calls it at start, in tier order; a test that wants the real
// registry behind the tiles calls it too.

namespace game {

void InstallObstacles();

}  // namespace game
