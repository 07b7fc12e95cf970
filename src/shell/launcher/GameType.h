#pragma once
// The menu's game types, the payload of event 2 (CC_REFRESH_GAMETYPE).

namespace game {

enum class GameType { Loading = 0, Ready = 1, Transitioning = 2 };

}  // namespace game
