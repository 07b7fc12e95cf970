#pragma once
// The shared half of the end-of-run router: the hand-over at a game over,
// which picks the mode's end game and opens a continue offer or a result
// screen. The router belongs to the run outcome, above the run, which
// answers through this handler once it is installed; without it no screen
// follows a game over, as for a mode the router has no end game for.

#include <functional>

namespace game::shared {

class EndGameTools {
public:
    static inline std::function<void()> EndGameHandler;
    static void EndGame() {
        if (EndGameHandler) EndGameHandler();
    }
};

}  // namespace game::shared
