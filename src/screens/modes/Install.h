#pragma once
// Hands the side modes' answers to the libraries below that ask them: the
// lock states and tickets (shared::UnlockDataModule), the speed modes
// (shared::SpeedModeDataModule) and the speed tips' mark and back key. The
// launcher calls it at start.

namespace game {

void InstallScreensModes();

}  // namespace game
