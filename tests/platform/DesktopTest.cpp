#include "platform/Desktop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/io/ApplicationInfo.h"
#include "platform/AndroidClass.h"
#include "platform/Bridge.h"
#include "tests/support/TempFolder.h"

using namespace platform;
using engine::LogSeverity;
namespace Class = platform::AndroidClass;

namespace {
// Lets one test state both builds: "!kRelease" reads as "takes effect in development builds only".
constexpr bool kRelease = ROLLING_RELEASE != 0;

// GoogleTest makes a new fixture object for each test, so each one gets its own folder.
class DesktopTest : public ::testing::Test {
protected:
    // The same resets run again in TearDown. Doing them here too means that a test does not depend
    // on what code outside this fixture left behind.
    void SetUp() override {
        Desktop::Reset();
        engine::TimeControl::Reset();
        engine::Screen::Reset();
        engine::Application::ClearSystemLanguage();
        engine::detail::ApplicationState::Reset();
    }
    void TearDown() override {
        Desktop::Reset();
        engine::TimeControl::Reset();
        engine::Screen::Reset();
        engine::Application::ClearSystemLanguage();
        engine::detail::ApplicationState::Reset();
    }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so Desktop
    // can read the file right afterwards.
    void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path) << text;
    }
    test::TempFolder folder;
};

// The tests' own measurement, made without ComputedValue. It gives -1 when the path cannot be
// read.
int64_t FreeBytesOf(const std::string& path) {
    struct statvfs info {};
    if (::statvfs(path.c_str(), &info) != 0) return -1;
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}
}  // namespace

TEST_F(DesktopTest, ShippedDefaultsKeepTheGameWorking) {
    // Starts before the first call so that the zero counts at the end cover the whole test.
    engine::test::LogCapture log;
    // Fixes the language, which would otherwise depend on the machine; the answer "tw" below
    // follows from it.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::ChineseTraditional);
    EXPECT_TRUE(Bridge::CallBool(Class::Publisher, "checkSelfPermission"));
    for (const char* check : {"IsTapTapChannel", "isAliplay", "isRemoveAdText", "isShouldShowExitDialog",
                              "getBuildConfig", "showOpenScreenAd"})
        EXPECT_FALSE(Bridge::CallBool(Class::Publisher, check)) << check;
    EXPECT_FALSE(Bridge::CallBool(Class::Publisher, "isInstalled", {std::string("com.example.app")}));
    EXPECT_FALSE(Bridge::CallBool(Class::Studio, "isShowQvNode"));
    EXPECT_FALSE(Bridge::CallBool(Class::Studio, "showBtn12"));
    EXPECT_FALSE(Bridge::CallBool(Class::Consent, "checkIsGDPREnforcedCountry"));

    // With no remote value set, the answer is the caller's own fallback, the fourth argument: "0"
    // here and 15 in the integer call below.
    EXPECT_EQ(Bridge::CallString(Class::Publisher, "getStringValue",
                                 {int32_t{3}, std::string("game_cloud_setting"), std::string("key_smashed"),
                                  std::string("0")}),
              "0");
    EXPECT_EQ(Bridge::CallInt(Class::Publisher, "getIntValue",
                              {int32_t{3}, std::string("section_probability"),
                               std::string("key_init_ball_num"), int32_t{15}}),
              15);
    EXPECT_EQ(Bridge::CallInt(Class::Publisher, "LoginFromNotificaiton"), -1);
    EXPECT_EQ(Bridge::CallString(Class::Publisher, "getSystemLanguage"), "tw");
    // 720 by 1280 is the size after Screen::Reset. The second pair of reads shows that the size is
    // looked up at each call and not kept from the first.
    EXPECT_EQ(Bridge::CallInt(Class::Publisher, "GetScreenWidth"), 720);
    EXPECT_EQ(Bridge::CallInt(Class::Publisher, "GetScreenHeight"), 1280);
    engine::Screen::SetResolution(1080, 2340, false);
    EXPECT_EQ(Bridge::CallInt(Class::Publisher, "GetScreenWidth"), 1080);
    EXPECT_EQ(Bridge::CallInt(Class::Publisher, "GetScreenHeight"), 2340);
    EXPECT_EQ(Bridge::CallString(Class::Publisher, "getVersionName"), ROLLING_VERSION);

    const int64_t free = Bridge::CallLong(Class::Publisher, "getPathMemory", {folder.str()});
    EXPECT_GT(free, 0);
    // Other processes may write between the two measurements, so a difference below 64 MiB passes.
    EXPECT_LT(std::llabs(free - FreeBytesOf(folder.str())), int64_t{64} << 20);

    // Called without arguments, so their entries must cope with an empty list. onGameExit also
    // requests a quit, which TearDown clears again.
    for (const char* method : {"onGameExit", "shakePhone", "RestrictCheck", "initChannelData", "setLanguage",
                               "onLanguageInitOver", "onGameScene", "showToast", "openFeedback"})
        Bridge::Call(Class::Publisher, method);
    Bridge::Call(Class::Analytics, "reportTabrel",
                 {std::string("orvanta_games_ads"), std::string("scenes=1"), true});
    for (const char* method : {"reportEvent", "appsflyerTrackEvent"}) Bridge::Call(Class::Analytics, method);

    // A method without an entry logs a warning, so a zero count shows that each call above has a
    // shipped answer.
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0);
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);
    EXPECT_EQ(Desktop::pendingMessages(), 0u);
}

TEST_F(DesktopTest, UnknownMethodsAnswerTheTypeDefaultAndWarnOnce) {
    engine::test::LogCapture log;
    // The second round repeats the same six calls: the warning comes once for each class and
    // method, while each call is still recorded, giving 6 warnings and 12 calls.
    for (int round = 0; round < 2; ++round) {
        Bridge::Call(Class::Ads, "showBanner");
        EXPECT_FALSE(Bridge::CallBool(Class::Ads, "isRewardReady"));
        EXPECT_EQ(Bridge::CallInt(Class::Pay, "getCount"), 0);
        // The default for a long is -1, unlike the 0 of an int or a float.
        EXPECT_EQ(Bridge::CallLong(Class::Publisher, "getSomething"), -1);
        EXPECT_EQ(Bridge::CallFloat(Class::Publisher, "getRatio"), 0.0f);
        EXPECT_EQ(Bridge::CallString("NoSuchClass", "getStringValue"), "");
    }
    EXPECT_EQ(log.Count(LogSeverity::Warning, "no desktop answer"), 6);
    EXPECT_EQ(log.Count(LogSeverity::Warning, "Ads.isRewardReady"), 1);
    EXPECT_EQ(log.Count(LogSeverity::Warning, "NoSuchClass.getStringValue"), 1);
    EXPECT_EQ(Desktop::calls().size(), 12u);
}

TEST_F(DesktopTest, EveryCallIsRecordedWithItsArgumentsAndFrame) {
    engine::test::LogCapture log;
    Bridge::Call(Class::Publisher, "onGameScene", {int32_t{1}});
    // Two frames begin between the first and second call, so their recorded frames are 0 and 2.
    engine::TimeControl::BeginFrame(engine::Time::kDefaultStep);
    engine::TimeControl::BeginFrame(engine::Time::kDefaultStep);
    (void)Bridge::CallLong(Class::Publisher, "getPathMemory", {std::string("/tmp")});
    Bridge::Call(Class::Publisher, "SendLeaderboardID", {std::string("user-8842")});
    // One argument of each kind, to a class without answers: such a call is still recorded and
    // logged in full.
    Bridge::Call("Nowhere", "mixed", {true, int32_t{-3}, int64_t{5}, 2.5f, std::string("t")});

    auto calls = Desktop::calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].cls, "Publisher");
    EXPECT_EQ(calls[0].method, "onGameScene");
    EXPECT_EQ(calls[0].args, std::vector<Bridge::Arg>{int32_t{1}});
    EXPECT_EQ(calls[0].frame, 0);
    EXPECT_EQ(calls[1].method, "getPathMemory");
    EXPECT_EQ(calls[1].frame, 2);
    // Redaction affects the log line and not the record, which keeps the real argument for tests
    // to check.
    EXPECT_EQ(calls[2].args, std::vector<Bridge::Arg>{std::string("user-8842")});
    EXPECT_EQ(calls[3].args.size(), 5u);

    // The log names every call; a redacted entry's arguments stay out of it.
    EXPECT_TRUE(log.Contains("Bridge Publisher.onGameScene(1)"));
    EXPECT_TRUE(log.Contains("Bridge Publisher.getPathMemory(\"/tmp\")"));
    // A redacted call still shows how many arguments it had.
    EXPECT_TRUE(log.Contains("Bridge Publisher.SendLeaderboardID(<1 redacted>)"));
    EXPECT_FALSE(log.Contains("user-8842"));
    // The written form tells the types apart: a long carries an L and a string is quoted, so 5L
    // and 5 cannot be confused.
    EXPECT_TRUE(log.Contains("Bridge Nowhere.mixed(True, -3, 5L, 2.5, \"t\")"));

    Desktop::ClearCalls();
    EXPECT_TRUE(Desktop::calls().empty());
}

// One scripted value is read through all five typed calls, so each row gives the full set of
// conversions for that value.
TEST_F(DesktopTest, ScriptedAnswersAreConvertedToTheCallersType) {
    engine::test::LogCapture log;
    struct Case {
        Value returns;
        bool asBool;
        int32_t asInt;
        int64_t asLong;
        float asFloat;
        const char* asText;
        int warnings;  // answers that are no value of some of the types
    };
    // As an int, 1 << 40 is clamped to INT_MAX and does not wrap; 3.9 is cut to 3. Text is parsed
    // for the type asked: "12" is a number but no bool, so it costs one warning, " true " is a
    // bool but none of the three numbers, and "abc" is none of the four. An empty Value gives the
    // type defaults without a warning, because nothing was said that could be wrong.
    const Case cases[] = {
        {Value{true}, true, 1, 1, 1.0f, "True", 0},
        {Value{int64_t{0}}, false, 0, 0, 0.0f, "0", 0},
        {Value{int64_t{1} << 40}, true, INT_MAX, int64_t{1} << 40, 1099511627776.0f, "1099511627776", 0},
        {Value{int64_t{-5}}, true, -5, -5, -5.0f, "-5", 0},
        {Value{3.9}, true, 3, 3, 3.9f, "3.9", 0},
        {Value{std::string("12")}, false, 12, 12, 12.0f, "12", 1},
        {Value{std::string(" true ")}, true, 0, -1, 0.0f, " true ", 3},
        {Value{std::string("abc")}, false, 0, -1, 0.0f, "abc", 4},
        {Value{}, false, 0, -1, 0.0f, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asText);
        // Without this the warnings of earlier rows would add to the count of this one.
        log.Clear();
        Desktop::SetAnswer(Class::Publisher, "scripted", Answer{.returns = c.returns});
        EXPECT_EQ(Bridge::CallBool(Class::Publisher, "scripted"), c.asBool);
        EXPECT_EQ(Bridge::CallInt(Class::Publisher, "scripted"), c.asInt);
        EXPECT_EQ(Bridge::CallLong(Class::Publisher, "scripted"), c.asLong);
        EXPECT_EQ(Bridge::CallFloat(Class::Publisher, "scripted"), c.asFloat);
        EXPECT_EQ(Bridge::CallString(Class::Publisher, "scripted"), c.asText);
        EXPECT_EQ(log.Count(LogSeverity::Warning, "which is no"), c.warnings);
    }
    // A computed value passes the caller's own argument through unchanged.
    Desktop::SetAnswer(Class::Publisher, "echo", Answer{.returns = std::string("$arg0")});
    EXPECT_EQ(Bridge::CallFloat(Class::Publisher, "echo", {0.1f}), 0.1f);
    EXPECT_EQ(Bridge::CallString(Class::Publisher, "echo", {0.1f}), "0.1");
    // -7 << 35 is -240518168576, far outside 32 bits, so it would not survive a detour through an
    // int.
    EXPECT_EQ(Bridge::CallLong(Class::Publisher, "echo", {int64_t{-7} << 35}), int64_t{-7} << 35);
}

TEST_F(DesktopTest, LayersOverlayDefaultsThenLocalFileThenScripting) {
    const auto local = folder / "answers.local.json";
    // Both values are the opposite of the shipped ones, so each read below shows which layer
    // answered.
    WriteFile(local, R"j({"format": "answers1", "classes": {
        "Publisher": {"checkSelfPermission": {"returns": false}, "getBuildConfig": {"returns": true}}}})j");
    Desktop::SetLocalAnswersFile(local);
    // In a development build the local false wins. In a release build the file is ignored and the
    // shipped true remains, so the expected value equals kRelease itself.
    EXPECT_EQ(Bridge::CallBool(Class::Publisher, "checkSelfPermission"), kRelease);
    EXPECT_EQ(Bridge::CallBool(Class::Publisher, "getBuildConfig"), !kRelease);

    // Scripted answers work in both builds, so this check does not depend on kRelease.
    Desktop::SetAnswer(Class::Publisher, "checkSelfPermission", Answer{.returns = true});
    EXPECT_TRUE(Bridge::CallBool(Class::Publisher, "checkSelfPermission"));

    // Drops the scripted answer and the local file together, leaving the shipped values.
    Desktop::Reset();
    EXPECT_TRUE(Bridge::CallBool(Class::Publisher, "checkSelfPermission"));
    EXPECT_FALSE(Bridge::CallBool(Class::Publisher, "getBuildConfig"));

    // A broken local file is reported and the defaults stay.
    engine::test::LogCapture log;
    WriteFile(local, "{ not json");
    Desktop::SetLocalAnswersFile(local);
    EXPECT_TRUE(Bridge::CallBool(Class::Publisher, "checkSelfPermission"));
    // A release build reports nothing about the broken file.
    EXPECT_EQ(log.Count(LogSeverity::Error, "is not a JSON object"), kRelease ? 0 : 1);
}

// There are two ways to switch the node on, SetDeveloperNode and the local answers file, and a
// release build refuses both. The shipped file is no third way in either build.
TEST_F(DesktopTest, DeveloperNodeIsOnlyEverSwitchedOnLocally) {
    EXPECT_FALSE(Bridge::CallBool(Class::Studio, "isShowQvNode"));
    Desktop::SetDeveloperNode(true);
    EXPECT_EQ(Bridge::CallBool(Class::Studio, "isShowQvNode"), !kRelease);
    Desktop::SetDeveloperNode(false);
    EXPECT_FALSE(Bridge::CallBool(Class::Studio, "isShowQvNode"));

    const auto local = folder / "answers.local.json";
    WriteFile(local,
              R"j({"format": "answers1", "classes": {"Studio": {"isShowQvNode": {"returns": true}}}})j");
    Desktop::SetLocalAnswersFile(local);
    EXPECT_EQ(Bridge::CallBool(Class::Studio, "isShowQvNode"), !kRelease);

    // Shipped content cannot turn it on, whatever it says.
    Desktop::Reset();
    const auto shipped = folder / "answers.json";
    // Three ways to say yes: a bool, a number that converts to true, and a computed value that
    // takes the caller's argument. The calls below pass true, so "$arg0" would turn the node on if
    // it were evaluated.
    for (const char* entry : {R"j({"returns": true})j", R"j({"returns": 1})j", R"j({"returns": "$arg0"})j"}) {
        SCOPED_TRACE(entry);
        engine::test::LogCapture log;
        WriteFile(shipped,
                  std::string(R"j({"format": "answers1", "classes": {"Studio": {"isShowQvNode": )j") + entry +
                      "}}}");
        Desktop::SetDefaultAnswersFile(shipped);
        EXPECT_FALSE(Bridge::CallBool(Class::Studio, "isShowQvNode", {true}));
        // Loading the file and making the call together give one error, not one each.
        EXPECT_EQ(log.Count(LogSeverity::Error, "may not turn the developer node on"), 1);
        // The refused entry does not block the switch, which still works in a development build.
        Desktop::SetDeveloperNode(true);
        EXPECT_EQ(Bridge::CallBool(Class::Studio, "isShowQvNode", {true}), !kRelease);
        Desktop::SetDeveloperNode(false);
    }
}

TEST_F(DesktopTest, MissingOrBrokenDefaultsAnswerTypeDefaults) {
    const auto shipped = folder / "answers.json";
    // Three ways to have no defaults: no file, a file cut off in the middle, and a format value of
    // the wrong type.
    for (const char* text :
         {"", "{\"format\": \"answers1\", \"classes\": {\"Publisher\": ", "{\"format\": 3}"}) {
        SCOPED_TRACE(text);
        engine::test::LogCapture log;
        // An empty text selects the missing-file case. The file is removed because the fixture's
        // folder is shared by the rounds of this loop.
        if (*text)
            WriteFile(shipped, text);
        else
            std::filesystem::remove(shipped);
        Desktop::SetDefaultAnswersFile(shipped);
        EXPECT_FALSE(Bridge::CallBool(Class::Publisher, "checkSelfPermission"));
        // The -1 is the default for a long: without the shipped entry nothing measures the folder,
        // although it exists.
        EXPECT_EQ(Bridge::CallLong(Class::Publisher, "getPathMemory", {folder.str()}), -1);
        EXPECT_FALSE(Bridge::CallBool(Class::Studio, "isShowQvNode"));
        // The one error comes from loading. Calls that find no entry warn, and those warnings are
        // not counted here.
        EXPECT_EQ(log.Count(LogSeverity::Error), 1);
    }
}

TEST_F(DesktopTest, EffectsRunTheirHandlerWithTheCallsArguments) {
    std::vector<Bridge::Arg> shown;
    // The arguments are copied out because the handler receives a view that need not outlive the
    // call.
    Desktop::SetEffectHandler("dialog", [&](Bridge::Args args) { shown.assign(args.begin(), args.end()); });
    const std::vector<Bridge::Arg> args{std::string("Title"), std::string("Message"), std::string("OK"),
                                        std::string("1001")};
    Bridge::Call(Class::Publisher, "showDialog", args);
    // Checked straight after the call with no frame in between, so the handler ran inside it. The
    // dialog's message is a separate matter and still waits in the queue.
    EXPECT_EQ(shown, args);
    EXPECT_EQ(Desktop::pendingMessages(), 1u);

    engine::test::LogCapture log;
    // A handler that throws must not bring down the game's call: the exception is logged, control
    // returns here, and the call is in the record.
    Desktop::SetEffectHandler("toast", [](Bridge::Args) { throw std::runtime_error("no overlay"); });
    Bridge::Call(Class::Publisher, "showToast", {std::string("hi")});
    EXPECT_EQ(log.Count(LogSeverity::Exception, "no overlay"), 1);
    ASSERT_EQ(Desktop::calls().size(), 2u);
    EXPECT_EQ(Desktop::calls()[1].method, "showToast");

    // Addresses go to the engine's opener unless a handler takes them.
    const size_t opened = engine::Application::openedUrls().size();
    Bridge::Call(Class::Publisher, "openFeedback", {std::string("https://example.org/feedback")});
    // This address is not passed to the opener, so the count rises by one for the two calls and
    // the https address stays the last one.
    Bridge::Call(Class::Publisher, "openFacebookMain", {std::string("javascript:alert(1)")});
    ASSERT_EQ(engine::Application::openedUrls().size(), opened + 1);
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://example.org/feedback");
    std::vector<std::string> handled;
    // Once a handler is set it takes the opener's place: the address arrives here and the opened
    // count does not move.
    Desktop::SetEffectHandler("openUrl",
                              [&](Bridge::Args args) { handled.push_back(std::get<std::string>(args[0])); });
    Bridge::Call(Class::Publisher, "openFeedback", {std::string("https://example.org/other")});
    EXPECT_EQ(handled, std::vector<std::string>{"https://example.org/other"});
    EXPECT_EQ(engine::Application::openedUrls().size(), opened + 1);

    // The game's leaving call ends the application, as the phone's side does.
    EXPECT_FALSE(engine::detail::ApplicationState::quitRequested());
    Bridge::Call(Class::Publisher, "onGameExit");
    EXPECT_TRUE(engine::detail::ApplicationState::quitRequested());
}

TEST_F(DesktopTest, RemoteReadsAnswerTheLocalRemoteValuesElseTheirDefault) {
    // The argument order is slot, section, key, fallback. The last is what comes back when no
    // remote value matches the other three.
    auto read = [](int32_t slot, const char* section, const char* key, const char* fallback) {
        return Bridge::CallString(Class::Publisher, "getStringValue",
                                  {slot, std::string(section), std::string(key), std::string(fallback)});
    };
    // Fixed to slot 3 and one section, so that just the key and the fallback vary.
    auto readInt = [](const char* key, int32_t fallback) {
        return Bridge::CallInt(Class::Publisher, "getIntValue",
                               {int32_t{3}, std::string("section_probability"), std::string(key), fallback});
    };
    const auto remote = folder / "remote_values.local.json";
    // Holds a string, numbers, an object and a slot whose name is not a number. The last is
    // reported and skipped while the other slots load.
    WriteFile(remote, R"j({"format": "remote1", "slots": {
        "3": {"game_cloud_setting": {"key_small_level": "0", "key_four_tower_ballnum": 7},
              "section_probability": {"key_init_ball_num": 20}},
        "2": {"orvanta_homepage_section": {"": {"list": [1, 2]}}},
        "x": {"ignored": {}}}})j");
    engine::test::LogCapture log;
    Desktop::SetRemoteValuesFile(remote);
    EXPECT_EQ(read(3, "game_cloud_setting", "key_small_level", "1"), kRelease ? "1" : "0");
    // The file holds the number 7 and the caller asks for a string, so it gets "7".
    EXPECT_EQ(read(3, "game_cloud_setting", "key_four_tower_ballnum", "5"), kRelease ? "5" : "7");
    // An object is handed over as compact JSON text, without the spaces of the file.
    EXPECT_EQ(read(2, "orvanta_homepage_section", "", ""), kRelease ? "" : R"({"list":[1,2]})");
    EXPECT_EQ(readInt("key_init_ball_num", 15), kRelease ? 15 : 20);
    // Another slot, section or key is not the same value.
    EXPECT_EQ(read(5, "game_cloud_setting", "key_small_level", "1"), "1");
    EXPECT_EQ(read(3, "game_cloud_level", "key_small_level", "1"), "1");
    EXPECT_EQ(readInt("key_recharge_ball_num", 10), 10);
    EXPECT_EQ(log.Count(LogSeverity::Error, "slot \"x\""), kRelease ? 0 : 1);

    // A scripted remote value works in a release build too, unlike one from the file.
    Desktop::SetRemoteValue(3, "game_cloud_setting", "key_smashed", std::string("1"));
    EXPECT_EQ(read(3, "game_cloud_setting", "key_smashed", "0"), "1");

    // A file of another format loads nothing; a reset forgets scripting.
    WriteFile(remote, R"j({"format": "remote0", "slots": {}})j");
    Desktop::SetRemoteValuesFile(remote);
    // The "0" of the first file is gone and the fallback is back, so a refused file also drops
    // what was loaded before it.
    EXPECT_EQ(read(3, "game_cloud_setting", "key_small_level", "1"), "1");
    EXPECT_EQ(log.Count(LogSeverity::Error, "is not of the format"), kRelease ? 0 : 1);
    Desktop::Reset();
    EXPECT_EQ(read(3, "game_cloud_setting", "key_smashed", "0"), "0");
}

// The analytics log is bounded as the game's log is, written only in its own
// place (a link there is moved aside, a pipe refused at once) and, when it
// cannot be written, said once however many rows come.
TEST_F(DesktopTest, TheAnalyticsLogIsBoundedAndAFailureIsSaidOnce) {
    // Kept so that the last line can put the data folder back; until then the log goes to the
    // test's own folder.
    const std::string saved = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(folder.str());
    const auto log = folder / "analytics.log";
    // The long tail makes rows big enough to reach the limit quickly, and the number in front
    // tells them apart.
    const auto row = [](int n) {
        Bridge::Call(
            Class::Analytics, "reportTabrel",
            {std::string("orvanta_games_ads"), "scenes=" + std::to_string(n) + std::string(200, 'x'), true});
    };
    engine::test::LogCapture capture;
    // At roughly 260 bytes a row the log passes its limit of 1 MiB once, leaving one older file
    // and the current one.
    for (int n = 0; n < 6000; ++n) row(n);  // about 1.5 MiB of rows
    EXPECT_LE(std::filesystem::file_size(log), uintmax_t{1} << 20);
    EXPECT_LE(std::filesystem::file_size(folder / "analytics.log.1"), uintmax_t{1} << 20);
    // The older file must hold more than 512 KiB. A log that was moved aside too early, or cut
    // down, would fail here even though it keeps the upper limit.
    EXPECT_GT(std::filesystem::file_size(folder / "analytics.log.1"), uintmax_t{1} << 19);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0);

    test::TempFolder outside;
    WriteFile(outside / "theirs", "theirs\n");
    // create_symlink fails when the name is taken, so the log has to go first.
    std::filesystem::remove(log);
    std::filesystem::create_symlink(outside / "theirs", log);
    row(1);
    std::ifstream theirs(outside / "theirs");
    // The file behind the link is unchanged: the row was not written through the link.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(theirs), {}), "theirs\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "analytics.log.link"));
    std::ifstream fresh(log);
    std::string first, second;
    std::getline(fresh, first);
    EXPECT_NE(first.find("scenes=1x"), std::string::npos) << "the row, in a fresh file";
    // A second line would mean that more than the one row reached the new file.
    EXPECT_FALSE(std::getline(fresh, second));
    EXPECT_EQ(capture.Count(LogSeverity::Warning, "was moved to"), 1);

    std::filesystem::remove(log);
    // Opening a pipe for writing normally blocks until someone reads it, and nobody does here. A
    // writer that simply opened the path would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    for (int n = 0; n < 9; ++n) row(n);
    EXPECT_EQ(capture.Count(LogSeverity::Error, "the analytics rows cannot be written"), 1);
    // The total is also one, so the nine refused rows caused no error of another wording either.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 1);
    engine::Application::SetPersistentDataPath(saved);
}
