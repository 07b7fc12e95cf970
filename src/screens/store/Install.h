#pragma once
// Hands the store's answers to the libraries below that ask them: the play
// package's trial and offer, the continue offers' questions of the end of a
// run, and the continue screens' declines to the run's back key. The
// launcher calls it at start.

namespace game {

void InstallScreensStore();

}  // namespace game
