/*
 * Exchanges scores, ranks, names and the reward period with the online service and passes the
 * results to the open board. A request first obtains the user id, then posts; its reply is
 * checked, stored through EncodeConfig and shown through the installed ILeaderboardView. The three
 * stored period times are shared state: a good reply replaces them, several failures set them to
 * zero, and the reward state is derived from them. Replies arrive through callbacks, possibly
 * after the player has left the board, so the code tests which views are open before it shows rows
 * or dialogs.
 */
#include "services/online/LeaderboardDataManager.h"

#include <type_traits>
#include <utility>

#include "BuildSettings.h"
#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/Log.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/BridgeChecks.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/online/OnlineRequestCodes.h"
#include "services/online/OnlineService.h"
#include "state/RewardDataModuleShared.h"
#include "state/TimeManager.h"

namespace game {

using Json = nlohmann::json;
using Statue = LeaderboardDataManager::LeaderboardRewardStatue;
using Key = EncodeConfig::Key;

namespace {
constexpr int kFailTextId = 201, kOkTextId = 30, kNoBoardTextId = 206;
// The two rows differ only in the action: 3 for a board shown, 4 for a global board that failed.
constexpr std::string_view kBoardShown = "scenes=5&action=3&reason=0&reason1=0";
constexpr std::string_view kBoardFailed = "scenes=5&action=4&reason=0&reason1=0";

// Falls back to a plain ILeaderboardView while none is installed, so callers need no null test.
ILeaderboardView& View() {
    static ILeaderboardView none;
    auto& view = LeaderboardDataManager::LeaderboardView;
    return view ? *view : none;
}
bool IsOpen(const std::string& name) {
    return Views().IsOpened(name);
}
void CloseOverlay() {
    Views().CloseView(ViewsName::ProcessViewModule);
}
// Empty text stands for "nothing stored"; the callers test for it with empty().
std::string Stored(Key key) {
    return EncodeConfig::GetConfigUnecode(key, "");
}
void Report(std::string_view info) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_BACKUPDATA, info, false);
}

// Missing or non-decimal text becomes 0, which GetRewardStateByTime reads as an error.
int64_t StoredTime(Key key) {
    return BridgeChecks::ParseDecimal64(EncodeConfig::GetConfigUnecode(key, "0")).value_or(0);
}

// The reply's "data" times, each a decimal int64; none when any is not.
struct Times {
    int64_t current = 0, end = 0, deadline = 0;
};
// All or nothing: one bad time discards the other two, so the stored period is never a mix of old
// and new values.
std::optional<Times> TimesOf(const Json& reply) {
    const Json& data = OnlineJson::Member(reply, "data");
    auto current = OnlineJson::Int64(OnlineJson::Member(data, "currentTime"));
    auto end = OnlineJson::Int64(OnlineJson::Member(data, "endTime"));
    auto deadline = OnlineJson::Int64(OnlineJson::Member(data, "deadline"));
    if (!current || !end || !deadline) {
        engine::Log::Error("LeaderboardDataManager: the reply's period times are not decimal numbers");
        return std::nullopt;
    }
    return Times{*current, *end, *deadline};
}
void StoreTimes(const Times& times) {
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENTTIME, std::to_string(times.current));
    EncodeConfig::SetConfigUnecode(Key::KEY_ENDTIME, std::to_string(times.end));
    EncodeConfig::SetConfigUnecode(Key::KEY_DEADLINE, std::to_string(times.deadline));
}

// The claim flag has its own key for each reward level, the level number being appended to the key
// name. An absent flag reads as "0", unclaimed.
bool RewardUnclaimed() {
    const std::string flag =
        EncodeConfig::KeyName(Key::KEY_RANK_REWARD) + std::to_string(shared::RewardDataModule::mRewardLevel);
    return EncodeConfig::GetConfigUnecode(flag, "0") == "0";
}

// The fields a row shares, read from one "rankList" element; false when the
// element is no object or a field it has does not read.
struct RowFields {
    std::string userID, pic, name;
    // -1 marks a row whose rank the reply did not give; the other numbers default to 0.
    int64_t global_num = -1;
    int score = 0, diamonds = 0, crown = 0, multikill = 0;
};
// A null field keeps its default and the row still counts; a field with a value of the wrong kind
// rejects the row. On false the row may be partly filled, so the caller must drop it.
bool ReadRow(const Json& element, RowFields& row) {
    if (!element.is_object()) return false;
    auto text = [&](const char* name, std::string& into) {
        const Json& value = OnlineJson::Member(element, name);
        if (value.is_null()) return true;
        auto read = OnlineJson::Text(value);
        if (read) into = *read;
        return read.has_value();
    };
    auto number = [&](const char* name, auto& into) {
        const Json& value = OnlineJson::Member(element, name);
        if (value.is_null()) return true;
        // The destination's type picks the reader: global_num is read as 64 bits, the other
        // numbers as 32.
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(into)>, int64_t>) {
            auto read = OnlineJson::Int64(value);
            if (read) into = *read;
            return read.has_value();
        } else {
            auto read = OnlineJson::Int32(value);
            if (read) into = *read;
            return read.has_value();
        }
    };
    if (!text("user_id", row.userID) || !text("pic", row.pic) || !text("name", row.name) ||
        !number("global_num", row.global_num) || !number("score", row.score) ||
        !number("diamonds", row.diamonds) || !number("crown", row.crown) ||
        !number("multikill", row.multikill))
        return false;
    // Cleaned here once, so everything shown, compared or stored later uses the shortened id, the
    // checked country code and the display name.
    row.userID = row.userID.substr(0, LeaderboardTexts::kMaxTextBytes);
    row.pic = LeaderboardTexts::SafeCountryCode(row.pic);
    row.name = LeaderboardTexts::ShownName(row.name);
    return true;
}

// The fields both boards' rows have.
template <class Row>
Row MakeRow(const RowFields& fields, bool isMy) {
    // Multikill is not copied, as it is not common to both boards; ReceiveNewLevelData adds it as
    // continuity_num.
    Row row;
    row.pic = fields.pic;
    row.global_num = fields.global_num;
    row.name = fields.name;
    row.crowns_num = fields.crown;
    row.diamonds_num = fields.diamonds;
    row.score_num = fields.score;
    row.userID = fields.userID;
    row.m_IsMy = isMy;
    return row;
}

// Every readable row of the reply's "data"."rankList", in its order; an
// unreadable element is logged and left out.
template <class Make>
void ForEachRow(const Json& reply, Make&& make) {
    const Json& list = OnlineJson::Member(OnlineJson::Member(reply, "data"), "rankList");
    if (!list.is_array()) {
        // A null list counts as an empty board without an error line; any other non-array is
        // logged.
        if (!list.is_null()) engine::Log::Error("LeaderboardDataManager: the board's rankList is no list");
        return;
    }
    // Without a user id no row is marked as the player's own.
    const auto own = OnlineService::UserId();
    // Counted so that a bad reply gives one summary line and not one per row.
    size_t skipped = 0;
    for (const Json& element : list) {
        RowFields row;
        if (!ReadRow(element, row)) {
            ++skipped;
            continue;
        }
        const bool isMy = own && row.userID == *own;
        // The player's own country comes from the board only while none is stored.
        if (isMy && Stored(Key::KEY_LEADERBOARD_COUNTRY_CODE).empty())
            EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, row.pic);
        make(row, isMy);
    }
    if (skipped)
        engine::Log::Error("LeaderboardDataManager: " + std::to_string(skipped) +
                           " board rows could not be read and are left out");
}
}  // namespace

LeaderboardDataManager& LeaderboardDataManager::getInstance() {
    // Built on first use and kept until the process ends, so callbacks that captured this instance
    // can still use it when a late reply arrives.
    static LeaderboardDataManager instance;
    return instance;
}

// Progress comes from an installed source; without one there is nothing to send, and callers must
// treat none as a failure.
std::optional<LeaderboardDataManager::LevelValues> LeaderboardDataManager::Values(int level) {
    if (!LevelValuesSource) {
        engine::Log::Error("LeaderboardDataManager: no progress records are installed; level " +
                           std::to_string(level) + " has no values to send");
        return std::nullopt;
    }
    return LevelValuesSource(level);
}

// ---- Reward period and server time

Statue LeaderboardDataManager::GetRewardStateByTime() const {
    // With end 200 and deadline 300, a current time of 199 is Time_Not_Reward, 200 to 299 is
    // Time_Reward and 300 is Out_Time. A zero in any of the three is Error, which is how
    // ResetServerTime marks the period unknown.
    const int64_t c = StoredTime(Key::KEY_CURRENTTIME);
    const int64_t e = StoredTime(Key::KEY_ENDTIME);
    const int64_t d = StoredTime(Key::KEY_DEADLINE);
    if (c == 0 || e == 0 || d == 0) return Statue::Error;
    if (c < e) return Statue::Time_Not_Reward;
    if (c < d) return Statue::Time_Reward;
    return Statue::Out_Time;
}

void LeaderboardDataManager::SendChangeStatue(Statue state) const {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_LOGO_REWARD, state));
}

void LeaderboardDataManager::ResetServerTime() const {
    StoreTimes(Times{});
}

// isPost skips the online test and tries the request regardless. Each failure, whether of the id,
// the request or the reply's times, clears the stored period and announces Error.
void LeaderboardDataManager::PostServerTime(bool isPost) {
    if (!isPost && !OnlineService::IsOnline()) return;
    auto fail = [this] {
        ResetServerTime();
        SendChangeStatue(Statue::Error);
    };
    OnlineService::RequestUserId([this, fail](bool ok) {
        if (!ok) return fail();
        OnlineService::Post(
            OnlineRequestCodes::SERVER_TIME, OnlineService::IdentityFields(),
            [this, fail](const Json& reply) {
                const auto times = TimesOf(reply);
                if (!times) return fail();
                // Stored before the state is worked out, because GetRewardStateByTime reads the
                // times back from the store.
                StoreTimes(*times);
                SendChangeStatue(GetRewardStateByTime());
                TimeManager::TickServerTime();
            },
            [fail](OnlineService::Failure) { fail(); });
    });
}

// ---- Boards

namespace {
// The body shared by the score and reward requests: the identity fields plus the player's name and
// the level's values.
Json LevelEntry(int level, const LeaderboardDataManager::LevelValues& values) {
    Json data = OnlineService::IdentityFields();
    data["name"] = Stored(Key::KEY_LEADERBOARD_NAME);
    data["id"] = level;
    data["score"] = values.score;
    data["diamonds"] = values.diamonds;
    data["crown"] = values.crown;
    data["multikill"] = values.multikill;
    return data;
}
}  // namespace

// Sends a level's values and gets that level's board in return. isPost has two effects: it skips
// the online test and allows failure dialogs. Without a user id the stored period is kept and only
// Error is announced; later failures also reset the period.
void LeaderboardDataManager::PostNewLevelScoreForService(bool isPost, int level) {
    if (!isPost && !OnlineService::IsOnline()) return;
    // The view is tested when the failure arrives, not when the request starts, so a board closed
    // meanwhile raises no dialog.
    auto failDialog = [this, isPost] {
        if (isPost && IsOpen(ViewsName::SingleLeaderboardViewModule)) ShowFailDialog(1);
    };
    auto failed = [this, failDialog] {
        ResetServerTime();
        SendChangeStatue(Statue::Error);
        failDialog();
    };
    OnlineService::RequestUserId([this, isPost, level, failDialog, failed](bool ok) {
        if (!ok) {
            SendChangeStatue(Statue::Error);
            return failDialog();
        }
        // A rename the service has not confirmed goes again with the entry.
        if (isPost && Stored(Key::KEY_CHANGE_USERNAME_SUCCESS) == "0") {
            const std::string name = Stored(Key::KEY_LEADERBOARD_NAME);
            const std::string code = Stored(Key::KEY_LEADERBOARD_COUNTRY_CODE);
            // Sent only when both name and country are stored. The entry does not wait for its
            // answer.
            if (!name.empty() && !code.empty()) ChangeUserData(name, code);
        }
        const auto values = Values(level);
        if (!values) return failed();
        // Send hands over the raw text, so ParseNewLevelData checks the reply itself.
        OnlineService::Send(
            OnlineRequestCodes::NEW_LEVEL_SCORE, LevelEntry(level, *values),
            [this, level](const std::string& text) { ParseNewLevelData(text, level); },
            [failed](OnlineService::Failure) { failed(); });
    });
}

void LeaderboardDataManager::ParseNewLevelData(std::string_view json, int level) {
    // With the board closed the whole reply is dropped: neither its period nor its rows are
    // stored.
    if (!IsOpen(ViewsName::SingleLeaderboardViewModule)) return;
    auto reply = OnlineService::CheckReply(json, OnlineRequestCodes::NEW_LEVEL_SCORE);
    if (!reply) {
        ResetServerTime();
        SendChangeStatue(Statue::Error);
        ShowFailDialog(1);
        return;
    }
    ReceiveNewLevelData(*reply, level);
}

// Takes a reply that CheckReply has accepted. A missing name opens the name dialog first, then the
// period is updated, the rows are shown and the reply is stored.
void LeaderboardDataManager::ReceiveNewLevelData(const Json& reply, int level) {
    if (Stored(Key::KEY_LEADERBOARD_NAME).empty()) Views().OpenView(ViewsName::DialogChangeNameViewModule);
    // Once the reward is claimed the boards no longer set the period.
    if (RewardUnclaimed()) {
        // Unreadable times reset the period but do not stop the board from being shown.
        if (const auto times = TimesOf(reply)) {
            StoreTimes(*times);
            SendChangeStatue(GetRewardStateByTime());
        } else {
            ResetServerTime();
            SendChangeStatue(Statue::Error);
        }
    }
    ILeaderboardView::SingleRows rows;
    ForEachRow(reply, [&](const RowFields& fields, bool isMy) {
        auto row = MakeRow<shared::SingleLeaderboardItem::SingleLeaderboardItemData>(fields, isMy);
        row.continuity_num = fields.multikill;
        // The rank text is set while rows are still being collected, before the list itself
        // reaches the view.
        if (isMy) View().SingleSetMyRanking(std::to_string(row.global_num));
        rows.push_back(std::move(row));
    });
    View().SingleAddItem(rows);
    // One entry per level, with the level number appended to the key name; a new reply for the
    // same level replaces the old one.
    EncodeConfig::SetConfigUnecode(
        EncodeConfig::KeyName(Key::KEY_SINGLE_LEADERBOARD_DATA_) + std::to_string(level), reply.dump());
    CloseOverlay();
    Report(kBoardShown);
}

// Posts the level's values to learn the final rank, then opens the reward view. Unlike the score
// request it never tests for being online, and isPost only decides whether failures may show a
// dialog.
void LeaderboardDataManager::PostSingleLeaderboardReward(int level, bool isPost) {
    auto failDialog = [this, isPost] {
        if (isPost && IsOpen(ViewsName::SingleLeaderboardViewModule)) ShowFailDialog(1);
    };
    OnlineService::RequestUserId([level, failDialog](bool ok) {
        if (!ok) return failDialog();
        const auto values = Values(level);
        if (!values) {
            // Closed explicitly because failDialog does nothing when isPost is false or the board
            // is closed.
            CloseOverlay();
            return failDialog();
        }
        OnlineService::Post(
            OnlineRequestCodes::LEADERBOARD_REWARD, LevelEntry(level, *values),
            [failDialog](const Json& reply) {
                const auto rank =
                    OnlineJson::Int32(OnlineJson::Member(OnlineJson::Member(reply, "data"), "currentRank"));
                // Ranks start at 1, so 0 or a negative number counts as no rank and nothing is
                // stored.
                if (!rank || *rank < 1) {
                    engine::Log::Error("LeaderboardDataManager: the reward reply carries no rank");
                    return failDialog();
                }
                // Stored before the reward view opens, so the rank is already there when that view
                // starts.
                EncodeConfig::SetConfigUnecode(Key::KEY_NEW_LEVEL_RANK_ACTIVITY_END, std::to_string(*rank));
                Views().OpenView(ViewsName::ReceiveRewardViewModule);
                CloseOverlay();
            },
            [failDialog](OnlineService::Failure failure) {
                // A Request failure closes the overlay here even when no dialog follows.
                if (failure == OnlineService::Failure::Request) CloseOverlay();
                failDialog();
            });
    });
}

// Open boards show the new name at once, without waiting for the service. Only an accepted reply
// sets the success flag to "1"; while it is "0", PostNewLevelScoreForService calls this again.
// Without a user id nothing is sent and no view changes.
void LeaderboardDataManager::ChangeUserData(const std::string& name, const std::string& pic) {
    if (!OnlineService::UserId()) return;
    Json data = OnlineService::IdentityFields();
    data["pic"] = pic;
    data["name"] = name;
    OnlineService::Post(
        OnlineRequestCodes::CHANGE_USER_DATA, data,
        [](const Json&) { EncodeConfig::SetConfigUnecode(Key::KEY_CHANGE_USERNAME_SUCCESS, "1"); },
        [](OnlineService::Failure) {
            engine::Log::Warning(
                "LeaderboardDataManager: the rename was not confirmed; it goes again with the next entry");
        });
    ILeaderboardView& view = View();
    if (IsOpen(ViewsName::LeaderboardViewModule) && view.LeaderboardHasMyItem())
        view.LeaderboardMyItemChangeUserName(pic, name, true);
    if (IsOpen(ViewsName::SingleLeaderboardViewModule) && view.SingleHasMyItem()) {
        view.SingleChangeMyData(pic, name);
        view.SingleMyItemChangeUserName(pic, name, true);
    }
}

namespace {
// Shows the global board of an accepted reply; the own row's country is
// stored when none is.
void ShowGlobalRows(const Json& reply) {
    // Used for fresh replies and for the stored one alike, so both go through the same row checks.
    ILeaderboardView::Rows rows;
    ForEachRow(reply, [&](const RowFields& fields, bool isMy) {
        rows.push_back(MakeRow<shared::LeaderboardItem::LeaderboardItemData>(fields, isMy));
    });
    View().LeaderboardAddItem(rows);
}
}  // namespace

// Handles the global board's reply by its rankcode: "0" shows and stores it, "-1" says there is no
// board, and any other code falls back to the stored reply. A reply that arrives after the board
// was closed is ignored.
void LeaderboardDataManager::ParseJson(std::string_view json) {
    if (!IsOpen(ViewsName::LeaderboardViewModule)) return;
    const int code = OnlineRequestCodes::GLOBAL_BOARD;
    auto reply = OnlineService::CheckReply(json, code);
    if (!reply) return ShowFailDialog(0);
    // A rankcode that cannot be read as text counts as "0", an ordinary board.
    const auto rankcode =
        OnlineJson::Text(OnlineJson::Member(OnlineJson::Member(*reply, "data"), "rankcode")).value_or("0");
    if (rankcode == "0") {
        ShowGlobalRows(*reply);
        // Must be read before the next line stores the reply, or the first board would look like a
        // repeat and the name dialog would not open.
        const bool storedBefore = !Stored(Key::KEY_LEADERBOARD_DATA).empty();
        EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_DATA, reply->dump());
        if (!storedBefore) Views().OpenView(ViewsName::DialogChangeNameViewModule);
        CloseOverlay();
        Report(kBoardShown);
        return;
    }
    if (rankcode == "-1") {
        CloseOverlay();
        // Confirming closes the global board, since it has nothing to show.
        ViewTools::ShowYesDialog(
            TextById(kNoBoardTextId), TextById(kOkTextId),
            [] { Views().CloseView(ViewsName::LeaderboardViewModule); }, false);
        Report(kBoardFailed);
        return;
    }
    // Any other code: the board last shown, while there is one.
    const std::string last = Stored(Key::KEY_LEADERBOARD_DATA);
    // The stored text is parsed and checked like a new reply; if it fails, the player gets the
    // failure dialog. Showing it sends no report and leaves the store's copy as it was.
    auto stored = last.empty() ? std::nullopt : OnlineService::CheckReply(last, code);
    if (!stored) return ShowFailDialog(0);
    ShowGlobalRows(*stored);
    CloseOverlay();
}

// Scene 0 is the global board and 1 a single level's board. Confirming returns the first to its
// home tab and closes the second; only the first is reported.
void LeaderboardDataManager::ShowFailDialog(int scene) {
    CloseOverlay();
    ViewTools::ShowYesDialog(
        TextById(kFailTextId), TextById(kOkTextId),
        [scene] {
            // Tested again on confirmation, as the board may have closed while the dialog was up.
            if (scene == 0 && IsOpen(ViewsName::LeaderboardViewModule)) View().OpenHomeTab();
            if (scene == 1 && IsOpen(ViewsName::SingleLeaderboardViewModule))
                Views().CloseView(ViewsName::SingleLeaderboardViewModule);
        },
        false);
    if (scene == 0) Report(kBoardFailed);
}

// Clears the three totals and restores the flag pack address from the build settings; stored
// values and the installed view and level source stay.
void LeaderboardDataManager::ResetForTests() {
    auto& instance = getInstance();
    instance.m_AllPassProcess = instance.m_AllDiamonds = instance.m_AllCrowns = 0;
    m_flagPackAddress = std::string(BuildSettings::FLAG_PACK_URL);
}

}  // namespace game
