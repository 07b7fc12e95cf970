/*
 * Exercises three screens around the tower's ball count: a timed wait for the refill, an advert
 * offer and a sale. Whether the wait runs depends on a stored start, kept as milliseconds in text,
 * and on the fixed clock, so tests set both before they open it. The advert and purchase callbacks
 * are called directly on the screen objects the fixture holds. When one applies, it changes the
 * balls or the items and closes its screen.
 */
#include "screens/modes/ColourBallScreens.h"

#include <gtest/gtest.h>

#include "services/monetisation/ADUtils.h"
#include "tests/screens/modes/tower/TowerFixture.h"
#include "tests/support/EventLog.h"

using namespace game;

namespace {

class ColourBallScreensTest : public test::TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        // The three types differ, so they are converted to their common base to go through one
        // loop.
        for (auto& view : {std::shared_ptr<ColourBallScreen>(wait), std::shared_ptr<ColourBallScreen>(offer),
                           std::shared_ptr<ColourBallScreen>(sale)})
            Views().RegisterViewModule(view);
    }
    void TearDown() override {
        // Views are closed while their modules are still registered; the base fixture is torn down
        // last.
        Views().CloseAllView();
        for (ViewModule* view : {static_cast<ViewModule*>(wait.get()), static_cast<ViewModule*>(offer.get()),
                                 static_cast<ViewModule*>(sale.get())})
            Views().UnRegisterViewModule(*view);
        TowerFixture::TearDown();
    }
    std::shared_ptr<AddBallTimeViewModule> wait = std::make_shared<AddBallTimeViewModule>();
    std::shared_ptr<AddColoursBallViewModule> offer = std::make_shared<AddColoursBallViewModule>();
    std::shared_ptr<BuyColorBallViewModule> sale = std::make_shared<BuyColorBallViewModule>();
};

TEST_F(ColourBallScreensTest, TheWaitCountsDownToTheRefillAndClosesItself) {
    PlayerDataModule().SetTowerLevelBall(0);
    // The start lies 59 minutes 30 seconds back. The wait lasts an hour, so 30 seconds are left
    // and the label reads " 00:30", with its leading space.
    const DateTime local = *DateTime::FromParts(2024, 5, 1, 12, 0) - TimeSpan::FromSeconds(59 * 60 + 30);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_END_COLORBBALL_TIME,
                                   std::to_string(DateTimeTool::GetGreenSpaneTotalMilliseconds(local)));
    Views().OpenView(std::string(ViewsName::AddBallTimeViewModule));
    ASSERT_TRUE(IsOpened(ViewsName::AddBallTimeViewModule));
    auto root = Views().GetUIRoot()->transform()->Find("AddBallTimeViewModule");
    ASSERT_TRUE(root);
    auto text = [&root](const char* path) {
        return root->Find(path)->gameObject()->GetComponent<ui::Label>()->text();
    };
    EXPECT_EQ(text("label_title"), " 00:30");
    EXPECT_EQ(text("btn_bg/ButtonNameLabel"), "+5");

    SystemClock::SetFixedNowForTests(kUtcNow + TimeSpan::FromSeconds(30));
    // The clock now stands at the very end of the hour. The frames let the countdown take its next
    // step, notice that and close the screen.
    tree.Frames(70);
    EXPECT_FALSE(IsOpened(ViewsName::AddBallTimeViewModule));

    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_END_COLORBBALL_TIME, "0");
    Views().OpenView(std::string(ViewsName::AddBallTimeViewModule));
    EXPECT_FALSE(IsOpened(ViewsName::AddBallTimeViewModule)) << "never ran out: closes on its first step";

    // A wait that began in the future (the clock set back) is over.
    EncodeConfig::SetConfigUnecode(
        EncodeConfig::Key::KEY_END_COLORBBALL_TIME,
        std::to_string(DateTimeTool::GetGreenSpaneTotalMilliseconds(local + TimeSpan::FromHours(2))));
    Views().OpenView(std::string(ViewsName::AddBallTimeViewModule));
    EXPECT_FALSE(IsOpened(ViewsName::AddBallTimeViewModule)) << "a start ahead of the clock";

    // Run out this very moment, 0.6 ms into a millisecond: the start is kept
    // rounded up, a fraction of a millisecond ahead of the clock, and still waits.
    SystemClock::SetFixedNowForTests(kUtcNow + TimeSpan{6'000});
    // Seen from 0.6 ms, the next whole millisecond is 0.4 ms ahead. The screen has to accept so
    // small a lead as a wait just begun, while the two hours above count as a clock set back.
    EncodeConfig::SetConfigUnecode(
        EncodeConfig::Key::KEY_END_COLORBBALL_TIME,
        std::to_string(DateTimeTool::GetGreenSpaneTotalMilliseconds(DateTimeTool::NowTime())));
    Views().OpenView(std::string(ViewsName::AddBallTimeViewModule));
    EXPECT_TRUE(IsOpened(ViewsName::AddBallTimeViewModule)) << "a start rounded up to the next millisecond";
}

TEST_F(ColourBallScreensTest, TheAdvertsFillToTheCapOnlyWhileTheirScreenIsOpen) {
    test::EventLog events({LocalMessageType::CC_REFRESH_SMALLTOWER});
    PlayerDataModule().SetTowerLevelBall(1);
    wait->Ads_Call_Success(ADUtils::SENCE_ADD_COLOURSBALL_TIME);
    EXPECT_EQ(PlayerDataModule().GetTowerLevelBall(), 1) << "closed: ignored";
    EXPECT_TRUE(events.events.empty());

    // A start at the present moment leaves the whole wait to run, so the screen stays open to
    // receive the advert.
    EncodeConfig::SetConfigUnecode(
        EncodeConfig::Key::KEY_END_COLORBBALL_TIME,
        std::to_string(DateTimeTool::GetGreenSpaneTotalMilliseconds(DateTimeTool::NowTime())));
    Views().OpenView(std::string(ViewsName::AddBallTimeViewModule));
    wait->Ads_Call_Success(ADUtils::SENCE_ADD_COLOURSBALL);
    EXPECT_TRUE(IsOpened(ViewsName::AddBallTimeViewModule)) << "another scene";
    wait->Ads_Call_Success(ADUtils::SENCE_ADD_COLOURSBALL_TIME);
    // Filled up to 5, not raised by 5: from 1 ball the result is 5 and not 6.
    EXPECT_EQ(PlayerDataModule().GetTowerLevelBall(), 5);
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_FALSE(IsOpened(ViewsName::AddBallTimeViewModule));

    PlayerDataModule().SetTowerLevelBall(0);
    Views().OpenView(std::string(ViewsName::AddColoursBallViewModule));
    // The scene the wait ignored is the one this screen answers to, so each advert reaches just
    // its own screen.
    offer->Ads_Call_Success(ADUtils::SENCE_ADD_COLOURSBALL);
    EXPECT_EQ(PlayerDataModule().GetTowerLevelBall(), 5);
    EXPECT_FALSE(IsOpened(ViewsName::AddColoursBallViewModule));
}

TEST_F(ColourBallScreensTest, ThePurchaseOfProductTwentyThreeGivesUnlimitedBalls) {
    test::EventLog events({LocalMessageType::CC_REFRESH_SMALLTOWERSHAKE});
    Views().OpenView(std::string(ViewsName::BuyColorBallViewModule));
    Prop_product other;
    other.id = 17;
    // A purchase of some other product reaches the screen too. It must neither grant anything nor
    // close the sale.
    sale->PaySuccess(other);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_INFINITE_CAIBALL), 0);
    EXPECT_TRUE(IsOpened(ViewsName::BuyColorBallViewModule));

    Prop_product product;
    product.id = BuyColorBallViewModule::kProduct;
    sale->PaySuccess(product);
    // Unlimited balls are kept as an item, so owning them means a count of 1 and the ball count
    // itself isn't touched here.
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_INFINITE_CAIBALL), 1);
    // The log has been listening since before the first call, so a single event also shows that
    // the other product sent none.
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_FALSE(IsOpened(ViewsName::BuyColorBallViewModule));
}

}  // namespace
