/*
 * Checks when the timed interstitial may show, under a fixed clock that the tests move by hand. A
 * try succeeds only if the interval since the last interstitial has passed, an image is ready and
 * neither premium nor the debug switch stands against it. Further tests cover the form that also
 * counts ended runs, the remote value that picks between the forms, and the coroutine that loads
 * images in advance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MonetisationFixture.h"
#include "engine/core/Clock.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTime.h"
#include "framework/DebugConfig.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/InterstitialTimer.h"
#include "state/GameManagerShared.h"

namespace {

using game::ADUtils;

class InterstitialTest : public test::MonetisationFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it resets ADUtils; the handler set below must be
        // hung on afterwards.
        MonetisationFixture::SetUp();
        game::SystemClock::SetFixedNowForTests(game::DateTime::FromParts(2024, 5, 1, 12, 0));
        // The two intervals differ clearly, 10 and 30 seconds, so a test can tell which of them is
        // in force.
        game::shared::GameManager::SecsFirstInterstitial = 10;
        game::shared::GameManager::SecsSecondInterstitial = 30;
        ADUtils::ResultCanShowSmallVideoHandler = [this](bool canShow) { smallVideo.push_back(canShow); };
    }
    void TearDown() override {
        game::shared::GameManager::SecsFirstInterstitial = 1;
        game::shared::GameManager::SecsSecondInterstitial = 1;
        game::DebugConfig::SetDisableInterstitial(false);
        game::DebugConfig::IsRelease = true;
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        // The base tear-down comes last, after the settings that this class changed have been put
        // back.
        MonetisationFixture::TearDown();
    }
    // Converts seconds to the clock's ticks, so Wait(10) moves the time by exactly one first
    // interval.
    static void Wait(int seconds) { engine::ClockControl::Advance(seconds * game::TimeSpan::TicksPerSecond); }
    static int Count(const std::string& call) {
        const auto calls = CallsOf("Ads");
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    std::vector<bool> smallVideo;
};

TEST_F(InterstitialTest, TheTimedInterstitialKeepsItsIntervalFromTheLastOne) {
    // None was shown yet: the first one shows at once and restarts the timer.
    EXPECT_TRUE(ADUtils::TryShowTimeScreenAds());
    EXPECT_EQ(CallsOf("Ads").back(), "showInsert(1)");
    // The refused tries do not restart the timer. Otherwise the try after 9 seconds would push the
    // next interstitial back, and the one after 10 seconds would fail.
    EXPECT_FALSE(ADUtils::TryShowTimeScreenAds());
    Wait(9);
    EXPECT_FALSE(ADUtils::TryShowTimeScreenAds());
    Wait(1);  // the first session's interval
    EXPECT_TRUE(ADUtils::TryShowTimeScreenAds());
    // The handler hears the opposite of each result: the tries returned true, false, false, true.
    // The small video is offered just when no interstitial was shown.
    EXPECT_EQ(smallVideo, (std::vector<bool>{false, true, true, false}));

    // After the first session the second interval holds.
    engine::PlayerPrefs::SetInt("ABDMOBFSS", 1);
    Wait(10);
    EXPECT_FALSE(ADUtils::TryShowTimeScreenAds());
    Wait(20);
    EXPECT_TRUE(ADUtils::TryShowTimeScreenAds());
    EXPECT_EQ(Count("showInsert(1)"), 3);
}

TEST_F(InterstitialTest, PremiumTheDebugSwitchAndAMissingImageKeepItAway) {
    // No image ready: one is asked for instead.
    platform::Desktop::SetSetting("ads.mode", "none");
    EXPECT_FALSE(ADUtils::TryShowTimeScreenAds());
    EXPECT_EQ(Count("loadInsert()"), 1);
    platform::Desktop::SetSetting("ads.mode", "grant");

    game::DebugConfig::SetDisableInterstitial(true);
    EXPECT_TRUE(ADUtils::TryShowTimeScreenAds());  // a release build ignores the switch
    // The interstitial just shown has restarted the timer, which would refuse the next try by
    // itself. The reset leaves the debug switch as the only reason.
    game::InterstitialTimer::ResetForTests();
    game::DebugConfig::IsRelease = false;
    EXPECT_FALSE(ADUtils::TryShowTimeScreenAds());
    game::DebugConfig::SetDisableInterstitial(false);

    // The switch is off again and the last try showed nothing, so the timer is still open and
    // premium alone causes the refusal.
    game::PlayerProfiler::OnPremiumModePurchase();
    EXPECT_FALSE(ADUtils::TryShowTimeScreenAds());
    EXPECT_EQ(Count("showInsert(1)"), 1);
    EXPECT_EQ(smallVideo, (std::vector<bool>{true, false, true, true}));
}

TEST_F(InterstitialTest, TheCountedFormWaitsForEnoughEndedRuns) {
    // No interstitial was shown yet, so the time condition is met and the count decides: one run
    // below the limit is refused, and the limit itself is enough.
    engine::PlayerPrefs::SetInt("result_play_times", ADUtils::kInterstitialPlayTimes - 1);
    EXPECT_FALSE(ADUtils::TryShowTimeAndPlayNumberAds());
    engine::PlayerPrefs::SetInt("result_play_times", ADUtils::kInterstitialPlayTimes);
    EXPECT_TRUE(ADUtils::TryShowTimeAndPlayNumberAds());
}

TEST_F(InterstitialTest, TheRemoteChoicePicksTheForm) {
    struct Case {
        const char* choice;
        int playTimes;
        bool shown;
    };
    // Choice "1" looks at the time only, so 0 runs suffice. Choice "2" also needs the runs and
    // shows at 16 but not at 0. Choice "0" shows nothing, even with 16 runs.
    const Case cases[] = {{"1", 0, true}, {"2", 0, false}, {"2", 16, true}, {"0", 16, false}};
    for (const Case& c : cases) {
        // Each case needs an open timer and an empty call list, or an interstitial from the case
        // before would block this one or be counted again.
        game::InterstitialTimer::ResetForTests();
        platform::Desktop::ClearCalls();
        platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_cloud_image_abtest",
                                          std::string(c.choice));
        engine::PlayerPrefs::SetInt("result_play_times", c.playTimes);
        ADUtils::CloudImageMethon();
        EXPECT_EQ(Count("showInsert(1)"), c.shown ? 1 : 0) << c.choice << " " << c.playTimes;
    }
    game::InterstitialTimer::ResetForTests();
    game::PlayerProfiler::OnPremiumModePurchase();
    platform::Desktop::ClearCalls();
    ADUtils::CloudImageMethon();
    EXPECT_EQ(Count("showInsert(1)"), 0);
}

TEST_F(InterstitialTest, TheCountDownLoadsAnImageEveryFiveSecondsOnceOneIsDue) {
    using game::CoroutineManager;
    using game::CoroutineManagerType;
    platform::Desktop::SetSetting("ads.mode", "none");
    // Starts the interval now. With no interstitial on record one would be due at once, and the
    // first check below could not show any waiting.
    game::InterstitialTimer::ResetInterstitialTimer();
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_COUNT_DOWN_TIME_SCREEN_ADS,
                                      ADUtils::CountDownScreenAds());
    Run(6);
    EXPECT_EQ(Count("loadInsert()"), 0);  // the interval has not passed
    Wait(10);
    Run(5);
    // With the interval over and no image ready, each further five seconds bring one more load
    // request, so the count goes from 1 to 2 below.
    EXPECT_EQ(Count("loadInsert()"), 1);
    Run(5);
    EXPECT_EQ(Count("loadInsert()"), 2);

    // Premium ends it.
    game::PlayerProfiler::OnPremiumModePurchase();
    // Ten seconds would have brought two more requests, so the unchanged count shows that the
    // coroutine has stopped asking.
    Run(10);
    EXPECT_EQ(Count("loadInsert()"), 2);
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_COUNT_DOWN_TIME_SCREEN_ADS);
}

}  // namespace
