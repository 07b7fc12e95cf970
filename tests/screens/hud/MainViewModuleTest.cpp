// The HUD screen: its opening, the toast, the pause flow and the events it
// acts on while closed.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "framework/DateTimeTool.h"
#include "persistence/EncodeConfig.h"
#include "run/GameTools.h"
#include "state/PropUtil.h"
#include "tests/screens/hud/HudFixture.h"

using game::LocalMessageType;
using game::MainViewModule;
using Key = game::EncodeConfig::Key;

namespace {

// Every test runs on the HudFixture members, chiefly hud and views, and on static state in
// game::shared that the screen reads when it opens. A test therefore sets that state first and
// calls Open() afterwards.
class MainViewModuleTest : public test::HudFixture {};

// A plain TEST is enough, because CountText is static and needs no screen.
TEST(MainViewModuleCountTest, CountsFromAThousandShowAsCapped) {
    struct Case {
        int count;
        const char* shown;
    };
    // 999 is the last count shown in full and 1000 the first one capped. The count is streamed so
    // that a failure names its case.
    for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "999+"}, Case{25000, "999+"}})
        EXPECT_EQ(MainViewModule::CountText(c.count), c.shown) << c.count;
}

TEST_F(MainViewModuleTest, OpeningShowsTheCountsMarkersAndTitles) {
    // The counts are set before Open() so that the labels must pick them up on opening. 1000 is
    // the smallest capped count, and 0 is the case that swaps in the free marker.
    game::PropUtil::Set_Shield(1000);
    game::PropUtil::Set_Levitate(0);
    Open();
    EXPECT_EQ(TextOf(hud->ShieldNum), "999+");
    EXPECT_EQ(TextOf(hud->LevitateldNum), "0");
    // The two free markers differ because the counts differ: a held item has none, an item at zero
    // has one.
    EXPECT_FALSE(Shown(hud->ShieldFree));
    EXPECT_TRUE(Shown(hud->LevitateFree));  // none held: free by video
    EXPECT_TRUE(Shown(hud->ShieldSprite));
    EXPECT_TRUE(Shown(hud->mSwitchBallObject));
    EXPECT_TRUE(Shown(hud->ReturnSprite));
    EXPECT_FALSE(Shown(hud->PauseSprite));
    EXPECT_FALSE(Shown(hud->HomeSprite));
    EXPECT_FALSE(Shown(hud->ScoreLabel));  // no score to show before the run
    EXPECT_EQ(TextOf(hud->mLabelRoleTitle), "t241");
    EXPECT_EQ(TextOf(hud->mLabelShieldTitle), "t84");
    EXPECT_EQ(TextOf(hud->levitateLabel), "t513");
    EXPECT_EQ(hud->ShieldIcon->transform()->localPosition(), engine::Vector3(0, 240, 0));
    EXPECT_TRUE(Shown(hud->grid));
}

TEST_F(MainViewModuleTest, ATowerClimbHidesTheItemsAndTheWeeklyModeTheReviveRow) {
    // The climb flag is static and read on opening, so it has to be set before Open().
    game::shared::ClimbingTowerDataModule::IsClimbing = true;
    Open();
    EXPECT_FALSE(Shown(hud->ShieldSprite));
    EXPECT_FALSE(Shown(hud->LevitateSprite));
    EXPECT_FALSE(Shown(hud->mSwitchBallObject));
    EXPECT_TRUE(Shown(hud->ReturnSprite));

    // The flag is cleared before the second half, since the items would otherwise stay hidden for
    // the climb. The second Open() must also show again what the first one hid.
    game::shared::ClimbingTowerDataModule::IsClimbing = false;
    game::shared::GameManager::m_GameMode = game::GameMode::Smashed;
    Open();
    EXPECT_TRUE(Shown(hud->ShieldSprite));
    EXPECT_FALSE(Shown(hud->grid));
}

TEST_F(MainViewModuleTest, ATemporaryUnlockIsAnnouncedOnceAndEndsSixHoursLater) {
    // The clock is fixed so that the end computed by the test can equal, tick for tick, the end
    // that the screen stored.
    engine::ClockControl::SetFixed(kNow);
    // The answer ignores its argument, so whichever level the screen asks about counts as
    // temporarily unlocked.
    game::shared::UnlockDataModule::answers.GetLockStateSource = [](int) {
        return game::shared::UnlockDataModule::eLockState::REWARD_TEMPORARY_UNLOCK;
    };
    // The end is stored per world: the key name is followed directly by the world number.
    const std::string key =
        game::EncodeConfig::KeyName(Key::KEY_UNLOCK_REWARD_TIME_Level_) + std::to_string(kWorld);
    Open();
    EXPECT_TRUE(Shown(hud->mToast));
    EXPECT_EQ(TextOf(hud->mToastText), "t163");
    // The end is worked out before any time passes, as the stored value counts from the moment of
    // opening.
    const auto end = game::DateTimeTool::NowTime() + game::TimeSpan::FromHours(6);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(key, ""), std::to_string(end.ticks));
    Seconds(3.1);
    EXPECT_FALSE(Shown(hud->mToast));

    // The stored end marks the unlock as announced. A second opening must neither show the toast
    // nor replace that end, which would prolong the unlock.
    Open();
    EXPECT_FALSE(Shown(hud->mToast));
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(key, ""), std::to_string(end.ticks));
}

TEST_F(MainViewModuleTest, TheFirstOpeningMarksTheRolePageUntilItIsVisited) {
    Open();
    EXPECT_TRUE(Shown(hud->mRedPointGameObj));
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_MAIN_VIEW_SHOW_RED, ""), "1");
    Open();
    EXPECT_TRUE(Shown(hud->mRedPointGameObj));  // from the stored mark
    // The log must exist before the click, because it has to be listening when the event is
    // raised.
    EventLog log({LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE});
    hud->OpenSelectRoleOnClick();
    EXPECT_FALSE(Shown(hud->mRedPointGameObj));
    EXPECT_EQ(log.events.size(), 1u);
    // This opening shows that the visit cleared the stored mark and not just the visible dot; a
    // stored "1" would bring the dot back, as it did on the second opening.
    Open();
    EXPECT_FALSE(Shown(hud->mRedPointGameObj));
}

TEST_F(MainViewModuleTest, TheUnlockRewardGainPlaysOnceInItsWorld) {
    // The reward is tied to a world, so its level must be the one the fixture plays for the gain
    // to show.
    game::shared::UnlockViewModule::mRewardBallLevel = kWorld;
    game::shared::UnlockViewModule::mRewardBallCount = 5;
    Open();
    EXPECT_EQ(TextOf(hud->LabelBallAdd), "+5");
    // The opening uses the reward up: the level returns to -1 and the count to 0, so a later
    // opening cannot play the same gain again.
    EXPECT_EQ(game::shared::UnlockViewModule::mRewardBallLevel, -1);
    EXPECT_EQ(game::shared::UnlockViewModule::mRewardBallCount, 0);
    Seconds(0.2);
    EXPECT_TRUE(Shown(hud->BallAddOnePlayer));

    // The checkpoint offer's video reward: the stored free lives.
    game::shared::ArchivePointResurrectionDataModule::showVideo = true;
    Open();
    // The gain is +3 and not the earlier +5, which shows that it comes from the second source. Its
    // flag is cleared in the same way.
    EXPECT_EQ(TextOf(hud->LabelBallAdd), "+3");
    EXPECT_FALSE(game::shared::ArchivePointResurrectionDataModule::showVideo);
}

TEST_F(MainViewModuleTest, APauseShowsThePanelAndGuardsTheHomeButtonForATenthOfASecond) {
    Open();
    // The start of play removes the controls that belong to the time before a run, so the checks
    // after the pause begin from a bare screen.
    Raise(LocalMessageType::CC_ON_GAMEPLAY_START);
    EXPECT_FALSE(Shown(hud->ShieldSprite));
    EXPECT_FALSE(Shown(hud->ReturnSprite));
    EXPECT_FALSE(Shown(hud->mSwitchBallObject));

    // The flag sent with the event picks the path: true pauses and offers the continue button,
    // false goes on to the count-down.
    Raise(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
    EXPECT_FALSE(game::GameInput::m_isListen);
    EXPECT_TRUE(Shown(hud->Bg));
    EXPECT_TRUE(Shown(hud->HomeSprite));
    EXPECT_TRUE(Shown(hud->ContinueButton));
    EXPECT_EQ(TextOf(hud->CountDownLabel), "t59");
    // The home button cannot be pressed at the moment of the pause. 0.15 s is just past the guard
    // of 0.1 s, so it must work by then.
    EXPECT_FALSE(hud->mHomeCollider->enabled);
    Seconds(0.15);
    EXPECT_TRUE(hud->mHomeCollider->enabled);

    // The continue count-down, then the run goes on.
    hud->ContinueButtonClick();
    EXPECT_FALSE(Shown(hud->ContinueButton));
    // The text sent with the event is shown as it stands, without being parsed or rounded.
    Raise(LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN, std::string("2.5"));
    EXPECT_EQ(TextOf(hud->CountDownLabel), "2.5");
    Raise(LocalMessageType::UNPAUSE_GAME);
    // The pause switched input off, so the run can be steered again only if the unpause switches
    // it back on.
    EXPECT_TRUE(game::GameInput::m_isListen);
    EXPECT_FALSE(Shown(hud->Bg));
    EXPECT_FALSE(Shown(hud->HomeSprite));
    EXPECT_FALSE(Shown(hud->CountDownLabel));
}

TEST_F(MainViewModuleTest, APauseWithoutPauseGoesStraightToTheCountDownAndKeepsHomeDisabled) {
    Open();
    Raise(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, false);
    EXPECT_FALSE(Shown(hud->ContinueButton));
    EXPECT_TRUE(Shown(hud->HomeSprite));
    EXPECT_EQ(game::GameHud::state, game::GameHud::State::GameplayUnpausing);
    // This is the wait after which a real pause enables the button again, so a guard timer started
    // by mistake would be caught here.
    Seconds(0.15);
    EXPECT_FALSE(hud->mHomeCollider->enabled);
}

TEST_F(MainViewModuleTest, APausePastTheTrialsEndChangesNothing) {
    Open();
    // The flag is set after opening and before the pause, so it is the pause handler that must
    // look at it. Input, panel and collider all stay as they were.
    game::shared::LevelInformationDataModule::passTestPoint = true;
    Raise(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
    EXPECT_TRUE(game::GameInput::m_isListen);
    EXPECT_FALSE(Shown(hud->HomeSprite));
    EXPECT_TRUE(hud->mHomeCollider->enabled);
}

TEST_F(MainViewModuleTest, HomeAndReturnLeaveTheRun) {
    Open();
    EventLog log({LocalMessageType::CC_GAME_ESC});
    hud->HomeOnClick();
    // The screen is not reopened between the two calls, so each handler has to raise its own event
    // whatever the other has already closed.
    hud->OnClickReturn();
    EXPECT_EQ(log.events.size(), 2u);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::MainViewModule));
}

TEST_F(MainViewModuleTest, GuardedEventsWaitForTheScreenToOpen) {
    game::PropUtil::Set_Shield(4);
    Open();
    views.CloseView(game::ViewsName::MainViewModule);
    game::PropUtil::Set_Shield(7);  // event 19 while closed
    // The label keeps the 4 from the last opening, because the handler for item changes does
    // nothing while the screen is closed.
    EXPECT_EQ(TextOf(hud->ShieldNum), "4");
    Raise(LocalMessageType::CC_USE_SHIELD_ON_GAME_START);
    EXPECT_FALSE(game::PropsShield::IsUseingShield());
    Open();
    // Opening already reads the stored 7, so the change to 8 is what proves that the handler
    // updates the label of an open screen.
    game::PropUtil::Set_Shield(8);
    EXPECT_EQ(TextOf(hud->ShieldNum), "8");
}

TEST_F(MainViewModuleTest, TheRunOpensTheScreenForAFreshRunThroughItsSetUp) {
    // The flag requests a fresh run. OnStart opens the screen and clears the flag, so one request
    // serves one start.
    game::shared::MainViewModule::gameStart = true;
    game::GameTools::OnStart();
    EXPECT_FALSE(game::shared::MainViewModule::gameStart);
    EXPECT_TRUE(views.IsOpened(game::ViewsName::MainViewModule));
    // These calls go through the shared half, which must reach the same screen object that the hud
    // members are read from.
    game::shared::MainViewModule::ShowShield(false);
    EXPECT_FALSE(Shown(hud->mSwitchBallObject));
    EXPECT_FALSE(Shown(hud->ReturnSprite));
    game::shared::MainViewModule::HideProp();
    EXPECT_FALSE(Shown(hud->ShieldSprite));
}

}  // namespace
