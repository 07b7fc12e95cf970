#pragma once
// Hands the store's answers to the libraries below that ask them: the play
// package's trial to the premium query. The launcher calls it at start.

namespace game {

void InstallScreensStore();

}  // namespace game
