#pragma once
// The client of the online service's leaderboards: the new-level board and
// its entries, the global board's reply, the player's rename, the reward of
// the ranking period and the server time with the period's state (event 92,
// CC_REFRESH_LOGO_REWARD), and the flag pictures the boards show.
//
// The boards' screens belong to the rewards, above this library; the client
// reaches them through the ILeaderboardView it is given (the rewards set it
// when they install), and reads whether they are open from the screen
// registry. Without a view nothing is shown, which is also what happens
// while no board screen is open.
//
// Requests need a server user id: when none is stored, one is asked for
// first (OnlineService::RequestUserId).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/online/LeaderboardItems.h"

namespace game {

// What the client asks of the two board screens and of the main menu.
class ILeaderboardView {
public:
    using Rows = std::vector<shared::LeaderboardItem::LeaderboardItemData>;
    using SingleRows = std::vector<shared::SingleLeaderboardItem::SingleLeaderboardItemData>;
    virtual ~ILeaderboardView() = default;

    // LeaderboardViewModule: addItem, and its own row (m_MyItem).
    virtual void LeaderboardAddItem(const Rows& /*lists*/) {}
    virtual bool LeaderboardHasMyItem() { return false; }
    virtual void LeaderboardMyItemChangeUserName(const std::string& /*country*/, const std::string& /*name*/,
                                                 bool /*isMy*/) {}
    // SingleLeaderboardViewModule: addItem, SetMyRanking, ChangeMyData, and
    // its own row (m_MyItem).
    virtual void SingleAddItem(const SingleRows& /*lists*/) {}
    virtual void SingleSetMyRanking(const std::string& /*ranking*/) {}
    virtual void SingleChangeMyData(const std::string& /*countryCode*/, const std::string& /*name*/) {}
    virtual bool SingleHasMyItem() { return false; }
    virtual void SingleMyItemChangeUserName(const std::string& /*country*/, const std::string& /*name*/,
                                            bool /*isMy*/) {}
    // The main menu's home tab: event 45 (CC_REFRESH_TABNAME) with Home.
    virtual void OpenHomeTab() {}
};

class LeaderboardDataManager {
public:
    enum class LeaderboardRewardStatue {
        Time_Not_Reward = 0,  // the ranking runs
        Time_Reward = 1,      // the ranking ended; the reward may be claimed
        Out_Time = 2,         // the claim period ended
        Error = 3,            // no period known
    };
    // One level's values as the boards take them.
    struct LevelValues {
        int score = 0;      // best percent
        int diamonds = 0;   // best diamonds
        int crown = 0;      // best crowns
        int multikill = 0;  // best streak of full passes
    };

    static constexpr int kMaxFlagFiles = 109;  // a folder with more is complete
    static constexpr size_t kMaxFlagPackEntries = 512;
    static constexpr uint64_t kMaxFlagBytes = 1024 * 1024;
    static constexpr uint64_t kMaxFlagPackBytes = 64 * 1024 * 1024;

    static LeaderboardDataManager& getInstance();

    // The boards' screens; a view that does nothing until the rewards set one.
    // Set by InstallRewardExchanges().
    static inline std::shared_ptr<ILeaderboardView> LeaderboardView;
    // A level's values, from the progress records, which lie above this
    // library; the outcome sets it when it installs. Unset: nothing is known
    // of any level, and no entry is posted.
    // Set by InstallOutcome().
    static inline std::function<LevelValues(int level)> LevelValuesSource;

    // ---- Reward period and server time

    // From the stored current time c, end e and deadline d: any of them 0
    // (or unreadable) gives Error; c < e Time_Not_Reward; c < d Time_Reward;
    // else Out_Time.
    LeaderboardRewardStatue GetRewardStateByTime() const;
    // Raises event 92 with the state.
    void SendChangeStatue(LeaderboardRewardStatue state) const;
    // Stores "0" as the current, end and deadline times.
    void ResetServerTime() const;
    // Asks the service for the server time (request 100009); skipped offline
    // unless isPost. A reply with three decimal times stores them, raises 92
    // with their state and starts the server-time tick; anything else stores
    // "0" ×3 and raises 92 with Error.
    void PostServerTime(bool isPost);

    // ---- Boards

    // Posts the level's entry (request 100008) and takes the reply as the
    // level's board while its screen is open; skipped offline unless isPost.
    // Posting while a rename is unconfirmed sends the rename again first.
    void PostNewLevelScoreForService(bool isPost, int level);
    // The single-level board's reply, taken only while its screen is open:
    // an accepted reply shows its rows; any other resets the period times
    // ("0" ×3, event 92 with Error) and shows the fail dialog.
    void ParseNewLevelData(std::string_view json, int level);
    // Asks for the final rank of the ranking period (request 100010); the
    // reply opens the reward pop-up.
    void PostSingleLeaderboardReward(int level, bool isPost);
    // Sends the player's name and country (request 100007) when a server
    // user id is stored, and shows them on the open boards' own rows.
    void ChangeUserData(const std::string& name, const std::string& pic);
    // The global board's reply (request 100006), taken only while its screen
    // is open. Nothing requests the global board, so nothing calls it.
    void ParseJson(std::string_view json);
    // Does nothing: the game sends no global board data.
    void PostAllData(bool /*isPost*/) {}
    // Closes the busy overlay and shows the one-button dialog of a failed
    // board request: scene 0 for the global board, 1 for a level's.
    void ShowFailDialog(int scene);

    // The player's global totals; only the global board request, which the
    // game never sends, would set them.
    int m_AllPassProcess = 0;
    int m_AllDiamonds = 0;
    int m_AllCrowns = 0;

    // ---- Flags

    // The persistent data folder + "/Leaderboard/guoqi/": one "<code>.png"
    // per country.
    static std::string Leaderboard_GuoQi_Path();
    // The persistent data folder + "/Leaderboard/zip/guoqi.zip".
    static std::string FlagPackPath();
    // The flag pack's address; the build setting unless a test sets another.
    static std::string m_flagPackAddress;
    // Unpacks the stored flag pack when the flag folder is incomplete, or
    // downloads it (queue 104) when there is none and the device is online.
    // Errors are logged and dropped; the flags shown before stay.
    void DownLoadPicture();
    // Unpacks the flag pack into the flag folder through a temporary folder
    // that replaces it only when every entry came out; false, logged, when
    // the pack is unreadable or holds anything but flag pictures.
    static bool UnpackFlags(const std::string& packPath);

    // The totals and the flag address put back (tests).
    static void ResetForTests();

private:
    void ReceiveNewLevelData(const nlohmann::json& reply, int level);
    static std::optional<LevelValues> Values(int level);
};

}  // namespace game
