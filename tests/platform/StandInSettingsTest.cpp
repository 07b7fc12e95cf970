/*
 * Checks how named settings choose the answers that Bridge calls get on the desktop. A setting has
 * a list of values, and each value is a preset of answers by class and method; the tests switch
 * values through Desktop and watch what Bridge returns, which messages wait and what is logged.
 * Settings can also come from a file, and a local answers file can override the preset. All of
 * this is static state in Desktop, so the fixture resets it before and after each test.
 */
#include "platform/StandInSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "platform/AndroidClass.h"
#include "platform/Bridge.h"
#include "platform/Desktop.h"
#include "tests/support/TempFolder.h"

using namespace platform;
using engine::LogSeverity;
namespace Class = platform::AndroidClass;

namespace {
// Lets one test source hold the expectations for both kinds of build; the payment mode and the
// local answers file depend on it.
constexpr bool kRelease = ROLLING_RELEASE != 0;

class StandInSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Desktop::Reset(); }
    void TearDown() override { Desktop::Reset(); }
    test::TempFolder folder;
};

TEST_F(StandInSettingsTest, TheAdvertModesChooseHowVideosAnswer) {
    EXPECT_EQ(Desktop::Setting("ads.mode"), "grant");
    EXPECT_TRUE(Bridge::CallBool(Class::Ads, "isRewardVideoReady"));
    Bridge::Call(Class::Ads, "showRewardVideo", {int32_t{12}});
    EXPECT_EQ(Desktop::pendingMessages(), 0u);  // answered inside the call (to nobody here)

    ASSERT_TRUE(Desktop::SetSetting("ads.mode", "none"));
    EXPECT_FALSE(Bridge::CallBool(Class::Ads, "isRewardVideoReady"));
    Bridge::Call(Class::Ads, "showRewardVideo", {int32_t{12}});
    EXPECT_EQ(Desktop::pendingMessages(), 1u);  // a failure, a frame later

    // Scripted: only what a test scripts answers.
    engine::test::LogCapture log;
    ASSERT_TRUE(Desktop::SetSetting("ads.mode", "scripted"));
    EXPECT_FALSE(Bridge::CallBool(Class::Ads, "isRewardVideoReady"));
    EXPECT_EQ(log.Count(LogSeverity::Warning, "no desktop answer for Ads.isRewardVideoReady"), 1);
    Desktop::SetAnswer(Class::Ads, "isRewardVideoReady", {.returns = true});
    EXPECT_TRUE(Bridge::CallBool(Class::Ads, "isRewardVideoReady"));

    // Unknown names and values change nothing; a reset restores the default.
    EXPECT_FALSE(Desktop::SetSetting("ads.mode", "sometimes"));
    EXPECT_FALSE(Desktop::SetSetting("ads.speed", "grant"));
    // One warning for each refused call above: the first has an unknown value for a known name,
    // the second an unknown name.
    EXPECT_EQ(log.Count(LogSeverity::Warning, "Platform settings"), 2);
    EXPECT_EQ(Desktop::Setting("ads.mode"), "scripted");
    EXPECT_EQ(Desktop::Setting("ads.speed"), "");
    Desktop::Reset();
    EXPECT_EQ(Desktop::Setting("ads.mode"), "grant");
}

TEST_F(StandInSettingsTest, PurchasesAreApprovedOnlyOutsideReleaseBuilds) {
    EXPECT_EQ(Desktop::Setting("pay.mode"), kRelease ? "unsupported" : "approve");
    EXPECT_EQ(Bridge::CallBool(Class::Pay, "isSupport"), !kRelease);
    // A release build refuses both values and stays at "unsupported". In other builds the second
    // call wins, so the purchase below runs in the "decline" mode.
    EXPECT_EQ(Desktop::SetSetting("pay.mode", "approve"), !kRelease);
    EXPECT_EQ(Desktop::SetSetting("pay.mode", "decline"), !kRelease);

    // The purchase's arguments never reach the log.
    engine::test::LogCapture log;
    Bridge::Call(Class::Pay, "pay", {std::string("rb.shield5"), int32_t{12}, std::string("nonce-1")});
    // The log keeps the class, the method and the number of arguments, but none of their values.
    EXPECT_TRUE(log.Contains("Pay.pay(<3 redacted>)"));
    EXPECT_FALSE(log.Contains("nonce-1"));
}

TEST_F(StandInSettingsTest, ASettingsFileOfAnotherShapeLoadsOnlyItsGoodSettings) {
    const auto path = folder / "settings.json";
    // Four of the five settings each break one rule: a default that is not among the values, a
    // field that is not known, a preset that is a number instead of an object, and a setting that
    // is a number itself. Each is skipped with one error, and good.mode beside them still loads.
    std::ofstream(path) << R"({"format": "settings1", "settings": {
        "good.mode": {"default": "on", "values": {"on": {"Ads": {"isInsertReady": {"returns": true}}}, "off": {}}},
        "bad.default": {"default": "missing", "values": {"on": {}}},
        "bad.field": {"default": "on", "values": {"on": {}}, "colour": "red"},
        "bad.preset": {"default": "on", "values": {"on": 3}},
        "bad.setting": 7}})";
    engine::test::LogCapture log;
    Desktop::SetSettingsFile(path);
    EXPECT_EQ(log.Count(LogSeverity::Error, "skipped"), 4);
    EXPECT_EQ(Desktop::Setting("good.mode"), "on");
    EXPECT_TRUE(Bridge::CallBool(Class::Ads, "isInsertReady"));
    EXPECT_TRUE(Desktop::SetSetting("good.mode", "off"));
    // The "off" preset holds no answers, so the call falls back to false.
    EXPECT_FALSE(Bridge::CallBool(Class::Ads, "isInsertReady"));
    // A settings file replaces the earlier settings and does not add to them, so ads.mode is no
    // longer known.
    EXPECT_EQ(Desktop::Setting("ads.mode"), "");

    std::ofstream(path) << R"({"format": "answers1", "settings": {}})";
    log.Clear();
    Desktop::SetSettingsFile(path);
    EXPECT_EQ(log.Count(LogSeverity::Error, "is not of the format \"settings1\""), 1);
    // A file of the wrong format is refused as a whole, and the settings loaded before it do not
    // survive either.
    EXPECT_EQ(Desktop::Setting("good.mode"), "");
}

TEST_F(StandInSettingsTest, ADeveloperFileStillWinsOverTheMode) {
    const auto path = folder / "answers.local.json";
    std::ofstream(path)
        << R"({"format": "answers1", "classes": {"Ads": {"isRewardVideoReady": {"returns": false}}}})";
    Desktop::SetLocalAnswersFile(path);
    // The default mode "grant" answers true and the file answers false. The file counts in a
    // development build, giving false; a release build ignores it, giving true. The expected value
    // therefore equals kRelease.
    EXPECT_EQ(Bridge::CallBool(Class::Ads, "isRewardVideoReady"), kRelease);
}

}  // namespace
