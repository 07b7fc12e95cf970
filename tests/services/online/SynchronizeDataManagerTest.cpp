/*
 * Tests how the best results of each world are uploaded and how a backup is merged into the local
 * ones. SyncUserData first obtains a user id if none is stored, then sends the bests, and takes
 * values from the reply only when called with true. Each test scripts the replies, runs frames
 * until the expected requests have arrived and reads the records back through ProgressManager.
 * That class takes an index one below the world id, hence the "- 1" at its calls.
 */
#include "services/online/SynchronizeDataManager.h"

#include <gtest/gtest.h>

#include <string>

#include "ServiceFixture.h"
#include "services/online/OnlineRequestCodes.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"

using game::ProgressManager;
using game::SynchronizeDataManager;
using Json = nlohmann::json;
namespace Codes = game::OnlineRequestCodes;

namespace {

class SynchronizeDataManagerTest : public test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // Lets the first step succeed by default; a test that needs it to fail scripts another
        // reply for the same code.
        server.ReplyData(Codes::USER_ID, {{"userid", kUserId}});
    }
    static std::vector<int> Bests(int level) {
        // The order matches the score, diamonds and crown of the service's records.
        return {ProgressManager::GetProgress(level - 1), ProgressManager::GetGems(level - 1),
                ProgressManager::GetCrowns(level - 1)};
    }
};

TEST_F(SynchronizeDataManagerTest, TheUploadCarriesEveryWorldsBestsAfterTheUserId) {
    // Only world 6 gets a record. Its 64, 5 and 2 return below as score, diamonds and crown, while
    // worlds without one are sent as zeros and not left out.
    ProgressManager::SetProgressFor(kStripLevel - 1, 64, 5, 2, false);
    SynchronizeDataManager::SyncUserData(false);
    ASSERT_TRUE(PumpRequests(2));
    const auto requests = server.Requests();
    EXPECT_EQ(requests[0].code, Codes::USER_ID);
    EXPECT_EQ(requests[1].code, Codes::SAVE_UPLOAD);
    EXPECT_EQ(requests[1].data["userid"], kUserId);
    // The level table's worlds 5, 6 and 94, in table order.
    EXPECT_EQ(requests[1].data["levels"], (Json{{{"id", 5}, {"score", 0}, {"diamonds", 0}, {"crown", 0}},
                                                {{"id", 6}, {"score", 64}, {"diamonds", 5}, {"crown", 2}},
                                                {{"id", 94}, {"score", 0}, {"diamonds", 0}, {"crown", 0}}}));

    // Offline nothing is sent.
    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    SynchronizeDataManager::SyncUserData(true);
    Settle();
    // Still the two requests of the upload above, even though this call asked for a restore.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(SynchronizeDataManagerTest, ARestoreKeepsTheBetterOfLocalAndBackedUpValues) {
    ProgressManager::SetProgressFor(kStripLevel - 1, 90, 2, 3, false);
    server.ReplyData(Codes::SAVE_UPLOAD,
                     {{"levels",
                       {{{"id", kStripLevel}, {"score", 70}, {"diamonds", "8"}, {"crown", 1}},
                        {{"id", kListLevel}, {"score", 100}, {"diamonds", 10}, {"crown", 3}},
                        {{"id", 55}, {"score", 100}, {"diamonds", 1}, {"crown", 1}},  // no level-table row
                        {{"id", 94}, {"score", -5}, {"diamonds", 1}, {"crown", 1}},
                        {{"id", 94}, {"score", "all"}, {"diamonds", 1}, {"crown", 1}},
                        "94"}}});
    test::OpenLog log;
    SynchronizeDataManager::SyncUserData(true);
    ASSERT_TRUE(PumpRequests(2));
    // The better value is chosen field by field, not record by record: local 90, 2, 3 and
    // backed-up 70, 8, 1 give 90, 8, 3. The diamonds arrived as the text "8", which is accepted as
    // a number.
    EXPECT_EQ(Bests(kStripLevel), (std::vector<int>{90, 8, 3}));
    EXPECT_EQ(Bests(kListLevel), (std::vector<int>{100, 10, 3}));
    EXPECT_EQ(Bests(94), (std::vector<int>{0, 0, 0}));
    // The four are the id without a table row, the negative score, the score "all" and the bare
    // string. They share one log entry and do not keep the two good records from being restored.
    EXPECT_EQ(log.Errors("4 backed-up levels could not be read"), 1);

    // Without isNeedResponse the reply restores nothing.
    ProgressManager::ResetForTests();
    engine::PlayerPrefs::DeleteAll();
    // Deleting the preferences removed the user id as well. With it stored again the sync skips
    // the id request, so its upload is the third request in all.
    StoreUserId();
    SynchronizeDataManager::SyncUserData(false);
    ASSERT_TRUE(PumpRequests(3));
    EXPECT_EQ(Bests(kListLevel), (std::vector<int>{0, 0, 0}));
}

TEST_F(SynchronizeDataManagerTest, ABadReplyRestoresNothingAndLosesNothing) {
    ProgressManager::SetProgressFor(kStripLevel - 1, 90, 2, 3, false);
    // In turn: levels given as an object instead of a list, a reply without data, a failing result
    // code with otherwise usable data, and JSON that is cut short.
    for (
        const std::string& reply :
        {std::string(R"({"res_code":"0","protocol_ver":"100002","data":{"levels":{"id":6}}})"),
         std::string(R"({"res_code":"0","protocol_ver":"100002"})"),
         std::string(
             R"({"res_code":"9","protocol_ver":"100002","data":{"levels":[{"id":5,"score":100,"diamonds":1,"crown":1}]}})"),
         std::string("{\"res_code\":\"0\",")}) {
        SCOPED_TRACE(reply);
        server.Reply(Codes::SAVE_UPLOAD, reply);
        const size_t before = server.Requests().size();
        SynchronizeDataManager::SyncUserData(true);
        // The first pass also has to fetch the user id and so makes two requests; later passes
        // find it stored and make one.
        ASSERT_TRUE(PumpRequests(before + (before == 0 ? 2 : 1)));
        EXPECT_EQ(Bests(kStripLevel), (std::vector<int>{90, 2, 3}));
        EXPECT_EQ(Bests(kListLevel), (std::vector<int>{0, 0, 0}));
    }
    // Without the progress records installed nothing is taken.
    test::RestoreDefault(SynchronizeDataManager::SetProgressForHandler);
    // The record is a readable one for a world of the table, so the 0 comes from the missing
    // handler alone.
    EXPECT_EQ(
        SynchronizeDataManager::changeUserData(Json::parse(R"([{"id":5,"score":1,"diamonds":1,"crown":1}])")),
        0);
}

TEST_F(SynchronizeDataManagerTest, WithoutAUserIdNothingIsUploaded) {
    server.Reply(Codes::USER_ID, R"({"res_code":"1","protocol_ver":"100001"})");
    SynchronizeDataManager::SyncUserData(true);
    // The frames run after the first request would also have brought out an upload, had one
    // followed.
    ASSERT_TRUE(PumpRequests(1));
    EXPECT_TRUE(server.Requests(Codes::SAVE_UPLOAD).empty());
}

}  // namespace
