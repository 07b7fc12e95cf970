/*
 * Drives the online service's client against the local scripted server and checks what is sent,
 * which replies are taken and how failures are reported. Requests finish later, so a test starts
 * one, pumps until its callback has run and then compares the recorded outcomes with the server's
 * records. The service's address, time limit and stored ids are static state that the tests change
 * as they go, so the order of steps within a test matters.
 */
#include "services/online/OnlineService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "services/online/OnlineRequestCodes.h"
#include "tests/support/LogGate.h"

using game::OnlineService;
using Failure = game::OnlineService::Failure;
using Json = nlohmann::json;
namespace Codes = game::OnlineRequestCodes;

namespace {

class OnlineServiceTest : public test::ServiceFixture {
protected:
    // Posts request 100009 and records its outcome.
    void Post(const Json& data = Json::object()) {
        // An accepted reply is recorded as "reply " and its JSON, a refused one as plain "reply",
        // and a request that got no usable answer as "request".
        OnlineService::Post(
            Codes::SERVER_TIME, data,
            [this](const Json& reply) { outcomes.push_back("reply " + reply.dump()); },
            [this](Failure failure) {
                outcomes.push_back(failure == Failure::Request ? "request" : "reply");
            });
    }
    // The count is a total. A test that posts again without clearing outcomes has to wait for 2,
    // then 3.
    bool Outcome(size_t count) {
        return Pump([&] { return outcomes.size() >= count; });
    }
    std::vector<std::string> outcomes;
};

TEST_F(OnlineServiceTest, ARequestIsOneFormFieldOfJsonWithTheInstallationsIdentity) {
    // A name with a quote and an ampersand stays one text of the request.
    Post({{"name", "a\"b&data=x"}, {"id", 6}});
    ASSERT_TRUE(Outcome(1));
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto request = server.Requests().front();
    EXPECT_EQ(request.code, Codes::SERVER_TIME);
    EXPECT_EQ(request.data, (Json{{"name", "a\"b&data=x"}, {"id", 6}}));
    // %7B%22 is the encoded start of the JSON object, a brace and a quote.
    EXPECT_TRUE(request.rawBody.starts_with("data=%7B%22")) << request.rawBody;
    // A bare ampersand would end the form field, and the name's "data=x" would then be read as a
    // second field.
    EXPECT_EQ(request.rawBody.find('&'), std::string::npos);
    EXPECT_EQ(request.headers.find("Content-Type")->second, "application/x-www-form-urlencoded");

    // The installation id is random, kept, and sent as a header.
    const std::string id = OnlineService::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(OnlineService::DeviceId(), id);
    EXPECT_EQ(request.headers.find("X-Device-Id")->second, id);
    // The id lives in the preferences, so wiping them makes the next call create a new one.
    engine::PlayerPrefs::DeleteAll();
    EXPECT_NE(OnlineService::DeviceId(), id);

    EXPECT_EQ(OnlineService::IdentityFields(),
              (Json{{"userid", ""}, {"idType", 0}, {"deviceId", OnlineService::DeviceId()}}));
    StoreUserId();
    EXPECT_EQ(OnlineService::IdentityFields()["userid"], kUserId);
}

// The code and the protocol version may be texts or numbers, but both must be there and match: "1"
// is a refusal and 100008 answers another request. Anything that is no JSON object is a bad reply,
// while a 500 status or a body of over 300 KB fails as a request, even though the JSON itself
// would be acceptable.
TEST_F(OnlineServiceTest, OnlyAWholeAcceptedReplyToTheSameRequestIsTaken) {
    // The expected texts list the keys alphabetically because nlohmann::json sorts them, whatever
    // their order in the body.
    struct Case {
        std::string body;
        int status;
        const char* outcome;
    } cases[] = {
        {R"({"res_code":"0","protocol_ver":"100009","data":{"a":1}})", 200,
         R"(reply {"data":{"a":1},"protocol_ver":"100009","res_code":"0"})"},
        {R"({"res_code":0,"protocol_ver":100009})", 200, R"(reply {"protocol_ver":100009,"res_code":0})"},
        {R"({"res_code":"1","protocol_ver":"100009"})", 200, "reply"},
        {R"({"res_code":"0","protocol_ver":"100008"})", 200, "reply"},
        {R"({"res_code":"0"})", 200, "reply"},
        {R"(["res_code","0"])", 200, "reply"},
        {"res_code=0", 200, "reply"},
        {std::string(300, '[') + std::string(300, ']'), 200, "reply"},
        {R"({"res_code":"0","protocol_ver":"100009"})", 500, "request"},
        {R"({"res_code":"0","protocol_ver":"100009","data":")" + std::string(300 * 1024, 'x') + R"("})", 200,
         "request"},
    };
    test::OpenLog log;
    for (const auto& c : cases) {
        // The trace is cut short because one body is over 300 KB long.
        SCOPED_TRACE(c.body.substr(0, 60));
        server.Reply(Codes::SERVER_TIME, c.body, c.status);
        outcomes.clear();
        Post();
        ASSERT_TRUE(Outcome(1));
        // Goes on for a little after the first outcome, so that a callback run twice would show up
        // as a second entry.
        Settle(3);
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
    }
    // Neither the service's address nor a reply's text reaches the log.
    for (const auto& entry : log.entries()) {
        EXPECT_EQ(entry.text.find("127.0.0.1"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("xxxx"), std::string::npos) << entry.text;
    }
}

TEST_F(OnlineServiceTest, SilentRefusedAndMissingServicesFailTheRequest) {
    // The server sends one byte and then goes quiet, so the request must end without a complete
    // reply.
    server.Reply(Codes::SERVER_TIME, "", 200, test::OnlineServer::Behaviour::Stall);
    Post();
    ASSERT_TRUE(Outcome(1));
    EXPECT_EQ(outcomes.back(), "request");

    // Nothing listens at the address.
    std::string closed;
    {
        // A real server is started and stopped just to get a port on which nothing listens any
        // more.
        test::OnlineServer gone;
        closed = gone.Base();
    }
    ASSERT_TRUE(OnlineService::SetBaseAddress(closed));
    Post();
    ASSERT_TRUE(Outcome(2));
    EXPECT_EQ(outcomes.back(), "request");

    // No service configured: offline, the failure comes at once.
    ASSERT_TRUE(OnlineService::SetBaseAddress(""));
    EXPECT_FALSE(OnlineService::IsOnline());
    Post();
    // There is no pumping here: the failure callback has to run before Post() returns.
    EXPECT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes.back(), "request");
    // Only the stalled request ever reached this server.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(OnlineServiceTest, TheServiceAddressMustBeHttpsOrThisMachine) {
    struct Case {
        const char* address;
        bool taken;
    } cases[] = {{"https://svc.example/api/", true},
                 {"HTTPS://svc.example", true},
                 {"http://svc.example", false},
                 {"http://localhost:8080", true},
                 {"ftp://svc.example", false},
                 {"https://svc example", false},
                 {"http://127.0.0.1.evil.example", false}};
    test::OpenLog log;
    for (const auto& c : cases) {
        EXPECT_EQ(OnlineService::SetBaseAddress(c.address), c.taken) << c.address;
        EXPECT_EQ(OnlineService::IsConfigured(), c.taken) << c.address;
    }
    OnlineService::SetBaseAddress("https://svc.example/api/");
    // The slash at the end is dropped.
    EXPECT_EQ(OnlineService::BaseAddress(), "https://svc.example/api");
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.text.find("svc"), std::string::npos) << entry.text;

    // The address is still set here, so being online takes both an address and a network.
    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    EXPECT_FALSE(OnlineService::IsOnline());
}

TEST_F(OnlineServiceTest, OneUserIdRequestServesEveryoneWaitingAndTheIdIsKeptEnciphered) {
    server.ReplyData(Codes::USER_ID, {{"userid", kUserId}});
    std::vector<std::string> done;
    // i is captured by value because the callbacks run after the loop has ended.
    for (int i = 0; i < 3; ++i)
        OnlineService::RequestUserId(
            [&, i](bool ok) { done.push_back(std::to_string(i) + (ok ? " ok" : " failed")); });
    ASSERT_TRUE(Pump([&] { return done.size() == 3; }));
    // The callers are answered in the order in which they asked, all from the single request
    // checked next.
    EXPECT_EQ(done, (std::vector<std::string>{"0 ok", "1 ok", "2 ok"}));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests().front().code, Codes::USER_ID);
    EXPECT_EQ(server.Requests().front().data, (Json{{"idType", 0}, {"deviceId", OnlineService::DeviceId()}}));
    EXPECT_EQ(OnlineService::UserId(), kUserId);
    const std::string stored =
        engine::PlayerPrefs::GetString(game::EncodeConfig::KeyName(game::EncodeConfig::Key::KEY_USER_NET_ID));
    EXPECT_FALSE(stored.empty());
    // The stored text must not contain the id in readable form.
    EXPECT_EQ(stored.find(kUserId), std::string::npos);

    // With an id stored nothing is asked.
    OnlineService::RequestUserId([&](bool ok) { done.push_back(ok ? "stored" : "failed"); });
    // Checked without pumping, so with a stored id the callback runs inside the call.
    EXPECT_EQ(done.back(), "stored");
    EXPECT_EQ(server.Requests().size(), 1u);
}

// The first request is dropped so that none of its callbacks run. If it counted as pending for
// ever, every later caller would join it and wait in vain. Once its time is up, its caller must be
// told of the failure and a new request sent for the second.
TEST_F(OnlineServiceTest, AUserIdRequestThatCanNoLongerAnswerStopsHoldingUpLaterCallers) {
    game::OnlineService::m_timeoutSeconds = 0.05f;
    server.ReplyData(Codes::USER_ID, {{"userid", kUserId}});
    std::vector<std::string> done;
    OnlineService::RequestUserId([&](bool ok) { done.push_back(ok ? "first ok" : "first failed"); });
    game::WWWManager::UnLoad(0);  // the request goes without a word
    // 250 ms is well past the limit of 0.05 seconds, and nothing is pumped meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    OnlineService::RequestUserId([&](bool ok) { done.push_back(ok ? "second ok" : "second failed"); });
    ASSERT_TRUE(Pump([&] { return done.size() == 2; }));
    EXPECT_EQ(done, (std::vector<std::string>{"first failed", "second ok"}));
}

TEST_F(OnlineServiceTest, AnUnusableUserIdIsNotStored) {
    // Empty, with a blank, 65 characters long, and not a text at all.
    for (const Json& id : {Json(""), Json("has blank"), Json(std::string(65, 'a')), Json::object()}) {
        SCOPED_TRACE(id.dump());
        server.ReplyData(Codes::USER_ID, {{"userid", id}});
        // ok starts as true, so the false expected below can only come from the callback.
        bool answered = false, ok = true;
        OnlineService::RequestUserId([&](bool result) { answered = true, ok = result; });
        ASSERT_TRUE(Pump([&] { return answered; }));
        EXPECT_FALSE(ok);
        EXPECT_FALSE(OnlineService::UserId());
    }
    // A number is a usable id.
    server.ReplyData(Codes::USER_ID, {{"userid", 81234}});
    bool ok = false;
    OnlineService::RequestUserId([&](bool result) { ok = result; });
    ASSERT_TRUE(Pump([&] { return ok; }));
    EXPECT_EQ(OnlineService::UserId(), "81234");
}

TEST_F(OnlineServiceTest, ReplyFieldsReadAsNumbersOrTexts) {
    using game::OnlineJson::Int64;
    using game::OnlineJson::Text;
    EXPECT_EQ(Int64(Json(1700000000000)), 1700000000000);
    EXPECT_EQ(Int64(Json("1700000000000")), 1700000000000);
    // A text must be a plain whole number, with no exponent or leading blank. Fractions, booleans
    // and null are refused, and so is 18446744073709551615, which is 2^64 - 1 and beyond the
    // signed range.
    for (const Json& bad :
         {Json("17e11"), Json(" 1"), Json(1.5), Json(true), Json(), Json(18446744073709551615u)})
        EXPECT_FALSE(Int64(bad)) << bad.dump();
    // This is 2^32, which would turn into 0 if it were merely cut to 32 bits.
    EXPECT_FALSE(game::OnlineJson::Int32(Json(4294967296)));
    EXPECT_EQ(Text(Json(42)), "42");
    EXPECT_EQ(Text(Json("CN")), "CN");
    EXPECT_FALSE(Text(Json::array()));
    // Asking something that is no object for a member gives null, so callers can read a reply of
    // the wrong shape without an exception.
    EXPECT_TRUE(game::OnlineJson::Member(Json::array(), "a").is_null());
}

}  // namespace
