/*
 * Drives the bridge in both directions: calls from the game to the Android classes, and messages
 * from Android back to the game. Outgoing calls are checked against the recorded list, which shows
 * both the arguments passed on and the calls stopped by an address or path check. Incoming
 * messages are queued for the bridge object by name and reach replaceable handlers if the bridge
 * lets them through. The bridge object therefore has to exist before a message is sent. Handlers,
 * the enable flag, the clock and the lottery exchange are state shared with the code under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "platform/AndroidClass.h"
#include "services/bridge/PelGDPRUtils.h"
#include "services/bridge/QvAndroid.h"
#include "tests/support/Hooks.h"

using namespace game;
using engine::LogSeverity;
namespace Class = platform::AndroidClass;

namespace {

class NativeUtilsTest : public test::BridgeFixture {
protected:
    // Records every answer that reaches a handler, as "name:text".
    void RecordAnswers() {
        // The handlers are stored in static places and hold a pointer to this test, so they must
        // not be called after it ends. The name is kept as a bare pointer, which suits the
        // literals passed below.
        auto record = [this](const char* name) {
            return [this, name](std::string_view text) {
                // The text arrives as a view, so it is copied to stay valid after the handler
                // returns.
                answered.push_back(std::string(name) + ":" + std::string(text));
            };
        };
        NativeUtils::answers.sendPrizeHandler = record("sendPrize");
        NativeUtils::answers.getPropsHandler = record("getProps");
        NativeUtils::answers.setAddPropNumberDataHandler = record("setAddPropNumberData");
        NativeUtils::answers.setLevelDataHandler = record("setLevelData");
        NativeUtils::answers.jumpToLevelHandler = record("jumpToLevel");
        TesselSDKScript::answers.OVSystemFBShareCallbackHandler = record("OVSystemFBShareCallback");
        NativeUtils::CallDialogHandler = record("CallDialog");
    }
    // With a delay of 0 the message is handled at once, so a test can look at the result on the
    // next line without running a frame.
    void Send(const std::string& method, const std::string& text) {
        platform::Desktop::QueueMessage(std::string(NativeUtils::ObjectName), method, text, 0);
    }
    std::vector<std::string> answered;
};

}  // namespace

// Each kind of call has its own default while the bridge is off: false, 0, an empty text, and -1
// for the memory query, where 0 could pass for a real amount.
TEST_F(NativeUtilsTest, ADisabledBridgeAsksNothingAndAnswersItsDefaults) {
    // Fetched while the bridge is still enabled, so that the consent call below is stopped by the
    // flag and not by a missing component.
    auto consent = NativeUtils::Instance()->GetComponent<PelGDPRUtils>();
    NativeUtils::m_IsEnable = false;
    // The platform would answer true, so the false results below show that it was not asked.
    platform::Desktop::SetAnswer(Class::Publisher, "getBuildConfig", {.returns = true});
    NativeUtils::Call("shakePhone");
    NativeUtils::reportAppsflyer("af_get_key", "{}");
    EXPECT_FALSE(NativeUtils::Call_bool("getBuildConfig"));
    EXPECT_FALSE(NativeUtils::Call<bool>("getBuildConfig"));
    EXPECT_EQ(NativeUtils::Call_int("GetScreenWidth"), 0);
    EXPECT_EQ(NativeUtils::Call_long("getPathMemory", {std::string("/tmp")}), -1);
    EXPECT_EQ(NativeUtils::Call<int64_t>("getPathMemory", {std::string("/tmp")}), -1);
    EXPECT_EQ(NativeUtils::Call_string("getVersionName"), "");
    EXPECT_FALSE(QvAndroid::showBtn12());
    consent->setGDPRAgreedAdStayInformed(false);
    EXPECT_TRUE(Calls().empty());
}

// A named call may change class and method on its way: reportAppsflyer arrives as
// Analytics.appsflyerTrackEvent, and the consent call goes to Consent. Recorded texts are quoted
// without escaping inner quotes, and a bool is written as False.
TEST_F(NativeUtilsTest, NamedCallsReachTheirClassesWithTheirArguments) {
    auto consent = NativeUtils::Instance()->GetComponent<PelGDPRUtils>();
    engine::test::LogCapture answered;
    NativeUtils::reportGamePlaying();
    NativeUtils::showToast("hi");
    NativeUtils::ShowGifIcon(600, 900, "https://cdn.example/icon.gif", "https://example.org/promo");
    NativeUtils::HideGifIcon();
    NativeUtils::reportAppsflyer("af_get_key", R"({"a":1})");
    EXPECT_EQ(NativeUtils::GetScreenWidth(), 720);
    EXPECT_EQ(NativeUtils::GetScreenHeight(), 1280);
    consent->setGDPRAgreedAdStayInformed(false);
    // This call and the next leave no line in the expected list: they finish without reaching the
    // platform.
    EXPECT_TRUE(NativeUtils::IsSupportVideoScene(68));
    NativeUtils::InsideDownload(1);
    const std::vector<std::string> expected = {
        R"(Publisher.reportGamePlaying())",
        R"(Publisher.showToast("hi"))",
        R"(Publisher.ShowGifIcon(600, 900, "https://cdn.example/icon.gif", "https://example.org/promo"))",
        R"(Publisher.HideGifIcon())",
        R"(Analytics.appsflyerTrackEvent("af_get_key", "{"a":1}"))",
        R"(Publisher.GetScreenWidth())",
        R"(Publisher.GetScreenHeight())",
        R"(Consent.setGDPRAgreedAdStayInformed(False))",
    };
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(answered.Count(LogSeverity::Warning), 0) << "the shipped answers know every call";

    // The promotion icon takes web addresses only.
    platform::Desktop::ClearCalls();
    engine::test::LogCapture log;
    // Each call has one good and one bad address, so both arguments have to be checked, and one
    // bad address is enough to refuse the whole call.
    NativeUtils::ShowGifIcon(0, 0, "file:///etc/passwd", "https://example.org");
    NativeUtils::ShowGifIcon(0, 0, "https://example.org/a.gif", "javascript:alert(1)");
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(log.Count(LogSeverity::Error, "ShowGifIcon refused"), 2);
}

// A screen counts as tall from a height of twice the width: 2160 / 1080 is exactly 2 and passes,
// 2159 misses it by one pixel. The channel question is still asked once, though both answers lead
// to the same result.
TEST_F(NativeUtilsTest, ScreenAndChannelFacts) {
    struct Case {
        int width, height;
        bool tall;
    };
    for (const Case& c : {Case{720, 1280, false}, Case{1080, 2160, true}, Case{1080, 2340, true},
                          Case{1080, 2159, false}, Case{1600, 1200, false}}) {
        engine::Screen::SetResolution(c.width, c.height, false);
        EXPECT_EQ(NativeUtils::IsIphoneX(), c.tall) << c.width << "x" << c.height;
    }
    for (bool channel : {false, true}) {
        platform::Desktop::SetAnswer(Class::Publisher, "IsTapTapChannel", {.returns = channel});
        platform::Desktop::ClearCalls();
        EXPECT_TRUE(NativeUtils::isCanShowKelvatt());
        EXPECT_EQ(Calls(), std::vector<std::string>{"Publisher.IsTapTapChannel()"});
    }
}

// The check sits in the general Call, so a caller that uses the method's name directly goes
// through it too.
TEST_F(NativeUtilsTest, PagesOpenOnlyForWebAddresses) {
    engine::test::LogCapture log;
    NativeUtils::Call("openFacebookMain", {std::string("https://www.facebook.com/page")});
    NativeUtils::Call("openFeedback", {std::string("https://feedback.example/form?id=1")});
    NativeUtils::Call("openFacebookMain", {std::string("intent://evil#Intent;end")});
    NativeUtils::Call("openFeedback", {std::string("file:///sdcard/x")});
    // A missing address is refused like a bad one, making this the third error after the intent
    // and file addresses.
    NativeUtils::Call("openFeedback");
    const std::vector<std::string> expected = {
        R"(Publisher.openFacebookMain("https://www.facebook.com/page"))",
        R"(Publisher.openFeedback("https://feedback.example/form?id=1"))"};
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(log.Count(LogSeverity::Error, "only http(s) addresses are opened"), 3);
}

// The source has to stay inside the package and the target inside the persistent data folder.
TEST_F(NativeUtilsTest, CopiesFromThePackageStayInsideTheirFolders) {
    const std::string data = engine::Application::persistentDataPath();
    engine::test::LogCapture log;
    NativeUtils::CallSpec("copyFileFromPack",
                          {std::string("tarnisk.bytes"), data + "/Tarnisk/tarnisk.bytes"});
    NativeUtils::CallSpec("copyFileFromPack", {std::string("../secret"), data + "/x"});
    // This target begins with the data folder and still leaves it through "..", so comparing the
    // beginning of the path would not be enough.
    NativeUtils::CallSpec("copyFileFromPack", {std::string("a.bytes"), data + "/../outside/a.bytes"});
    NativeUtils::CallSpec("copyFileFromPack", {std::string("a.bytes"), std::string("/etc/a.bytes")});
    // Without a target the copy is refused as well, which brings the errors to four.
    NativeUtils::CallSpec("copyFileFromPack", {std::string("a.bytes")});
    // An assertion, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0],
              "Publisher.copyFileFromPack(\"tarnisk.bytes\", \"" + data + "/Tarnisk/tarnisk.bytes\")");
    EXPECT_EQ(log.Count(LogSeverity::Error, "copyFileFromPack refused"), 4);
}

TEST_F(NativeUtilsTest, NotificationLevelsMustBeLevelsOfTheTable) {
    NativeUtils::answers.LevelExistsSource = [](int level) { return level == 5 || level == 94; };
    struct Case {
        int answer, taken;
    };
    // 5 and 94 are known to the source above. 999 and 998 pass although the source denies them, so
    // they are let through apart from the table. 7, 0 and -5 turn into -1, the value for no level.
    for (const Case& c : {Case{-1, -1}, Case{5, 5}, Case{94, 94}, Case{999, 999}, Case{998, 998}, Case{7, -1},
                          Case{0, -1}, Case{-5, -1}}) {
        platform::Desktop::SetAnswer(Class::Publisher, "LoginFromNotificaiton",
                                     {.returns = int64_t{c.answer}});
        EXPECT_EQ(NativeUtils::LoginFromNotificaiton(), c.taken) << c.answer;
    }
    // With the default source back, the same 5 that was accepted above is now refused.
    test::RestoreDefault(NativeUtils::answers, &NativeUtils::Answers::LevelExistsSource);
    platform::Desktop::SetAnswer(Class::Publisher, "LoginFromNotificaiton", {.returns = int64_t{5}});
    EXPECT_EQ(NativeUtils::LoginFromNotificaiton(), -1) << "without the level table no level is known";
}

// The four lottery messages can grant things, so they count only between LotteryExchange::Open and
// the end of its time.
TEST_F(NativeUtilsTest, LotteryAnswersActOnlyWhileTheExchangeIsOpen) {
    auto bridge = NativeUtils::Instance();
    ASSERT_TRUE(bridge);
    RecordAnswers();
    engine::test::LogCapture log;
    // Sends one message of each kind, so a refused round adds four errors and an accepted one adds
    // four entries in this order.
    auto sendAll = [&] {
        Send("sendPrize", "1|3|2");
        Send("getProps", "");
        Send("setAddPropNumberData", R"({"propDatas":[]})");
        Send("setLevelData", "{}");
    };
    sendAll();
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(log.Count(LogSeverity::Error, "no lottery page is open"), 4);

    LotteryExchange::Open();
    // The clock counts ticks: nine minutes are 540 seconds times TicksPerSecond, still inside the
    // ten.
    engine::ClockControl::Advance(9 * 60 * engine::DateTime::TicksPerSecond);
    sendAll();
    const std::vector<std::string> expected = {
        "sendPrize:1|3|2", "getProps:", R"(setAddPropNumberData:{"propDatas":[]})", "setLevelData:{}"};
    EXPECT_EQ(answered, expected);

    // Ten minutes after the page opened nothing more is taken.
    answered.clear();
    // One more minute makes exactly ten, and the answers are already refused, so the limit itself
    // lies outside the open time.
    engine::ClockControl::Advance(60 * engine::DateTime::TicksPerSecond);
    sendAll();
    EXPECT_TRUE(answered.empty());

    // In-process grants (redeemed codes, the debug panel) need no page.
    NativeUtils::sendPrize("-1|3|2");
    EXPECT_EQ(answered, std::vector<std::string>{"sendPrize:-1|3|2"});
}

// Showing a dialog puts its last argument, the id, on a waiting list, and an answer with that id
// takes it off again. A repeated or unexpected answer then finds nothing to act on.
TEST_F(NativeUtilsTest, DialogAnswersAreTakenOncePerDialogShown) {
    NativeUtils::Instance();
    RecordAnswers();
    engine::test::LogCapture log;
    Send("CallDialog", "1000");
    EXPECT_TRUE(answered.empty()) << "no dialog was shown";

    NativeUtils::Call("showDialog",
                      {std::string("T"), std::string("M"), std::string("OK"), std::string("1000")});
    NativeUtils::Call("showDialog",
                      {std::string("T"), std::string("M"), std::string("OK"), std::string("1001")});
    // The stand-in answers each dialog a frame later with its id.
    tree.Frame();
    // Two dialogs can wait at the same time, and each id is answered once.
    EXPECT_EQ(answered, (std::vector<std::string>{"CallDialog:1000", "CallDialog:1001"}));
    Send("CallDialog", "1000");
    Send("CallDialog", "1000x");
    EXPECT_EQ(answered.size(), 2u);
    // The three are the answer before any dialog, the second 1000 after its dialog was answered,
    // and "1000x", which names no waiting dialog.
    EXPECT_EQ(log.Count(LogSeverity::Error, "no dialog of that id is waiting"), 3);
}

TEST_F(NativeUtilsTest, UnhandledAndOversizedAnswersAreDropped) {
    NativeUtils::Instance();
    engine::test::LogCapture log;
    Send("jumpToLevel", "5");
    // SharePicture is passed on to the share callback of TesselSDKScript, so the warning carries
    // that name and not the one of the message.
    Send("SharePicture", "7|1");
    EXPECT_EQ(log.Count(LogSeverity::Warning, "nothing handles jumpToLevel(\"5\")"), 1);
    EXPECT_EQ(log.Count(LogSeverity::Warning, "nothing reports OVSystemFBShareCallback(\"7|1\")"), 1);

    // With handlers in place the empty list can be put down to the length check. The text is one
    // character over kMaxAnswerLength.
    RecordAnswers();
    Send("jumpToLevel", std::string(NativeUtils::kMaxAnswerLength + 1, '1'));
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(log.Count(LogSeverity::Error, "the answer is too long"), 1);
}

// Messages are addressed to an object name, so the receiving components have to sit on the one
// object called "NativeUtils". A second Instance call must return the same bridge; another object
// would split the receivers.
TEST_F(NativeUtilsTest, OneBridgeObjectCarriesEveryReceiver) {
    auto bridge = NativeUtils::Instance();
    ASSERT_TRUE(bridge);
    EXPECT_EQ(NativeUtils::Instance(), bridge);
    auto holder = bridge->gameObject();
    EXPECT_EQ(holder->name, "NativeUtils");
    EXPECT_TRUE(holder->GetComponent<TesselSDKScript>());
    EXPECT_TRUE(holder->GetComponent<PelGDPRUtils>());
    // The static m_builder has to point at the component on this object, not at a separate one.
    EXPECT_EQ(TesselSDKScript::m_builder, holder->GetComponent<TesselSDKScript>());
    EXPECT_FALSE(holder->GetComponent<PelGDPRUtils>()->checkIsGDPREnforcedCountry());
}
