#pragma once
// The rewards' answers to the services below them: the leaderboard client
// reaches the board screens through the ILeaderboardView set here, and the
// lottery page's exchange takes its data from, and hands its answers to, the
// registered lottery data module. InstallScreensRewards calls it.

namespace game {

void InstallRewardExchanges();

}  // namespace game
