// The redeem screen against a local stand-in of the redeem service: what is
// sent, which replies grant, and what the player sees for each.

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/WebRequest.h"
#include "screens/rewards/RedeemViewModule.h"
#include "services/online/Install.h"
#include "tests/screens/rewards/boards/BoardsFixture.h"
#include "tests/support/ServerRunner.h"

namespace {

using game::RedeemViewModule;

// Runs a real HTTP server on a local port and points the screen at it. Tests set reply and status
// before the tap and read queries once the request has ended.
class RedeemViewModuleTest : public boards_test::BoardsFixture {
protected:
    void SetUp() override {
        BoardsFixture::SetUp();
        game::InstallServicesOnline();
        server.Get(
            "/vexserver/get/req", [this](const httplib::Request& request, httplib::Response& response) {
                // The handler runs on a thread of the server, not on the test's, so the list is
                // filled under the lock.
                std::lock_guard lock(mutex);
                // The library hands back parameters already decoded, so the tests can compare them
                // with the text as typed.
                queries.push_back({request.get_param_value("protocol_ver"), request.get_param_value("data")});
                response.status = status;
                response.set_content(reply, "application/json");
            });
        // The route is registered before the runner starts, and the port can be asked for only
        // after that.
        runner = std::make_unique<test::ServerRunner>(server);
        RedeemViewModule::m_serviceAddress = "http://127.0.0.1:" + std::to_string(runner->port());
        views.RegisterViewModule(redeem);
        views.OpenView(redeem->GetName());
    }
    void TearDown() override {
        // Ends the runner while the members its handler uses still exist. Left to the destructor
        // it would go after mutex, queries and reply, because members are destroyed in reverse
        // order of declaration.
        runner.reset();
        // The address is static, so it is cleared to keep later tests from calling a port that is
        // no longer served.
        RedeemViewModule::m_serviceAddress = "";
        BoardsFixture::TearDown();
    }

    // Types the code, taps the button and runs frames until the request ends.
    void Redeem(const std::string& code) {
        // A failed ASSERT leaves this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(redeem->RedeemUIInput);
        redeem->RedeemUIInput->SetValue(code);
        redeem->RedeemClick();
        // Bounded at 400 rounds of at least 2 ms each, so a request that hangs ends in failed
        // checks instead of blocking the run. If the tap started no request, the loop ends at
        // once.
        for (int i = 0; i < 400 && engine::WebRequest::activeCount() > 0; ++i) {
            tree.Frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Two more frames let the screen act on the result after the request has left the active
        // count.
        tree.Frames(2);
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> toasts;
        for (const auto& call : CallsOf("Publisher"))
            if (call.rfind("showToast(", 0) == 0) toasts.push_back(call);
        return toasts;
    }

    httplib::Server server;
    std::unique_ptr<test::ServerRunner> runner;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> queries;
    std::string reply;
    int status = 200;
    std::shared_ptr<RedeemViewModule> redeem = std::make_shared<RedeemViewModule>();
};

// The code holds spaces at both ends, an ampersand, an equals sign, quotes and a backslash. Each
// could be lost or could split the query or the JSON if it were trimmed or not escaped.
TEST_F(RedeemViewModuleTest, TheCodeReachesTheServiceIntact) {
    ASSERT_TRUE(redeem->TitleUILabel && redeem->RedeemButtonUILabel);
    EXPECT_EQ(redeem->TitleUILabel->text(), "t119");
    EXPECT_EQ(redeem->RedeemButtonUILabel->text(), "t118");
    const std::string code = " Gift&a=\"b\"\\c ";
    Redeem(code);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].first, "200027");
    EXPECT_EQ(queries[0].second, nlohmann::json({{"c", code}}).dump());
    // Checks the raw form before decoding: the JSON is percent-encoded as a whole, with a space as
    // %20 and not as a plus sign.
    EXPECT_EQ(RedeemViewModule::RequestAddress("a b").substr(RedeemViewModule::m_serviceAddress.size()),
              "/vexserver/get/req?protocol_ver=200027&data=%7B%22c%22%3A%22a%20b%22%7D");
}

// Numbers are accepted bare or as strings, in the codes as well as in id and count. An empty prop
// list is a success that grants nothing, while a missing list, or data sent as a string holding
// JSON, is refused.
TEST_F(RedeemViewModuleTest, OnlyAWholeAcceptedReplyGrants) {
    struct Case {
        const char* reply;
        bool granted;
    } cases[] = {
        {R"({"res_code":0,"protocol_ver":200027,"data":{"state":1,"prop":[{"id":"5","count":2},{"id":3,"count":"1"}]}})",
         true},
        {R"({"res_code":"0","protocol_ver":"200027","data":{"state":"1","prop":[]}})", true},
        {R"({"res_code":"0","protocol_ver":"200028","data":{"state":"1","prop":[{"id":5,"count":2}]}})",
         false},
        {R"({"res_code":"1","protocol_ver":"200027","data":{"state":"1","prop":[{"id":5,"count":2}]}})",
         false},
        {R"({"res_code":"0","protocol_ver":"200027","data":{"state":"2","prop":[{"id":5,"count":2}]}})",
         false},
        {R"({"res_code":"0","protocol_ver":"200027","data":{"state":"1"}})", false},
        {R"({"res_code":"0","protocol_ver":"200027","data":"{\"state\":\"1\",\"prop\":[]}"})", false},
        // The service has used the code up, but a list that cannot be
        // granted whole grants nothing.
        {R"({"res_code":"0","protocol_ver":"200027","data":{"state":"1","prop":[{"id":5,"count":2},{"id":3,"count":1},{"id":6,"count":"x"}]}})",
         false},
        {"not json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Clears the calls recorded in the previous round, so that Toasts holds this round's
        // message alone.
        platform::Desktop::Reset();
        // A granted reply closes the screen, so each round opens it again.
        views.OpenView(redeem->GetName());
        const int revives = game::PropUtil::getPropCount(5), shields = game::PropUtil::getPropCount(3);
        reply = c.reply;
        Redeem("CODE");
        EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
        // Separates the two accepted replies: the one with a filled list adds 2 of item 5 and 1 of
        // item 3, the one with an empty list adds 0. Refused replies may contain the same text,
        // but granted is false for them.
        const bool listed = std::string(c.reply).find("\"count\":2") != std::string::npos;
        EXPECT_EQ(game::PropUtil::getPropCount(5), revives + (c.granted && listed ? 2 : 0));
        EXPECT_EQ(game::PropUtil::getPropCount(3), shields + (c.granted && listed ? 1 : 0));
        EXPECT_EQ(Toasts(),
                  std::vector<std::string>{c.granted ? "showToast(\"t121\")" : "showToast(\"t120\")"});
        EXPECT_EQ(views.IsOpened(redeem->GetName()), !c.granted) << "a failure keeps the code typed";
    }
}

// The service has taken the code, but an element the inventory cannot take
// (an unknown item, a count past the inventory's limit) refuses the whole
// reply: nothing of it is granted and the player is told it failed.
TEST_F(RedeemViewModuleTest, AnElementTheInventoryRefusesGrantsNothingOfTheReply) {
    // In the first two replies a good element stands ahead of the refused one, so granting element
    // by element would change the shields. The third has a count of 0 as its sole element, which
    // is refused as well.
    const char* replies[] = {
        R"({"res_code":"0","protocol_ver":"200027","data":{"state":"1","prop":[{"id":3,"count":2},{"id":424242,"count":1}]}})",
        R"({"res_code":"0","protocol_ver":"200027","data":{"state":"1","prop":[{"id":3,"count":1},{"id":5,"count":10000}]}})",
        R"({"res_code":"0","protocol_ver":"200027","data":{"state":"1","prop":[{"id":5,"count":0}]}})",
    };
    for (const char* text : replies) {
        SCOPED_TRACE(text);
        platform::Desktop::Reset();
        views.OpenView(redeem->GetName());
        const int shields = game::PropUtil::getPropCount(3), revives = game::PropUtil::getPropCount(5);
        reply = text;
        Redeem("CODE");
        EXPECT_EQ(game::PropUtil::getPropCount(3), shields);
        EXPECT_EQ(game::PropUtil::getPropCount(5), revives);
        EXPECT_EQ(Toasts(), std::vector<std::string>{"showToast(\"t120\")"});
        EXPECT_TRUE(views.IsOpened(redeem->GetName()));
    }
}

TEST_F(RedeemViewModuleTest, NoRequestNoCodeOrNoNetwork) {
    // The body alone would be accepted, so the status 500 decides here. The player sees t122, not
    // the t120 of a refused code.
    status = 500;
    reply = R"({"res_code":"0","protocol_ver":"200027","data":{"state":"1","prop":[]}})";
    Redeem("CODE");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"showToast(\"t122\")"});
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
    EXPECT_TRUE(views.IsOpened(redeem->GetName()));

    platform::Desktop::Reset();
    // An empty code gives the same message as a refused one, but without a request.
    Redeem("");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"showToast(\"t120\")"});
    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    Redeem("CODE");
    // The one query is that of the status 500 round at the start.
    EXPECT_EQ(queries.size(), 1u) << "neither sends anything";
    ASSERT_TRUE(dialogYes->m_message && dialogYes->m_yesLabel);
    EXPECT_EQ(dialogYes->m_message->text(), "t46");
    EXPECT_EQ(dialogYes->m_yesLabel->text(), "t58");
}

// The reward hangs on the request, not on the open view: closing the screen after the tap must not
// lose the items, since the service may have used the code up.
TEST_F(RedeemViewModuleTest, AClosedScreenStillGrantsItsRequest) {
    reply = R"({"res_code":"0","protocol_ver":"200027","data":{"state":"1","prop":[{"id":5,"count":2}]}})";
    redeem->RedeemUIInput->SetValue("CODE");
    redeem->RedeemClick();
    views.CloseView(redeem->GetName());
    // Repeats the loop from Redeem, because that helper waits for the request itself and leaves no
    // moment to close the screen in between.
    for (int i = 0; i < 400 && engine::WebRequest::activeCount() > 0; ++i) {
        tree.Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    tree.Frames(2);
    EXPECT_EQ(game::PropUtil::getPropCount(5), 2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"showToast(\"t121\")"});
}

}  // namespace
