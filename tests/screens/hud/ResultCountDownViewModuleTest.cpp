// The out-of-lives count-down screen.

#include "screens/hud/ResultCountDownViewModule.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dialogs/ToastViewModule.h"
#include "engine/io/ApplicationInfo.h"
#include "platform/Bridge.h"
#include "run/GameHud.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/QvAdManager.h"
#include "state/PreRunScreens.h"
#include "tests/run/TestViews.h"
#include "tests/screens/hud/ResultScreensFixture.h"
#include "tests/support/Hooks.h"
#include "tests/support/ReportedRows.h"

using game::LocalMessageType;
using game::ResultCountDownViewModule;

namespace {

// Puts the real count-down and toast screens beside two NamedViews for the result and the welfare
// offer, and counts every opening by name. Network and adverts begin in a known state: online,
// with no video ready.
class ResultCountDownViewModuleTest : public test::ResultScreensFixture {
protected:
    test::HookReset hookReset;
    // The base set-up comes first, because pool, uiRoot and views belong to it.
    void SetUp() override {
        ResultScreensFixture::SetUp();
        pool->m_ResultCountDownViewModule = engine::Instantiate(
            engine::Resources::Load<engine::Template>("Prefab/UI/ResultCountDownUI"), uiRoot->transform());
        views.RegisterViewModule(screen);
        views.RegisterViewModule(toast);
        // The main result screen and the welfare offer only count as open.
        for (const std::string& name :
             {game::ViewsName::ResultNormalViewModule, game::ViewsName::ResultWelfareViewModule})
            views.RegisterViewModule(std::make_shared<run_test::NamedView>(name));
        // The listener captures this fixture, so it must not be called once the fixture is gone.
        game::ViewModuleManager::OpenedListener = [this](const std::string& name) { ++opened[name]; };
        engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
        // The advert provider of an earlier test may be gone with its scene.
        game::ADUtils::ResetForTests();
        game::QvAdManager::ResetForTests();
        game::NativeUtils::m_IsEnable = true;
        // Without a ready video nothing holds the welfare offer back; tests that need a video
        // switch it on themselves.
        VideoReady(false);
    }
    void TearDown() override {
        game::ADUtils::ResetForTests();
        game::QvAdManager::ResetForTests();
        // Reachability is static and some tests end offline, so it is restored here for the tests
        // that follow.
        engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
        ResultScreensFixture::TearDown();
    }

    // The result screen is open; the arrow opens this screen and raises 60,
    // which stops the welfare watch that the opening started.
    void OpenOverResult(bool slide = true) {
        // The result screen has to open first, because the welfare watch stops when it finds that
        // screen closed.
        views.OpenView(game::ViewsName::ResultNormalViewModule);
        views.OpenView(game::ViewsName::ResultCountDownViewModule);
        // Without the slide the watch keeps running, which is what the welfare tests need.
        if (slide) Raise(LocalMessageType::CC_ON_RESULT_CHARGE);
    }
    // The root's local height tells how far the slide has come: -1500 is below the view and 0 is
    // in place.
    float RootY() const { return screen->mGameObj->transform()->localPosition().y; }
    bool ScreenOpen() const { return IsOpen(game::ViewsName::ResultCountDownViewModule); }
    // A closed toast gives a fixed marker instead of the label's old text, so a toast that never
    // appeared fails with a readable message.
    std::string ToastText() const {
        return IsOpen(game::ViewsName::ToastViewModule) ? toast->mLabelContent->text() : "<no toast>";
    }
    static bool WatchRuns() {
        return game::CoroutineManager::ContainsCoroutine(
            game::CoroutineManagerType::WAIT_FOR_POP_RESULT_WELFARE);
    }
    // Scripts the answer of the advert platform. It can be called again in the middle of a test,
    // and later questions get the new answer.
    static void VideoReady(bool ready) {
        platform::Desktop::SetSetting("ads.mode", "scripted");
        platform::Desktop::SetAnswer("Ads", "isRewardVideoReady", {.returns = ready});
    }
    static size_t AdsRows(const std::string& row) { return test::ReportedRows(row); }

    // Created together with the fixture, because SetUp registers it with the views.
    std::shared_ptr<ResultCountDownViewModule> screen = std::make_shared<ResultCountDownViewModule>();
    // Openings by screen name.
    std::map<std::string, int> opened;
    std::shared_ptr<game::ToastViewModule> toast = std::make_shared<game::ToastViewModule>();
};

TEST_F(ResultCountDownViewModuleTest, TheOpeningShowsNoLivesLeftTheOffersAndSlidesInFromBelow) {
    OpenOverResult();
    // The text after the colon is the number of lives left, here 0.
    EXPECT_EQ(screen->mLabelRemainBalls->text(), "t12:0");
    EXPECT_EQ(screen->mLabelFree->text(), "t20");
    EXPECT_EQ(screen->mLabelPay->text(), "t481");
    EXPECT_EQ(screen->mLabelPay2->text(), "t296");
    EXPECT_TRUE(screen->mBtnVideo->activeSelf());
    EXPECT_EQ(AdsRows("scenes=2&action=1&source=0"), 1u);

    EXPECT_FALSE(WatchRuns()) << "the slide-in stops the welfare watch";
    // The root stands at its start height until time passes. The slide covers 1500 units in about
    // 0.5 s, or 3000 a second: after 0.25 s it is near -750, and after 0.55 s it has ended at 0.
    // The tolerance of 30 units equals 0.01 s.
    EXPECT_FLOAT_EQ(RootY(), -1500);
    Seconds(0.25);
    EXPECT_NEAR(RootY(), -750, 30);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(RootY(), 0);
    EXPECT_TRUE(ScreenOpen());
}

TEST_F(ResultCountDownViewModuleTest, ARefillSlidesTheScreenDownAndClosesItWhenTheSlideEnds) {
    OpenOverResult();
    // Lets the slide-in finish, so that the way down starts from 0.
    Seconds(0.6);
    Raise(LocalMessageType::CC_LIVE_PERRECHARGE);
    // At 0.45 s the slide down is nearly over, around -1350, yet the screen must still be open.
    // Closing belongs to the end of the slide, which the next 0.1 s passes.
    Seconds(0.45);
    EXPECT_TRUE(ScreenOpen());
    EXPECT_LT(RootY(), -1000);
    Seconds(0.1);
    EXPECT_FALSE(ScreenOpen());
    EXPECT_EQ(opened[game::ViewsName::ResultNormalViewModule], 1)
        << "the refill does not reopen the result screen";
}

TEST_F(ResultCountDownViewModuleTest, AVideoAPurchaseOrTheWelfareOfferCloseItAtOnceAndReopenTheResult) {
    int reopened = 0;
    // All three events share one path: close without a slide, reopen the result and end the watch.
    for (const auto type : {LocalMessageType::CC_LIVE_PERVIDEO, LocalMessageType::CC_LIVE_PURCHASE,
                            LocalMessageType::CC_RESULT_WELFARE}) {
        // The slide event is left out because it would stop the watch, and the test has to see
        // these events stop it.
        OpenOverResult(false);
        ASSERT_TRUE(WatchRuns());
        Raise(type);
        EXPECT_FALSE(ScreenOpen()) << static_cast<int>(type);
        // Each pass opens the result screen twice, once in OpenOverResult and once through the
        // event, so the totals run 2, 4, 6.
        EXPECT_EQ(opened[game::ViewsName::ResultNormalViewModule], 2 * ++reopened) << static_cast<int>(type);
        EXPECT_FALSE(WatchRuns());
        EXPECT_FALSE(data->mIsInResultWelfareCoroutine);
    }
}

TEST_F(ResultCountDownViewModuleTest, EventsWhileClosedAreIgnored) {
    // The result screen alone is open, so its count stands at 1. An event that was wrongly handled
    // would raise that count or open the count-down screen.
    views.OpenView(game::ViewsName::ResultNormalViewModule);
    for (const auto type :
         {LocalMessageType::CC_ON_RESULT_CHARGE, LocalMessageType::CC_LIVE_PERRECHARGE,
          LocalMessageType::CC_LIVE_PERVIDEO, LocalMessageType::CC_LIVE_PURCHASE,
          LocalMessageType::CC_RESULT_WELFARE, LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN})
        Raise(type);
    EXPECT_EQ(opened[game::ViewsName::ResultNormalViewModule], 1);
    EXPECT_FALSE(ScreenOpen());
}

TEST_F(ResultCountDownViewModuleTest, TheBackKeyDuringTheSlideResetsTheTweenAndStopsIt) {
    OpenOverResult();
    // After 0.2 s the root is on its way, at about -900. Finding it at -1500 afterwards shows that
    // the tween was reset and not merely halted.
    Seconds(0.2);
    Raise(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN);
    EXPECT_FALSE(screen->mTPMove->enabled);
    EXPECT_FLOAT_EQ(RootY(), -1500);
    // Half a second would be enough for a whole slide, so an unchanged height proves that the
    // tween is off.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(RootY(), -1500);
}

TEST_F(ResultCountDownViewModuleTest, TheWelfareWatchOpensTheOfferOnceItIsDueAndStopsWithTheResultScreen) {
    bool due = false;
    // The source captures due by reference, so changing the variable later changes what the
    // running watch is told.
    game::shared::ResultWelfareDataModule::answers.CanShowByNumSource = [&due] { return due; };
    OpenOverResult(false);
    EXPECT_TRUE(data->mIsInResultWelfareCoroutine);
    EXPECT_TRUE(data->mCanShowResultWelfare);
    // The watch looks about once a second. 2.1 s covers two passes that must open nothing, and the
    // next second brings the pass that finds the offer due.
    Seconds(2.1);
    EXPECT_EQ(opened[game::ViewsName::ResultWelfareViewModule], 0);
    due = true;
    Seconds(1.0);
    EXPECT_EQ(opened[game::ViewsName::ResultWelfareViewModule], 1);
    EXPECT_FALSE(WatchRuns());

    // Closing the result screen stops the next watch at its first pass.
    views.CloseView(game::ViewsName::ResultCountDownViewModule);
    // The offer is made not due again, so the watch can end only because the result screen has
    // closed.
    due = false;
    views.OpenView(game::ViewsName::ResultCountDownViewModule);
    ASSERT_TRUE(WatchRuns());
    views.CloseView(game::ViewsName::ResultNormalViewModule);
    // Just over one second is enough for a single pass, which is where the watch notices the
    // closed screen and clears its flag.
    Seconds(1.05);
    EXPECT_FALSE(WatchRuns());
    EXPECT_FALSE(data->mIsInResultWelfareCoroutine);
}

TEST_F(ResultCountDownViewModuleTest, TheWelfareOfferWaitsWhileOfflineOrAWelfareVideoIsReady) {
    game::shared::ResultWelfareDataModule::answers.CanShowByNumSource = [] { return true; };
    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    OpenOverResult(false);
    // The video becomes ready before the network returns and before any time passes, so the next
    // pass is online and is held back by the ready video alone.
    VideoReady(true);
    engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
    Seconds(1.05);
    EXPECT_EQ(opened[game::ViewsName::ResultWelfareViewModule], 0);
    // The watch was held back, not ended: once the video is gone, the following pass opens the
    // offer.
    VideoReady(false);
    Seconds(1.0);
    EXPECT_EQ(opened[game::ViewsName::ResultWelfareViewModule], 1);
}

TEST_F(ResultCountDownViewModuleTest, TheVideoButtonToastsOfflineOrWithoutAVideoAndElsePlaysOne) {
    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    OpenOverResult();
    screen->OnClickVideoButton();
    // The two toasts differ by cause, t359 when offline and t470 when online without a video, so
    // the text shows which check answered.
    EXPECT_EQ(ToastText(), "t359");

    engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
    VideoReady(true);
    screen->OnClickVideoButton();
    EXPECT_EQ(AdsRows("scenes=53&action=4&source=0"), 1u);
    size_t played = 0;
    // The recorded calls include other platform methods, so the loop counts just the requests to
    // show a reward video, with their arguments compared as text.
    for (const auto& call : platform::Desktop::calls())
        if (call.method == "showRewardVideo" && platform::Bridge::FormatArgs(call.args) == "1") ++played;
    EXPECT_EQ(played, 1u);

    VideoReady(false);
    screen->OnClickVideoButton();
    EXPECT_EQ(ToastText(), "t470");
    // The count is still 1, because a click that ends in a toast reports no play.
    EXPECT_EQ(AdsRows("scenes=53&action=4&source=0"), 1u);
}

TEST_F(ResultCountDownViewModuleTest, TheMenuClosesEveryScreenAndLeavesTheRun) {
    test::EventLog events({LocalMessageType::CC_GAME_ESC});
    OpenOverResult();
    screen->OnClickMenu();
    EXPECT_FALSE(ScreenOpen());
    EXPECT_FALSE(IsOpen(game::ViewsName::ResultNormalViewModule));
    EXPECT_EQ(events.events.size(), 1u);
}

TEST_F(ResultCountDownViewModuleTest, TheParkedRootStaysOutOfViewAndLendsItsClockBeforeTheFirstOpening) {
    // The launcher builds the root at start and parks it where closed screens stand.
    const auto root = pool->m_ResultCountDownViewModule->transform();
    root->SetLocalPosition(game::ViewModuleManager::m_closePosition);
    // The clock must be found in the parked root although the screen was never opened, so the
    // lookup cannot depend on OnOpen having run.
    const auto clock = game::GameHud::GetLivesClockSource();
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->gameObject()->name, "clock");
    // A second is longer than a slide, so a tween that started by itself would have moved the root
    // by now.
    Seconds(1);
    EXPECT_EQ(root->localPosition(), game::ViewModuleManager::m_closePosition);
    EXPECT_FALSE(ScreenOpen());
}

}  // namespace

TEST_F(ResultCountDownViewModuleTest, TheSharedBackgroundStaysWhileAnotherResultScreenIsOpen) {
    OpenOverResult();
    // Keeps a second handle to the background, to tell a destroyed object from a cleared field.
    const auto background = data->bg;
    ASSERT_TRUE(background);
    views.CloseView(game::ViewsName::ResultCountDownViewModule);
    EXPECT_EQ(data->bg, background) << "the main result screen is still open";

    // The result screen is a NamedView here and closing it leaves the background alone, so the
    // reopened count-down finds the same object.
    views.CloseView(game::ViewsName::ResultNormalViewModule);
    views.OpenView(game::ViewsName::ResultCountDownViewModule);
    EXPECT_EQ(data->bg, background);
    views.CloseView(game::ViewsName::ResultCountDownViewModule);
    EXPECT_FALSE(data->bg) << "the last result screen closed";
    // The test's own handle is empty too, so the object was destroyed and not just dropped by the
    // data module.
    EXPECT_FALSE(background);
}
