#pragma once
// Hands the HUD and result screens to the libraries below that ask them: the
// run opens the HUD screen and calls it through its shared half, shows the
// rising pickup values through the text animator's, drives the out-of-lives
// screen's refill clock, which it takes through GameHud's clock source, and
// its back key asks whether a result screen is open; the advert layer's
// interstitial timing tells the main result screen whether its small video
// may show. The launcher calls it at start.

namespace game {

void InstallScreensHud();

}  // namespace game
