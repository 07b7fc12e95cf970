// The HUD's item buttons, the items it arms for other screens, the
// ball-switch panel and the revive-item button.

#include <gtest/gtest.h>

#include <string>

#include "outcome/PropItems.h"
#include "persistence/PlayerPrefences.h"
#include "platform/Desktop.h"
#include "state/BallManagerShared.h"
#include "state/PropUtil.h"
#include "tests/screens/hud/HudFixture.h"
#include "tests/support/Hooks.h"

using game::LocalMessageType;
using game::MainViewModule;
using game::MainViewPropFuHuoItem;
using game::PropsShield;
using BallType = game::shared::BallManager::BallType;

namespace {

// Tests act through the HUD's click methods or through bus events, then read the result from the
// labels and from the items' static state, which the base fixture resets around each test.
class HudItemsTest : public test::HudFixture {
protected:
    // Counts the shield-use reports among the calls recorded by the desktop bridge. The arguments
    // are flattened to text and searched for the table name, so other reports sent by the same
    // method are not counted.
    static size_t ShieldRows() {
        size_t rows = 0;
        for (const auto& call : platform::Desktop::calls())
            if (call.method == "reportTabrel" &&
                platform::Bridge::FormatArgs(call.args).find("orvanta_games_sheilduse") != std::string::npos)
                ++rows;
        return rows;
    }
    static void Remote(const std::string& key, const std::string& value) {
        platform::Desktop::SetRemoteValue(3, "game_cloud_setting", key, value);
        game::NativeUtils::m_IsEnable = true;
        game::NativeUtils::Instance();
    }
};

TEST_F(HudItemsTest, AShieldTapArmsOneShieldAndShowsTheCountItWillLeave) {
    // 1000 is the smallest count above 999, so it separates the two readings: the held count shows
    // as 999+, while the count less the armed shield, 1000 - 1, shows as a plain 999.
    game::PropUtil::Set_Shield(1000);
    Open();
    hud->UseShieldOnClick();
    EXPECT_TRUE(PropsShield::IsUseingShield());
    EXPECT_EQ(TextOf(hud->ShieldNum), "999+");  // 999+ tests the count held
    EXPECT_TRUE(Shown(hud->ShieldIcon));
    EXPECT_EQ(ShieldRows(), 1u);
    EXPECT_EQ(game::PropUtil::Get_Shield(), 1000);  // taken only by a hit

    // A tap while a shield is armed sends no second report, so the count stays at 1.
    hud->UseShieldOnClick();
    EXPECT_EQ(ShieldRows(), 1u);
    // A later refresh with the armed shield to pay shows what will be left.
    hud->RefreshCounts();
    EXPECT_EQ(TextOf(hud->ShieldNum), "999");
}

TEST_F(HudItemsTest, TheRunStartShieldIsFreeInAPrivilegedWorld) {
    game::PropUtil::Set_Shield(3);
    // The hook grants the privilege to the fixture's world alone; with it the armed shield is free
    // and the label keeps all 3.
    game::shared::LevelPrivilegeDataModule::answers.HasPrivilegeSource = [](int level) {
        return level == kWorld;
    };
    Open();
    Raise(LocalMessageType::CC_USE_SHIELD_ON_GAME_START);
    EXPECT_TRUE(PropsShield::IsUseingShield());
    EXPECT_TRUE(PropsShield::IsFreeShield);
    EXPECT_EQ(TextOf(hud->ShieldNum), "3");

    // The shield armed above has to go first, or the second event would find one already in place.
    // Without the privilege the same event arms a shield that must be paid for, so the label shows
    // 3 - 1 = 2.
    PropsShield::ResetForTests();
    test::RestoreDefault(game::shared::LevelPrivilegeDataModule::answers,
                         &game::shared::LevelPrivilegeDataModule::Answers::HasPrivilegeSource);
    Open();
    Raise(LocalMessageType::CC_USE_SHIELD_ON_GAME_START);
    EXPECT_FALSE(PropsShield::IsFreeShield);
    EXPECT_EQ(TextOf(hud->ShieldNum), "2");
}

TEST_F(HudItemsTest, TheNoviceGiftArmsItsOwnKindOnly) {
    Open();
    Raise(LocalMessageType::CC_USE_PROP_NOVICE_DEAD, game::PropUtil::ID_LEVITATE);
    EXPECT_TRUE(game::PropFloating::HasFloating());
    // The flag reads false while the gift is in use and true otherwise, so arming one kind must
    // flip its own flag and leave the other kind's at true.
    EXPECT_FALSE(game::PropLevitate::novicePropisUsed);
    EXPECT_TRUE(PropsShield::novicePropisUsed);
    EXPECT_FALSE(PropsShield::IsUseingShield());

    Raise(LocalMessageType::CC_USE_PROP_NOVICE_DEAD, game::PropUtil::ID_SHIELD);
    EXPECT_TRUE(PropsShield::IsUseingShield());
    EXPECT_FALSE(PropsShield::novicePropisUsed);
}

TEST_F(HudItemsTest, AResumeReArmsTheGiftItemsOnlyInADifficultyOneWorld) {
    // This marks the shield gift as still in use. The levitation flag stays true from the
    // fixture's reset, which is why the resume below brings back no levitation.
    PropsShield::novicePropisUsed = false;
    game::GameManager::SetWorldNum(13);  // difficulty 2
    game::shared::MainViewModule::RevivePropByNovice();
    EXPECT_FALSE(PropsShield::IsUseingShield());
    // The refused call must leave the gift flag as it was, since this second call relies on it to
    // arm the shield.
    game::GameManager::SetWorldNum(kWorld);
    game::shared::MainViewModule::RevivePropByNovice();
    EXPECT_TRUE(PropsShield::IsUseingShield());
    EXPECT_FALSE(game::PropFloating::HasFloating());  // its gift was used
}

TEST_F(HudItemsTest, ALevitateTapStartsOneLevitation) {
    game::PropUtil::Set_Levitate(2);
    Open();
    hud->LevitateOnClick();
    EXPECT_TRUE(game::PropFloating::HasFloating());
    EXPECT_EQ(TextOf(hud->LevitateldNum), "1");
    // The first tap took the label from 2 to 1; a tap during the levitation must not take another.
    hud->LevitateOnClick();
    EXPECT_EQ(TextOf(hud->LevitateldNum), "1");
}

TEST_F(HudItemsTest, TheBallPanelOpensShowsTrialsAndSwitchesOnlyWhenOpen) {
    // The stored strings count trials already used, against the three the ball rows allow: 3 - 2 =
    // 1 is left for the shield ball, shown as X1, while 4 is past the limit and locks the
    // basketball.
    game::PlayerPrefences::SetString("test_shieldball", "2");
    game::PlayerPrefences::SetString("test_basketball", "4");
    Open();
    EventLog log({LocalMessageType::CC_CHANGE_BALL});
    hud->ChangeShieldBallOnClick();  // the closed panel only opens
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(hud->mIsOpenChangeBall);
    // Half a second of frames lets the panel finish opening before its width is compared.
    Seconds(0.5);
    EXPECT_TRUE(Shown(hud->mShowSwitchBall));
    EXPECT_EQ(TextOf(hud->mShieldBallFree), "X1");
    EXPECT_TRUE(Shown(hud->mShieldBallFree));
    EXPECT_FALSE(Shown(hud->mShieldBallLock));
    EXPECT_TRUE(Shown(hud->mBasketballLock));  // trials used up
    EXPECT_EQ(hud->mSwitchBallBg->width(), MainViewModule::kPanelOpenWidth);

    hud->ChangeShieldBallOnClick();
    EXPECT_EQ(log.events, (std::vector{EventLog::Entry(LocalMessageType::CC_CHANGE_BALL, 2)}));
    // The open flag drops at the tap itself, but the background reaches its closed width only
    // after more frames.
    EXPECT_FALSE(hud->mIsOpenChangeBall);
    Seconds(0.5);
    EXPECT_EQ(hud->mSwitchBallBg->width(), MainViewModule::kPanelClosedWidth);
}

TEST_F(HudItemsTest, TheCurrentBallIconTakesTheRolesSprite) {
    // The fixture empties this map, so role 3 needs its sprite name before the event looks it up.
    game::shared::RoleFragCollectDataModule::mDicMessage[3].mAltasRoleName = "role_basketball";
    Open();
    Raise(LocalMessageType::CC_CHANGE_BALL, 3);
    EXPECT_EQ(hud->mIconCurrentUsedBall->spriteName, "role_basketball");
    Raise(LocalMessageType::CC_CHANGE_BALL, 9);  // a role the table lacks keeps the icon
    EXPECT_EQ(hud->mIconCurrentUsedBall->spriteName, "role_basketball");
}

TEST(ReviveButtonTextTest, SecondsShowAsMinutesAndSecondsWrappingAtAnHour) {
    struct Case {
        int64_t seconds;
        const char* shown;
    };
    // 3665 seconds are 61 minutes and 5 seconds; the full hour is dropped, leaving 01:05.
    for (const Case c : {Case{300, "05:00"}, Case{59, "00:59"}, Case{3600 + 65, "01:05"}, Case{0, "00:00"}})
        EXPECT_EQ(MainViewPropFuHuoItem::TimeText(c.seconds), c.shown) << c.seconds;
}

TEST_F(HudItemsTest, TheReviveButtonShowsWhatTheReviveHeartOffers) {
    // The button needs a checkpoint in the current world, and this test opens the HUD in both.
    WithCheckpoints({kWorld, 20});
    Open();
    auto& button = *hud->mainViewPropFuHuoItem;
    EXPECT_TRUE(button.isShow);
    EXPECT_TRUE(button.btnCanClick);  // paid with hearts: the offer
    EXPECT_EQ(TextOf(button.label), "t525");
    EXPECT_TRUE(Shown(button.adfree));

    // The advert pays out: the world's count-down runs.
    Raise(LocalMessageType::CC_FUHUO_AD_BLOCK, 1);
    EXPECT_FALSE(button.btnCanClick);
    EXPECT_FALSE(Shown(button.adfree));
    EXPECT_EQ(TextOf(button.label), "05:00");
    // Two frames of one second each take the count-down from 300 to 298, shown as 04:58.
    Seconds(2, 1.0);
    EXPECT_EQ(TextOf(button.label), "04:58");

    // Opening the HUD in another world stops this world's count-down.
    views.CloseView(game::ViewsName::MainViewModule);
    // The world number changes between closing and opening, so it is the opening in world 20 that
    // stops world 12's count-down.
    game::GameManager::SetWorldNum(20);
    Open();
    // The flag here means stopped, not run out: 298 seconds are still stored, and the return to
    // world 12 continues from them.
    EXPECT_TRUE(game::PropReviveHeart::PropFuHuo().GetPropItem(kWorld, -1)->isFinishTime);
    EXPECT_EQ(game::PropReviveHeart::PropFuHuo().GetPropItem(kWorld, -1)->time, 298);

    // Back in the first world, the stopped count-down resumes.
    views.CloseView(game::ViewsName::MainViewModule);
    game::GameManager::SetWorldNum(kWorld);
    Open();
    EXPECT_EQ(TextOf(hud->mainViewPropFuHuoItem->label), "04:58");
    EXPECT_FALSE(game::PropReviveHeart::PropFuHuo().GetPropItem(kWorld, -1)->isFinishTime);
}

TEST_F(HudItemsTest, TheReviveButtonHidesWhereTheReviveIsNotOffered) {
    WithCheckpoints();
    // The world does have a checkpoint, so the small-level number alone accounts for the hidden
    // button.
    game::shared::GameManager::WorldSmallNum = 2;
    Open();
    EXPECT_FALSE(hud->mainViewPropFuHuoItem->isShow);
    EXPECT_FALSE(Shown(hud->fuhuoSprite));

    // With -1 back in place the first reason to hide is gone, and only the remote value can
    // explain the second result.
    game::shared::GameManager::WorldSmallNum = -1;
    Remote("key_fuhuoactivity_show", "1");
    Open();
    EXPECT_FALSE(Shown(hud->fuhuoSprite));
    // Even a direct request to show the button must not bring the sprite back while the remote
    // value is set.
    hud->mainViewPropFuHuoItem->SetActive(true);
    EXPECT_FALSE(Shown(hud->fuhuoSprite));
}

}  // namespace
