#pragma once
// Hands the side modes' answers to the libraries below that ask them: the
// lock states and tickets (shared::UnlockDataModule), the speed modes
// (shared::SpeedModeDataModule), the speed tips' mark, and the back key of a
// run on the speed tips and the small levels' result and continue screens.
// The launcher calls it at start.

namespace game {

void InstallScreensModes();

}  // namespace game
