#pragma once
// Hands the run's outcome to the libraries below that ask it: the board, the
// tiles and the run reach the finish goals through their shared half; the
// online service's board entries and save upload read a level's bests, and
// its save restore merges a backup into them. The launcher calls it at start.

namespace game {

void InstallOutcome();

}  // namespace game
