/*
 * Checks the prize screen after a run: what it shows on opening, how often it grants the prize and
 * where the player goes next. A prize is a text of item and amount, such as "3,2", and its grant
 * brings a key along. OpenWith opens the screen and then replaces the random prize, so that item
 * counts before and after can be compared exactly. The first grant comes from the get button, the
 * back key or the double button, and a second one can come only from a watched video. The last
 * tests let the screen move on by itself, then call that step directly for each kind of lock.
 */
#include "screens/hud/ResultDoubleRewardViewModule.h"

#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "run/GameManager.h"
#include "services/monetisation/ADUtils.h"
#include "state/LoginDataModuleShared.h"
#include "state/LoginViewModuleShared.h"
#include "state/PreRunScreens.h"
#include "state/PropUtil.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/screens/hud/ResultFixture.h"
#include "tests/support/Hooks.h"

namespace {

using game::PropUtil;
using game::ResultDoubleRewardViewModule;
using game::ViewsName;
using LockState = game::shared::UnlockDataModule::eLockState;

class ResultDoubleRewardTest : public test::ResultFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        // The base set-up has to run first, because the screen is registered with the views it
        // prepares.
        ResultFixture::SetUp();
        views.RegisterViewModule(screen);
    }
    void TearDown() override { ResultFixture::TearDown(); }
    void OpenWith(const std::string& prize) {
        views.OpenView(ViewsName::ResultDoubleRewardViewModule);
        // A failed ASSERT leaves just this helper, not the calling test, so the prize is then not
        // replaced.
        ASSERT_TRUE(Open());
        // The prize is set after opening, because opening draws a random one that would overwrite
        // it.
        screen->mRandomProp = prize;
    }
    bool Open() const { return views.IsOpened(ViewsName::ResultDoubleRewardViewModule); }
    // Shields and keys are compared together, so one check catches a wrong amount of either. The
    // defaulted comparison is what EXPECT_EQ uses.
    struct Counts {
        int shields, keys;
        bool operator==(const Counts&) const = default;
    };
    static Counts Now() { return {PropUtil::Get_Shield(), PropUtil::Get_YaoShi()}; }

    std::shared_ptr<ResultDoubleRewardViewModule> screen = std::make_shared<ResultDoubleRewardViewModule>();
};

TEST_F(ResultDoubleRewardTest, OpeningMarksTheFirstPassAndShowsOnePrize) {
    // The marker is kept per world and must read 0 first, or the check after opening would prove
    // nothing.
    const std::string marker = "Pass_Level" + std::to_string(game::GameManager::WorldNum());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(marker, 0), 0);
    views.OpenView(ViewsName::ResultDoubleRewardViewModule);
    ASSERT_TRUE(Open());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(marker, 0), 1) << "stored even when the prize is never taken";
    EXPECT_EQ(data->mOpenTimes, 1);
    const std::vector<std::string> prizes = {"1,10", "3,1", "3,2", "16,1", "16,2"};
    EXPECT_NE(std::find(prizes.begin(), prizes.end(), screen->mRandomProp), prizes.end())
        << screen->mRandomProp;
    // The label shows the part after the comma: the prize "1,10" reads "10".
    EXPECT_EQ(screen->mLabelUnknownCount->text(),
              screen->mRandomProp.substr(screen->mRandomProp.find(',') + 1));
    EXPECT_EQ(screen->mLabelTitleShieldNum->text(), "X" + std::to_string(PropUtil::Get_Shield()));
    EXPECT_EQ(screen->mLabelTitleKeyNum->text(), "X" + std::to_string(PropUtil::Get_YaoShi()));
    // The doubling video's scene is supported: one key, no doubling mark on it.
    EXPECT_EQ(ResultDoubleRewardViewModule::KeyCount(), 1);
    EXPECT_FALSE(Shown(screen->mSpriteKeyX2));
    // The get button, or the quit and double pair while a video is ready.
    const bool video = game::ADUtils::adCanShow(6, game::ADUtils::TYPE_AD_VIDEO);
    // The two layouts exclude each other: either the single get button shows, or the quit and
    // double pair does.
    EXPECT_EQ(Shown(screen->mSpriteGetReward), !video);
    EXPECT_EQ(Shown(screen->mSpriteDoubleReward), video);
    EXPECT_EQ(Shown(screen->mSpriteQuitReward), video);

    for (const auto& [count, text] :
         std::vector<std::pair<int, std::string>>{{0, "X0"}, {999, "X999"}, {1000, "X999+"}})
        EXPECT_EQ(ResultDoubleRewardViewModule::CountText(count), text);
}

TEST_F(ResultDoubleRewardTest, AFinishedWorldReadsAHundredPercentWithItsNewBestInsideTheScreen) {
    StoreRun(100, 3, 3, 40);
    views.OpenView(ViewsName::ResultDoubleRewardViewModule);
    ASSERT_TRUE(Open());
    EXPECT_EQ(screen->mLabelPercentNum->text(), "100");
    EXPECT_EQ(screen->mLabelPercent->text(), "%");
    EXPECT_GT(screen->mLabelPercent->transform()->localPosition().x,
              screen->mLabelPercentNum->transform()->localPosition().x)
        << "reads \"100 %\"";
    ASSERT_TRUE(Shown(screen->mSpriteNewScore));
    // The marker's right edge is its centre plus half its width. The frame is 720 wide around 0,
    // so its border lies at 360.
    const float right = screen->mSpriteNewScore->transform()->localPosition().x +
                        static_cast<float>(screen->mSpriteNewScore->width()) / 2;
    EXPECT_LE(right, 360) << "the marker at the bar's end stays inside the 720-wide frame";
}

TEST_F(ResultDoubleRewardTest, ThePrizeIsGrantedOnceAndAgainOnlyForAWatchedVideo) {
    OpenWith("3,2");
    const Counts before = Now();
    screen->OnClickGetReward();
    // The second press must grant nothing: "3,2" adds 2 shields and 1 key once, not 4 and 2.
    screen->OnClickGetReward();
    EXPECT_EQ(Now(), (Counts{before.shields + 2, before.keys + 1}));
    EXPECT_TRUE(Shown(screen->mGameObjFlyShield)) << "the prize flies in";
    EXPECT_TRUE(Shown(screen->mGameObjFlyKey));

    // A watched doubling video grants once more, with both doubling marks;
    // a repeated answer grants nothing.
    screen->Ads_Call_Success(ResultDoubleRewardViewModule::kDoublePrizeScene);
    // The first answer doubles the prize to 4 shields and 2 keys in all, and the second finds it
    // already handled.
    screen->Ads_Call_Success(ResultDoubleRewardViewModule::kDoublePrizeScene);
    EXPECT_EQ(Now(), (Counts{before.shields + 4, before.keys + 2}));
    EXPECT_TRUE(Shown(screen->mSpriteUnknownX2));
    EXPECT_TRUE(Shown(screen->mSpriteKeyX2));
    // Another scene's answer is not this screen's.
    screen->Ads_Call_Success(7);
    // The counts have not moved, because the answer carried a scene other than the doubling one.
    EXPECT_EQ(Now(), (Counts{before.shields + 4, before.keys + 2}));
}

TEST_F(ResultDoubleRewardTest, TheRunsBackKeyGrantsThePrizeWithItsFlight) {
    // The run's back key reaches the screen through its shared half.
    OpenWith("3,1");
    const Counts before = Now();
    game::shared::ResultDoubleRewardViewModule::AddProp(true);
    // A repeated back key finds the prize already granted, so one shield and one key are the whole
    // gain.
    game::shared::ResultDoubleRewardViewModule::AddProp(true);
    EXPECT_EQ(Now(), (Counts{before.shields + 1, before.keys + 1}));
    EXPECT_TRUE(Shown(screen->mGameObjFlyShield));
}

TEST_F(ResultDoubleRewardTest, AFailedVideoLeavesOneGrantAndStillFliesThePrizeIn) {
    OpenWith("16,1");
    const int levitates = PropUtil::Get_Levitate();
    screen->AddProp(false);  // the double button grants before its video
    // The reward type is static, so it is set just around the failure and put back to -1
    // afterwards.
    game::ADUtils::m_RewardType = ResultDoubleRewardViewModule::kDoublePrizeScene;
    screen->Ads_Call_Failure(ResultDoubleRewardViewModule::kDoublePrizeScene);
    game::ADUtils::m_RewardType = -1;
    EXPECT_EQ(PropUtil::Get_Levitate(), levitates + 1);
    EXPECT_TRUE(Shown(screen->mGameObjFlyLevitate));
    // A failure also counts as an answer. The flag it leaves behind is why the late success below
    // grants nothing more.
    EXPECT_TRUE(screen->mIsAdsAddPrize);
    screen->Ads_Call_Success(ResultDoubleRewardViewModule::kDoublePrizeScene);
    EXPECT_EQ(PropUtil::Get_Levitate(), levitates + 1) << "the video's answer was handled";
}

TEST_F(ResultDoubleRewardTest, RepeatedVideoAnswersAfterClosingGrantOnlyOnce) {
    OpenWith("3,1");
    const Counts before = Now();
    screen->AddProp(false);
    // The first grant is made before the screen closes, so the answers arrive at a closed screen.
    // The first of them still pays the doubling, 1 + 1 shields and keys, and the other two pay
    // nothing.
    views.CloseView(ViewsName::ResultDoubleRewardViewModule);
    ASSERT_FALSE(Open());
    for (int answer = 0; answer < 3; ++answer)
        screen->Ads_Call_Success(ResultDoubleRewardViewModule::kDoublePrizeScene);
    EXPECT_EQ(Now(), (Counts{before.shields + 2, before.keys + 2}));
}

TEST_F(ResultDoubleRewardTest, TheScreenMovesOnOnceThePrizeHasArrived) {
    game::shared::LoginDataModule::SetIsPerfectForLevelNumber(game::GameManager::GetNextWorldNum(), true);
    OpenWith("1,10");
    screen->OnClickGetReward();
    // The next-world screen waits for the prize to fly in: it is still closed after 0.5 s and open
    // after a full second.
    Seconds(0.5);
    EXPECT_FALSE(views.IsOpened(ViewsName::ResultLevelViewModule));
    Seconds(0.5);
    EXPECT_TRUE(views.IsOpened(ViewsName::ResultLevelViewModule));
    // The slide to the left ends by closing this screen.
    Seconds(0.6);
    // The old screen stays open while it slides away, so it is checked only after a further 0.6 s.
    EXPECT_FALSE(Open());
}

TEST_F(ResultDoubleRewardTest, MovingOnFollowsTheSelectTypeAndTheNextWorldsLock) {
    const int next = game::GameManager::GetNextWorldNum();
    game::shared::LoginDataModule::SetIsPerfectForLevelNumber(next, true);
    // Each case gives the next world's lock, the number of runs today and the select type, and
    // says whether the next world opens directly. ACCUMULATE_BUY turns at 6 runs, so 5 and 6 are
    // both listed. The last case shows that LevelSetIn leads to the menu even when the world is
    // unlocked.
    struct Case {
        LockState lock;
        int runsToday;
        bool levelSet;
        bool intoNextWorld;
    } cases[] = {
        {LockState::UNLOCK, 0, false, true},         {LockState::LOCK, 0, false, false},
        {LockState::TICKETS, 0, false, false},       {LockState::ACCUMULATE_BUY, 5, false, false},
        {LockState::ACCUMULATE_BUY, 6, false, true}, {LockState::UNLOCK, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.lock)) + " " + std::to_string(c.runsToday));
        // The lock is copied into the lambda, because the stored source can outlive this pass of
        // the loop.
        game::shared::UnlockDataModule::answers.GetLockStateSource = [lock = c.lock](int) { return lock; };
        game::GameManager::SetEnterLevelNum(c.runsToday);
        game::shared::LoginViewModule::answers.SelectTypeSource = [levelSet = c.levelSet] {
            return levelSet ? game::shared::LoginViewModule::SelectType::LevelSetIn
                            : game::shared::LoginViewModule::SelectType::DefaultIn;
        };
        // The target is static and the level screen may still be open from the pass before, so
        // both are reset to keep the cases independent.
        game::shared::LoginViewModule::m_NextToLevel = -1;
        views.CloseView(ViewsName::ResultLevelViewModule);
        OpenWith("1,10");
        screen->MoveToNextLevel();
        EXPECT_EQ(views.IsOpened(ViewsName::ResultLevelViewModule), c.intoNextWorld);
        // The menu is told the next world only when the player goes there without the level set;
        // in the other cases the value stays at -1.
        EXPECT_EQ(game::shared::LoginViewModule::m_NextToLevel, c.intoNextWorld || c.levelSet ? -1 : next);
        if (c.levelSet) {
            EXPECT_EQ(game::shared::LoginViewModule::m_openJumpToTabName,
                      game::shared::LogoView::TabNames::LevelSet);
        }
        if (!c.intoNextWorld) {
            EXPECT_FALSE(Open()) << "every screen closes on the way to the menu";
        }
        // Closes the screen in the cases that went on to the next world, so that the next pass
        // opens it afresh.
        views.CloseView(ViewsName::ResultDoubleRewardViewModule);
    }
}

}  // namespace
