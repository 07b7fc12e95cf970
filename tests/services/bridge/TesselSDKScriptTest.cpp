/*
 * Follows the SDK script's calls to the platform and the SDK's answers back to their handlers.
 * Language codes, package lists and link types are turned into platform calls, which the tests
 * compare with the recorded list. Replaceable sources supply the user id, the premium state and
 * the lottery data, and they are read when a call is made, so a test sets them just before it.
 * Opening a lottery link also opens the shared LotteryExchange.
 */
#include "services/bridge/TesselSDKScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "platform/AndroidClass.h"
#include "services/bridge/LotteryExchange.h"
#include "services/bridge/NotificationScript.h"

using namespace game;
using engine::LogSeverity;
namespace Class = platform::AndroidClass;

namespace {
using TesselSDKScriptTest = test::BridgeFixture;
}

// The code is split at the underscore: "zh_tw" becomes "zh" and "tw", while "en" has no region and
// passes an empty text instead of dropping the argument. The second call, which reports the
// language as ready, has to come after the first.
TEST_F(TesselSDKScriptTest, TheGameLanguageGoesToTheSdkAsLanguageAndRegion) {
    struct Case {
        const char* code;
        const char* expected;
    };
    for (const Case& c : {Case{"zh_cn", R"("zh", "cn")"}, Case{"zh_tw", R"("zh", "tw")"},
                          Case{"en", R"("en", "")"}, Case{"", R"("", "")"}}) {
        platform::Desktop::ClearCalls();
        TesselSDKScript::ChangeGameLanguage(c.code);
        EXPECT_EQ(Calls(), (std::vector<std::string>{"Publisher.setLanguage(" + std::string(c.expected) + ")",
                                                     "Publisher.onLanguageInitOver()"}))
            << c.code;
    }
    // The system language uses its own short form, "cn" and not "zh_cn". The override is cleared
    // again because it belongs to the whole application.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::ChineseSimplified);
    EXPECT_EQ(TesselSDKScript::GetSystemLanguage(), "cn");
    engine::Application::ClearSystemLanguage();
    EXPECT_EQ(TesselSDKScript::GetVersionName(), ROLLING_VERSION);
}

// InitMagic and CancelledNotification leave no platform call, so the expected list begins with the
// feedback page.
TEST_F(TesselSDKScriptTest, SmallSdkCalls) {
    TesselSDKScript::InitMagic("zh_cn");
    NotificationScript::CancelledNotification(1);
    TesselSDKScript::OpenFeedback();
    TesselSDKScript::CheckUpdate();
    // Without a user id nothing is sent. The same call goes out once the source below supplies
    // one.
    TesselSDKScript::SendLeaderboardID();
    TesselSDKScript::answers.ServerUserIdSource = [] { return std::string("u-123"); };
    TesselSDKScript::SendLeaderboardID();
    // The homepage is stored under slot 2 with an empty key, exactly as GetHomePageData asks for
    // it.
    platform::Desktop::SetRemoteValue(2, "orvanta_homepage_section", "", std::string(R"({"list":[]})"));
    EXPECT_EQ(TesselSDKScript::GetHomePageData(), R"({"list":[]})");
    const std::vector<std::string> expected = {
        "Publisher.openSdkFeedback()", "Publisher.checkUpdate()", R"(Publisher.SendLeaderboardID("u-123"))",
        R"(Publisher.getStringValue(2, "orvanta_homepage_section", "", ""))"};
    EXPECT_EQ(Calls(), expected);
}

// The bool reaches the platform as a number, true as 1 and false as 2.
TEST_F(TesselSDKScriptTest, TheLaunchPromotionIsNotAskedForWhilePremiumIsOwned) {
    platform::Desktop::SetAnswer(Class::Publisher, "showOpenScreenAd", {.returns = true});
    EXPECT_TRUE(TesselSDKScript::ShowPlovinActivity(3, true));
    EXPECT_TRUE(TesselSDKScript::ShowPlovinActivity(4, false));
    TesselSDKScript::answers.PremiumOwnedSource = [] { return true; };
    // The platform would still answer true, so the false result and the missing third call show
    // that ownership is looked at first.
    EXPECT_FALSE(TesselSDKScript::ShowPlovinActivity(5, true));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Publisher.showOpenScreenAd(3, 1)",
                                                 "Publisher.showOpenScreenAd(4, 2)"}));
}

// The list is split at semicolons and empty entries are skipped, so "com.a;;com.b;" asks about two
// packages. The search goes on while the answer is no.
TEST_F(TesselSDKScriptTest, AnyInstalledPackageOfTheListCounts) {
    platform::Desktop::SetAnswer(Class::Publisher, "isInstalled", {.returns = false});
    EXPECT_FALSE(TesselSDKScript::IsInstalled("com.a;;com.b;"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{R"(Publisher.isInstalled("com.a"))",
                                                 R"(Publisher.isInstalled("com.b"))"}));
    platform::Desktop::SetAnswer(Class::Publisher, "isInstalled", {.returns = true});
    EXPECT_TRUE(TesselSDKScript::IsInstalled("com.a"));
    // An empty list asks about nothing and is false, even though the platform now answers true for
    // a package.
    EXPECT_FALSE(TesselSDKScript::IsInstalled(""));
}

TEST_F(TesselSDKScriptTest, LinksOpenByTheirTypeAndOnlyForWebAddresses) {
    // The show type is the last argument of JumpToGp, so the 2 passed for the lottery link becomes
    // {"showType":2} in the recorded call.
    LotteryExchange::answers.UploadDataSource = [](int showType) {
        return R"({"showType":)" + std::to_string(showType) + "}";
    };
    // The list of opened addresses is kept across tests, so just the entries added after this
    // point are compared.
    const size_t openedBefore = engine::Application::openedUrls().size();
    TesselSDKScript::JumpToGp("https://example.org/page", TesselSDKScript::JumpWebView, 1, 0);
    TesselSDKScript::JumpToGp("https://play.example/details?id=x", TesselSDKScript::JumpStorePage, 0, 0);
    TesselSDKScript::JumpToGp("https://example.org/browser", TesselSDKScript::JumpBrowser, 0, 0);
    // Other link types must not open the exchange, since that would let lottery messages through
    // without a lottery page.
    EXPECT_FALSE(LotteryExchange::IsOpen());
    TesselSDKScript::JumpToGp("https://lottery.example/ov/wheel_christmas.html", TesselSDKScript::JumpLottery,
                              0, 2);
    EXPECT_TRUE(LotteryExchange::IsOpen());

    engine::test::LogCapture log;
    TesselSDKScript::JumpToGp("file:///etc/passwd", TesselSDKScript::JumpBrowser, 0, 0);
    TesselSDKScript::JumpToGp("https://example.org; rm -rf /", TesselSDKScript::JumpWebView, 0, 0);
    // A good address does not help an unknown type: 3 is refused and logged like the two bad
    // addresses before it.
    TesselSDKScript::JumpToGp("https://example.org", 3, 0, 0);
    EXPECT_EQ(log.Count(LogSeverity::Error, "JumpToGp type"), 3);

    const std::vector<std::string> expected = {
        R"(Publisher.openWebView("https://example.org/page", 1))",
        R"(Publisher.openStorePage("https://play.example/details?id=x"))",
        R"(Publisher.jumpToLottery("https://lottery.example/ov/wheel_christmas.html", "{"showType":2}"))"};
    // Four links were accepted but three calls recorded, because the browser type goes through the
    // application and not through Publisher.
    EXPECT_EQ(Calls(), expected);
    // The desktop opens web views and store pages in the browser too.
    const auto& opened = engine::Application::openedUrls();
    // The lottery address is missing here on purpose: that page is not handed to the desktop
    // browser.
    EXPECT_EQ(
        std::vector<std::string>(opened.begin() + static_cast<std::ptrdiff_t>(openedBefore), opened.end()),
        (std::vector<std::string>{"https://example.org/page", "https://play.example/details?id=x",
                                  "https://example.org/browser"}));
}

// One answer takes the message route through the bridge object, the other calls the static
// callback directly. The handlers capture locals by reference, so they are valid only while this
// test runs.
TEST_F(TesselSDKScriptTest, SdkAnswersReachTheirHandlers) {
    NativeUtils::Instance();
    int shown = 0;
    std::vector<std::string> shares;
    TesselSDKScript::PlovinShownHandler = [&] { ++shown; };
    TesselSDKScript::answers.OVSystemFBShareCallbackHandler = [&](std::string_view text) {
        shares.emplace_back(text);
    };
    // The message is delivered to the object by name, which is why Instance() is called first.
    platform::Desktop::QueueMessage("NativeUtils", "HandleHidePlovinActivity", "", 0);
    TesselSDKScript::OVSystemFBShareCallback("7|1");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shares, std::vector<std::string>{"7|1"});
}
