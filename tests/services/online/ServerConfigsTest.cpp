/*
 * Tests the server-supplied settings from parsing to use: accepted lines land in the player
 * preferences under "SC_" plus their key, and typed getters read them back or return the value
 * passed in. The refresh tests fetch from a local HTTP server and step the Services frame stage by
 * hand, so a download makes progress only while Pump or Settle runs. The fixture's handler counts
 * refreshes and rereads the lives each time, which shows whether stored or downloaded values were
 * in use.
 */
#include "services/online/ServerConfigs.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "OnlineFixture.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "persistence/PlayerPrefences.h"
#include "tests/support/ServerRunner.h"

using namespace game;
using engine::LogSeverity;

namespace {

// A local HTTP server answering "/config.txt" with `body` (or `status`).
class ConfigServer {
public:
    ConfigServer() {
        // Reads body and status anew at each request, so one server can give a different reply per
        // case. It runs on a server thread, so a test sets both before it starts the fetch.
        m_server.Get("/config.txt", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.status = status;
            response.set_content(body, "text/plain");
        });
        m_runner = std::make_unique<test::ServerRunner>(m_server);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_runner->port()) + path;
    }

    std::string body;
    int status = 200;
    std::atomic<int> requests{0};

private:
    httplib::Server m_server;
    // Declared after m_server and so destroyed before it, since the runner works on that server by
    // reference.
    std::unique_ptr<test::ServerRunner> m_runner;
};

// Steps the web requests as frames would, until the condition holds (5 s at most).
bool Pump(const std::function<bool()>& until) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the first step, so one that already holds returns true
    // without running a frame.
    while (!until()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::FrameHooks::Run(engine::FrameStage::Services);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Steps a few more frames, for what must not happen.
void Settle() {
    // Twenty rounds of at least 2 ms give a local reply 40 ms or more to arrive and be handled.
    for (int i = 0; i < 20; ++i) {
        engine::FrameHooks::Run(engine::FrameStage::Services);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

class ServerConfigsTest : public test::OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        ServerConfigs::RefreshServerParametersHandler = [this] {
            ++refreshes;
            // Falls back to 15 when nothing is stored, so any other number in lives must have come
            // from the preferences.
            lives = ServerConfigs::GetIntFromPlayerPrefs(15, "LivesStarting");
        };
    }
    // The "-" marks a key that was never stored, which is how the tests recognise a refused line.
    static std::string Stored(const char* key) {
        return PlayerPrefences::GetString(std::string("SC_") + key, "-");
    }

    int refreshes = 0;
    int lives = 0;
};

}  // namespace

TEST_F(ServerConfigsTest, OnlyKnownKeysWithValuesOfTheirKindAreStored) {
    engine::test::LogCapture log;
    const bool changed = ServerConfigs::ApplyConfigText(
        "\"LivesStarting\" \"20\"\r\n"
        "\"SecondsPerRecharge\" : \"240.5\"\n"
        "  \"RateGameEnabled\"=\"False\",\n"
        "\n"
        "\"DontShowVideosPoorQualityDevice\" \"1\"\n"
        "\"LivesPerVideo\" \"40000\"\n"
        "\"GameOverDelay\" \"soon\"\n"
        "\"AdmobMainMenuEnabled\" \"yes\"\n"
        "\"Unknown\" \"1\"\n"
        "\"Bad Key\" \"1\"\n"
        "\"" +
        std::string(65, 'K') +
        "\" \"1\"\n"
        "LivesPerRecharge 12\n"
        "\"LivesPerRecharge\" \"12\" trailing\n"
        "{\n");
    EXPECT_TRUE(changed);
    EXPECT_EQ(Stored("LivesStarting"), "20");
    EXPECT_EQ(Stored("SecondsPerRecharge"), "240.5");
    EXPECT_EQ(Stored("RateGameEnabled"), "False");
    EXPECT_EQ(Stored("DontShowVideosPoorQualityDevice"), "1");
    for (const char* refused :
         {"LivesPerVideo", "GameOverDelay", "AdmobMainMenuEnabled", "Unknown", "LivesPerRecharge"})
        EXPECT_EQ(Stored(refused), "-") << refused;
    // These are the key without quotes, the line with text after its closing quote and the lone
    // brace. The blank line is skipped without an error.
    EXPECT_EQ(log.Count(LogSeverity::Error, "is not a quoted key and value"), 3);
    // Here 40000 is above the 32767 that an integer value may reach, "soon" is no number and "yes"
    // is no boolean.
    EXPECT_EQ(log.Count(LogSeverity::Error, "is no value of"), 3);
    // One is the key with a space in it, the other the key of 65 letters, one more than allowed.
    EXPECT_EQ(log.Count(LogSeverity::Error, "not printable or longer than 64"), 2);
    EXPECT_EQ(log.Count(LogSeverity::Warning, "is no server value of the game"), 1);

    // The same values again change nothing.
    EXPECT_FALSE(ServerConfigs::ApplyConfigText("\"LivesStarting\" \"20\"\n\"RateGameEnabled\" \"False\""));
    // A single differing value is enough for the result to be true.
    EXPECT_TRUE(ServerConfigs::ApplyConfigText("\"LivesStarting\" \"21\""));
}

TEST_F(ServerConfigsTest, StoredValuesReadByKindElseTheCurrentValue) {
    // Nothing is stored under these keys yet, so each getter hands back its first argument.
    EXPECT_EQ(ServerConfigs::GetIntFromPlayerPrefs(15, "LivesStarting"), 15);
    EXPECT_FLOAT_EQ(ServerConfigs::GetFloatFromPlayerPrefs(1.5f, "GameOverDelay"), 1.5f);
    EXPECT_TRUE(ServerConfigs::GetBoolFromPlayerPrefs(true, "RateGameEnabled"));

    // Each stored text is read as all three kinds, and a kind that cannot read it yields the
    // current value. For example "32768" is one past the integer range and gives 7, yet reads as
    // 32768 for a float; "1" reads as a number and as true, while "12" is no boolean and leaves
    // false.
    struct Case {
        const char* stored;
        int asInt;
        float asFloat;
        bool asBool;
    };
    // Current values: 7, 2.5 and false.
    const Case cases[] = {
        {"12", 12, 12.0f, false},      {"-32768", -32768, -32768.0f, false},
        {"32768", 7, 32768.0f, false}, {"0.75", 7, 0.75f, false},
        {"true", 7, 2.5f, true},       {"TRUE", 7, 2.5f, true},
        {"1", 1, 1.0f, true},          {"0", 0, 0.0f, false},
        {"x", 7, 2.5f, false},
    };
    engine::test::LogCapture log;
    for (const Case& c : cases) {
        PlayerPrefences::SetString("SC_K", c.stored);
        EXPECT_EQ(ServerConfigs::GetIntFromPlayerPrefs(7, "K"), c.asInt) << c.stored;
        EXPECT_FLOAT_EQ(ServerConfigs::GetFloatFromPlayerPrefs(2.5f, "K"), c.asFloat) << c.stored;
        EXPECT_EQ(ServerConfigs::GetBoolFromPlayerPrefs(false, "K"), c.asBool) << c.stored;
    }
    EXPECT_GT(log.Count(LogSeverity::Error, "does not read"), 0);
}

TEST_F(ServerConfigsTest, TheFirstRefreshUsesTheStoredValuesThenTheDownloadedOnes) {
    ConfigServer server;
    server.body = "\"LivesStarting\" \"25\"\n\"GameOverDelay\" \"2\"\n";
    ServerConfigs::m_configAddress = server.Url("/config.txt");
    // 18 differs from the handler's fallback of 15 and from the served 25, so lives tells which
    // source a refresh used.
    PlayerPrefences::SetString("SC_LivesStarting", "18");

    ServerConfigs::Refresh();
    // No frame has run yet, so this refresh was made inside the Refresh call itself.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(lives, 18) << "the stored values come first, at once";
    ASSERT_TRUE(Pump([&] { return refreshes == 2; }));
    EXPECT_EQ(lives, 25);
    EXPECT_EQ(Stored("GameOverDelay"), "2");

    // Later refreshes of the process do nothing.
    ServerConfigs::Refresh();
    Settle();
    EXPECT_EQ(refreshes, 2);
    // The count of one shows that the second call did not even ask the server.
    EXPECT_EQ(server.requests, 1);
}

TEST_F(ServerConfigsTest, ADownloadThatChangesNothingOrFailsKeepsTheStoredValues) {
    ConfigServer server;
    ServerConfigs::m_configAddress = server.Url("/config.txt");
    PlayerPrefences::SetString("SC_LivesStarting", "18");
    struct Case {
        int status;
        std::string body;
    };
    // The first body repeats the stored value. The others offer 30, which would show up in the
    // store if a failed or oversized reply were applied; the last is too large by its leading
    // spaces alone, although its final line is valid.
    const Case cases[] = {
        {200, "\"LivesStarting\" \"18\"\n"},
        {404, "\"LivesStarting\" \"30\"\n"},
        {500, "\"LivesStarting\" \"30\"\n"},
        {200, std::string(ServerConfigs::kMaxFileBytes + 1, ' ') + "\n\"LivesStarting\" \"30\""},
    };
    engine::test::LogCapture log;
    for (const Case& c : cases) {
        // Refresh works once per process, so each case needs a reset first. The address is set
        // after it, so that the case does not depend on what the reset leaves there.
        ServerConfigs::ResetForTests();
        ServerConfigs::m_configAddress = server.Url("/config.txt");
        refreshes = 0;
        const int before = server.requests;
        server.status = c.status;
        server.body = c.body;
        ServerConfigs::Refresh();
        // This only proves that the request reached the server; Settle then gives the reply time
        // to come back and be handled.
        ASSERT_TRUE(Pump([&] { return server.requests == before + 1; }));
        Settle();
        // The one refresh is that of the stored values; a second would mean that the download had
        // been applied.
        EXPECT_EQ(refreshes, 1) << c.status;
        EXPECT_EQ(Stored("LivesStarting"), "18") << c.status;
    }
    // Only the 404 and the 500 count here, since the oversized file has an error of its own.
    EXPECT_EQ(log.Count(LogSeverity::Warning, "could not be fetched"), 2);
    EXPECT_EQ(log.Count(LogSeverity::Error, "is larger than"), 1);
    EXPECT_FALSE(log.Contains("127.0.0.1")) << "the address stays out of the log";
}

TEST_F(ServerConfigsTest, NoAddressFetchesNothing) {
    ServerConfigs::m_configAddress = "";
    ServerConfigs::Refresh();
    Settle();
    // Even with nothing to fetch, the stored values are still put to use once.
    EXPECT_EQ(refreshes, 1);
    ServerConfigs::ResetForTests();
    ServerConfigs::m_configAddress = "file:///etc/passwd";
    engine::test::LogCapture log;
    ServerConfigs::Refresh();
    // The count runs on from the first half, so 2 means one more refresh. The refusal is logged
    // within the call, so no frame is needed before checking it.
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(log.Count(LogSeverity::Error, "no http(s) address"), 1);
}
