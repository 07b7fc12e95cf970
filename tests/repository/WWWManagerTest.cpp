/*
 * Runs the request manager against a real local server and compares what the callbacks collected
 * with what the server counted. Requests are started under an integer key, and a key's requests
 * share a host object in the scene, so unloading the key ends them together. The tests run frames
 * until the expected callbacks have come. Where none may follow, they run some more to give a
 * wrong one time to appear.
 */
#include "repository/WWWManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "RepositoryServer.h"
#include "Steps.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/GameObject.h"
#include "tests/support/LogGate.h"
#include "tests/support/TempFolder.h"

using game::WWWManager;

namespace {

class WWWManagerTest : public ::testing::Test {
protected:
    // The hosts of an earlier test went with its scene; so do their keys.
    void SetUp() override { WWWManager::m_wwwScripts.clear(); }
    void TearDown() override { WWWManager::m_wwwScripts.clear(); }
    bool Pump(const std::function<bool()>& until) { return test::PumpFrames(tree, until); }
    // A few frames with time for the server to answer.
    void Settle(int frames = 30) {
        // With the default of 30 frames this takes at least 60 ms, long enough for a quick local
        // reply to arrive.
        for (int i = 0; i < frames; ++i) {
            tree.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    engine::test::TreeBuilder tree;
    test::RepositoryServer server;
};

TEST_F(WWWManagerTest, RequestsReportToTheirCallbacks) {
    // The body is a three-byte UTF-8 byte order mark and "{}", five bytes in all, so the size
    // check below fails if the mark is stripped.
    server.Put("/ov/versionBase.maggic", "\xEF\xBB\xBF{}");
    server.Put("/ov/broken", "oops", 500);
    // Half of the 1000 announced bytes arrive, and such a reply must be reported as a failure, not
    // delivered short.
    server.Put("/ov/cut", std::string(1000, 'c'), 200, test::RepositoryServer::Behaviour::Truncate);
    test::TempFolder folder;
    std::ofstream(folder / "icon.png", std::ios::binary) << "picture";

    std::vector<std::string> delivered, failed;
    WWWManager::WWW list;
    auto ok = [&](const std::string& path, const WWWManager::WWW& www) {
        delivered.push_back(path);
        // Keeps the request beyond its callback; its bytes are read only after the pumping is
        // over.
        if (path.ends_with("versionBase.maggic")) list = www;
    };
    auto error = [&](const std::string& path) { failed.push_back(path); };
    WWWManager::Load(server.Url("/ov/versionBase.maggic"), ok, error, 0);
    WWWManager::Load(server.Url("/ov/broken"), ok, error, 0);
    WWWManager::Load(server.Url("/ov/missing"), ok, error, 0);
    WWWManager::Load(server.Url("/ov/cut"), ok, error, 0);
    WWWManager::Load("file://" + (folder / "icon.png").string(), ok, error, 0);
    WWWManager::Load(server.Url("/ov/missing"), ok, nullptr, 0);  // fails silently
    // Six requests give five callbacks: two deliveries and three errors. The sixth has no error
    // callback and can be seen only in the server's count below.
    ASSERT_TRUE(Pump([&] { return delivered.size() + failed.size() == 5; }));
    Settle(5);

    EXPECT_EQ(delivered.size(), 2u);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->bytes().size(), 5u) << "the caller gets the bytes as sent";
    EXPECT_EQ(failed.size(), 3u);
    // The error callback receives the full address that was requested, and only once.
    EXPECT_EQ(std::count(failed.begin(), failed.end(), server.Url("/ov/broken")), 1);
    EXPECT_EQ(server.Requests("/ov/missing"), 2);

    // Every request of a key ran on its host, kept across scene loads.
    auto host = engine::GameObject::Find("wwwParent/wwwscript0");
    // The host's name is built from the key, here 0, and it hangs below one common parent.
    ASSERT_TRUE(host);
    EXPECT_TRUE(WWWManager::m_wwwScripts.contains(0));
}

TEST_F(WWWManagerTest, UnloadingAKeyStopsItsRequestsWithoutCallbacks) {
    // The stall holds the reply open after the first byte for up to about two seconds, so these
    // requests are still running when their key is unloaded.
    server.Put("/slow", "abcdef", 200, test::RepositoryServer::Behaviour::Stall);
    server.Put("/quick", "quick");
    int callbacks = 0;
    auto count = [&](const std::string&, const WWWManager::WWW&) { ++callbacks; };
    auto countError = [&](const std::string&) { ++callbacks; };
    WWWManager::Load(server.Url("/slow"), count, countError, 0);
    WWWManager::Load(server.Url("/slow"), count, countError, 0);
    WWWManager::Load(server.Url("/quick"), count, countError, 7);
    // Waits until both slow requests have reached the server, so that unloading meets requests
    // under way and not ones still to be sent. The single callback is that of key 7.
    ASSERT_TRUE(Pump([&] { return server.Requests("/slow") == 2 && callbacks == 1; }));

    test::OpenLog log;
    WWWManager::UnLoad(0);
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "www manger 卸载0"), 1);
    Settle();
    // Still only the quick request's callback: a stopped request reports neither success nor
    // error.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(WWWManager::m_wwwScripts.contains(0));
    EXPECT_FALSE(engine::GameObject::Find("wwwParent/wwwscript0"));

    // A key that never had a request: nothing, not even a line.
    const size_t lines = log.entries().size();
    // Of the keys used here, 0 is already unloaded and 7 is not in the list, so nothing in it has
    // a host.
    WWWManager::UnLoad(std::vector<int>{-2, -1, 94});
    EXPECT_EQ(log.entries().size(), lines);

    // The key is usable again, on a fresh host.
    WWWManager::Load(server.Url("/quick"), count, countError, 0);
    ASSERT_TRUE(Pump([&] { return callbacks == 2; }));
}

TEST_F(WWWManagerTest, ABatchLoadsOneAfterTheOtherAndReportsItsProgress) {
    // The files' bodies equal their paths, which lets a text check tell which file an entry came
    // from.
    for (const char* path : {"/a", "/b", "/c"}) server.Put(path, path);
    std::vector<float> progress;
    std::map<std::string, WWWManager::WWW> wwws;
    bool done = false;
    WWWManager::Load(
        {server.Url("/a"), server.Url("/b"), server.Url("/c")},
        [&](const std::map<std::string, WWWManager::WWW>& all) {
            wwws = all;
            done = true;
        },
        [&](const std::string&, const WWWManager::WWW&, float value) { progress.push_back(value); }, nullptr,
        -1);
    ASSERT_TRUE(Pump([&] { return done; }));
    // One report per file, at about 0.333, 0.967 and 1. The steps are uneven: the second is 2.9/3,
    // not 2/3. The comparison is exact, so the expected values are written as float divisions.
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3.0f, 2.9f / 3.0f, 1.0f}));
    ASSERT_EQ(wwws.size(), 3u);
    EXPECT_EQ(wwws[server.Url("/b")]->text(), "/b");

    // An empty batch delivers an empty map and reports 1 at once.
    progress.clear();
    done = false;
    WWWManager::Load(
        std::vector<std::string>{}, [&](const auto& all) { done = all.empty(); },
        [&](const std::string& path, const WWWManager::WWW& www, float value) {
            EXPECT_TRUE(path.empty());
            EXPECT_FALSE(www);
            progress.push_back(value);
        },
        nullptr, -1);
    // No frame has run since the call, so both callbacks came from inside Load.
    EXPECT_TRUE(done);
    EXPECT_EQ(progress, std::vector<float>{1.0f});

    // A failure stops the batch: the error names the path, nothing is delivered.
    std::string failedPath;
    done = false;
    WWWManager::Load(
        {server.Url("/a"), server.Url("/nothing"), server.Url("/c")}, [&](const auto&) { done = true; },
        nullptr, [&](const std::string& path) { failedPath = path; }, -1);
    // The progress callback was null in this batch, so the error is the only sign that it has
    // ended.
    ASSERT_TRUE(Pump([&] { return !failedPath.empty(); }));
    Settle(5);
    EXPECT_EQ(failedPath, server.Url("/nothing"));
    EXPECT_FALSE(done);
    // The one request is from the first batch; this batch stopped at its second file and never
    // asked for the third.
    EXPECT_EQ(server.Requests("/c"), 1);
}

TEST_F(WWWManagerTest, PostsCarryTheirFormOrBytesAndHeaders) {
    std::string answer;
    // The answer doubles as the signal that the request is done, because the server's echo starts
    // with "posted " and so is never empty.
    auto ok = [&](const std::string&, const WWWManager::WWW& www) { answer = www->text(); };
    WWWManager::Send(server.Url("/form"), {{"name", "ball one"}, {"level", "5"}}, ok, nullptr, 0);
    ASSERT_TRUE(Pump([&] { return !answer.empty(); }));
    // The fields keep the order in which they were given, and a space is sent as %20, not as a
    // plus sign.
    EXPECT_EQ(server.LastPostBody(), "name=ball%20one&level=5");

    // Without this the next wait would end at once on the previous answer.
    answer.clear();
    const std::string json = R"({"user":"42"})";
    WWWManager::SendHeaders(server.Url("/save"), std::vector<uint8_t>(json.begin(), json.end()),
                            {{"Content-Type", "application/json"}, {"X-Sign", "abc"}}, ok, nullptr, 0);
    ASSERT_TRUE(Pump([&] { return !answer.empty(); }));
    EXPECT_EQ(answer, "posted " + json);
    EXPECT_EQ(server.LastPostPath(), "/save");
    EXPECT_EQ(server.LastPostHeader("Content-Type"), "application/json");
    EXPECT_EQ(server.LastPostHeader("X-Sign"), "abc");
}

TEST_F(WWWManagerTest, LimitedPostsRefuseLongOrSlowRepliesAndKeepPrivateAddressesOutOfTheLog) {
    // A post to a path that holds a file is answered like a GET, so this one meets the stall and
    // not the echo.
    server.Put("/stall", "stalled", 200, test::RepositoryServer::Behaviour::Stall);
    std::vector<std::string> answers, failed;
    auto ok = [&](const std::string&, const WWWManager::WWW& www) { answers.push_back(www->text()); };
    auto error = [&](const std::string& path) { failed.push_back(path); };
    const std::vector<uint8_t> body(3000, 'x');  // echoed back as "posted " + body
    // The cap is exactly the reply's length: 7 bytes of "posted " and 3000 of body.
    game::WWWRequestLimits limits{.idleTimeout = 0.3f, .maxBytes = 3007, .privateAddress = true};

    test::OpenLog log;
    WWWManager::SendHeaders(server.Url("/fits"), body, {}, ok, error, 0, limits);
    ASSERT_TRUE(Pump([&] { return answers.size() + failed.size() == 1; }));
    EXPECT_EQ(answers.size(), 1u) << "a reply of exactly the cap is taken";

    // One byte less than the same reply needs, which puts the boundary between 3006 and 3007.
    limits.maxBytes = 3006;
    WWWManager::SendHeaders(server.Url("/long"), body, {}, ok, error, 0, limits);
    ASSERT_TRUE(Pump([&] { return answers.size() + failed.size() == 2; }));
    // The caller's error callback still gets the full address; only the log has to leave it out.
    EXPECT_EQ(failed, (std::vector<std::string>{server.Url("/long")}));
    EXPECT_EQ(log.Warnings("larger than 3006 bytes"), 1);

    limits.maxBytes = 0;
    const auto start = std::chrono::steady_clock::now();
    WWWManager::SendHeaders(server.Url("/stall"), body, {}, ok, error, 0, limits);
    // The server falls silent after one byte, and the post must then end as a failure, not as a
    // short answer.
    ASSERT_TRUE(Pump([&] { return failed.size() == 2; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(answers.size(), 1u);
    // Looks through the lines of all three posts, the accepted one included, for the server's
    // host.
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.text.find("127.0.0.1"), std::string::npos) << entry.text;
    WWWManager::UnLoad(0);
}

}  // namespace
