// Which slots the main result screen's recommendation list holds, in which
// order, and its offer tests and drag marks.

#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "framework/DateTimeTool.h"
#include "platform/Desktop.h"
#include "tests/screens/hud/ResultRecommendFixture.h"
#include "tests/support/Hooks.h"

namespace {

// Each test stages the game's state through the fixture and the game's static sources, then either
// opens the screen and reads the slots from the top down, or calls an offer check directly and
// compares the State it answers. A test that opens the screen again closes it first, so that the
// next opening builds its list from the new state.
class ResultNormalViewModuleRecommendTest : public test::ResultRecommendFixture {
protected:
    // The result follows the order of the list, not that of the kinds, and repeats are kept, so a
    // slot shown twice fails the comparison too. For example {Level, Role, ShieldAd} filtered by
    // kCore gives {Role, ShieldAd}.
    static std::vector<Item> Only(const std::vector<Item>& list, const std::vector<Item>& kinds) {
        std::vector<Item> kept;
        for (const Item kind : list)
            if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) kept.push_back(kind);
        return kept;
    }
    // The slots whose order changes with the lives. The order written here has no effect, because
    // Only just tests membership.
    static inline const std::vector<Item> kCore{Item::ShieldAd, Item::ReviveAd, Item::InfiniteBall,
                                                Item::RevivePackage, Item::Role};
    // Writes the record in its stored form, "ticks,count", where the ticks are the moment that
    // lies the given span before now. A negative span gives a moment in the future.
    static void StoreReviveRecord(game::TimeSpan ago, int count) {
        const auto ticks = (game::DateTimeTool::NowTime() - ago).ticks;
        game::EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME,
                                             std::to_string(ticks) + "," + std::to_string(count));
    }
};

TEST_F(ResultNormalViewModuleRecommendTest, OnlineWithEveryOfferTheListReadsFromTheTop) {
    EveryOffer();
    OpenResult();
    EXPECT_TRUE(data->ShowRecommendScroll());
    EXPECT_TRUE(Shown(result->mScrollView));
    // The whole list is compared, so an extra slot fails as well: MysticGift, which the offline
    // list has, must be absent. The last five slots stand in the order that the next test expects
    // for 13 lives.
    EXPECT_EQ(TopDown(), (std::vector{Item::SmallLevel, Item::SaleLevels, Item::Level, Item::ReceiveRoleFrag,
                                      Item::RecommendLevel, Item::RoleTry, Item::RevivePackage,
                                      Item::InfiniteBall, Item::Role, Item::ShieldAd, Item::ReviveAd}));
    // The list moves the crowns and the bottom buttons up.
    EXPECT_EQ(result->mGameObjCrownNode->transform()->localPosition().y, 460);
    EXPECT_EQ(result->mTransBtnContainer->localPosition().y, -525);
}

TEST_F(ResultNormalViewModuleRecommendTest, TheCoreSlotsAreOrderedByTheLastDigitOfTheLives) {
    struct Case {
        int lives;
        bool premium;
        std::vector<Item> topDown;
    };
    // The premium case has 13 lives but takes the order of 15, since the fifth opening supplies
    // the digit 5: ShieldAd, ReviveAd, Role, InfiniteBall, RevivePackage, less InfiniteBall.
    const std::vector<Case> cases{
        {10, false, {Item::ShieldAd, Item::ReviveAd, Item::InfiniteBall, Item::RevivePackage, Item::Role}},
        {13, false, {Item::RevivePackage, Item::InfiniteBall, Item::Role, Item::ShieldAd, Item::ReviveAd}},
        {15, false, {Item::ShieldAd, Item::ReviveAd, Item::Role, Item::InfiniteBall, Item::RevivePackage}},
        {19, false, {Item::RevivePackage, Item::ShieldAd, Item::ReviveAd, Item::InfiniteBall, Item::Role}},
        // With premium the result openings count (the fifth opening here)
        // and there is no premium offer.
        {13, true, {Item::ShieldAd, Item::ReviveAd, Item::Role, Item::RevivePackage}},
    };
    for (const Case& c : cases) {
        game::PropUtil::Set_Ball(c.lives);
        // Nothing in the loop switches premium off again, so the premium case must stay last; a
        // case put after it would also run with premium.
        if (c.premium) game::PlayerProfiler::answers.IsInExperienceSource = [] { return true; };
        // Opening the screen adds one to this counter, so it is set back to 4 on each pass to make
        // each opening the fifth.
        data->mOpenTimes = 4;
        OpenResult();
        // The other slots that happen to be offered are filtered out, which leaves this test
        // independent of them.
        EXPECT_EQ(Only(TopDown(), kCore), c.topDown) << c.lives << (c.premium ? " premium" : "");
        views.CloseAllView();
    }
}

TEST_F(ResultNormalViewModuleRecommendTest, OutOfLivesOrClimbingTheListShowsOnlyWhereTheRunGoesOn) {
    constexpr int kTower = kCrownWorld;
    struct Case {
        const char* name;
        bool outOfLives, climbing, ipLevel, towerToPass;
        bool shown;
    };
    // Each pass writes all the switches again, including the false ones, so no case inherits state
    // from the one before. The last two cases are the exceptions to the rule: there the list shows
    // although no lives are left.
    for (const Case c : {Case{"lives left", false, false, false, false, true},
                         Case{"out of lives", true, false, false, false, false},
                         Case{"climbing", false, true, false, false, false},
                         Case{"out of lives in a tie-in world", true, false, true, false, true},
                         Case{"out of lives in a tower to pass", true, false, false, true, true}}) {
        game::PropUtil::Set_Ball(c.outOfLives ? 0 : 13);
        game::shared::ClimbingTowerDataModule::IsClimbing = c.climbing;
        // The case is captured by value because the stored function outlives this pass of the
        // loop; a reference to c would dangle.
        game::shared::UnlockDataModule::answers.IsIPLevelSource = [c](int) { return c.ipLevel; };
        // Emptied on each pass, and filled again just for the case that needs a tower, because the
        // map is static and would carry over.
        game::shared::SmallLevelDataModule::SmallLevelByTower.clear();
        if (c.towerToPass) game::shared::SmallLevelDataModule::SmallLevelByTower[kTower] = {1, 2, 3, 4, 5, 6};
        OpenResult();
        EXPECT_EQ(data->ShowRecommendScroll(), c.shown) << c.name;
        EXPECT_EQ(Shown(result->mScrollView), c.shown) << c.name;
        // A hidden list must also be an unbuilt one: the dictionary of slots is empty exactly when
        // the list does not show.
        EXPECT_EQ(result->mRecommendDic.empty(), !c.shown) << c.name;
        views.CloseAllView();
    }
}

// Offline the video and purchase slots are missing even with the other offers staged, and
// MysticGift comes first.
TEST_F(ResultNormalViewModuleRecommendTest, OfflineTheListKeepsItsOwnOrderWithTheRoleLast) {
    Offline();
    EveryOffer();
    OpenResult();
    EXPECT_EQ(TopDown(), (std::vector{Item::MysticGift, Item::SmallLevel, Item::SaleLevels, Item::Level,
                                      Item::ReceiveRoleFrag, Item::RecommendLevel, Item::Role}));
    // Closing comes before the changes below, so that the second opening builds a new list from
    // them.
    views.CloseAllView();

    // Nothing offered: the small levels and the role.
    game::shared::RoleFragCollectDataModule::SetCanReceivedRoleFragNum(0);
    // The offers are taken away one at a time by the means each one reads: a count of zero, the
    // default answer of a source, an emptied start time, a date and the current world.
    test::RestoreDefault(game::shared::RecommendLevelDataModule::CanShowLevelRecommendItemSource);
    game::EncodeConfig::SetConfigUnecode(Key::KEY_FIRST_SHOW_QUENNARD_SALE_TIME, "");
    // Today's date stored under this key withdraws the mystic gift for the day. It has to be
    // written as yyyy-MM-dd.
    engine::PlayerPrefs::SetString(
        game::ResultDataModule::kShowMysticGiftKey,
        game::DateTimeTool::DateTimeToString(game::DateTimeTool::NowTime(), "yyyy-MM-dd"));
    // Being in the recommended world removes the Level slot, which leaves the two slots expected
    // below.
    game::GameManager::SetWorldNum(game::ResultNormalViewModule::kRecommendWorld);
    OpenResult();
    EXPECT_EQ(TopDown(), (std::vector{Item::SmallLevel, Item::Role}));
}

TEST_F(ResultNormalViewModuleRecommendTest, TheRecommendedNewWorldIsNotOfferedInItself) {
    // Both network states are tried because the online and the offline list are put together
    // differently, and the rule has to hold in both.
    for (const bool online : {true, false}) {
        engine::Application::SetInternetReachability(
            online ? engine::Reachability::ReachableViaLocalAreaNetwork : engine::Reachability::NotReachable);
        game::GameManager::SetWorldNum(game::ResultNormalViewModule::kRecommendWorld);
        OpenResult();
        EXPECT_FALSE(SlotOf(Item::Level)) << online;
        // The offer check is asked directly as well, so a failure tells whether the check or the
        // building of the list went wrong.
        EXPECT_EQ(result->CheckRecommendLevel(), State::NotConfig);
        views.CloseAllView();
        // Back in another world the same slot must return, which shows that its absence above came
        // from the world and not from the network.
        game::GameManager::SetWorldNum(kCrownWorld);
        OpenResult();
        EXPECT_TRUE(SlotOf(Item::Level)) << online;
        EXPECT_EQ(data->mRecommendLevelIconPath, "Icon/newlevel");
        views.CloseAllView();
    }
}

TEST_F(ResultNormalViewModuleRecommendTest, TheReviveOfferStopsAtTheDailyCap) {
    struct Case {
        const char* name;
        int hoursAgo;
        int count;
        const char* remoteCap;
        State answer;
    };
    // The cap is 2 unless the remote value says otherwise. With cap 3 a count of 2 still leaves
    // one video, while the unreadable "many" gives the same answer as 2. A record older than a
    // day, or one dated two hours ahead, does not hold the offer back.
    for (const Case c :
         {Case{"never watched", 0, 0, "", State::Ok_Revive}, Case{"once today", 1, 1, "", State::Ok_Revive},
          Case{"twice today", 1, 2, "", State::ShowOutADs},
          Case{"twice, a day and more ago", 25, 2, "", State::Ok_Revive},
          Case{"twice, a day begun ahead of the clock set back", -2, 2, "", State::Ok_Revive},
          Case{"twice today, remote cap 3", 1, 2, "3", State::Ok_Revive},
          Case{"twice today, unreadable cap", 1, 2, "many", State::ShowOutADs}}) {
        // Zero hours marks the case with no video watched yet, which is stored as "0,0" instead of
        // a real moment.
        if (c.hoursAgo == 0)
            game::EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, "0,0");
        else
            StoreReviveRecord(game::TimeSpan::FromHours(c.hoursAgo), c.count);
        // An empty string means that the case has no remote cap of its own, so the value already
        // in place stays.
        if (*c.remoteCap)
            platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_archiving_result_count",
                                              std::string(c.remoteCap));
        EXPECT_EQ(result->CheckRecommendRevive(), c.answer) << c.name;
        // The cap goes back to 2 after each case, since a remote value would otherwise last into
        // the next one and into the check after the loop.
        platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_archiving_result_count",
                                          std::string("2"));
    }
    // A day and a moment after the second reward the offer is back.
    StoreReviveRecord(game::TimeSpan::FromHours(24) + game::TimeSpan::FromSeconds(1), 2);
    EXPECT_EQ(result->CheckRecommendRevive(), State::Ok_Revive);
}

TEST_F(ResultNormalViewModuleRecommendTest, TheVideoOffersNeedANetworkAReadyVideoAndNoFirstWin) {
    EXPECT_EQ(result->CheckRecommendShield(), State::Ok_Shield);
    // A run that completes the world for the first time answers FirstWin. PassedBefore below turns
    // the same completion into a repeat, and the offer returns.
    game::GameHud::worldJustCompleted = true;
    EXPECT_EQ(result->CheckRecommendShield(), State::FirstWin);
    EXPECT_EQ(result->CheckRecommendRevive(), State::FirstWin);
    PassedBefore();
    EXPECT_EQ(result->CheckRecommendShield(), State::Ok_Shield);

    Offline();
    EXPECT_EQ(result->CheckRecommendShield(), State::NoInternet);
    EXPECT_EQ(result->CheckRecommendRevive(), State::NoInternet);
    // The network comes back before the videos are switched off, so that the next answers come
    // from the missing video and not from the connection.
    engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);

    platform::Desktop::SetSetting("ads.mode", "none");
    EXPECT_EQ(result->CheckRecommendShield(), State::NoADs);
    EXPECT_EQ(result->CheckRecommendRevive(), State::NoADs);
    // Videos are still switched off here, yet the answer changes from NoADs to ShowOutADs: the
    // used-up count is looked at before the video's readiness.
    engine::PlayerPrefs::SetInt("key_show_shield_ad_count", 0);
    EXPECT_EQ(result->CheckRecommendShield(), State::ShowOutADs);
}

TEST_F(ResultNormalViewModuleRecommendTest, TheLevelSaleRunsThreeDaysFromItsStartUntilAllIsOwned) {
    // No sale has been started yet, and that gives the same answer as one that has ended.
    EXPECT_EQ(result->CheckRecommendSaleLevels(), State::NotConfig);
    // 71 and 73 hours lie one hour to either side of the three days, which are 72 hours.
    StartSale(game::TimeSpan::FromHours(71));
    EXPECT_EQ(result->CheckRecommendSaleLevels(), State::Ok_SaleLevels);
    game::shared::QuennardSaleDataModule::answers.OwnThreeLevelsSource = [] { return true; };
    EXPECT_EQ(result->CheckRecommendSaleLevels(), State::NotConfig);
    // Ownership is put back to its default, so that the refusal after 73 hours comes from the
    // sale's age alone.
    test::RestoreDefault(game::shared::QuennardSaleDataModule::answers,
                         &game::shared::QuennardSaleDataModule::Answers::OwnThreeLevelsSource);
    StartSale(game::TimeSpan::FromHours(73));
    EXPECT_EQ(result->CheckRecommendSaleLevels(), State::NotConfig);
    // A start time that cannot be read counts as no sale at all.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_FIRST_SHOW_QUENNARD_SALE_TIME, "soon");
    EXPECT_EQ(result->CheckRecommendSaleLevels(), State::NotConfig);
}

TEST_F(ResultNormalViewModuleRecommendTest, BuyingPremiumRebuildsTheListWithoutItsOffer) {
    OpenResult();
    ASSERT_TRUE(SlotOf(Item::InfiniteBall));
    const auto grid = result->mGrid->transform();
    // Premium is switched on before the event is raised, because the event makes the screen build
    // its list anew from the state it finds at that moment.
    game::PlayerProfiler::answers.IsInExperienceSource = [] { return true; };
    Raise(game::LocalMessageType::CC_LIVE_PURCHASE);
    EXPECT_FALSE(SlotOf(Item::InfiniteBall));
    // The new list is in place at once, but the grid's children are counted after a short wait, so
    // that removed slots have time to leave it.
    Seconds(0.1);
    // The old slots are gone; the grid holds the new list only.
    EXPECT_EQ(static_cast<size_t>(grid->childCount()), result->mRecommendDic.size());
}

TEST_F(ResultNormalViewModuleRecommendTest, TheDragMarksFollowTheDirection) {
    OpenResult();
    const auto bg = result->mSpriteScrollBg->gameObject();
    // Reads both marks together as (up, down), so each check also proves that the opposite mark is
    // hidden.
    auto marks = [&] {
        return std::pair{Shown(result->mGameObjEffectUp), Shown(result->mGameObjEffectDown)};
    };
    // A positive y shows the down mark and a negative one the up mark. A y of zero keeps the last
    // mark instead of hiding it, and the end of the drag hides both.
    result->OnDrag(bg, {0, 5});
    EXPECT_EQ(marks(), std::pair(false, true));
    result->OnDrag(bg, {0, 0});
    EXPECT_EQ(marks(), std::pair(false, true));
    result->OnDrag(bg, {0, -5});
    EXPECT_EQ(marks(), std::pair(true, false));
    result->OnDragFinished(bg);
    EXPECT_EQ(marks(), std::pair(false, false));
}

}  // namespace
