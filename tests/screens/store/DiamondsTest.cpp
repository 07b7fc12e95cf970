// Buying with diamonds, the diamond shop's top-up of a purchase that lacked
// diamonds, and the purchase success screen's play-now call.

#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "engine/ui/Label.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"

namespace store_test {
namespace {

using Key = game::EncodeConfig::Key;
using V = game::ViewsName;

// The tests drive the shared DiamondManager and the diamond shop over the fixture's two token
// products, priced 60 and 300. The outcomes vector keeps the callbacks in the order they ran, so a
// call that is missing, doubled or out of place fails the comparison.
class DiamondsTest : public StoreFixture {
protected:
    // Buys the goods, recording "ok <id>" or "fail <id>".
    void Buy(int id) {
        // Both callbacks capture this and may run after Buy has returned: a purchase that lacked
        // diamonds stays pending with them, and a later top-up calls the first one into the same
        // vector.
        Diamonds().BuyGoodsWithDiamond(
            id, [this](int got) { outcomes.push_back("ok " + std::to_string(got)); },
            [this](int got) { outcomes.push_back("fail " + std::to_string(got)); });
    }
    // The default "none" tells a key that was not written from one that holds a number.
    static std::string Stored(Key key) { return game::EncodeConfig::GetConfigUnecode(key, "none"); }
    std::vector<std::string> outcomes;
};

TEST_F(DiamondsTest, APurchaseTakesItsTablePriceOrFailsAndAnUnknownIdCallsNothing) {
    test::EventLog events({Type::CC_REFRESH_PROP_BY_DIAMOND});
    PropUtil::Set_Diamond(100);
    // The cheap goods cost 60, so 100 held leaves 40, and the consumed total starts at 60.
    Buy(kCheapGoods);
    EXPECT_EQ(outcomes, std::vector<std::string>{"ok 5"});
    EXPECT_EQ(PropUtil::Get_Diamond(), 40);
    EXPECT_EQ(Stored(Key::KEY_DIAMOND_CONSUME), "60");
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_REFRESH_PROP_BY_DIAMOND, 5)}));
    EXPECT_FALSE(game::BuyDiamondDataModule::m_pending) << "a paid purchase waits for nothing";

    // Too few: the failure, nothing taken, and the purchase waits.
    outcomes.clear();
    // 300 is asked with 40 held. The pending amount is the full price of 300, not the 260 still
    // lacking, because it is compared with the whole balance after a top-up.
    Buy(kDearGoods);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail 7"});
    EXPECT_EQ(PropUtil::Get_Diamond(), 40);
    EXPECT_EQ(game::BuyDiamondDataModule::PendingAmount(), 300);

    // A level's offer is paid the same way, its number as the id.
    outcomes.clear();
    // The offer costs 40, exactly what is left, so a balance equal to the price is enough. The
    // consumed total adds up over purchases: 60 + 40 = 100. The failure callback may be null here
    // since this purchase succeeds.
    Diamonds().BuyLevelWithDiamond(
        23, 40, [this](int got) { outcomes.push_back("level " + std::to_string(got)); }, nullptr);
    EXPECT_EQ(outcomes, std::vector<std::string>{"level 23"});
    EXPECT_EQ(events.events.back(), Raised(Type::CC_REFRESH_PROP_BY_DIAMOND, 23));
    EXPECT_EQ(Stored(Key::KEY_DIAMOND_CONSUME), "100");

    // Cleared first, so an empty vector afterwards proves that neither callback ran for 999, an id
    // with no token row.
    outcomes.clear();
    test::OpenLog log;
    Buy(999);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(log.Errors("Levelid error"), 1);
}

TEST_F(DiamondsTest, ThePackThatReachesThePendingPriceRunsThePurchaseAgainAndClosesTheShop) {
    PropUtil::Set_Diamond(250);
    Buy(kDearGoods);
    ASSERT_EQ(outcomes, std::vector<std::string>{"fail 7"});
    views.OpenView(V::BuyDiamondViewModule);

    // 100 more reaches 300.
    diamondShop->OnClickBuy(kSmallPack);
    // The approval brings the balance to 250 + 100 = 350. That covers 300, so the waiting purchase
    // runs without another Buy and leaves 50.
    Approve("rb.diamond100");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"fail 7", "ok 7"}));
    EXPECT_EQ(PropUtil::Get_Diamond(), 50);
    EXPECT_FALSE(views.IsOpened(V::BuyDiamondViewModule));
    EXPECT_FALSE(views.IsOpened(V::ProcessViewModule));
    // Only diamonds from packs are counted here; the 250 put in with Set_Diamond are not.
    EXPECT_EQ(Stored(Key::KEY_DIAMOND_BUY), "100");
}

TEST_F(DiamondsTest, APackShortOfThePriceKeepsTheShopAndClosingItForgetsThePurchase) {
    Buy(kDearGoods);
    views.OpenView(V::BuyDiamondViewModule);
    diamondShop->OnClickBuy(kSmallPack);
    Approve("rb.diamond100");
    // 100 is short of 300, so the purchase is neither run nor reported as failed a second time.
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail 7"});
    EXPECT_TRUE(views.IsOpened(V::BuyDiamondViewModule));

    // Closing drops the pending purchase. The big pack then lifts the balance to 600, which would
    // cover 300, so the untouched 600 shows that nothing was waiting any more.
    views.CloseView(V::BuyDiamondViewModule);
    views.OpenView(V::BuyDiamondViewModule);
    diamondShop->OnClickBuy(kBigPack);
    Approve("rb.diamond500");
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail 7"}) << "an old purchase never runs again";
    EXPECT_EQ(PropUtil::Get_Diamond(), 600);
    EXPECT_EQ(Stored(Key::KEY_DIAMOND_BUY), "600");
}

// The success screen says what the last purchase opened: the world the
// screen that sold it names, else a whole set, and the diamonds it took.
TEST_F(DiamondsTest, TheSuccessScreenSaysWhatWasBought) {
    // An inactive label reads as "(hidden)", so leftover text on a label that is not displayed
    // cannot satisfy an expectation.
    auto text = [this](const char* name) {
        const auto objects =
            game::ViewTools::CollectAllGameObjects(views.GetViewGameObject(V::BuyDiamondSuccessViewModule));
        const auto label = game::ViewTools::GetComponentOf<ui::Label>(objects, name);
        return label->gameObject()->activeSelf() ? label->text() : std::string("(hidden)");
    };
    PropUtil::Set_Diamond(100);
    Buy(kCheapGoods);
    // Set by hand in place of the selling screen, and before the open, so the screen finds it.
    // World 11 appears as text 10011 inside text 3010.
    game::BuyDiamondDataModule::m_boughtLevel = 11;
    views.OpenView(V::BuyDiamondSuccessViewModule);
    EXPECT_EQ(text("label_item"), "t3010:t10011");
    EXPECT_EQ(text("label_spent"), "-60");
    views.CloseView(V::BuyDiamondSuccessViewModule);
    EXPECT_EQ(game::BuyDiamondDataModule::m_boughtLevel, 0) << "the world is forgotten with the screen";

    views.OpenView(V::BuyDiamondSuccessViewModule);
    EXPECT_EQ(text("label_item"), "t3011:{0}") << "the texts of these tests all take a value";
}

TEST_F(DiamondsTest, TheSuccessScreenRunsThePlayNowCallOnItsButtonAndForgetsItOnAnyClose) {
    int played = 0;
    // The call is held in a static member but captures a local by reference, so it has to be gone
    // before the test returns; both ways of closing the screen see to that.
    game::BuyDiamondDataModule::PlayNowCall = [&played] { ++played; };
    views.OpenView(V::BuyDiamondSuccessViewModule);
    success->OnClickClose();
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(views.IsOpened(V::BuyDiamondSuccessViewModule));
    EXPECT_FALSE(game::BuyDiamondDataModule::PlayNowCall);

    // This round closes through the view manager instead of the button. The count stays at 1, yet
    // the call is dropped, so it cannot run from a later success screen.
    game::BuyDiamondDataModule::PlayNowCall = [&played] { ++played; };
    views.OpenView(V::BuyDiamondSuccessViewModule);
    views.CloseView(V::BuyDiamondSuccessViewModule);
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(game::BuyDiamondDataModule::PlayNowCall);
}

}  // namespace
}  // namespace store_test
