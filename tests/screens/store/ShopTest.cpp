// The shop: its daily shield-video allowance and the video's reward, the
// role-fragment button, the tab flag and its template's buttons; the shop
// and props data modules' events; the pre-run item selection's tiles.

#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/DateTimeTool.h"
#include "outcome/PropsShield.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "state/PreRunScreens.h"

namespace store_test {
namespace {

using Key = game::EncodeConfig::Key;
using V = game::ViewsName;
using game::ShoppingViewModule;

// Adds to the store fixture a clock that stands still until a test moves it on a day, and a direct
// look at the stored video count.
class ShopTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        views.RegisterViewModule(std::make_shared<Receiver>(V::RoleFragCollectViewModule));
        engine::ClockControl::SetFixed(638'000'000'000'000'000);
    }
    void TearDown() override {
        engine::ClockControl::UseSystem();
        // An armed shield is static state and would carry over into the next test.
        game::PropsShield::resetShield();
        StoreFixture::TearDown();
    }
    // The default -99 is no possible count, so a key that was not written cannot pass for an
    // allowance used up.
    static int VideosLeft() { return game::PlayerPrefences::GetInt("key_show_shield_ad_count", -99); }
    static void NextDay() { engine::ClockControl::Advance(game::TimeSpan::TicksPerDay); }
};

TEST_F(ShopTest, TheShieldVideosAreRefilledEachDayAndEachPaidOneGivesAShield) {
    // Asked before the stored count is read, here and again after NextDay, so the refill to 5 is
    // looked for only once the shop has been asked.
    ASSERT_TRUE(ShoppingViewModule::getCanShowShieldAd());
    EXPECT_EQ(VideosLeft(), 5);
    // The gain is measured from what the player already holds, so the test does not depend on the
    // starting number.
    const int shields = PropUtil::Get_Shield();
    views.OpenView(V::ShoppingViewModule);
    for (int i = 0; i < 5; ++i) shop->OnClickShieldVideo();
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 5);
    EXPECT_EQ(VideosLeft(), 0);
    EXPECT_FALSE(ShoppingViewModule::getCanShowShieldAd());
    shop->OnClickShieldVideo();
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 5) << "the day's allowance is used up";

    NextDay();
    EXPECT_TRUE(ShoppingViewModule::getCanShowShieldAd());
    EXPECT_EQ(VideosLeft(), 5);
}

TEST_F(ShopTest, TheRoleButtonAsksForTheShopsRolePageAndTheTabFlagEndsWithTheShop) {
    // The request carries an object rather than a plain number, so this observer unpacks it and
    // keeps the open type and the ball type as a pair.
    struct Page : game::EventObserver {
        std::vector<std::pair<int, int>> asked;
        void HandleEvent(const game::EventObject& event) override {
            if (auto* data = event.GetPayload<game::shared::RoleFragCollectDataModule::OpenRolePageData>())
                asked.emplace_back(static_cast<int>(data->mOpenType), data->mBallType);
        }
    } page;
    // The bus is handed the address of a local, so it must be unsubscribed before the test
    // returns; otherwise a later event would reach a dead object.
    test::EventLog::Bus().SubscribeEvent(Type::CC_OPEN_SELECT_ROLE_PAGE, &page);
    ShoppingViewModule::m_isTabOpen = true;
    views.OpenView(V::ShoppingViewModule);
    shop->OnClickOpenRoleFragView();
    test::EventLog::Bus().UnSubscribeEvent(Type::CC_OPEN_SELECT_ROLE_PAGE, &page);
    EXPECT_EQ(page.asked, (std::vector<std::pair<int, int>>{{5, 13}}));
    EXPECT_TRUE(views.IsOpened(V::RoleFragCollectViewModule));

    // Going on to the roles screen does not end the flag; closing the shop does.
    EXPECT_TRUE(ShoppingViewModule::m_isTabOpen);
    views.CloseView(V::ShoppingViewModule);
    EXPECT_FALSE(ShoppingViewModule::m_isTabOpen);
}

TEST_F(ShopTest, GrantingTheTwoHourReviveStartsItsWindowAndNoOtherItemDoes) {
    const std::string now = game::DateTimeTool::DateTimeToString(game::DateTimeTool::NowTime());
    // A shield goes through the same addProp, so the key still being unset shows that the window
    // depends on the item's id.
    PropUtil::addProp(PropUtil::ID_SHIELD, 1);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME, "none"), "none");
    PropUtil::addProp(PropUtil::ID_UNLIMITED_REVIVE_FOR_TWO_HOURS, 1);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME, "none"), now);
    // The fixed clock lets both times be compared with the text taken at the start; granting the
    // item sets them to the same moment.
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_LAST_RECORD_TIME, "none"), now);
}

TEST_F(ShopTest, TheReviveRecordHearsItsEventsButABuyOfferShownOpensTheShop) {
    auto& bus = test::EventLog::Bus();
    auto& record = props->GetArchiving();
    // Three revives bring the record to its upper limit, and entering a level sets the count back
    // to 0.
    for (int i = 0; i < 3; ++i) bus.DispatchEvent(game::EventObject(Type::CC_SET_REVIVEONCE));
    EXPECT_TRUE(record.IsReviveUpperLimit);
    bus.DispatchEvent(game::EventObject(Type::CC_ENTER_LEVEL));
    EXPECT_EQ(record.ReviveCount, 0);
    bus.DispatchEvent(game::EventObject(Type::CC_SET_REVIVEPROP, 4));
    EXPECT_EQ(record.PropCount(), 6);

    // Showing the offer is not a purchase, so the buy count stays at 0 while the shop opens.
    bus.DispatchEvent(game::EventObject(Type::CC_SET_SHOWBUYREVIVEONCE));
    EXPECT_EQ(record.BuyCount(), 0);
    EXPECT_TRUE(views.IsOpened(V::ShoppingViewModule));
}

TEST_F(ShopTest, TheSelectionArmsAHeldShieldAfterTellingTheHudAndWithoutOneAsksItsVideo) {
    test::EventLog events({Type::CC_SELECT_SHIELD, Type::CC_SELECT_ADSHIELD});
    std::vector<std::string> order;
    // This handler only notes the request and grants nothing, which is why the shield is still not
    // armed at the end.
    game::ADUtils::answers.AddShieldHandler = [&order](int count) {
        order.push_back("video shield " + std::to_string(count));
    };
    views.OpenView(V::PropSelectViewModule);

    PropUtil::Set_Shield(1);
    select->SelectShieldBtn();
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_SELECT_SHIELD)}));
    EXPECT_TRUE(game::PropsShield::IsUseingShield());
    // The second press meets a shield already in use, so no further event is raised.
    select->SelectShieldBtn();
    EXPECT_EQ(events.events.size(), 1u) << "an armed shield is not armed again";

    // Both steps are needed to reach the video: an armed shield would end the press early, and a
    // held one would be armed instead.
    game::PropsShield::resetShield();
    PropUtil::Set_Shield(0);
    events.events.clear();
    select->SelectShieldBtn();
    EXPECT_EQ(order, std::vector<std::string>{"video shield 1"});
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_SELECT_ADSHIELD)}));
    EXPECT_FALSE(game::PropsShield::IsUseingShield());
}

// The shop's page: each pack on a card of its own with its price, bought by
// a tap on the card (the diamonds held follow), the shield videos left
// today, the row that leads to the roles, and the back button of the shop
// as its own screen, which the home page's tab has not.
TEST_F(ShopTest, TheShopSellsItsPacksFromTheirCardsAndLeadsToTheRoles) {
    views.OpenView(V::ShoppingViewModule);
    // Collected once and read again after the purchase and even after the shop is reopened, so the
    // test counts on the view keeping the same objects throughout.
    auto objects = game::ViewTools::CollectAllGameObjects(views.GetViewGameObject(V::ShoppingViewModule));
    auto text = [&objects](const char* name) {
        return game::ViewTools::GetComponentOf<ui::Label>(objects, name)->text();
    };
    EXPECT_EQ(text("label_pack1_count"), "100");
    EXPECT_EQ(text("label_pack2_count"), "500");
    EXPECT_EQ(text("label_pack2_price"), "$0.99");
    EXPECT_EQ(game::ViewTools::GetComponentOf<ui::Sprite>(objects, "icon_pack2")->spriteName,
              "diamond_pack_2");
    EXPECT_FALSE(game::ViewTools::GetObjectOf(objects, "btn_pack3")->activeSelf()) << "two packs, two cards";
    // The label's value is the day's allowance, still the full 5 since no video has been watched.
    EXPECT_EQ(text("label_shield_video"), "t3008:5");
    EXPECT_EQ(text("label_diamond"), "0");

    // Taps go by screen position, so moving a card or button in the layout means changing these
    // numbers. This one must hit the first card, as the approval that follows is for the 100 pack.
    TapAt(-255, 305);
    EXPECT_TRUE(views.IsOpened(V::ProcessViewModule));
    Approve("rb.diamond100");
    EXPECT_EQ(PropUtil::Get_Diamond(), 100);
    // The label changes while the shop stays open, so it follows the balance and is not filled
    // only on opening.
    EXPECT_EQ(text("label_diamond"), "100");
    EXPECT_FALSE(views.IsOpened(V::ProcessViewModule));

    TapAt(0, -180);
    EXPECT_TRUE(views.IsOpened(V::RoleFragCollectViewModule));
    views.CloseView(V::RoleFragCollectViewModule);
    TapAt(-300, 585);
    EXPECT_FALSE(views.IsOpened(V::ShoppingViewModule));

    // Set again because closing the shop cleared it, and before the open, since the back button's
    // state is checked right after.
    ShoppingViewModule::m_isTabOpen = true;
    views.OpenView(V::ShoppingViewModule);
    EXPECT_FALSE(game::ViewTools::GetObjectOf(objects, "btn_close")->activeSelf());
}

}  // namespace
}  // namespace store_test
