#pragma once
// Hands the progress records to the libraries below that ask them: the
// online service's board entries and save upload read a level's bests, and
// its save restore merges a backup into them. The launcher calls it at start.

namespace game {

void InstallOutcome();

}  // namespace game
