/*
 * Buys products from the fixture's table through IAPManager and checks what is granted, reported
 * and refused. A purchase asks the platform for support, then sends the store id, a number from
 * the product's row and a fresh nonce. The answer comes back to the bridge object as JSON and
 * counts only if both nonce and product match a waiting purchase. Items are granted before the
 * success callback runs, and each purchase is settled once. The last test covers store prices,
 * which are kept in the player's preferences with the table's price as fallback.
 */
#include "services/monetisation/IAPManager.h"

#include <gtest/gtest.h>

#include "MonetisationFixture.h"
#include "screen_registry/ViewsName.h"
#include "state/GameManagerShared.h"
#include "state/LoginViewModuleShared.h"
#include "tests/support/LogGate.h"

namespace {

using game::IAPManager;
using game::PropUtil;
using Type = game::LocalMessageType;

class IAPManagerTest : public test::MonetisationFixture {
protected:
    // Buys the product, recording the outcome as "success <id>" (with the
    // counts of lives and shields the callback found) or "failure <response>".
    void Buy(int productId) {
        // An id without a row gives a null product. PurchaseProduct accepts that and turns it into
        // the failure callback, which a test below relies on.
        IAPManager::PurchaseProduct(
            IAPManager::getProductInfo(productId),
            [this](const game::Prop_product& product) {
                // The counts are read inside the callback, so the recorded text shows what had
                // been granted at that moment and not what the test finds later.
                outcomes.push_back("success " + std::to_string(product.id) + " lives " +
                                   std::to_string(PropUtil::Get_Ball()) + " shields " +
                                   std::to_string(PropUtil::Get_Shield()));
            },
            [this](int response) { outcomes.push_back("failure " + std::to_string(response)); });
    }
    // The callbacks write here through the test object, so no purchase may be answered after that
    // object is gone.
    std::vector<std::string> outcomes;
};

TEST_F(IAPManagerTest, AnApprovedPurchaseGrantsItsItemsBeforeTheSuccessCallback) {
    test::EventLog events({Type::CC_PROP_REFRESH});
    const int lives = PropUtil::Get_Ball();
    const int shields = PropUtil::Get_Shield();
    const int levitates = PropUtil::Get_Levitate();
    Buy(kShieldProduct);
    // The arguments come from the product's row: its store id and its sence, 12, followed by the
    // nonce that the answer has to repeat.
    EXPECT_EQ(CallsOf("Pay"),
              (std::vector<std::string>{"isSupport()", "pay(\"rb.shield5\", 12, \"" + LastNonce() + "\")"}));
    EXPECT_TRUE(outcomes.empty());  // the store answers a frame later
    tree.Frame();
    EXPECT_EQ(outcomes, std::vector<std::string>{"success 3 lives " + std::to_string(lives) + " shields " +
                                                 std::to_string(shields + 5)});
    // The payload is the item id, not the product id. Both are 3 for this product, but the gift
    // below, product 20, raises 1, 3 and 16.
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_PROP_REFRESH, 3)}));

    // A gift grants each slot that holds an item.
    outcomes.clear();
    events.events.clear();
    Buy(kGiftProduct);
    tree.Frame();
    // Shields stand at +7 because the 5 from the first purchase are still there and the gift adds
    // 2. Slots 3 and 5 of the gift hold -1 and are skipped without ending the walk, so the
    // levitate in slot 4 is still granted.
    EXPECT_EQ(outcomes, std::vector<std::string>{"success 20 lives " + std::to_string(lives + 10) +
                                                 " shields " + std::to_string(shields + 7)});
    EXPECT_EQ(PropUtil::Get_Levitate(), levitates + 1);
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_PROP_REFRESH, 1),
                                                               Raised(Type::CC_PROP_REFRESH, 3),
                                                               Raised(Type::CC_PROP_REFRESH, 16)}));
    EXPECT_EQ(IAPManager::PendingPurchases(), 0u);
}

TEST_F(IAPManagerTest, PremiumIsRecordedAndRaisesThePurchaseEvent) {
    test::EventLog events({Type::CC_LIVE_PURCHASE});
    Buy(kPremiumProduct);
    tree.Frame();
    // Premium is not a counted item like shields: it is recorded in the player's profile and
    // announced with its own event, which has no payload.
    EXPECT_TRUE(game::PlayerProfiler::HavePurchasedPermanentPremium());
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_LIVE_PURCHASE)}));
}

TEST_F(IAPManagerTest, PurchasesThatCannotRunFailOrShowTheOfflineDialog) {
    // Offline: the dialog, the busy overlay closed, no callback, nothing asked.
    const int shields = PropUtil::Get_Shield();
    game::shared::LoginViewModule::mIsOpenLoginView = true;
    // The overlay is opened as a buying screen would have it. The purchase must close it when
    // offline, since no answer will come to do so.
    views.OpenView(game::ViewsName::ProcessViewModule);
    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    Buy(kShieldProduct);
    EXPECT_TRUE(views.IsOpened(game::ViewsName::DialogYesViewModule));
    EXPECT_EQ(dialogYes->m_message->text(), "t46");
    EXPECT_EQ(dialogYes->m_yesLabel->text(), "t58");
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
    // Offline, neither callback runs. A caller must not count on getting an outcome from every
    // purchase, as the dialog is the only reaction here.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(CallsOf("Pay").empty());
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ToastViewModule));
    engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);

    // No product, no support: the failure at once, told in the toast.
    test::OpenLog log;
    // The two rounds fail at different steps: product 999 has no row and fails before the platform
    // is asked, while the second round fails on the answer to isSupport.
    for (const char* mode : {"approve", "unsupported"}) {
        SCOPED_TRACE(mode);
        platform::Desktop::SetSetting("pay.mode", mode);
        // The toast of the round before would still be open and make the check below pass without
        // a new one.
        views.CloseView(game::ViewsName::ToastViewModule);
        // The string_view makes this a comparison of the text; comparing the two char pointers
        // would not.
        Buy(std::string_view(mode) == "approve" ? 999 : kShieldProduct);
        // No frame has run since the purchase, so these failures arrive inside the call itself,
        // unlike a declined payment.
        EXPECT_EQ(outcomes.back(), "failure -1");
        EXPECT_TRUE(views.IsOpened(game::ViewsName::ToastViewModule));
        EXPECT_EQ(ToastText(), "t3001");
    }
    // Two purchases but only one query: the unknown product never got as far as the platform, and
    // no pay call was sent for either.
    EXPECT_EQ(CallsOf("Pay"), std::vector<std::string>{"isSupport()"});

    // Declined: the failure and the toast when the store answers, and
    // nothing granted.
    outcomes.clear();
    views.CloseView(game::ViewsName::ToastViewModule);
    platform::Desktop::SetSetting("pay.mode", "decline");
    Buy(kShieldProduct);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ToastViewModule));
    tree.Frame();
    EXPECT_EQ(outcomes, std::vector<std::string>{"failure -1"});
    EXPECT_EQ(ToastText(), "t3001");
    // The count was taken at the top of the test, so this covers every failed attempt above and
    // not just the declined one.
    EXPECT_EQ(PropUtil::Get_Shield(), shields);
}

TEST_F(IAPManagerTest, OnlyTheAnswerToAPendingPurchaseIsTakenAndOnlyOnce) {
    platform::Desktop::SetSetting("pay.mode", "scripted");
    platform::Desktop::SetAnswer("Pay", "isSupport", {.returns = true});
    const int shields = PropUtil::Get_Shield();
    Buy(kShieldProduct);
    const std::string nonce = LastNonce();
    ASSERT_EQ(nonce.size(), 16u);
    test::OpenLog log;
    PayAnswer("0000000000000000", "rb.shield5", "success");  // nobody waits for it
    // The nonce is right but the product is not. Both must match, or the payment for one product
    // could release another.
    PayAnswer(nonce, "rb.gift", "success");                  // another product
    PayAnswer("", "rb.shield5", "success");
    game::NativeUtils::Instance()->gameObject()->SendMessage("onPayCallback", "not json");
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(PropUtil::Get_Shield(), shields);
    EXPECT_EQ(log.Warnings("is ignored"), 4);
    // A rejected answer must not use up the purchase: it is still waiting after four of them, and
    // the correct answer below is still taken.
    EXPECT_EQ(IAPManager::PendingPurchases(), 1u);

    PayAnswer(nonce, "rb.shield5", "success");
    // The purchase was removed when the first answer was taken, so this copy matches nothing.
    // Shields rise by 5 and not by 10.
    PayAnswer(nonce, "rb.shield5", "success");
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 5);

    // Any status but success fails; a new purchase has a new nonce.
    Buy(kShieldProduct);
    // A nonce belongs to one purchase. If it were reused, a late copy of the old answer could
    // settle the new purchase.
    EXPECT_NE(LastNonce(), nonce);
    // The status "pending" is no waiting state here. It ends the purchase as a failure, with
    // nothing granted.
    PayAnswer(LastNonce(), "rb.shield5", "pending");
    EXPECT_EQ(outcomes.back(), "failure -1");
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 5);
}

TEST_F(IAPManagerTest, APaymentConfirmedAfterTheBusyOverlayClosedIsStillGranted) {
    platform::Desktop::SetSetting("pay.mode", "scripted");
    platform::Desktop::SetAnswer("Pay", "isSupport", {.returns = true});
    const int shields = PropUtil::Get_Shield();
    views.OpenView(game::ViewsName::ProcessViewModule);
    Buy(kShieldProduct);
    Run(21, 0.25);
    // The overlay has closed by itself while the purchase goes on waiting. The two are
    // independent, so a slow payment still yields its five shields.
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
    PayAnswer(LastNonce(), "rb.shield5", "success");
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 5);
}

TEST_F(IAPManagerTest, AtMostSixteenPurchasesWait) {
    platform::Desktop::SetSetting("pay.mode", "scripted");
    platform::Desktop::SetAnswer("Pay", "isSupport", {.returns = true});
    // In scripted mode nobody answers, so each of these purchases stays in the waiting list and
    // fills it to its limit.
    for (size_t i = 0; i < IAPManager::kMaxPendingPurchases; ++i) Buy(kShieldProduct);
    EXPECT_TRUE(outcomes.empty());
    Buy(kShieldProduct);
    // The one failure belongs to the purchase beyond the limit. Those already waiting are not
    // dropped to make room, since their payments may still be confirmed.
    EXPECT_EQ(outcomes, std::vector<std::string>{"failure -1"});
}

TEST_F(IAPManagerTest, AGiftWithoutARowGrantsNothing) {
    const int shields = PropUtil::Get_Shield();
    test::OpenLog log;
    // This product points to gift 99, while the gift table holds only row 7. The payment itself is
    // approved, so the missing row shows up only when the items are to be granted.
    Buy(kBrokenGiftProduct);
    tree.Frame();
    EXPECT_EQ(log.Errors("which has no row"), 1);
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(PropUtil::Get_Shield(), shields);
}

TEST_F(IAPManagerTest, StorePricesAreKeptForTheTablesProductsOnly) {
    const game::Prop_product* shields = IAPManager::getProductInfo(kShieldProduct);
    ASSERT_TRUE(shields);
    EXPECT_FALSE(IAPManager::getProductInfo(999));
    // No store price has been stored yet, so the default price from the product's row is returned.
    EXPECT_EQ(IAPManager::GetProductPrice(*shields), "$0.99");

    IAPManager::RefreshProductPrices();
    // One query asks for every product of the table, with the store ids joined by "|" in the order
    // of the rows.
    EXPECT_EQ(CallsOf("Pay").back(), "queryProductPrices(\"rb.infinite|rb.shield5|rb.gift|rb.broken\")");

    test::OpenLog log;
    // Five entries, of which one is kept. The others are a product not in the table, an entry
    // without a price, a price with a line break in it (the raw string leaves \n for the JSON
    // parser to decode) and a bare number. Each is warned about by itself, so one bad entry does
    // not cost the good ones.
    game::NativeUtils::Instance()->gameObject()->SendMessage(
        "onPayProductInfos",
        R"([{"productId":"rb.shield5","price":"1,09 €"},{"productId":"rb.other","price":"$9"},
            {"productId":"rb.gift"},{"productId":"rb.infinite","price":"bad\nprice"},7])");
    EXPECT_EQ(IAPManager::GetProductPrice(*shields), "1,09 €");
    // The price is stored under the store id plus "_price", which is also the key that the checks
    // below look for on the rejected entries.
    EXPECT_EQ(engine::PlayerPrefs::GetString("rb.shield5_price"), "1,09 €");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("rb.other_price"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("rb.infinite_price"));
    EXPECT_EQ(log.Warnings("is ignored"), 4);

    // This is valid JSON but not a list, so the whole message is refused with a single warning.
    game::NativeUtils::Instance()->gameObject()->SendMessage("onPayProductInfos", "{}");
    EXPECT_EQ(log.Warnings("not a JSON list"), 1);
}

}  // namespace
