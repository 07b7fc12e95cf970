#pragma once
// The remote switches and values the phone's side keeps for the game, asked
// through the bridge. Only the initial ball count is here so far.

namespace game {

class CloudUtils {
public:
    // The lives a new player starts with: the remote integer
    // "key_init_ball_num" of the section "section_probability", 15 when it
    // has none or the bridge is off.
    static int getInitBallNum();
};

}  // namespace game
