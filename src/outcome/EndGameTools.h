#pragma once
// The end-of-run router: the run calls EndGame once per ended run, after
// event 91. It picks the end game of the run's mode, lets it store the run
// and open the follow-up screen, and then lets the phone's side apply the
// store channel's play-time check. The run reaches it through its shared
// half, shared::EndGameTools (state/EndGameToolsShared.h).

#include "state/EndGameToolsShared.h"

namespace game {

class EndGameBase;

class EndGameTools : public shared::EndGameTools {
public:
    static void EndGame();
    // The end game of a mode; none for a value outside the modes.
    static EndGameBase* ForMode(int gameMode);
};

}  // namespace game
