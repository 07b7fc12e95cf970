#pragma once
// The menu's game types, the payload of event 2 (CC_REFRESH_GAMETYPE): the
// menu's loading, the menu ready, and the switch into a level, which the
// run's menu entries raise too.

namespace game {

enum class GameType { Loading = 0, Ready = 1, Transitioning = 2 };

}  // namespace game
