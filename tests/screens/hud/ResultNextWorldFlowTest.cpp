// From the main result screen's Next into the next world: the result slides
// out to the left under the transition, which moves the run on.

#include <gtest/gtest.h>

#include <vector>

#include "dialogs/TopViewModule.h"
#include "screens/hud/ResultLevelViewModule.h"
#include "screens/hud/ResultNormalViewModule.h"
#include "state/LoginDataModuleShared.h"
#include "state/SelectViewShared.h"
#include "tests/screens/hud/ResultScreensFixture.h"
#include "tests/support/Hooks.h"

namespace {

using LockState = game::shared::UnlockDataModule::eLockState;

// Both real screens are registered here, so a tap on Next in the result drives the transition
// without the test raising its event. World 4 is unlocked and its data complete, the two
// conditions for going straight in instead of to the world selection.
class ResultNextWorldFlowTest : public test::ResultScreensFixture {
protected:
    test::HookReset hookReset;
    static constexpr int kWorld = 3, kNextWorld = 4;

    void SetUp() override {
        ResultScreensFixture::SetUp();
        // The result screen's root has to be in the pool before the first opening, since the pool
        // holds it prebuilt.
        pool->m_ResultNormalViewModule = engine::Instantiate(
            engine::Resources::Load<engine::Template>("Prefab/UI/ResultNormalUI"), uiRoot->transform());
        views.RegisterViewModule(result);
        views.RegisterViewModule(transition);
        game::shared::UnlockDataModule::answers.GetLockStateSource = [](int) { return LockState::UNLOCK; };
        game::shared::LoginDataModule::SetIsPerfectForLevelNumber(kNextWorld, true);
        game::GameManager::SetWorldNum(kWorld);
    }
    void TearDown() override {
        // The flag for world 4 is static state set in SetUp, so it is taken back here.
        game::shared::LoginDataModule::SetIsPerfectForLevelNumber(kNextWorld, false);
        ResultScreensFixture::TearDown();
    }

    std::shared_ptr<game::ResultNormalViewModule> result = std::make_shared<game::ResultNormalViewModule>();
    std::shared_ptr<game::ResultLevelViewModule> transition = std::make_shared<game::ResultLevelViewModule>();
};

TEST_F(ResultNextWorldFlowTest, NextSlidesTheResultOutUnderTheTransitionAndTheRunMovesOnToTheNextWorld) {
    views.OpenView(game::ViewsName::ResultNormalViewModule);
    // The handle is kept so that the later comparison shows the same background object, not one
    // made anew.
    const auto background = data->bg;
    ASSERT_TRUE(background);
    // The tap opens the transition and starts both slides, so one wait of 0.55 seconds covers the
    // two.
    result->OnClickNext();
    ASSERT_TRUE(IsOpen(game::ViewsName::ResultLevelViewModule));
    EXPECT_EQ(transition->mDisplayGrid->m_name->spriteName, "WorldTitle4");

    Seconds(0.55);
    EXPECT_FALSE(IsOpen(game::ViewsName::ResultNormalViewModule)) << "slid out to the left and closed";
    EXPECT_FLOAT_EQ(transition->mGameObj->transform()->localPosition().x, 0) << "slid in from the right";
    // The background belongs to the data module and lasts as long as one result screen is open.
    // The transition opened before the result closed, so there was no gap in which it could go.
    EXPECT_EQ(data->bg, background) << "the transition keeps the shared background";

    Seconds(1.7 + 0.85);
    ASSERT_TRUE(IsOpen(game::ViewsName::TopViewModule));
    EXPECT_EQ(game::shared::SelectView::GetLast_Come_In_Level(), kNextWorld);
    // Without the assets reported as loaded the overlay would hold the transition open. The loop
    // is capped at 120 frames so that it ends in any case.
    game::shared::MusicPlayer::mAssetsLoadProcess = 1;
    for (int frame = 0; frame < 120 && IsOpen(game::ViewsName::ResultLevelViewModule); ++frame) tree.Frame();
    EXPECT_FALSE(IsOpen(game::ViewsName::ResultLevelViewModule));
    EXPECT_EQ(game::GameManager::WorldNum(), kNextWorld);
    EXPECT_FALSE(data->bg) << "the last result screen closed";
    tree.Frames(4);
    EXPECT_FALSE(IsOpen(game::ViewsName::TopViewModule));
}

// A next world that never gets ready: the overlay gives up at its limit and
// hands the card's level to the give-up (which, inside a run, closes every
// screen and leaves for the menu on that card); nothing of the next world
// is entered.
TEST_F(ResultNextWorldFlowTest, ANextWorldThatNeverGetsReadyIsGivenUpAtTheOverlaysLimit) {
    // The next world, 4, becomes card level 44, which shows that the give-up receives the card's
    // level and not the world number.
    game::shared::LoginViewModule::answers.LevelNumberByKeySource = [](int key) { return 40 + key; };
    std::vector<int> givenUp;
    // Stands in for leaving to the menu: it notes the level and closes the views. It captures
    // locals by reference, so it has to be restored before the test returns.
    game::TopViewModule::LoadLevelFailedHandler = [&](int level) {
        givenUp.push_back(level);
        views.CloseAllView();
    };
    views.OpenView(game::ViewsName::ResultNormalViewModule);
    result->OnClickNext();
    Seconds(0.55 + 1.7 + 0.85);
    ASSERT_TRUE(IsOpen(game::ViewsName::TopViewModule));
    // The overlay has already been open for a fraction of a second, so this stops just under one
    // second short of the limit. The 1.5 seconds that follow carry it past.
    Seconds(game::TopViewModule::kLoadLimitSeconds - 1);
    EXPECT_TRUE(givenUp.empty()) << "the overlay waits up to its limit";
    Seconds(1.5);
    test::RestoreDefault(game::TopViewModule::LoadLevelFailedHandler);
    // Comparing the whole list also shows that the give-up ran once and not again on later frames.
    EXPECT_EQ(givenUp, std::vector<int>{40 + kNextWorld}) << "the card of the next world";
    EXPECT_FALSE(IsOpen(game::ViewsName::ResultLevelViewModule));
    EXPECT_FALSE(IsOpen(game::ViewsName::TopViewModule));
    EXPECT_EQ(game::GameManager::WorldNum(), kWorld) << "the run did not move on";
}

}  // namespace
