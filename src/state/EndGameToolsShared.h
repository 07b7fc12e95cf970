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
    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        std::function<void()> EndGameHandler;
    };
    static inline Answers answers;
    static void EndGame() {
        if (answers.EndGameHandler) answers.EndGameHandler();
    }
};

}  // namespace game::shared
