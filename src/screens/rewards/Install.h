#pragma once
// Hands the rewards to the libraries below that ask them: the rank-reward
// period's clock; the role fragments answer the result screens' milestone
// payment, the role in use and whether a used-up trial may lead to the role
// screen; the novice gift's count, the start welfare's due tests and the
// result welfare's daily cap (the shared halves the run and the result
// screens ask); and the record that the SDK's open-screen promotion was
// shown; the boards and the lottery page reach the rewards through
// InstallRewardExchanges (InstallRewardExchanges.h). The launcher calls it at start.

namespace game {

void InstallScreensRewards();

}  // namespace game
