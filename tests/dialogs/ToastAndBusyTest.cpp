/*
 * Checks the timed closing of the toast and of the busy overlay. Both wait in game time, so the
 * tests advance it with Run and can freeze it through the time scale. The toast waits its given
 * time and then fades out before it closes, which is why the waits add kFade and a small margin.
 * Closing a view early must also cancel its timer, or the old timer would cut the next showing
 * short.
 */
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "dialogs/ViewToolsPopUps.h"
#include "framework/CoroutineManager.h"
#include "tests/support/LogGate.h"

namespace {

namespace ViewTools = game::ViewTools;
using game::CoroutineManager;
using game::CoroutineManagerType;

using ToastAndBusyTest = test::ViewsFixture;

// The toast's template fades over 0.3 s.
constexpr double kFade = 0.3;

TEST_F(ToastAndBusyTest, AToastFadesInStaysItsGameTimeFadesOutAndIsDestroyed) {
    ViewTools::ShowToast("hello", 1);
    ASSERT_TRUE(views.IsOpened(game::ViewsName::ToastViewModule));
    auto root = views.GetViewGameObject(game::ViewsName::ToastViewModule);
    EXPECT_EQ(toast->mLabelContent->text(), "hello");
    Run(0.5);
    EXPECT_EQ(toast->mLabelContent->alpha(), 1);  // faded in
    // One second has now passed, so the fade out is at most beginning and the toast must still be
    // open.
    Run(0.5);
    EXPECT_TRUE(views.IsOpened(game::ViewsName::ToastViewModule));
    Run(kFade + 0.05);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ToastViewModule));
    EXPECT_FALSE(root);
    EXPECT_FALSE(CoroutineManager::ContainsCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOAST));

    // The next toast is built afresh; with no time it fades out at once.
    ViewTools::ShowToast("again", 0);
    EXPECT_TRUE(views.GetViewGameObject(game::ViewsName::ToastViewModule));
    Run(kFade + 0.05);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ToastViewModule));
}

TEST_F(ToastAndBusyTest, TheEarliestToastTimerClosesTheToast) {
    ViewTools::ShowToast("first", 1);
    Run(0.5);
    ViewTools::ShowToast("second", 10);
    EXPECT_EQ(toast->mLabelContent->text(), "second");
    // Ends 1.35 seconds after the first toast: its one second, the fade and the margin. The second
    // toast's own ten seconds would be far from over.
    Run(0.5 + kFade + 0.05);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ToastViewModule));
}

TEST_F(ToastAndBusyTest, ToastAndBusyOverlayWaitWhileGameTimeStands) {
    ViewTools::ShowToast("paused", 1);
    views.OpenView(game::ViewsName::ProcessViewModule);
    engine::Time::setScale(0);
    // 25 seconds of frames outlast both the toast's one second and the overlay's twenty, so only
    // the frozen game time keeps them open.
    Run(25, 0.25);
    EXPECT_TRUE(views.IsOpened(game::ViewsName::ToastViewModule));
    EXPECT_TRUE(views.IsOpened(game::ViewsName::ProcessViewModule));
    engine::Time::setScale(1);
    Run(1 + kFade + 0.05);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ToastViewModule));
}

TEST_F(ToastAndBusyTest, AToastClosedByOthersStopsItsTimer) {
    test::OpenLog log;
    ViewTools::ShowToast("short", 1);
    views.CloseView(game::ViewsName::ToastViewModule);
    EXPECT_FALSE(CoroutineManager::ContainsCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOAST));
    // Runs past the one second the toast had asked for, so a surviving timer would act on the
    // closed view and could log an error.
    Run(2);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ToastViewModule));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ToastAndBusyTest, TheBusyOverlayClosesItselfAfterTwentySecondsUnlessClosedBefore) {
    const auto& name = game::ViewsName::ProcessViewModule;
    views.OpenView(name);
    EXPECT_TRUE(processing->m_tweenRotation->enabled);
    Run(19.5, 0.25);
    EXPECT_TRUE(views.IsOpened(name));
    // 19.5 + 0.75 = 20.25 seconds, one quarter-second frame past the limit.
    Run(0.75, 0.25);
    EXPECT_FALSE(views.IsOpened(name));
    EXPECT_FALSE(processing->m_tweenRotation->enabled);

    // Closed early, its timer goes; reopened, it starts a fresh 20 seconds.
    views.OpenView(name);
    Run(10, 0.25);
    views.CloseView(name);
    views.OpenView(name);
    // 10 + 15 = 25 seconds since the first of these openings but only 15 since the second, so a
    // leftover timer would have closed it by now.
    Run(15, 0.25);
    EXPECT_TRUE(views.IsOpened(name));
    Run(5.25, 0.25);
    EXPECT_FALSE(views.IsOpened(name));
}

}  // namespace
