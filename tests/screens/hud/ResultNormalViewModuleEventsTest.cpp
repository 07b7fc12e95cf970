// The main result screen's taps and the events it acts on.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/screens/hud/ResultFixture.h"
#include "tests/services/monetisation/MonetisationFixture.h"

using game::LocalMessageType;

namespace {

// The bridge calls and analytics rows the advert tests read.
struct Bridge : test::MonetisationFixture {
    using MonetisationFixture::CallsOf;
    using MonetisationFixture::Rows;
};

// Taps are made by calling the screen's click methods, and events are raised on the bus whether or
// not the screen is open. Results are read from the open views, the event log, and the recorded
// bridge calls and analytics rows.
class ResultNormalViewModuleEventsTest : public test::ResultFixture {
protected:
    int grants = 0;
    // A row must match in full; part of one does not count.
    static bool Reported(const std::string& row) {
        const auto rows = Bridge::Rows();
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
};

// Both buttons must do the same. The end-of-game flag is cleared before each round, so finding it
// set can only come from that round.
TEST_F(ResultNormalViewModuleEventsTest, RestartAndPlayRestartTheRunInPlace) {
    for (const bool play : {false, true}) {
        game::GameManager::SetEndGame(false);
        OpenResult();
        play ? result->OnClickPlay() : result->OnClickRestart();
        EXPECT_FALSE(ResultOpen());
        EXPECT_TRUE(game::GameManager::endGame);
    }
    game::GameManager::SetEndGame(false);
}

TEST_F(ResultNormalViewModuleEventsTest, MenuClosesEveryScreenAndLeavesTheRun) {
    EventLog log({LocalMessageType::CC_GAME_ESC});
    OpenResult();
    // A second screen is opened beside the result to show that Menu closes more than its own
    // screen.
    views.OpenView(game::ViewsName::ResultCountDownViewModule);
    result->OnClickMenu();
    EXPECT_FALSE(ResultOpen());
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ResultCountDownViewModule));
    EXPECT_EQ(log.events, (std::vector{EventLog::Entry(LocalMessageType::CC_GAME_ESC)}));
}

TEST_F(ResultNormalViewModuleEventsTest, TheVideoButtonNeedsANetworkAndAReadyVideo) {
    game::NativeUtils::m_IsEnable = true;
    OpenResult();
    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    // Calls made by the opening are dropped, so an empty "Ads" list speaks for the tap alone.
    platform::Desktop::ClearCalls();
    result->OnClickVideo();
    EXPECT_EQ(TextOf(toast->mLabelContent), "t359");
    EXPECT_TRUE(Bridge::CallsOf("Ads").empty());

    engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
    // The network is back, so the tap gets past the first check and stops at the missing video,
    // with another message and no analytics row for it.
    platform::Desktop::SetSetting("ads.mode", "none");
    result->OnClickVideo();
    EXPECT_EQ(TextOf(toast->mLabelContent), "t470");
    EXPECT_FALSE(Reported("orvanta_games_ads scenes=53&action=4&source=0"));
}

// The count-down opens at once, while the result stays open until it has slid up to y 1500: still
// there after 0.3 seconds, gone after 0.6. The welfare screen is held back for just that time.
TEST_F(ResultNormalViewModuleEventsTest, TheArrowSlidesUpToTheCountDownAndClosesWhenTheSlideEnds) {
    EventLog log({LocalMessageType::CC_ON_RESULT_CHARGE});
    OpenResult();
    result->OnClickCharge();
    EXPECT_TRUE(views.IsOpened(game::ViewsName::ResultCountDownViewModule));
    EXPECT_EQ(log.events, (std::vector{EventLog::Entry(LocalMessageType::CC_ON_RESULT_CHARGE)}));
    EXPECT_FALSE(data->mCanShowResultWelfare);
    EXPECT_EQ(result->mTPMove->to.y, 1500);
    Seconds(0.3);
    EXPECT_TRUE(ResultOpen());
    Seconds(0.3);
    EXPECT_FALSE(ResultOpen());
    EXPECT_TRUE(data->mCanShowResultWelfare);
}

TEST_F(ResultNormalViewModuleEventsTest, LivesRefilledDuringTheCountDownBringTheScreenBack) {
    // Without the count-down open the refill leaves the screen alone.
    Raise(LocalMessageType::CC_LIVE_PERRECHARGE);
    EXPECT_FALSE(ResultOpen());

    // The counter is hooked in before the first opening, which grants once. The count must still
    // be 1 after the refill reopens the screen.
    game::shared::RoleFragCollectDataModule::answers.AddLevelFragNumHandler = [this](int, int) { ++grants; };
    OpenResult();
    EXPECT_EQ(grants, 1);
    result->OnClickCharge();
    // Waits out the slide up, because the refill has to find the result closed with the count-down
    // still open.
    Seconds(0.6);
    ASSERT_FALSE(ResultOpen());
    views.OpenView(game::ViewsName::ResultWelfareViewModule);
    Raise(LocalMessageType::CC_LIVE_PERRECHARGE);
    EXPECT_TRUE(ResultOpen());
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ResultWelfareViewModule));
    EXPECT_EQ(grants, 1);  // the reopening grants no fragments
    // The screen returns from where the arrow sent it, starting at y 1500 and sliding down to 0.
    EXPECT_EQ(result->mGameObj->transform()->localPosition().y, 1500);
    Seconds(0.6);
    EXPECT_EQ(result->mGameObj->transform()->localPosition().y, 0);
}

TEST_F(ResultNormalViewModuleEventsTest, TheTrialsEndIsHandledWhileClosedToo) {
    // Cleared first, so that the true found afterwards comes from the event. The result screen is
    // never opened in this test.
    game::shared::LevelInformationDataModule::passTestPoint = false;
    Raise(LocalMessageType::CC_EXPERIENED_LEVEL_END);
    EXPECT_TRUE(game::shared::LevelInformationDataModule::passTestPoint);
    EXPECT_EQ(game::shared::IPResultViewModule::mType, game::shared::IPResultViewModule::IPResultType::Upper);
    EXPECT_TRUE(views.IsOpened(game::ViewsName::IPResultViewModule));
    EXPECT_FALSE(game::GameInput::m_isListen);
}

TEST_F(ResultNormalViewModuleEventsTest, ClosedScreensShowThePromotionIconAgainUnlessTheWorldWasFinished) {
    game::NativeUtils::m_IsEnable = true;
    OpenResult();
    auto gifShows = [] {
        const auto calls = Bridge::CallsOf("Publisher");
        // Only the start of the call is compared, so the arguments after these two are free to
        // differ.
        return std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.starts_with("ShowGifIcon(648, 116");
        });
    };
    // Drops the icon call that the opening may have made, so the count starts at zero.
    platform::Desktop::ClearCalls();
    views.OpenView(game::ViewsName::PurchaseInfiniteBallViewModule);
    views.CloseView(game::ViewsName::PurchaseInfiniteBallViewModule);
    EXPECT_EQ(gifShows(), 1);
    // The calls are not cleared again, so the count runs on: 1 after the first closing, and still
    // 1 after the second because the world was finished.
    game::GameHud::worldJustCompleted = true;
    views.OpenView(game::ViewsName::PurchaseInfiniteBallViewModule);
    views.CloseView(game::ViewsName::PurchaseInfiniteBallViewModule);
    EXPECT_EQ(gifShows(), 1);
}

}  // namespace
