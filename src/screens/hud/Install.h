#pragma once
// Hands the HUD screens to the libraries below that ask them: the run opens
// the HUD screen and calls it through its shared half, and shows the rising
// pickup values through the text animator's. The launcher calls it at start.

namespace game {

void InstallScreensHud();

}  // namespace game
