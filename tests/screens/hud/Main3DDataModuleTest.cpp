/*
 * Checks the role showcase's data module: role prices, the display table, the opening state set by
 * events, the worn role and the camera's viewport. Events travel over the process-wide bus to a
 * module that each test creates anew and subscribes in SetUp, and the results are read from its
 * fields. Prices and the worn role come from stored values and the config table instead, through
 * static calls.
 */
#include "screens/hud/Main3DDataModule.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Root.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "tests/config/ConfigTableFixture.h"
#include "tests/support/Hooks.h"

namespace {

using game::Main3DDataModule;
using BallType = Main3DDataModule::BallType;

class Main3DDataModuleTest : public test::ConfigTableFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        ConfigTableFixture::SetUp();
        // Prices are stored in the preferences, so they are wiped before and after each test to
        // keep one test's price out of another.
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::Reset();
        module->SubscribeEvents(bus);
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        ConfigTableFixture::TearDown();
    }
    void Raise(game::LocalMessageType id) { bus.DispatchEvent(game::EventObject(id)); }
    // The payload's type matters to the receiver: the page-opening event is acted on with an
    // OpenMain3DEventData and ignored with a plain int.
    template <class T>
    void Raise(game::LocalMessageType id, T payload) {
        bus.DispatchEvent(game::EventObject(id, std::move(payload)));
    }

    static game::Prop_product Product(int id, const std::string& store, const std::string& price) {
        game::Prop_product product;
        product.id = id;
        product.product_id_android = store;
        product.default_price = price;
        return product;
    }

    game::EventSystem& bus = game::Singleton<game::EventSystem>::GetSingleton();
    std::shared_ptr<Main3DDataModule> module = std::make_shared<Main3DDataModule>();
};

TEST_F(Main3DDataModuleTest, PricesComeFromEachRolesProductAndFallBackToTheDefault) {
    // The product table is read once per process, so these rows must match the HUD fixture's;
    // otherwise the prices would depend on which test ran first.
    PutRows(
        std::vector<game::Prop_product>{Product(101, "rb.role", "$0.99"), Product(104, "rb.eye", "$2.99")});
    // A price stored under the store id plus "_price" wins over the row's default. The other
    // product has none stored, so its $0.99 stands.
    engine::PlayerPrefs::SetString("rb.eye_price", "€3,49");
    EXPECT_EQ(Main3DDataModule::GetRolePrice(BallType::ShieldBall), "$0.99");
    EXPECT_EQ(Main3DDataModule::GetRolePrice(BallType::DefaultBall), "$0.99");
    EXPECT_EQ(Main3DDataModule::GetRolePrice(BallType::EyeBall), "€3,49");
    // A role whose product has no row has no price to show.
    EXPECT_EQ(Main3DDataModule::GetRolePrice(BallType::SoundBall), "");
}

TEST_F(Main3DDataModuleTest, TheDisplayTableCoversTheFirstNineRoles) {
    // The size check comes first and stops the test on a mismatch, before the at() calls below,
    // which throw on a missing key.
    ASSERT_EQ(module->mDicMessage.size(), 9u);
    const auto& mummy = module->mDicMessage.at(BallType::MummyBall);
    EXPECT_EQ(mummy.TitleID(), 251);
    EXPECT_EQ(mummy.SubTitleID(), 252);
    EXPECT_EQ(mummy.RoleName(), "mu01");
    EXPECT_EQ(mummy.SortID(), 3);
    EXPECT_EQ(module->mDicMessage.at(BallType::FloatBall).SortID(), 8);
    EXPECT_FALSE(module->mDicMessage.contains(BallType::ClownBall));
}

TEST_F(Main3DDataModuleTest, EventsSetTheOpeningAndCountRunStarts) {
    Raise(game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
          game::OpenMain3DEventData(game::eMain3DType::ResultUI, BallType::SnowBall));
    EXPECT_EQ(module->mOpenType, game::eMain3DType::ResultUI);
    EXPECT_EQ(module->mResultCenterType, BallType::SnowBall);
    // Another page's payload on the same event leaves the showcase alone.
    Raise(game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, 7);
    EXPECT_EQ(module->mOpenType, game::eMain3DType::ResultUI);
    Raise(game::LocalMessageType::CC_ON_RESULT_RESTART, BallType::EyeBall);
    EXPECT_EQ(module->mResultCenterType, BallType::EyeBall);

    // A new user sees the showcase after the test run only from the 15th start.
    Main3DDataModule::IsNewUserSource = [] { return true; };
    // Fourteen starts bring the counter to 15, so it begins at 1. At 15 the showcase is still held
    // back; the fifteenth start makes it 16 and lets it through.
    for (int start = 1; start < 15; ++start) Raise(game::LocalMessageType::CC_ON_GAMEPLAY_START);
    EXPECT_EQ(module->mEnterLevelNum, 15);
    EXPECT_FALSE(module->IsCanShowWhenBallTestOver());
    Raise(game::LocalMessageType::CC_ON_GAMEPLAY_START);
    EXPECT_TRUE(module->IsCanShowWhenBallTestOver());
    test::RestoreDefault(Main3DDataModule::IsNewUserSource);
    // A new module has counted no starts, yet may show at once: with the default source back, the
    // limit for new users does not apply.
    EXPECT_TRUE(Main3DDataModule().IsCanShowWhenBallTestOver());
}

TEST_F(Main3DDataModuleTest, TheWornRoleIsTheStoredChoice) {
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_CURRENT_USER_BALL, "5");
    EXPECT_EQ(Main3DDataModule::UseType(), BallType::EyeBall);
    // Centring a role only selects it for display; IsEquip() compares it with the stored choice,
    // which stays at EyeBall throughout.
    module->SetCenterType(BallType::EyeBall);
    EXPECT_TRUE(module->IsEquip());
    module->SetCenterType(BallType::ShieldBall);
    EXPECT_FALSE(module->IsEquip());
}

TEST_F(Main3DDataModuleTest, TheViewportCoversTheWindowOnScreen) {
    // Headless: 720 x 1280 with one interface unit per pixel about the centre.
    auto root = ui::Root::Create();
    ASSERT_TRUE(root->uiCamera());
    auto camera = engine::GameObject::Create("Showcase")->AddComponent<engine::Camera>();
    module->Adapt3DCameraRect(*camera);
    // The rectangle is in fractions of the screen. Across, 44 + 632 = 676 leaves 44 on the other
    // side, so the window is centred; in height, 613 + 334 = 947 leaves 333, so its middle lies at
    // 780 rather than 640.
    EXPECT_NEAR(camera->rect.x, 44.0f / 720, 1e-4);
    EXPECT_NEAR(camera->rect.y, 613.0f / 1280, 1e-4);
    EXPECT_NEAR(camera->rect.width, 632.0f / 720, 1e-4);
    EXPECT_NEAR(camera->rect.height, 334.0f / 1280, 1e-4);
    // Neither object belongs to the fixture, so both are destroyed here to keep them out of later
    // tests.
    engine::Destroy(root->gameObject());
    engine::Destroy(camera->gameObject());
}

}  // namespace
