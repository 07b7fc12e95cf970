#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Panel.h"

namespace {

using game::TopViewModule;

class TopViewTest : public test::ViewsFixture {
protected:
    // Opens the overlay to enter `level`, counting the success calls.
    void Enter(int level) {
        views.OpenView(game::ViewsName::TopViewModule);
        top->setTopViewModuleStatue(true, level, [this] { ++successes; });
    }
    int Percent() const {
        const std::string& text = top->mLabel_process->text();
        EXPECT_EQ(text.back(), '%');
        return std::stoi(text.substr(0, text.size() - 1));
    }
    // One loading pass: 0.1 s of game time in one frame.
    void Pass() { tree.Frame(0.1); }

    int successes = 0;
};

TEST_F(TopViewTest, ABuiltInLevelIsReadyOnTheTenthPassAfterNineSteps) {
    game::shared::LoginDataModule::answers.BuildLevelSource = [](int level) { return level == 7; };
    engine::Random::Seed(35);
    Enter(7);
    EXPECT_TRUE(top->mLoadingUISprite->gameObject()->activeSelf());
    EXPECT_TRUE(top->mLabel_process->gameObject()->activeSelf());
    EXPECT_GE(Percent(), 0);
    EXPECT_LE(Percent(), 8);
    for (int pass = 1; pass <= 9; ++pass) {
        Pass();
        // fill * 100 plus 0 to 8, never 100
        EXPECT_GE(Percent(), 10 * pass) << pass;
        EXPECT_LE(Percent(), std::min(10 * pass + 8, 99)) << pass;
        EXPECT_EQ(successes, 0) << pass;
    }
    EXPECT_GT(top->mFillAmount, 0.9f);  // nine float steps end just above 0.9
    Pass();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Percent(), 99);
    EXPECT_EQ(top->mFillAmount, 1);
    for (int pass = 0; pass < 5; ++pass) Pass();
    EXPECT_EQ(successes, 1);
    // The offsets never drew from the track's shared sequence.
    EXPECT_EQ(engine::Random::value(), 0.45805493f);
}

TEST_F(TopViewTest, ALevelWaitsForItsMusicAndClosingDoesNotStopTheLoading) {
    Enter(40);
    for (int pass = 0; pass < 30; ++pass) Pass();
    EXPECT_EQ(successes, 0);
    EXPECT_GE(Percent(), 90);
    views.CloseView(game::ViewsName::TopViewModule);
    EXPECT_FALSE(top->mProcess1TweenRotation->enabled);
    game::shared::MusicPlayer::mAssetsLoadProcess = 1;
    Pass();
    EXPECT_EQ(successes, 1);

    // Reopening clears the callback of the earlier request.
    game::shared::MusicPlayer::mAssetsLoadProcess = 0;
    Enter(41);
    views.OpenView(game::ViewsName::TopViewModule);
    EXPECT_FALSE(top->mLoadingUISprite->gameObject()->activeSelf());
    // A plain fade shows no percentage, not even the last loading's.
    EXPECT_FALSE(top->mLabel_process->gameObject()->activeSelf());
    EXPECT_EQ(top->mComeInLevel, -1);
    game::shared::MusicPlayer::mAssetsLoadProcess = 1;
    for (int pass = 0; pass < 12; ++pass) Pass();
    EXPECT_EQ(successes, 1);
}

TEST_F(TopViewTest, ALevelThatNeverGetsReadyIsGivenUpAfterThirtySecondsOfRealTime) {
    int failedLevel = 0;
    // Inside a run the handler closes every screen: the toast comes after it.
    TopViewModule::LoadLevelFailedHandler = [&](int level) {
        failedLevel = level;
        views.CloseAllView();
    };
    engine::Time::setScale(0.5f);
    Enter(55);
    for (int frame = 0; frame < 59; ++frame) tree.Frame(0.5);  // 29.5 s of real time
    EXPECT_TRUE(views.IsOpened(game::ViewsName::TopViewModule));
    tree.Frame(0.5);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::TopViewModule));
    EXPECT_EQ(failedLevel, 55);
    ASSERT_TRUE(views.IsOpened(game::ViewsName::ToastViewModule));
    EXPECT_EQ(toast->mLabelContent->text(), "t359");
    game::shared::MusicPlayer::mAssetsLoadProcess = 1;
    for (int pass = 0; pass < 5; ++pass) Pass();
    EXPECT_EQ(successes, 0);  // the loading stopped with it

    // A level that gets ready in time is not given up later.
    failedLevel = 0;
    Enter(56);
    for (int frame = 0; frame < 70; ++frame) tree.Frame(0.5);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failedLevel, 0);
    EXPECT_TRUE(views.IsOpened(game::ViewsName::TopViewModule));
}

TEST_F(TopViewTest, TheFadeOutOfARunCallsItsOwnCallbackOncePerFade) {
    views.OpenView(game::ViewsName::TopViewModule);
    auto panel = pool->m_topView->GetComponent<ui::Panel>();
    int first = 0, second = 0;
    top->ToUnAlpha([&] { ++first; }, 0.4f, 0, 1);
    EXPECT_EQ(panel->alpha, 0);
    Run(0.5);
    EXPECT_EQ(panel->alpha, 1);
    EXPECT_EQ(first, 1);
    top->ToUnAlpha([&] { ++second; }, 0.4f, 0, 1);
    Run(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
