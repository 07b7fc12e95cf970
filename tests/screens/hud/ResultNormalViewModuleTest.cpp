// The main result screen's opening: the progress and new best, the crowns,
// gems and streak, the counters by kind of run, the buttons by outcome and
// the surprise box.

#include <gtest/gtest.h>

#include "config/CrownRandom.h"
#include "framework/CoroutineManager.h"
#include "outcome/ProgressPassStreak.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "screens/hud/ResultProgressBarMono.h"
#include "tests/screens/hud/ResultFixture.h"
#include "tests/support/Hooks.h"

using game::LocalMessageType;
using game::ResultNormalViewModule;

namespace {

// A test stores a finished run with StoreRun or sets the game's static state, opens the screen and
// reads its labels, bars and buttons. The state is taken in at the opening, so a test closes the
// screen before it stages the next run; changes made while it is open arrive through raised
// events.
class ResultNormalViewModuleTest : public test::ResultFixture {
protected:
    // Which of Play, Restart, Next, video and charge show.
    std::string Buttons() const {
        // The names are joined by spaces in the fixed order of the calls below, for example
        // "restart next". Comparing one string therefore also catches a button that should not be
        // there.
        std::string shown;
        auto add = [&](const engine::Ref<engine::GameObject>& button, const char* name) {
            if (Shown(button)) shown += shown.empty() ? name : std::string(" ") + name;
        };
        add(result->mGameObjPlay, "play");
        add(result->mGameObjRestart, "restart");
        add(result->mGameObjNext, "next");
        add(result->mGameObjVideoFree, "video");
        add(result->mGameObjCharge, "charge");
        return shown;
    }
    // The crowns whose front tweens run.
    int CrownsPlaying() const {
        int playing = 0;
        // An empty tween reference counts as not playing.
        for (const auto& tween : result->mTAFrontCrowns) playing += tween && tween->enabled ? 1 : 0;
        return playing;
    }
};

// Needs no fixture, since both places are worked out by static functions from the percentage
// alone.
TEST(ResultNormalViewModulePlaceTest, TheMarkerAndThePercentBlockFollowTheProgress) {
    struct Case {
        int percent;
        float marker;
        float block;
    };
    // -287.5 and 312.5 round to the even neighbour.
    for (const Case c : {Case{50, 0, 20}, Case{2, -300, 0}, Case{4, -288, 0}, Case{9, -256, 0},
                         Case{10, -250, 20}, Case{20, -188, 20}, Case{100, 312, 80}}) {
        // The marker moves 6.25 for each percent away from 50. At 20 percent that is -30 × 6.25 =
        // -187.5, which becomes -188. The block beside it depends on the number of digits: 0 for
        // one, 20 for two and 80 for three.
        EXPECT_EQ(ResultNormalViewModule::NewScoreX(c.percent), c.marker) << c.percent;
        EXPECT_EQ(ResultNormalViewModule::PercentBlockX(c.percent), c.block) << c.percent;
    }
}

TEST_F(ResultNormalViewModuleTest, AFailedRunShowsItsProgressNewBestGemsAndLives) {
    game::PropUtil::Set_Ball(7);
    // The numbers are the run's percentage, its gems, its crowns and the best before it. 46 beats
    // 30, so this run is a new best.
    StoreRun(46, 4, 1, 30);
    OpenResult();
    EXPECT_EQ(data->mOpenTimes, 1);
    EXPECT_EQ(Buttons(), "play");
    EXPECT_EQ(TextOf(result->mLabelPercentNum), "46");
    EXPECT_EQ(result->mContainerPercent->localPosition().x, 20);
    // The history bar stands at the earlier best, 30 of 100, and not at the new 46.
    EXPECT_FLOAT_EQ(result->mSpriteProgressHistoryBar->fillAmount, 0.3f);
    EXPECT_TRUE(Shown(result->mSpriteNewScore));
    // For 46 percent this is -4 × 6.25 = -25. The function's own values are pinned by the test
    // above.
    EXPECT_EQ(result->mSpriteNewScore->transform()->localPosition().x, ResultNormalViewModule::NewScoreX(46));
    EXPECT_EQ(TextOf(result->mLabelNewScore), "t306");
    const auto filler = result->mGameObj->GetComponent<game::ResultProgressBarMono>();
    ASSERT_TRUE(filler);
    EXPECT_TRUE(filler->mShowNew);
    // The current bar is handed to the filler component, so the test checks which bar it was given
    // instead of how far it is filled.
    EXPECT_EQ(filler->mSpriteProgressBar, result->mSpriteProgressCurrentBar);
    // World 3 counts 4 gems at most: all of them show white.
    EXPECT_EQ(TextOf(result->mLabelDiamond), "4");
    EXPECT_EQ(TextOf(result->mLabelMaxDiamond), "/4");
    EXPECT_EQ(result->mLabelDiamond->color, engine::Color::white());
    // No streak going: no streak badge.
    EXPECT_FALSE(Shown(result->sprite_lianshua));
    EXPECT_TRUE(Shown(result->mLabelRemainBalls));
    EXPECT_EQ(TextOf(result->mLabelRemainBalls), "t11");  // the text has no place for the count
    // With lives left the recommendation list shows, and the layout makes room for it.
    EXPECT_EQ(result->mTransProgressContainer->localPosition().y, data->mPosYProgressWithCrownAndRecommend);
    EXPECT_EQ(result->mTransBtnContainer->localPosition().y, data->mPosYBottomBtnWithRecommend);

    // No new best: no marker; fewer gems than the world holds show red.
    views.CloseView(game::ViewsName::ResultNormalViewModule);
    // This time 20 stays below the best of 46, and one gem is fewer than the four of the world.
    StoreRun(20, 1, 0, 46);
    OpenResult();
    EXPECT_FALSE(Shown(result->mSpriteNewScore));
    EXPECT_EQ(result->mLabelDiamond->color, engine::Color::red());
    EXPECT_EQ(data->mOpenTimes, 2);

    // A streak going shows on its badge.
    views.CloseView(game::ViewsName::ResultNormalViewModule);
    // The middle one of the three stored numbers is the one on the badge: "1,3,5" reads " X 3".
    game::EncodeConfig::setConfig(game::ProgressPassStreak::Key(game::GameManager::WorldNum()), "1,3,5");
    OpenResult();
    EXPECT_TRUE(Shown(result->sprite_lianshua));
    EXPECT_EQ(TextOf(result->mLabelLianshuaNum), " X 3");
}

TEST_F(ResultNormalViewModuleTest, CrownsShowUpToThreeAndOnlyOnWorldsWithCrowns) {
    struct Case {
        int world;
        int crowns;
        bool row;
        int playing;
    };
    // Five crowns still play three tweens, one for each place in the row. A world without crowns
    // hides the row even when the run stored two.
    for (const Case c : {Case{kCrownWorld, 5, true, 3}, Case{kCrownWorld, 1, true, 1},
                         Case{kCrownWorld, 0, true, 0}, Case{kWorld, 2, false, 0}}) {
        game::GameManager::SetWorldNum(c.world);
        StoreRun(50, 0, c.crowns, 0);
        OpenResult();
        EXPECT_EQ(Shown(result->mGameObjCrownNode), c.row) << c.world << " " << c.crowns;
        // With the row hidden the tweens say nothing that a player could see, so they are left out
        // of the check.
        if (c.row) {
            EXPECT_EQ(CrownsPlaying(), c.playing) << c.crowns;
        }
        views.CloseView(game::ViewsName::ResultNormalViewModule);
    }
}

TEST_F(ResultNormalViewModuleTest, AMiniLevelRunHidesTheCrownsStreakAndMarker) {
    // A number other than zero here makes the run one of a mini-level.
    game::GameManager::WorldSmallNum = 2;
    data->mLastMaxScore = -1;  // whatever the mini-level's record, it beats this
    OpenResult();
    EXPECT_FALSE(Shown(result->mGameObjCrownNode));
    EXPECT_FALSE(Shown(result->sprite_lianshua));
    EXPECT_FALSE(Shown(result->mSpriteNewScore));
    // With the crowns hidden the gem counter takes a place of its own.
    EXPECT_EQ(result->m_DiaObj->transform()->localPosition(), engine::Vector3(80, 0, 0));
}

TEST_F(ResultNormalViewModuleTest, TheButtonsFollowTheOutcomeAndTheLives) {
    struct Case {
        const char* name;
        bool finished;
        bool passedBefore;
        int lives;
        bool climbing;
        bool tieIn;
        const char* buttons;
    };
    // Climbing outranks both the finish and the lives: a repeated finish and an empty stock of
    // lives each give "play". A tie-in level does the same for a run without lives.
    const Case cases[] = {
        {"failed", false, false, 3, false, false, "play"},
        {"first finish", true, false, 3, false, false, "play"},
        {"finished again", true, true, 3, false, false, "restart next"},
        {"out of lives", false, false, 0, false, false, "video charge"},
        {"out of lives on a tie-in level", false, false, 0, false, true, "play"},
        {"climbing finished", true, true, 3, true, false, "play"},
        {"out of lives climbing", true, true, 0, true, false, "play"},
    };
    for (const Case& c : cases) {
        // All cases share one world, so the stored pass is deleted first; otherwise "finished
        // again" would turn the later cases into repeats.
        engine::PlayerPrefs::DeleteKey("Pass_Level" + std::to_string(kCrownWorld));
        if (c.passedBefore) PassedBefore();
        game::GameHud::worldJustCompleted = c.finished;
        game::PropUtil::Set_Ball(c.lives);
        game::shared::ClimbingTowerDataModule::IsClimbing = c.climbing;
        // Copies the one flag into the function, which is kept after the loop has moved on.
        game::shared::UnlockDataModule::answers.IsIPLevelSource = [tieIn = c.tieIn](int) { return tieIn; };
        OpenResult();
        EXPECT_EQ(Buttons(), c.buttons) << c.name;
        views.CloseView(game::ViewsName::ResultNormalViewModule);
    }
    // The out-of-lives buttons' texts.
    game::GameHud::worldJustCompleted = false;
    game::shared::ClimbingTowerDataModule::IsClimbing = false;
    // The last case of the loop left climbing on and the tie-in answer in place. Both are undone
    // so that the opening below shows the out-of-lives buttons.
    test::RestoreDefault(game::shared::UnlockDataModule::answers,
                         &game::shared::UnlockDataModule::Answers::IsIPLevelSource);
    game::PropUtil::Set_Ball(0);
    OpenResult();
    EXPECT_EQ(TextOf(result->mLabelVideoFree), "t20");
    EXPECT_EQ(TextOf(result->mLabelCharge), "t481");
    EXPECT_EQ(TextOf(result->mLabelCharge2), "t296");
    // The second charge label gets its text but stays hidden.
    EXPECT_FALSE(Shown(result->mLabelCharge2));
}

TEST_F(ResultNormalViewModuleTest, TheCounterFollowsTheKindOfRun) {
    // A climb: the tower's health out of 5, no lives.
    game::shared::ClimbingTowerDataModule::IsClimbing = true;
    // Three of five at the opening. The event below brings the change to 2 into the open screen
    // without a new opening.
    game::PropUtil::Sethealth(3);
    OpenResult();
    EXPECT_TRUE(Shown(result->mGoHealthContainer));
    EXPECT_EQ(TextOf(result->mLabelHealthNum), "3/5");
    EXPECT_FALSE(Shown(result->mLabelRemainBalls));
    game::PropUtil::Sethealth(2);
    Raise(LocalMessageType::CC_HEALTH_CHANGE);
    EXPECT_EQ(TextOf(result->mLabelHealthNum), "2/5");
    views.CloseView(game::ViewsName::ResultNormalViewModule);

    // An uncleared tower world: its colour balls out of the cap, no lives.
    game::shared::ClimbingTowerDataModule::IsClimbing = false;
    // Listing mini-levels for the current world makes it a tower that is not cleared yet.
    game::shared::SmallLevelDataModule::SmallLevelByTower[kCrownWorld] = {1, 2};
    game::PropUtil::Set_Play_Color_Ball(2);
    auto player = std::make_shared<game::PlayerDataModule>();
    // The player module has to be registered while the screen opens, and it is withdrawn straight
    // afterwards. The labels keep what they were given.
    modules.RegisterDataModule(player);
    OpenResult();
    modules.UnRegisterDataModule(*player);
    EXPECT_EQ(TextOf(result->mLabelHealthNum), "2/5");
    EXPECT_TRUE(Shown(result->mLabelHealthNum));
    // The colour balls share the label with the tower's health, but not its icon.
    EXPECT_FALSE(Shown(result->sprite_health_unm));
    EXPECT_FALSE(Shown(result->mLabelRemainBalls));
    views.CloseView(game::ViewsName::ResultNormalViewModule);

    // A tie-in level not unlocked, with a ticket: the tickets out of 10, the
    // lives label lower; the Wystra item's refresh takes the counter away.
    game::shared::SmallLevelDataModule::SmallLevelByTower.clear();
    game::shared::UnlockDataModule::answers.IsIPLevelSource = [](int) { return true; };
    game::shared::UnlockDataModule::answers.IsPlayBooksEnoughSource = [] { return true; };
    game::shared::UnlockDataModule::answers.GetLockStateSource = [](int) {
        return game::shared::UnlockDataModule::eLockState::TICKETS;
    };
    OpenResult();
    EXPECT_TRUE(Shown(result->mGoTicketsContainer));
    EXPECT_EQ(TextOf(result->mLabelTicketsNum), "0/10");
    EXPECT_EQ(result->mLabelRemainBalls->transform()->localPosition().y, -140);
    // The refresh names the item that changed. Once the counter is gone, the lives label goes from
    // -140 to its place at -160.
    Raise(LocalMessageType::CC_PROP_REFRESH, game::PropUtil::ID_UNLOCK_WYSTRA_BY_QUENNARD);
    EXPECT_FALSE(Shown(result->mGoTicketsContainer));
    EXPECT_EQ(result->mLabelRemainBalls->transform()->localPosition(), engine::Vector3(0, -160, 0));
}

TEST_F(ResultNormalViewModuleTest, TheRunsWinningsAreGrantedOncePerRun) {
    game::CrownRandom::CrownRandomEnable = true;
    // The winnings are added to what is owned: 5 + 2 = 7 lives and 0 + 1 = 1 shield.
    game::PropUtil::Set_Ball(5);
    game::PropUtil::Set_Shield(0);
    game::GameManager::BallThisGame = 2;
    game::GameManager::ShieldThisGame = 1;
    OpenResult();
    EXPECT_EQ(game::PropUtil::Get_Ball(), 7);
    EXPECT_EQ(game::PropUtil::Get_Shield(), 1);
    // Reopened for the same run (lives refilled, a purchase): shown, not
    // granted again.
    views.CloseView(game::ViewsName::ResultNormalViewModule);
    OpenResult();
    EXPECT_EQ(game::PropUtil::Get_Ball(), 7);
    EXPECT_EQ(game::PropUtil::Get_Shield(), 1);
    // The next run's end grants its own.
    views.CloseView(game::ViewsName::ResultNormalViewModule);
    // The end of a run allows the next grant. The winnings still stand at 2 and 1, so the totals
    // become 7 + 2 = 9 and 1 + 1 = 2.
    Raise(LocalMessageType::CC_ON_GAME_OVER);
    OpenResult();
    EXPECT_EQ(game::PropUtil::Get_Ball(), 9);
    EXPECT_EQ(game::PropUtil::Get_Shield(), 2);
}

TEST_F(ResultNormalViewModuleTest, ClosingEmptiesTheBarsAndArmsTheRoleFragments) {
    StoreRun(60, 0, 0, 40);
    OpenResult();
    // Set to false first, so that finding it true afterwards shows that closing the screen did it.
    result->mIsAddRoleNum = false;
    views.CloseView(game::ViewsName::ResultNormalViewModule);
    // Both bars go back to zero, so the next opening does not begin with the fill of this run.
    EXPECT_EQ(result->mSpriteProgressHistoryBar->fillAmount, 0);
    EXPECT_EQ(result->mSpriteProgressCurrentBar->fillAmount, 0);
    EXPECT_TRUE(result->mIsAddRoleNum);
    // The data module must not keep its reference to the background once the screen is closed.
    EXPECT_FALSE(data->bg);
}

}  // namespace
