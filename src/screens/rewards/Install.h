#pragma once
// Hands the rewards to the libraries below that ask them: the rank-reward
// period's clock answers the shared half's CurrTime once the registered
// rewards' data module exists; the role fragments answer the result screens'
// milestone payment, the role in use and whether a used-up trial may lead to
// the role screen. The launcher calls it at start.

namespace game {

void InstallScreensRewards();

}  // namespace game
