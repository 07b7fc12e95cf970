#pragma once
// The rows of the leaderboards as the online service's replies give them:
// the shared halves of the rewards' row widgets (LeaderboardItem,
// SingleLeaderboardItem), which hold only their row records. The service's
// client builds the records; the screens show them.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

namespace shared {

class LeaderboardItem {
public:
    // One row of the global board.
    struct LeaderboardItemData {
        std::string pic;          // the country code, which also names the flag picture
        int64_t global_num = -1;  // the rank, 1 is first
        std::string name;
        int crowns_num = 0;
        int diamonds_num = 0;
        int score_num = 0;  // levels passed
        std::string userID;
        bool m_IsMy = false;  // the player's own row
    };
};

class SingleLeaderboardItem {
public:
    // One row of a level's board.
    struct SingleLeaderboardItemData {
        std::string pic;
        int64_t global_num = -1;
        std::string name;
        int crowns_num = 0;      // best crowns on the level
        int diamonds_num = 0;    // best diamonds on the level
        int score_num = 0;       // best percent on the level
        int continuity_num = 0;  // best streak of full passes
        std::string userID;
        bool m_IsMy = false;
    };
};

}  // namespace shared

namespace LeaderboardTexts {
// Longest name or user id taken from a reply, in bytes.
inline constexpr size_t kMaxTextBytes = 256;
// A name from a reply as it may be shown: control characters (C0, DEL and
// C1) removed, cut to kMaxTextBytes on a character boundary.
std::string ShownName(std::string_view name);
// A country code that may name a flag file: 1 to 16 of A-Z, a-z, 0-9, "_"
// and "-"; anything else is "Default", the built-in flag.
std::string SafeCountryCode(std::string_view code);
}  // namespace LeaderboardTexts

}  // namespace game
