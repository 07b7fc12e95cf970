/*
 * Drives the leaderboard manager against a fake server and recording views. A request first needs
 * a user id, then its reply is parsed, stored and shown if the matching screen is open, and the
 * reward period is updated. The three stored times (current, end, deadline) are the shared state
 * behind the reward state, and changes are announced as events. Replies arrive only while a test
 * pumps, so tests wait for a visible effect before they check, and settle before they check that
 * nothing happened. Failures reset the times to zero or open a dialog, depending on the request
 * and on the open screen.
 */
#include "services/online/LeaderboardDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "framework/CoroutineManager.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/online/OnlineRequestCodes.h"
#include "tests/platform/CallLog.h"
#include "tests/support/LogGate.h"

using Json = nlohmann::json;
namespace Codes = game::OnlineRequestCodes;
using game::ViewsName;

namespace {

class LeaderboardDataManagerTest : public test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The waiting batch is static and outlives a test, so leftover rows could show up in
        // BackupRows.
        game::TabrelUtils::ResetForTests();  // rows an earlier test left waiting in the batch
        // The default answer for tests that store no user id, where the manager has to ask for one
        // first.
        server.ReplyData(Codes::USER_ID, {{"userid", kUserId}});
    }
    // A board of the level: the player third, with the period times.
    static Json Board() {
        // The list has four rows, but "c" has a rank that can't be read and is dropped, which
        // leaves the player third. Numbers come both as numbers and as text, and "b" lacks several
        // fields. Its name is split into two literals because the b after \x7f would otherwise be
        // read as another hex digit. The control characters, U+0085 among them, have to vanish and
        // leave "Bob".
        return {{"currentTime", "1000"},
                {"endTime", 5000},
                {"deadline", "9000"},
                {"rankList",
                 {{{"user_id", "a"},
                   {"pic", "CN"},
                   {"name", "Ann"},
                   {"global_num", 1},
                   {"score", 100},
                   {"diamonds", 10},
                   {"crown", 3},
                   {"multikill", 4}},
                  {{"user_id", "b"},
                   {"pic", "../../etc"},
                   {"name",
                    "B\x01o\x7f"
                    "b\xc2\x85"},
                   {"global_num", "2"},
                   {"score", "90"}},
                  {{"user_id", "c"}, {"global_num", "second"}},
                  {{"user_id", kUserId},
                   {"pic", "FR"},
                   {"name", "Me"},
                   {"global_num", 3},
                   {"score", 50},
                   {"diamonds", 2},
                   {"crown", 1},
                   {"multikill", 0}}}}};
    }
    // The single-level board open with its busy overlay.
    void OpenBoard() {
        views.OpenView(ViewsName::SingleLeaderboardViewModule);
        views.OpenView(ViewsName::ProcessViewModule);
    }
    std::vector<std::string> BackupRows() {
        // The call log keeps growing, so calling this again returns the earlier rows too. Flushing
        // an empty batch adds nothing.
        game::TabrelUtils::Flush();  // backup rows are not forced: they wait for the next batch
        std::vector<std::string> rows;
        for (const auto& call : test::CallLog())
            if (call.find("orvanta_games_backupdata") != std::string::npos) rows.push_back(call);
        return rows;
    }
};

TEST_F(LeaderboardDataManagerTest, TheRewardStateFollowsTheStoredTimes) {
    struct Case {
        const char *current, *end, *deadline;
        // Both limits belong to the later state: with end 5 and deadline 9, a current time of 5 is
        // already Time_Reward and 9 is already Out_Time. A zero or an unreadable value in any of
        // the three places gives Error.
        Statue state;
    } cases[] = {{"1", "5", "9", Statue::Time_Not_Reward}, {"5", "5", "9", Statue::Time_Reward},
                 {"8", "5", "9", Statue::Time_Reward},     {"9", "5", "9", Statue::Out_Time},
                 {"0", "5", "9", Statue::Error},           {"1", "0", "9", Statue::Error},
                 {"1", "5", "0", Statue::Error},           {"1", "soon", "9", Statue::Error}};
    for (const auto& c : cases) {
        StoreTimes(c.current, c.end, c.deadline);
        EXPECT_EQ(Boards().GetRewardStateByTime(), c.state) << c.current << " " << c.end << " " << c.deadline;
    }
    // Times that were never stored count as an error too, just like zeros.
    engine::PlayerPrefs::DeleteAll();
    EXPECT_EQ(Boards().GetRewardStateByTime(), Statue::Error);

    Boards().ResetServerTime();
    EXPECT_EQ(Times(), (std::vector<std::string>{"0", "0", "0"}));
    // The state is announced as given. The times were just set to zero, so working it out from
    // them would have given Error.
    Boards().SendChangeStatue(Statue::Out_Time);
    EXPECT_EQ(events.states, std::vector<Statue>{Statue::Out_Time});
}

TEST_F(LeaderboardDataManagerTest, TheServerTimeSetsThePeriodAndStartsTheTick) {
    server.ReplyData(Codes::SERVER_TIME, {{"currentTime", 1000}, {"endTime", "5000"}, {"deadline", 9000}});
    // No user id is stored, so this one call leads to two requests, and the second can only go out
    // once the first has been answered.
    Boards().PostServerTime(false);
    ASSERT_TRUE(Pump([&] { return !events.states.empty(); }));
    // The user id came first, then the time was asked with it.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].code, Codes::USER_ID);
    EXPECT_EQ(requests[1].code, Codes::SERVER_TIME);
    EXPECT_EQ(requests[1].data["userid"], kUserId);
    EXPECT_EQ(Times(), (std::vector<std::string>{"1000", "5000", "9000"}));
    // 1000 lies before the end at 5000, so the reward isn't due yet.
    EXPECT_EQ(events.states, std::vector<Statue>{Statue::Time_Not_Reward});
    EXPECT_TRUE(
        game::CoroutineManager::ContainsCoroutine(game::CoroutineManagerType::WAIT_FOR_SEVERTIME_TICK));
    // Checked with "at least" because the running tick may already have moved the time on.
    EXPECT_GE(game::TimeManager::m_CurrSeverTime(), 1000);
}

TEST_F(LeaderboardDataManagerTest, AnUnreadableOrFailedServerTimeResetsThePeriod) {
    const std::string good = R"({"currentTime":1,"endTime":2,"deadline":3})";
    // Three kinds of bad data: a time that isn't a plain whole number, missing times, and data
    // that isn't an object at all.
    for (const std::string& data : {std::string(R"({"currentTime":"1.5e3","endTime":2,"deadline":3})"),
                                    std::string(R"({"endTime":2})"), std::string(R"("late")")}) {
        SCOPED_TRACE(data);
        // Valid times are stored first, so the zeros below can only come from the reset.
        StoreTimes("7", "8", "9");
        // The pump below waits for the first event, so one left from the previous pass would end
        // it too early.
        events.states.clear();
        server.Reply(Codes::SERVER_TIME, R"({"res_code":"0","protocol_ver":"100009","data":)" + data + "}");
        Boards().PostServerTime(true);
        ASSERT_TRUE(Pump([&] { return !events.states.empty(); }));
        EXPECT_EQ(Times(), (std::vector<std::string>{"0", "0", "0"}));
        EXPECT_EQ(events.states, std::vector<Statue>{Statue::Error});
    }
    // A user id that cannot be had fails the same way.
    engine::PlayerPrefs::DeleteAll();
    server.Reply(Codes::USER_ID, "{}", 500);
    events.states.clear();
    Boards().PostServerTime(true);
    ASSERT_TRUE(Pump([&] { return !events.states.empty(); }));
    EXPECT_EQ(events.states, std::vector<Statue>{Statue::Error});
    // The three come from the loop. Without a user id the time is never asked for.
    EXPECT_TRUE(server.Requests(Codes::SERVER_TIME).size() == 3u);
}

TEST_F(LeaderboardDataManagerTest, OfflineTheStartUpRequestsAreSkippedButAPostFails) {
    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    // With false the call counts as a start-up request: when there is no network it is dropped
    // without an event, and the stored state stays as it is.
    Boards().PostServerTime(false);
    Boards().PostNewLevelScoreForService(false, kLevel);
    // Nothing is expected here, so there is no effect to wait for. Settling gives a wrong request
    // the time to show up.
    Settle();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(events.states.empty());

    // Without a service a post gets its failure at once.
    game::OnlineService::SetBaseAddress("");
    Boards().PostServerTime(true);
    // Checked without pumping, because the failure is announced before PostServerTime returns.
    EXPECT_EQ(events.states, std::vector<Statue>{Statue::Error});
    EXPECT_EQ(Times(), (std::vector<std::string>{"0", "0", "0"}));
}

TEST_F(LeaderboardDataManagerTest, ANewLevelEntryCarriesTheLevelsBestsAndItsBoardFillsTheOpenScreen) {
    StoreUserId();
    Store(Key::KEY_LEADERBOARD_NAME, "Me");
    // Progress is stored by index, one less than the level's number, while the request below
    // carries kLevel itself. The values 80, 7 and 2 come back there as score, diamonds and crown.
    game::ProgressManager::SetProgressFor(kLevel - 1, 80, 7, 2, false);
    server.ReplyData(Codes::NEW_LEVEL_SCORE, Board());
    OpenBoard();
    Boards().PostNewLevelScoreForService(true, kLevel);
    ASSERT_TRUE(Pump([&] { return !view->rows.empty(); }));

    const auto requests = server.Requests();
    // The user id is already stored, so the entry is the only request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].data, (Json{{"userid", kUserId},
                                      {"idType", 0},
                                      {"deviceId", game::OnlineService::DeviceId()},
                                      {"name", "Me"},
                                      {"id", kLevel},
                                      {"score", 80},
                                      {"diamonds", 7},
                                      {"crown", 2},
                                      {"multikill", 0}}));

    // Rows in order; the unreadable one is left out, names and codes made safe.
    const auto& rows = view->rows;
    // Three of the four rows sent, since "c" has no readable rank.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Ann");
    EXPECT_EQ(rows[0].pic, "CN");
    // The fields have other names in the row: multikill becomes continuity_num and crown becomes
    // crowns_num.
    EXPECT_EQ(rows[0].continuity_num, 4);
    EXPECT_EQ(rows[0].crowns_num, 3);
    EXPECT_EQ(rows[1].name, "Bob");
    // "../../etc" isn't a country code, so the default picture is used and the server's text
    // doesn't get into a picture name.
    EXPECT_EQ(rows[1].pic, "Default");
    EXPECT_EQ(rows[1].global_num, 2);
    EXPECT_EQ(rows[1].score_num, 90);
    EXPECT_FALSE(rows[1].m_IsMy);
    // The own row is found by its user_id, not by its name.
    EXPECT_TRUE(rows[2].m_IsMy);
    // The player's rank is handed over before the rows.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"ranking 3", "rows"}));

    // The own row's country is taken while none is stored; the reply is kept.
    EXPECT_EQ(Stored(Key::KEY_LEADERBOARD_COUNTRY_CODE), "FR");
    // The reply is kept whole, with its envelope, which is why the time is found under "data".
    EXPECT_EQ(Json::parse(game::EncodeConfig::GetConfigUnecode("KEY_SINGLE_LEADERBOARD_DATA_6",
                                                               ""))["data"]["endTime"],
              5000);
    EXPECT_EQ(Times(), (std::vector<std::string>{"1000", "5000", "9000"}));
    EXPECT_EQ(events.states, std::vector<Statue>{Statue::Time_Not_Reward});
    EXPECT_FALSE(OverlayOpen());
    // A name is stored already, so the player isn't asked for one.
    EXPECT_EQ(changeName->opened, 0);
    EXPECT_EQ(BackupRows().size(), 1u);
    // A successful entry is reported with action=3. The failed board at the end of the last test
    // has action=4.
    EXPECT_NE(BackupRows()[0].find("scenes=5&action=3&reason=0&reason1=0"), std::string::npos);
}

TEST_F(LeaderboardDataManagerTest, AClaimedRewardKeepsThePeriodAndANamelessPlayerIsAskedForOne) {
    StoreUserId();
    StoreTimes("7", "8", "9");
    // This mark is what protects the period: the reply brings 1000, 5000 and 9000, yet 7, 8 and 9
    // stay and no state is announced. The rows are shown all the same.
    game::EncodeConfig::SetConfigUnecode("KEY_RANK_REWARD55", "1");
    server.ReplyData(Codes::NEW_LEVEL_SCORE, Board());
    OpenBoard();
    Boards().PostNewLevelScoreForService(false, kLevel);
    ASSERT_TRUE(Pump([&] { return !view->rows.empty(); }));
    EXPECT_EQ(Times(), (std::vector<std::string>{"7", "8", "9"}));
    EXPECT_TRUE(events.states.empty());
    // No name was stored, so the board opens the name pop-up, and just once.
    EXPECT_EQ(changeName->opened, 1);
}

TEST_F(LeaderboardDataManagerTest, ABoardForAClosedScreenIsDroppedAndABadOneFailsTheOpenScreen) {
    StoreUserId();
    StoreTimes("7", "8", "9");
    server.ReplyData(Codes::NEW_LEVEL_SCORE, Board());
    // The board isn't open, so the reply is dropped whole: no rows are shown and its times aren't
    // taken either.
    Boards().PostNewLevelScoreForService(false, kLevel);
    ASSERT_TRUE(PumpRequests(1));
    EXPECT_TRUE(view->calls.empty());
    EXPECT_EQ(Times(), (std::vector<std::string>{"7", "8", "9"}));

    // A refused reply while the screen is open.
    server.Reply(Codes::NEW_LEVEL_SCORE, R"({"res_code":"3","protocol_ver":"100008"})");
    OpenBoard();
    // False here, and still the dialog appears. A reply that arrives but is refused is treated
    // differently from a request that fails, which the next test covers.
    Boards().PostNewLevelScoreForService(false, kLevel);
    ASSERT_TRUE(Pump([&] { return DialogOpen(); }));
    EXPECT_EQ(DialogText(), "t201|t30");
    EXPECT_EQ(Times(), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(events.states, std::vector<Statue>{Statue::Error});
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(view->calls.empty());

    // Its button closes the board.
    PressDialogButton();
    // The board is closed together with the dialog, since it has no rows to show.
    EXPECT_FALSE(views.IsOpened(ViewsName::SingleLeaderboardViewModule));
    EXPECT_FALSE(DialogOpen());
}

TEST_F(LeaderboardDataManagerTest, AFailedEntryResetsThePeriodAndOnlyAPostFromTheOpenScreenShowsTheDialog) {
    StoreUserId();
    server.Reply(Codes::NEW_LEVEL_SCORE, "busy", 503);
    struct Case {
        bool isPost, open, dialog;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.isPost) + std::to_string(c.open));
        StoreTimes("7", "8", "9");
        events.states.clear();
        // A dialog left open by the previous case would be taken for one of this case.
        views.CloseView(ViewsName::DialogYesViewModule);
        if (c.open)
            OpenBoard();
        else
            views.CloseView(ViewsName::SingleLeaderboardViewModule);
        Boards().PostNewLevelScoreForService(c.isPost, kLevel);
        // The event is the one effect the three cases share, so it is what the pump waits for.
        ASSERT_TRUE(Pump([&] { return !events.states.empty(); }));
        EXPECT_EQ(Times(), (std::vector<std::string>{"0", "0", "0"}));
        EXPECT_EQ(events.states, std::vector<Statue>{Statue::Error});
        EXPECT_EQ(DialogOpen(), c.dialog);
    }
}

TEST_F(LeaderboardDataManagerTest, AnUnconfirmedRenameGoesAgainWithAPostedEntry) {
    StoreUserId();
    Store(Key::KEY_LEADERBOARD_NAME, "New name");
    Store(Key::KEY_LEADERBOARD_COUNTRY_CODE, "DE");
    // "0" marks a rename the server hasn't confirmed. It stays until a CHANGE_USER_DATA reply
    // succeeds.
    Store(Key::KEY_CHANGE_USERNAME_SUCCESS, "0");
    Boards().PostNewLevelScoreForService(false, kLevel);
    ASSERT_TRUE(PumpRequests(1));
    // An entry sent with false leaves the rename alone.
    EXPECT_TRUE(server.Requests(Codes::CHANGE_USER_DATA).empty());

    Boards().PostNewLevelScoreForService(true, kLevel);
    // The count runs from the start of the test: the first entry, then the posted entry and the
    // repeated rename.
    ASSERT_TRUE(PumpRequests(3));
    const auto renames = server.Requests(Codes::CHANGE_USER_DATA);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].data["name"], "New name");
    EXPECT_EQ(renames[0].data["pic"], "DE");
    EXPECT_EQ(Stored(Key::KEY_CHANGE_USERNAME_SUCCESS), "1");
}

TEST_F(LeaderboardDataManagerTest, ARenameIsSentWithAUserIdAndShownOnTheOpenBoardsOwnRows) {
    // There is no user id, and unlike the time request a rename doesn't ask for one. It is simply
    // not sent.
    Boards().ChangeUserData("Me", "JP");
    Settle();
    EXPECT_TRUE(server.Requests().empty());

    StoreUserId();
    Store(Key::KEY_CHANGE_USERNAME_SUCCESS, "0");
    view->hasMyItem = true;
    views.OpenView(ViewsName::SingleLeaderboardViewModule);
    views.OpenView(ViewsName::LeaderboardViewModule);
    Boards().ChangeUserData("Me", "JP");
    // Checked before any pumping: the open boards show the new name at once and don't wait for the
    // server's reply.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"global own row JP Me mine", "own data JP Me",
                                                     "own row JP Me mine"}));
    ASSERT_TRUE(PumpRequests(1));
    EXPECT_EQ(server.Requests()[0].code, Codes::CHANGE_USER_DATA);
    EXPECT_EQ(server.Requests()[0].data, (Json{{"userid", kUserId},
                                               {"idType", 0},
                                               {"deviceId", game::OnlineService::DeviceId()},
                                               {"pic", "JP"},
                                               {"name", "Me"}}));
    // The successful reply turns the mark from "0" to "1", so later entries don't send the rename
    // again.
    EXPECT_EQ(Stored(Key::KEY_CHANGE_USERNAME_SUCCESS), "1");

    // An unconfirmed rename stays unconfirmed.
    Store(Key::KEY_CHANGE_USERNAME_SUCCESS, "0");
    server.Reply(Codes::CHANGE_USER_DATA, R"({"res_code":"2","protocol_ver":"100007"})");
    Boards().ChangeUserData("Me", "JP");
    ASSERT_TRUE(PumpRequests(2));
    // The refused reply leaves the "0" in place, which lets the next posted entry repeat the
    // rename, as in the test before.
    EXPECT_EQ(Stored(Key::KEY_CHANGE_USERNAME_SUCCESS), "0");
}

TEST_F(LeaderboardDataManagerTest, TheRewardsFinalRankOpensTheRewardPopUp) {
    StoreUserId();
    // The rank comes as text and is accepted, as numbers in text form are elsewhere in the
    // replies.
    server.ReplyData(Codes::LEADERBOARD_REWARD, {{"currentRank", "123"}});
    OpenBoard();
    Boards().PostSingleLeaderboardReward(55, true);
    ASSERT_TRUE(Pump([&] { return receiveReward->opened == 1; }));
    EXPECT_EQ(server.Requests()[0].data["id"], 55);
    EXPECT_EQ(Stored(Key::KEY_NEW_LEVEL_RANK_ACTIVITY_END), "123");
    EXPECT_FALSE(OverlayOpen());
    // Fetching the reward announces no state and leaves the period to the other requests.
    EXPECT_TRUE(events.states.empty());

    // A rank that is not a whole number of 1 or more is no answer.
    for (const Json& rank : {Json(0), Json("first"), Json()}) {
        SCOPED_TRACE(rank.dump());
        views.CloseView(ViewsName::DialogYesViewModule);
        server.ReplyData(Codes::LEADERBOARD_REWARD, {{"currentRank", rank}});
        Boards().PostSingleLeaderboardReward(55, true);
        ASSERT_TRUE(Pump([&] { return DialogOpen(); }));
        // The rank from the good reply stays, so a bad answer can't overwrite it.
        EXPECT_EQ(Stored(Key::KEY_NEW_LEVEL_RANK_ACTIVITY_END), "123");
        EXPECT_EQ(receiveReward->opened, 1);
    }
    // A failed request closes the overlay; without the screen no dialog.
    views.CloseView(ViewsName::DialogYesViewModule);
    views.CloseView(ViewsName::SingleLeaderboardViewModule);
    // The overlay is opened without its board, so the test can see it close even when there is no
    // screen to show a dialog on.
    views.OpenView(ViewsName::ProcessViewModule);
    server.Reply(Codes::LEADERBOARD_REWARD, "", 500);
    Boards().PostSingleLeaderboardReward(55, true);
    ASSERT_TRUE(Pump([&] { return !OverlayOpen(); }));
    // The dialog is expected not to open, so the remaining work is run before looking.
    Settle();
    EXPECT_FALSE(DialogOpen());
}

TEST_F(LeaderboardDataManagerTest, TheGlobalBoardsReplyShowsItsRowsOrItsKnownFailures) {
    const std::string kRows =
        R"({"res_code":"0","protocol_ver":"100006","data":{"rankcode":"0","rankList":[{"user_id":"u-1234","pic":"IT","global_num":7,"score":12,"diamonds":30,"crown":9}]}})";
    StoreUserId();
    // ParseJson gets the reply text directly, so this test needs neither the server nor any
    // pumping.
    Boards().ParseJson(kRows);
    EXPECT_TRUE(view->calls.empty()) << "the screen is closed";

    views.OpenView(ViewsName::LeaderboardViewModule);
    views.OpenView(ViewsName::ProcessViewModule);
    Boards().ParseJson(kRows);
    ASSERT_EQ(view->globalRows.size(), 1u);
    EXPECT_TRUE(view->globalRows[0].m_IsMy);
    EXPECT_EQ(view->globalRows[0].crowns_num, 9);
    EXPECT_EQ(view->globalRows[0].score_num, 12);
    // No country was stored, so the one in the player's own row is taken.
    EXPECT_EQ(Stored(Key::KEY_LEADERBOARD_COUNTRY_CODE), "IT");
    EXPECT_EQ(changeName->opened, 1) << "the first board asks for a name";
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(BackupRows().size(), 1u);

    // Another code shows the stored board again.
    view->globalRows.clear();
    Boards().ParseJson(R"({"res_code":"0","protocol_ver":"100006","data":{"rankcode":"5"}})");
    EXPECT_EQ(view->globalRows.size(), 1u);
    EXPECT_EQ(changeName->opened, 1);

    // Minus one: the no-board dialog, whose button closes the screen.
    Boards().ParseJson(R"({"res_code":"0","protocol_ver":"100006","data":{"rankcode":-1}})");
    EXPECT_EQ(DialogText(), "t206|t30");
    PressDialogButton();
    EXPECT_FALSE(views.IsOpened(ViewsName::LeaderboardViewModule));

    // Without a stored board, or with a refused reply: the fail dialog, whose
    // button goes home while the board is open.
    engine::PlayerPrefs::DeleteKey("KEY_LEADERBOARD_DATA");
    views.OpenView(ViewsName::LeaderboardViewModule);
    Boards().ParseJson(R"({"res_code":"0","protocol_ver":"100006","data":{"rankcode":"5"}})");
    EXPECT_EQ(DialogText(), "t201|t30");
    PressDialogButton();
    EXPECT_EQ(view->calls.back(), "home tab");
    Boards().ParseJson("not json");
    EXPECT_TRUE(DialogOpen());
    // One row from the first shown board and three more since then. The last belongs to the text
    // that isn't JSON and carries action=4.
    EXPECT_EQ(BackupRows().size(), 4u);
    EXPECT_NE(BackupRows().back().find("scenes=5&action=4&reason=0&reason1=0"), std::string::npos);
}

}  // namespace
