// The role collection screen: the start and centred role by opener, the role
// button's captions and actions (assemble, equip, in use), the icons' marks,
// the progress bar's gain and count-up, the free fragment and the adverts of
// its window, the purchases, the drag scaling, the run start closing it and
// the spring sale it offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ball/BallManager.h"
#include "engine/core/Transform.h"
#include "persistence/EncodeConfig.h"
#include "platform/Desktop.h"
#include "screens/rewards/Install.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "screens/rewards/RoleFragCollectMono.h"
#include "screens/rewards/RoleFragCollectViewModule.h"
#include "screens/rewards/SpringSaleViewModule.h"
#include "state/PropUtil.h"
#include "tests/screens/rewards/roles/RolesFixture.h"
#include "tests/support/Hooks.h"

namespace {

using game::RoleFragCollectDataModule;
using game::RoleFragCollectViewModule;
using roles_test::RolesFixture;
using Key = game::EncodeConfig::Key;
using Type = RoleFragCollectDataModule::EOpenType;
constexpr auto kName = "RoleFragCollectViewModule";

// Opens the real collection screen over a registered data module and drives it as a player would:
// Open raises the opener's event and shows the view, Tap presses buttons, and Run lets time pass.
// The results are read from widgets, stored config, raised events and logged rows. Each test
// starts with the plain ball, type 1, in use and the clock fixed at 10:00 on 1 May 2024.
class RoleCollectionTest : public RolesFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        RolesFixture::SetUp();
        game::SystemClock::SetFixedNowForTests(game::DateTime::FromParts(2024, 5, 1, 10, 0, 0));
        auto& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
        data = std::make_shared<RoleFragCollectDataModule>();
        modules.RegisterDataModule(data);
        modules.RegisterDataModule(std::make_shared<game::BallManager>());
        views.RegisterViewModule(screen);
        game::InstallScreensRewards();
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "1");
    }
    void TearDown() override {
        views.CloseAllView();
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        RolesFixture::TearDown();
    }
    // Raises event 62 as the openers do, opens the screen and runs its first
    // frame, in which the showcase asks it to centre.
    void Open(Type type, int role = -1) {
        // A negative role picks the payload without one, which leaves the choice of the centred
        // role to the opener's own rule.
        auto payload = role < 0 ? RoleFragCollectDataModule::OpenRolePageData(type)
                                : RoleFragCollectDataModule::OpenRolePageData(type, role);
        // The event goes first, because the data module must know the opener and the role before
        // the view opens and centres on them.
        test::EventLog::Bus().DispatchEvent(
            game::EventObject(game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, payload));
        views.OpenView(kName);
        tree.Frames(2);
    }
    std::string Caption() const { return screen->mLabelUnlock ? screen->mLabelUnlock->text() : ""; }
    // Also false while the button does not exist, so a false result alone does not prove a
    // disabled button.
    bool ButtonOn() const { return screen->mBtnUnlock && screen->mBtnUnlock->isEnabled(); }
    // Throws for a type without an icon, such as 14, the last role.
    const game::BallScrollItem& Icon(int type) const { return screen->mDicBallScroll.at(type); }
    static bool On(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    template <class T>
    static bool On(const engine::Ref<T>& widget) {
        return widget && widget->gameObject()->activeSelf();
    }
    // Keyed by role type, not ball id. There are three trials: 1 used shows "X2" on the icon,
    // while 4 used counts as none left and shows the lock.
    static void UseTrials(int type, int used) {
        game::PlayerPrefences::SetString("test_" + std::to_string(type), std::to_string(used));
    }
    // A disabled button ignores the tap, as it would for a player, so a wrongly disabled one shows
    // up in the checks that follow. The assertion leaves only this helper, and the test goes on
    // after it.
    void Tap(const engine::Ref<ui::Button>& button) {
        ASSERT_TRUE(button);
        if (button->isEnabled()) button->onClick.Execute();
    }

    std::shared_ptr<RoleFragCollectDataModule> data;
    std::shared_ptr<RoleFragCollectViewModule> screen = std::make_shared<RoleFragCollectViewModule>();
};

TEST_F(RoleCollectionTest, TheHudsButtonCentresOnTheRoleInUseWithoutItsBarAndMarksTheIcons) {
    UseTrials(4, 1);  // one of three trials used
    UseTrials(5, 4);  // trials used up
    // Ball 106 is role 7, since ids are the type plus 99. It is owned but not in use, so its icon
    // carries the unequipped mark.
    game::PropUtil::AddBall(106);
    test::EventLog raised(
        {game::LocalMessageType::CC_LAST_MAX_ROLE_FRAG, game::LocalMessageType::CC_HIDE_GIF});
    Open(Type::MainUI);
    EXPECT_EQ(data->CenterType(), 1);
    EXPECT_EQ(screen->mLabelTitle->text(), "role1");
    EXPECT_EQ(screen->mLabelSubTitle->text(), "d5%");
    EXPECT_EQ(Caption(), "t259");
    EXPECT_FALSE(ButtonOn());
    ASSERT_TRUE(screen->mRoleFragMono && screen->mRoleFragMono->mSpriteBar);
    EXPECT_FALSE(screen->mRoleFragMono->mSpriteBar->transform()->parent()->gameObject()->activeSelf())
        << "the plain ball costs nothing";
    // The whole list is compared, so the order counts: the fragment count is saved first, then the
    // GIF is hidden.
    EXPECT_EQ(raised.events, (std::vector{Raised(game::LocalMessageType::CC_LAST_MAX_ROLE_FRAG),
                                          Raised(game::LocalMessageType::CC_HIDE_GIF)}));
    EXPECT_EQ(Rows().back(), "orvanta_games_rolechips scenes=4&action=1&ptype=0");

    EXPECT_TRUE(On(Icon(1).Equip()));
    EXPECT_TRUE(On(Icon(4).Free()));
    EXPECT_EQ(Icon(4).Free()->text(), "X2");
    EXPECT_FALSE(On(Icon(4).Lock()));
    EXPECT_TRUE(On(Icon(5).Lock()));
    EXPECT_FALSE(On(Icon(5).Free()));
    EXPECT_TRUE(On(Icon(7).Unequip()));
    EXPECT_FALSE(On(Icon(7).Equip()));
    EXPECT_EQ(screen->mDicBallScroll.size(), 13u) << "every role but the last";
    EXPECT_EQ(Icon(2).ScrollItem()->name, "ShieldBall");

    // Opened again on the role it was centred on, no change of centre
    // follows: the plain ball still has no bar and no "0/0".
    views.CloseView(kName);
    Open(Type::MainUI);
    ASSERT_TRUE(screen->mRoleFragMono && screen->mRoleFragMono->mSpriteBar);
    // Unlike the check at the first opening, this one also accepts a bar hidden through a parent
    // further up.
    EXPECT_FALSE(screen->mRoleFragMono->mSpriteBar->transform()->parent()->gameObject()->activeInHierarchy())
        << "opened again on the plain ball";
}

TEST_F(RoleCollectionTest, AfterTheFragmentPopUpThePlainBallsOwnerSeesTheCheapestRoleNotOwned) {
    // Owning roles 2 and 3 (balls 101 and 102) leaves role 4, at 40 fragments, as the cheapest one
    // still to get.
    for (int type : {2, 3}) game::PropUtil::AddBall(type + 99);
    Open(Type::FragPopupUI);
    EXPECT_EQ(data->CenterType(), 4);
    EXPECT_EQ(screen->mLabelTitle->text(), "role4");
    views.CloseView(kName);

    // Balls 101 to 113 cover every other role, so there is nothing left to recommend and the start
    // falls back to role 1.
    for (int type = 2; type <= 14; ++type) game::PropUtil::AddBall(type + 99);
    Open(Type::FragPopupUI);
    EXPECT_EQ(data->CenterType(), 1) << "all owned: the role in use";
}

TEST_F(RoleCollectionTest, FragmentsReceivedOnTheResultScreenShowTheirGainThenCountUpOverTwoSeconds) {
    RoleFragCollectDataModule::SetFragNum(10);
    // Saves 10 as the count to animate from; the 24 set next would make a gain of 14. Opening from
    // ResultUI saves the count again, so both become 24 and the gain is gone.
    test::EventLog::Bus().DispatchEvent(game::EventObject(game::LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
    RoleFragCollectDataModule::SetFragNum(24);
    Open(Type::ResultUI, 4);  // price 40
    auto mono = screen->mRoleFragMono;
    EXPECT_EQ(mono->mLabelNum->text(), "24/40") << "the recommended-role opener raises 67: no gain shown";
    EXPECT_EQ(mono->mAnimState, game::RoleFragCollectMono::EAnimState::NORMAL);
    views.CloseView(kName);

    // The opening above overwrote the saved count, so the 10 and 24 are set up again for the
    // opener that keeps the gain.
    RoleFragCollectDataModule::SetFragNum(10);
    test::EventLog::Bus().DispatchEvent(game::EventObject(game::LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
    RoleFragCollectDataModule::SetFragNum(24);
    // This opener is given no role and centres on the one in use, so role 4 is equipped to get a
    // bar with a price of 40.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "4");
    game::PropUtil::AddBall(103);
    Open(Type::ResultReceiveRoleFrag);
    mono = screen->mRoleFragMono;
    EXPECT_EQ(mono->mLabelEffect->text(), "+14");
    EXPECT_EQ(mono->mLabelNum->text(), "10/40");
    EXPECT_EQ(mono->mAnimState, game::RoleFragCollectMono::EAnimState::CHANGE_BEFORE);
    Run(0.7);  // the gain label's fade-in
    EXPECT_EQ(mono->mAnimState, game::RoleFragCollectMono::EAnimState::CHANGE);
    // About halfway through the two-second count, so the label must be strictly between the old
    // and the new number.
    Run(1.0);
    EXPECT_GT(mono->mNumInLabel, 10);
    EXPECT_LT(mono->mNumInLabel, 24);
    Run(1.1);
    EXPECT_EQ(mono->mLabelNum->text(), "24/40");
    // 24 of 40 fragments fill 0.6 of the bar.
    EXPECT_FLOAT_EQ(mono->mSpriteBar->fillAmount, 0.6f);
    // The saved count catches up once the animation is done, so the same gain is not counted
    // again.
    EXPECT_EQ(data->mBeforeOpenResultNum, 24);
}

TEST_F(RoleCollectionTest, ALockedRoleIsAssembledForExactlyItsPriceAndBecomesTheRoleInUse) {
    // With trials left the role would not be locked; using them up makes the button offer the
    // assembly.
    UseTrials(5, 4);
    RoleFragCollectDataModule::SetFragNum(49);
    Open(Type::ShoppingUI, 5);
    EXPECT_EQ(data->CenterType(), 5);
    EXPECT_EQ(Caption(), "t105");
    EXPECT_FALSE(ButtonOn()) << "one fragment short";
    views.CloseView(kName);

    RoleFragCollectDataModule::SetFragNum(50);
    Open(Type::ShoppingUI, 5);
    EXPECT_TRUE(ButtonOn());
    Tap(screen->mBtnUnlock);
    // The price is taken in full: 50 - 50 leaves 0.
    EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 0);
    EXPECT_TRUE(game::PropUtil::HasBall(104));
    EXPECT_TRUE(views.IsOpened("RedeemPresentViewModule"));
    // Assembling also equips the role, with no second tap, and the open screen updates its caption
    // and icon to match.
    EXPECT_EQ(RoleFragCollectDataModule::UseType(), 5);
    EXPECT_EQ(Caption(), "t259");
    EXPECT_FALSE(ButtonOn());
    EXPECT_TRUE(On(Icon(5).Equip()));
}

TEST_F(RoleCollectionTest, AnOwnedRoleIsEquippedAtOnceOrStoredForTheNextRunByOpener) {
    game::PropUtil::AddBall(102);
    test::EventLog changes({game::LocalMessageType::CC_CHANGE_BALL});
    Open(Type::ShoppingUI, 3);
    EXPECT_EQ(Caption(), "t258");
    Tap(screen->mBtnUnlock);
    // From the shop the change is announced at once, and the event carries the role type, 3, not
    // ball 102.
    EXPECT_EQ(changes.events, std::vector{Raised(game::LocalMessageType::CC_CHANGE_BALL, 3)});
    EXPECT_EQ(RoleFragCollectDataModule::UseType(), 3);
    EXPECT_EQ(Caption(), "t259");
    EXPECT_FALSE(ButtonOn());
    views.CloseView(kName);

    game::PropUtil::AddBall(106);
    // From the result screen the choice is only written to the config. The event count stays at 1,
    // from the shop's change, while both icons still swap their marks.
    Open(Type::ResultUI, 7);
    Tap(screen->mBtnUnlock);
    EXPECT_EQ(changes.events.size(), 1u) << "stored without an event";
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_USER_BALL, ""), "7");
    EXPECT_TRUE(On(Icon(7).Equip()));
    EXPECT_TRUE(On(Icon(3).Unequip()));
}

TEST_F(RoleCollectionTest, TheFreeFragmentThenTwoAdvertsAWindowEachPayingFive) {
    // Reports a rewarded video as ready, so the later taps on the same button can go on to an
    // advert.
    platform::Desktop::SetAnswer("Ads", "isRewardVideoReady", {.returns = true});
    Open(Type::MainUI);
    EXPECT_EQ(screen->mLabelFree->text(), "t262");
    EXPECT_EQ(screen->mLabelFragNum1->text(), "x1");
    // One button serves both offers: the free fragment comes first, and once it is taken the
    // button turns to the adverts.
    Tap(screen->mBtnItemAd);
    EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 1);

    EXPECT_TRUE(On(screen->mSpriteAdRedDot));
    EXPECT_EQ(screen->mLabelRedDotNum->text(), "2");
    EXPECT_EQ(screen->mLabelFragNum1->text(), "x5");
    Tap(screen->mBtnItemAd);
    // 1 from the free fragment, plus 3 and 2 from the advert, makes 6.
    EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 6) << "3 at the tap, 2 on the video's success";
    EXPECT_EQ(screen->mLabelRedDotNum->text(), "1");
    const auto rows = Rows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "orvanta_games_ads scenes=56&action=2&source=0"), 1);
    EXPECT_EQ(rows.back(), "orvanta_games_ads scenes=56&action=4&source=0");
    Tap(screen->mBtnItemAd);
    // Both adverts are used: 1 + 5 + 5 = 11. With nothing left in the window the button is
    // disabled.
    EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 11);
    EXPECT_EQ(screen->mLabelFree->text(), "t89");
    EXPECT_FALSE(screen->mBtnItemAd->isEnabled());

    // The window renews 24 hours after it opened, at the 3-second refresh.
    game::SystemClock::SetFixedNowForTests(game::DateTime::FromParts(2024, 5, 2, 10, 0, 0));
    // Moving the clock alone changes nothing on screen. The frames must run past the 3-second
    // refresh before the new window shows.
    Run(3.1);
    EXPECT_EQ(screen->mLabelFree->text(), "t262");
    EXPECT_TRUE(screen->mBtnItemAd->isEnabled());
}

TEST_F(RoleCollectionTest, APurchaseReportsItsTapAndItsFailureAndClosesTheOverlay) {
    Open(Type::MainUI);
    EXPECT_EQ(game::ViewTools::GetComponentOf<ui::Label>(screen->mDic, "label_price_2")->text(), "$0.99");
    EXPECT_EQ(game::ViewTools::GetComponentOf<ui::Label>(screen->mDic, "label_sale_previous_price_3")->text(),
              "$9.99");
    screen->OnClickPurchase2();
    EXPECT_TRUE(views.IsOpened(game::ViewsName::ProcessViewModule));
    // Answers the latest request by its nonce. The success pays 40 fragments and takes the overlay
    // down.
    PayAnswer(LastNonce(), "rb.p1020", "success");
    EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 40);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
    screen->OnClickPurchase3();
    // A cancelled purchase must close the overlay too, or it would stay over the screen.
    PayAnswer(LastNonce(), "rb.p1022", "cancel");
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
    const auto rows = Rows();
    // The rows are looked up anywhere in the log, so their order and the rows between them do not
    // matter.
    for (const char* row :
         {"orvanta_games_neigou scenes=81&action=2&purchaseTime=0&purchasetoken=0&signature=0",
          "orvanta_games_neigou scenes=82&action=2&purchaseTime=0&purchasetoken=0&signature=0",
          "orvanta_games_neigou scenes=82&action=4&purchaseTime=0&purchasetoken=0&signature=0"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
    EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 40);
}

TEST_F(RoleCollectionTest, IconsNearTheCentreGrowWithTheirDistanceAndARunStartClosesTheScreen) {
    Open(Type::MainUI);
    auto grid = screen->mGrid->transform();
    // The icons' positions are local to the grid, so the centre point is taken from the UI root to
    // world space and back into the grid's space. Only its x is needed.
    const float cx =
        grid->InverseTransformPoint(views.GetUIRoot()->transform()->TransformPoint({0, -490, 0})).x;
    // Pairs of offset from the centre and expected scale. The scale falls from 1.6 at the centre
    // to 1.0 at 140 units on either side: at 70 it is 1.6 - 0.6 * 70 / 140 = 1.3. Further out, as
    // at 300, it stays at 1.0.
    const std::pair<float, float> cases[] = {{0, 1.6f}, {70, 1.3f}, {-140, 1.0f}, {300, 1.0f}};
    for (size_t i = 0; i < std::size(cases); ++i)
        Icon(static_cast<int>(i) + 2)
            .ScrollItem()
            ->transform()
            ->SetLocalPosition({cx + cases[i].first, 0, 0});
    // The icons were moved by hand, so the drag handler is called directly to work out their
    // scales from the new positions.
    screen->OnDragMove();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(Icon(static_cast<int>(i) + 2).ScrollItem()->transform()->localScale().x, cases[i].second,
                    1e-4)
            << cases[i].first;

    test::EventLog::Bus().DispatchEvent(game::EventObject(game::LocalMessageType::CC_ON_GAMEPLAY_START));
    EXPECT_FALSE(views.IsOpened(kName));
}

// The page offers the spring sale to a player with 80 to 199 fragments, over
// itself and at most once a day; closing the sale comes back to the page.
TEST_F(RoleCollectionTest, ThePageOffersTheSpringSaleBetweenEightyAndNineteenNineFragmentsOnceADay) {
    views.RegisterViewModule(std::make_shared<game::SpringSaleViewModule>());
    // One below and one above the range that brings a sale. The page is closed after each, so the
    // next count is tried on a new opening.
    for (const int frags : {79, 200}) {
        RoleFragCollectDataModule::SetFragNum(frags);
        Open(Type::MainUI);
        EXPECT_FALSE(views.IsOpened("SpringSaleViewModule")) << frags << " fragments";
        views.CloseView(kName);
    }
    // 160 fragments belong to tier 5, the number stored when the sale starts.
    RoleFragCollectDataModule::SetFragNum(160);
    Open(Type::MainUI);
    ASSERT_TRUE(views.IsOpened("SpringSaleViewModule"));
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_SPRING_SALE_CURRENT_NUM, ""), "5");
    views.CloseView("SpringSaleViewModule");
    EXPECT_TRUE(views.IsOpened(kName));
    EXPECT_FALSE(views.IsOpened("SpringSaleViewModule")) << "the page it came back to offers no second sale";
    // The clock is still fixed at the moment the sale began, so even a new opening of the page is
    // held back by the 24-hour wait.
    views.CloseView(kName);
    Open(Type::MainUI);
    EXPECT_FALSE(views.IsOpened("SpringSaleViewModule")) << "a day has not passed";
}

}  // namespace

TEST_F(RoleCollectionTest, TheStripShowsTheRolesInTheOrderOfTheirRows) {
    // The shield ball's row puts it last.
    RoleFragCollectDataModule::mDicMessage[2].mSortID = 1000;
    Open(Type::MainUI);
    std::vector<std::pair<float, int>> strip;
    // The map is walked by role type, which says nothing about the display. The order on the strip
    // comes from each icon's x, so the pairs put x first for the sort.
    for (const auto& [type, icon] : screen->mDicBallScroll)
        strip.emplace_back(icon.ScrollItem()->transform()->localPosition().x, type);
    std::sort(strip.begin(), strip.end());
    std::vector<int> order;
    for (const auto& [x, type] : strip) order.push_back(type);
    // Role 2 moves behind 13 and the others keep their places. Role 14 is absent because the last
    // role has no icon.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2}));
}
