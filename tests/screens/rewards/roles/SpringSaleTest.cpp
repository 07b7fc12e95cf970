// The spring sale: the tier's products, the screen's texts and its three
// two-second phases, the purchase ending the sale and opening the role
// collection screen, the failure's report, and the countdown that reads the
// time left and raises the sale's end once.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "persistence/EncodeConfig.h"
#include "screens/rewards/Install.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "screens/rewards/RoleFragTimeMono.h"
#include "screens/rewards/SpringSaleMono.h"
#include "screens/rewards/SpringSaleViewModule.h"
#include "tests/screens/rewards/roles/RolesFixture.h"

namespace {

using game::RoleFragCollectDataModule;
using game::SpringSaleViewModule;
using Key = game::EncodeConfig::Key;
// The name the view manager knows the sale screen by; the tests ask IsOpened with it.
constexpr auto kName = "SpringSaleViewModule";

class SpringSaleTest : public roles_test::RolesFixture {
protected:
    // The clock is pinned before the data module is made and registered, so a time read from then
    // on is the fixed 10:00:00, which is also the moment the sales below start.
    void SetUp() override {
        RolesFixture::SetUp();
        At(10, 0, 0);
        data = std::make_shared<RoleFragCollectDataModule>();
        game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(data);
        views.RegisterViewModule(sale);
        collection = Register("RoleFragCollectViewModule");
    }
    // The views close while the clock is still fixed and the base fixture still stands. The fixed
    // time is static, so it has to be cleared here or it would reach the tests that run next.
    void TearDown() override {
        views.CloseAllView();
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        RolesFixture::TearDown();
    }
    static void At(int hour, int minute, int second) {
        game::SystemClock::SetFixedNowForTests(game::DateTime::FromParts(2024, 5, 1, hour, minute, second));
    }
    // The fragment count goes in before the screen is asked for, since it decides the tier. The
    // sale may refuse to open, as at the end of the countdown test, so callers check IsOpened
    // themselves.
    void StartSale(int frags) {
        RoleFragCollectDataModule::SetFragNum(frags);
        data->OpenSpringSaleUI();
        tree.Frames(1);
    }

    std::shared_ptr<RoleFragCollectDataModule> data;
    std::shared_ptr<SpringSaleViewModule> sale = std::make_shared<SpringSaleViewModule>();
    std::shared_ptr<Receiver> collection;
};

// With 90 of 200 fragments 110 are missing, so the offer is the pack of 120: sale product 1019 at
// $3, against regular product 1016 at $6.
TEST_F(SpringSaleTest, NinetyFragmentsGetTheHundredAndTwentyOfferAndItsThreePhases) {
    StartSale(90);
    ASSERT_TRUE(views.IsOpened(kName));
    EXPECT_EQ(sale->mLabelFragNum->text(), "90/200");
    EXPECT_EQ(sale->mLabelNeedNum->text(), "120");
    EXPECT_EQ(sale->mLabelNowPrice->text(), "$3");
    EXPECT_EQ(sale->mLabelPreviousPrice->text(), "$6");
    EXPECT_EQ(sale->mLabelQuit->text(), "t110");
    EXPECT_EQ(sale->mLabelTitle->text(), "t314");

    auto mono = sale->mMono;
    ASSERT_TRUE(mono && mono->mSpriteBar && mono->mSpriteFront && mono->mSpriteVirtual && mono->mSpriteRole);
    EXPECT_FALSE(mono->mSpriteFront->gameObject()->activeSelf());
    // Each wait ends slightly past a phase's edge. After 2.02 s the first phase is done and the
    // bar stands at 90 / 200 = 0.45.
    Run(2.02);
    EXPECT_FLOAT_EQ(mono->mSpriteBar->fillAmount, 0.45f);
    EXPECT_TRUE(mono->mSpriteFront->gameObject()->activeSelf());
    EXPECT_NEAR(mono->mSpriteFront->transform()->localPosition().x, -21.1f, 1e-3);
    EXPECT_LT(mono->mSpriteVirtual->fillAmount, 0.5f);
    // Halfway through the second phase the virtual bar is between its start and full; an even rise
    // from 0.45 to 1 would be near 0.73 here.
    Run(1.0);
    EXPECT_GT(mono->mSpriteVirtual->fillAmount, 0.6f);
    EXPECT_LT(mono->mSpriteVirtual->fillAmount, 0.9f);
    EXPECT_TRUE(mono->mRoleShaked);
    // At 4.07 s the second phase is over: 90 + 120 covers the 200, so the virtual bar is full.
    // mRoleShaked is false just while the third phase runs.
    Run(1.05);
    EXPECT_FLOAT_EQ(mono->mSpriteVirtual->fillAmount, 1.0f);
    EXPECT_FALSE(mono->mRoleShaked) << "the role shakes";
    Run(2.05);
    EXPECT_TRUE(mono->mRoleShaked);
    EXPECT_NEAR(mono->mSpriteRole->transform()->localEulerAngles().z, 0, 1e-4);
}

TEST_F(SpringSaleTest, BuyingEndsTheSaleAndOpensTheCollectionAndAFailureReportsItsScene) {
    // Fragments held, then the sale and regular products. The smallest pack that covers the gap is
    // taken: 150 lacks 50 and gets the 80, 199 lacks 1 and gets the 40.
    const std::pair<int, std::pair<int, int>> tiers[] = {
        {90, {1019, 1016}}, {150, {1018, 1015}}, {199, {1017, 1014}}};
    for (const auto& [frags, products] : tiers) {
        const auto& tier = data->mSpringSaleMessageDic.at(RoleFragCollectDataModule::SaleTierOf(frags));
        const auto got = SpringSaleViewModule::ProductsOf(tier.mFragNum);
        EXPECT_EQ(std::pair(got.sale, got.regular), products) << frags;
    }

    StartSale(150);
    sale->OnClickPurchase();
    EXPECT_TRUE(views.IsOpened(game::ViewsName::ProcessViewModule));
    PayAnswer(LastNonce(), "rb.p1018", "cancelled");
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
    EXPECT_TRUE(views.IsOpened(kName)) << "the sale goes on";
    auto rows = Rows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "orvanta_games_rolechips scenes=1&action=2&ptype=5"),
              rows.end());
    EXPECT_EQ(rows.back(),
              "orvanta_games_neigou scenes=78&action=4&purchaseTime=0&purchasetoken=0&signature=0");

    // The cancelled purchase is finished, so a second click starts another, and LastNonce is read
    // again to answer that one.
    sale->OnClickPurchase();
    PayAnswer(LastNonce(), "rb.p1018", "success");
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_PAYED_SPRING_SALE, ""), "1");
    EXPECT_FALSE(data->IsInSpringSale());
    EXPECT_FALSE(views.IsOpened(kName));
    EXPECT_TRUE(views.IsOpened("RoleFragCollectViewModule"));
}

TEST_F(SpringSaleTest, TheCountdownReadsTheTimeLeftAndRaisesTheEndOnce) {
    StartSale(90);
    auto holder = engine::GameObject::Create("role_time");
    auto label = holder->AddComponent<ui::Label>();
    auto countdown = holder->AddComponent<game::RoleFragTimeMono>();
    countdown->mLabelTime = label;
    // The sale began at 10:00:00 and lasts an hour, so one second later 59:59 is left; at
    // 10:17:53, 1073 s of the 3600 are gone and 42:07 remains.
    At(10, 0, 1);
    tree.Frames(2);
    EXPECT_EQ(label->text(), "00:59:59");
    At(10, 17, 53);
    tree.Frames(1);
    EXPECT_EQ(label->text(), "00:42:07");

    // The log starts before the clock passes the hour, and five frames run after it, so an end
    // raised again by a later frame would be counted.
    test::EventLog over({game::LocalMessageType::CC_ROLE_FRAG_TIME_OVER});
    At(11, 0, 1);
    tree.Frames(5);
    EXPECT_EQ(over.events.size(), 1u) << "once, not every frame";
    EXPECT_FALSE(views.IsOpened(kName)) << "the sale screen closes on it";
    EXPECT_EQ(label->text(), "00:42:07") << "never a negative time";

    // A day has not passed since the start: no new sale opens.
    StartSale(90);
    EXPECT_FALSE(views.IsOpened(kName));
}

}  // namespace
