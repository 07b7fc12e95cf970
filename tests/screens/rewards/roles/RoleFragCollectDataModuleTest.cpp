// The role fragment data: the level milestones paid once each into the
// not-received count (none in a tower climb or on a speed world), the
// events that set the open request and the count to animate from, the free
// and advert windows counted from their opening, and the spring sale's
// tiers, start, hour and 24-hour spacing.

#include <gtest/gtest.h>

#include <memory>

#include "framework/DateTime.h"
#include "persistence/EncodeConfig.h"
#include "screens/rewards/Install.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "state/GameManagerShared.h"
#include "state/SideModeLevels.h"
#include "tests/screens/rewards/roles/RolesFixture.h"
#include "tests/support/Hooks.h"

namespace {

using game::RoleFragCollectDataModule;
using roles_test::RolesFixture;
using Key = game::EncodeConfig::Key;
using Type = RoleFragCollectDataModule::EOpenType;

// Each test starts at 10:00:00 on 1 May 2024 in world 12, which is not one of the speed levels set
// here, so payments are on unless a test turns them off. The module is not registered with the
// manager: tests hand it events through HandleEvent.
class RoleFragDataTest : public RolesFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        RolesFixture::SetUp();
        data = std::make_unique<RoleFragCollectDataModule>();
        At(10, 0, 0);
        game::shared::GameManager::SetWorldNum(12);
        game::shared::SpeedModeDataModule::SpeedLevels = {54, 55, 56};
    }
    // The climbing flag, the speed levels and the fixed clock are static and outlive the fixture,
    // so they are put back here or they would leak into the next test.
    void TearDown() override {
        game::shared::ClimbingTowerDataModule::IsClimbing = false;
        game::shared::SpeedModeDataModule::SpeedLevels.clear();
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        RolesFixture::TearDown();
    }
    // The day comes last and defaults to 1: At(9, 0, 0, 2) is 09:00 on 2 May, 23 hours after the
    // start time of SetUp.
    static void At(int hour, int minute, int second, int day = 1) {
        game::SystemClock::SetFixedNowForTests(game::DateTime::FromParts(2024, 5, day, hour, minute, second));
    }
    static std::string Stored(Key key) { return game::EncodeConfig::GetConfigUnecode(key, ""); }
    // The default "none" tells a level that was never written from one whose milestones are all
    // paid, which stores "0".
    static std::string LevelState(int level) {
        return game::EncodeConfig::GetConfigUnecode("KEY_LEVEL_FRAG_STATE" + std::to_string(level), "none");
    }

    std::unique_ptr<RoleFragCollectDataModule> data;
};

TEST_F(RoleFragDataTest, EachMilestoneOfALevelPaysOnceIntoTheNotReceivedCount) {
    // paid is what this one call adds, not the running total. The state acts as bits of the
    // milestones still unpaid: from 7, reaching 40 pays 4 and leaves 6, reaching 70 pays 6 and
    // leaves 4, reaching 100 pays 10 and leaves 0. A jump pays all it passes, so level 14 at 85
    // gets 4 + 6 = 10 and keeps 4.
    struct Case {
        int level, progress, paid;
        const char* state;
    } cases[] = {
        {12, 39, 0, "7"},  {12, 40, 4, "6"},   {12, 69, 0, "6"},  {12, 70, 6, "4"},  {12, 100, 10, "0"},
        {12, 100, 0, "0"}, {13, 100, 20, "0"}, {14, 85, 10, "4"}, {15, 99, 10, "4"},
    };
    test::EventLog paid({game::LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT});
    int total = 0;
    for (const auto& c : cases) {
        RoleFragCollectDataModule::AddLevelFragNum(c.level, c.progress);
        total += c.paid;
        EXPECT_EQ(paid.events.back(), Raised(game::LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, c.paid))
            << c.level << " at " << c.progress;
        EXPECT_EQ(LevelState(c.level), c.state) << c.level << " at " << c.progress;
        // The count adds up over levels and calls: after the level 12 rows it is 4 + 6 + 10 = 20,
        // and after the last row 60.
        EXPECT_EQ(RoleFragCollectDataModule::CanReceivedRoleFragNum(), total);
    }
    EXPECT_EQ(paid.events.size(), std::size(cases)) << "raised for every payment, 0 too";
    EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 0) << "the inventory waits for the result screen";

    // The shared half's call reaches it once the rewards are installed.
    game::InstallScreensRewards();
    game::shared::RoleFragCollectDataModule::AddLevelFragNum(16, 40);
    EXPECT_EQ(LevelState(16), "6");
}

TEST_F(RoleFragDataTest, NothingIsPaidOrRaisedInATowerClimbOrOnASpeedWorld) {
    test::EventLog paid({game::LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT});
    // Each condition is tried alone: the climb ends before the world changes to 55, one of the
    // speed levels. Otherwise 100 percent on level 12 would pay 20.
    game::shared::ClimbingTowerDataModule::IsClimbing = true;
    RoleFragCollectDataModule::AddLevelFragNum(12, 100);
    game::shared::ClimbingTowerDataModule::IsClimbing = false;
    // The world being played decides, not the level passed in.
    game::shared::GameManager::SetWorldNum(55);
    RoleFragCollectDataModule::AddLevelFragNum(12, 100);
    EXPECT_TRUE(paid.events.empty());
    // No state is written either, so the level's milestones are not used up by the skipped calls.
    EXPECT_EQ(LevelState(12), "none");
    EXPECT_EQ(RoleFragCollectDataModule::CanReceivedRoleFragNum(), 0);
}

TEST_F(RoleFragDataTest, TheEventsSetTheRequestTheRunCountAndTheCountToAnimateFrom) {
    game::EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "4");
    // Without a role in the payload the start falls back to the stored ball in use, 4. The second
    // event names role 11, which wins over it.
    data->HandleEvent(game::EventObject(game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                                        RoleFragCollectDataModule::OpenRolePageData(Type::MainUI)));
    EXPECT_EQ(RoleFragCollectDataModule::mOpenType, Type::MainUI);
    EXPECT_EQ(data->StartCenterType(), 4) << "the role in use";
    data->HandleEvent(game::EventObject(game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                                        RoleFragCollectDataModule::OpenRolePageData(Type::ResultUI, 11)));
    EXPECT_EQ(RoleFragCollectDataModule::mOpenType, Type::ResultUI);
    EXPECT_EQ(data->StartCenterType(), 11);

    // The count has to be set before the event, because the handler keeps the value it finds at
    // that moment.
    RoleFragCollectDataModule::SetFragNum(37);
    data->HandleEvent(game::EventObject(game::LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
    EXPECT_EQ(data->mBeforeOpenResultNum, 37);

    // A new user sees the role page after a used-up trial from the 15th run
    // start of the process on; a returning player always.
    bool newUser = true;
    RoleFragCollectDataModule::IsNewUserSource = [&newUser] { return newUser; };
    // The check comes before each event, so it is still false after 14 run starts and turns true
    // after the fifteenth. The counter starts at 1, which is why it then reads 16.
    for (int start = 1; start <= 15; ++start) {
        EXPECT_FALSE(data->IsCanShowWhenBallTestOver()) << start;
        data->HandleEvent(game::EventObject(game::LocalMessageType::CC_ON_GAMEPLAY_START));
    }
    EXPECT_EQ(data->mEnterLevelNum, 16);
    EXPECT_TRUE(data->IsCanShowWhenBallTestOver());
    // The run count belongs to the instance: a new module starts over and refuses a new user
    // again. Changing newUser then flips its answer, as the source is asked at each call.
    RoleFragCollectDataModule fresh;
    EXPECT_FALSE(fresh.IsCanShowWhenBallTestOver());
    newUser = false;
    EXPECT_TRUE(fresh.IsCanShowWhenBallTestOver());
    EXPECT_EQ(fresh.mDicMessage.at(3).SubTitleID(), -1);
    EXPECT_EQ(fresh.mDicMessage.at(9).UnlockFragNum(), 90);
}

TEST_F(RoleFragDataTest, TheFreeAndAdvertWindowsRenewTwentyFourHoursAfterTheyOpened) {
    // With no start stored, the first refresh opens both windows at the current time.
    data->RefreshFreeFrag();
    data->RefreshAdFrag();
    EXPECT_EQ(Stored(Key::KEY_LAST_FREE_ROLE_FRAG_TIME), "2024-05-01 10:00:00");
    EXPECT_TRUE(data->CanFreeFragBeGeted());
    EXPECT_TRUE(data->CanAdFragBeGeted());
    // Taken 23 hours into the window: offered again one hour later.
    At(9, 0, 0, 2);
    // "1" marks the free fragment as taken and "2" both adverts as used. A refresh inside the
    // window must leave these values alone.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_FREE, "1");
    game::EncodeConfig::SetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, "2");
    data->RefreshFreeFrag();
    data->RefreshAdFrag();
    EXPECT_FALSE(data->CanFreeFragBeGeted());
    EXPECT_FALSE(data->CanAdFragBeGeted());
    // One second short of 24 hours keeps the window closed; exactly 24 hours, at 10:00:00, renews
    // it.
    At(9, 59, 59, 2);
    data->RefreshFreeFrag();
    EXPECT_FALSE(data->CanFreeFragBeGeted());
    At(10, 0, 0, 2);
    data->RefreshFreeFrag();
    data->RefreshAdFrag();
    EXPECT_TRUE(data->CanFreeFragBeGeted());
    EXPECT_TRUE(data->CanAdFragBeGeted());
    EXPECT_EQ(Stored(Key::KEY_LAST_REFRESH_AD_ROLE_FRAG_TIME), "2024-05-02 10:00:00");

    // A stored start that does not parse opens a fresh window.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_LAST_FREE_ROLE_FRAG_TIME, "yesterday");
    game::EncodeConfig::SetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_FREE, "1");
    data->RefreshFreeFrag();
    EXPECT_TRUE(data->CanFreeFragBeGeted());
    EXPECT_EQ(Stored(Key::KEY_LAST_FREE_ROLE_FRAG_TIME), "2024-05-02 10:00:00");

    // A window that began in the future (the clock set back) is over: a new
    // one opens now.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_GET_ROLE_FRAG_BY_FREE, "1");
    At(9, 0, 0, 2);
    data->RefreshFreeFrag();
    EXPECT_TRUE(data->CanFreeFragBeGeted());
    // The start moves back with the clock, so the next 24 hours count from 09:00 and not from the
    // later time stored before.
    EXPECT_EQ(Stored(Key::KEY_LAST_FREE_ROLE_FRAG_TIME), "2024-05-02 09:00:00");
}

TEST_F(RoleFragDataTest, TheSaleTierFollowsTheFragmentCount) {
    // The samples sit on the edges: 79 is below the first tier, 80 and 99 share tier 1, 100 begins
    // tier 2, and 200 is past the last tier. An empty tier means no sale.
    const std::pair<int, const char*> tiers[] = {{79, ""},   {80, "1"},  {99, "1"},  {100, "2"}, {120, "3"},
                                                 {150, "4"}, {160, "5"}, {199, "6"}, {200, ""}};
    for (const auto& [frags, tier] : tiers)
        EXPECT_EQ(RoleFragCollectDataModule::SaleTierOf(frags), tier) << frags;
    // The sale's amount falls as the tier rises, from 120 at tier 1 to 40 at tier 6.
    EXPECT_EQ(data->mSpringSaleMessageDic.at("1").mFragNum, 120);
    EXPECT_EQ(data->mSpringSaleMessageDic.at("4").mFragNum, 80);
    EXPECT_EQ(data->mSpringSaleMessageDic.at("6").mFragNum, 40);
}

TEST_F(RoleFragDataTest, ASaleStartsByTierRunsOneHourAndTheNextWaitsADay) {
    auto saleScreen = Register("SpringSaleViewModule");
    RoleFragCollectDataModule::SetFragNum(79);
    data->OpenSpringSaleUI();
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(views.IsOpened("SpringSaleViewModule"));

    // 150 fragments fall in tier 4, which is the number stored. The ptype in the row is not the
    // tier.
    RoleFragCollectDataModule::SetFragNum(150);
    data->OpenSpringSaleUI();
    EXPECT_EQ(Rows(), std::vector<std::string>{"orvanta_games_rolechips scenes=1&action=1&ptype=5"});
    EXPECT_EQ(Stored(Key::KEY_SPRING_SALE_START_TIME), "2024-05-01 10:00:00");
    EXPECT_EQ(Stored(Key::KEY_SPRING_SALE_CURRENT_NUM), "4");
    // A new sale starts as not paid. A "1" left from an earlier purchase would end it at once, as
    // the last step of this test shows.
    EXPECT_EQ(Stored(Key::KEY_PAYED_SPRING_SALE), "0");
    EXPECT_TRUE(views.IsOpened("SpringSaleViewModule"));

    At(11, 0, 0);
    EXPECT_TRUE(data->IsInSpringSale()) << "both ends count";
    At(11, 0, 1);
    EXPECT_FALSE(data->IsInSpringSale());
    At(9, 59, 59);
    EXPECT_FALSE(data->IsInSpringSale()) << "a clock set back";
    EXPECT_TRUE(data->CanActiveSpringSale()) << "a start ahead of the clock holds no new sale back";
    // This is 23 hours, 59 minutes and 59 seconds after the start, one second too early for the
    // next sale.
    At(9, 59, 59, 2);
    EXPECT_FALSE(data->CanActiveSpringSale());
    data->OpenSpringSaleUI();
    // The screen from the first sale is still open, so the unchanged number of rows is what shows
    // that no second sale began.
    EXPECT_EQ(Rows().size(), 1u);
    At(10, 0, 0, 2);
    EXPECT_TRUE(data->CanActiveSpringSale());

    // A purchase ends the running sale at once.
    At(10, 30, 0);
    EXPECT_TRUE(data->IsInSpringSale());
    game::EncodeConfig::SetConfigUnecode(Key::KEY_PAYED_SPRING_SALE, "1");
    EXPECT_FALSE(data->IsInSpringSale());
}

TEST_F(RoleFragDataTest, AnOwnerOfTheFloatBallNeverGetsASale) {
    Register("SpringSaleViewModule");
    // 90 fragments would qualify for tier 1, so owning the ball is the one thing that holds the
    // sale back.
    game::PropUtil::AddBall(game::PropUtil::ID_FloatBall);
    RoleFragCollectDataModule::SetFragNum(90);
    data->OpenSpringSaleUI();
    EXPECT_TRUE(Stored(Key::KEY_SPRING_SALE_START_TIME).empty());
    EXPECT_FALSE(views.IsOpened("SpringSaleViewModule"));
}

}  // namespace
