#pragma once
// The request codes ("protocol_ver") of the online service, one per kind of
// request; a reply must carry its request's code. The server user id and the
// save upload have codes of this game's own choosing (the service's other
// codes are fixed by the service).

namespace game::OnlineRequestCodes {

inline constexpr int USER_ID = 100001;             // a new server user id for this installation
inline constexpr int SAVE_UPLOAD = 100002;         // the save backup: every level's bests
inline constexpr int GLOBAL_BOARD = 100006;        // the global leaderboard
inline constexpr int CHANGE_USER_DATA = 100007;    // the player's name and country
inline constexpr int NEW_LEVEL_SCORE = 100008;     // one level's entry and its board
inline constexpr int SERVER_TIME = 100009;         // the server time and the reward period
inline constexpr int LEADERBOARD_REWARD = 100010;  // the final rank of the reward period

}  // namespace game::OnlineRequestCodes
