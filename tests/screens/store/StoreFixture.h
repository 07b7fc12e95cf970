#pragma once
// The store's screens over the adverts and purchases of the desktop stand-in:
// the monetisation fixture's shared screens and tables, with the diamond item
// and the two-hour revive in the item table, two diamond packs in the product
// table and two token products (the config registry reads each table once per
// program, so every test of the program sees these rows). The store's data
// modules and screens are registered as the launcher registers them.

#include <memory>
#include <string>
#include <vector>

#include "config/LocalModelManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screens/store/BuyDiamondDataModule.h"
#include "screens/store/BuyDiamondSuccessViewModule.h"
#include "screens/store/BuyDiamondViewModule.h"
#include "screens/store/DiamondManager.h"
#include "screens/store/PropSelectViewModules.h"
#include "screens/store/PropsDataModule.h"
#include "screens/store/ShopDataModule.h"
#include "screens/store/ShoppingViewModule.h"
#include "tests/services/monetisation/MonetisationFixture.h"

namespace store_test {

using game::PropUtil;
using Type = game::LocalMessageType;

class StoreFixture : public test::MonetisationFixture {
protected:
    static constexpr int kSmallPack = 40, kBigPack = 41;
    static constexpr int kCheapGoods = 5, kDearGoods = 7;

    void SetUp() override {
        MonetisationFixture::SetUp();
        PutRows(std::vector<game::Prop_prop>{
            ItemRow(1, "prop_ball", 5), ItemRow(2, "prop_infinite", 0), ItemRow(3, "prop_shield", 1),
            ItemRow(5, "prop_fuhuo", 0), ItemRow(6, "prop_super_heart", 0), ItemRow(8, "prop_revive_2h", 0),
            ItemRow(9, "prop_revive_24h", 0), ItemRow(10, "prop_ball_24h", 0),
            ItemRow(11, "prop_privilege", 0), ItemRow(12, "prop_diamond", 0),
            ItemRow(16, "prop_levitate", 0)});
        // Diamond packs, the revive package, super hearts
        // and the play package.
        auto products = ProductRows();
        products.push_back(Pack(kSmallPack, 100, "rb.diamond100"));
        products.push_back(Pack(kBigPack, 500, "rb.diamond500"));
        products.push_back(Product(10, 5, 99, "rb.revive99"));
        products.push_back(Product(17, 6, 5, "rb.superheart"));
        products.push_back(Product(18, 9, 1, "rb.playpackage"));
        PutRows(products);
        PutRows(std::vector<game::Prop_tokensproduct>{Token(kCheapGoods, 60), Token(kDearGoods, 300)});
        Reset();
        game::Singleton<game::DiamondManager>::GetSingleton().Init();
        auto& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
        modules.RegisterDataModule(props);
        modules.RegisterDataModule(shopData);
        modules.RegisterDataModule(std::make_shared<game::BuyDiamondDataModule>());
        views.RegisterViewModule(shop);
        views.RegisterViewModule(diamondShop);
        views.RegisterViewModule(success);
        views.RegisterViewModule(select);
    }
    void TearDown() override {
        Reset();
        MonetisationFixture::TearDown();
    }
    static void Reset() {
        game::BuyDiamondDataModule::ResetForTests();
        game::ShoppingViewModule::m_isTabOpen = false;
        game::ShoppingViewModule::m_locateItem = -1;
    }

    static game::Prop_product Pack(int id, int diamonds, const std::string& store) {
        return Product(id, game::DiamondManager::kDiamondItem, diamonds, store);
    }
    static game::Prop_product Product(int id, int item, int count, const std::string& store) {
        game::Prop_product product;
        product.id = id;
        product.prop_id = item;
        product.count = count;
        product.gift_id = -1;
        product.product_id_android = store;
        product.sence = 50;
        product.default_price = "$0.99";
        return product;
    }
    static game::Prop_tokensproduct Token(int id, int price) {
        game::Prop_tokensproduct token;
        token.id = id;
        token.count = price;
        return token;
    }

    // The pay side approves the last purchase of that store product.
    static void Approve(const std::string& storeId) { PayAnswer(LastNonce(), storeId, "success"); }

    static game::DiamondManager& Diamonds() { return game::Singleton<game::DiamondManager>::GetSingleton(); }

    std::shared_ptr<game::PropsDataModule> props = std::make_shared<game::PropsDataModule>();
    std::shared_ptr<game::ShopDataModule> shopData = std::make_shared<game::ShopDataModule>();
    std::shared_ptr<game::ShoppingViewModule> shop = std::make_shared<game::ShoppingViewModule>();
    std::shared_ptr<game::BuyDiamondViewModule> diamondShop = std::make_shared<game::BuyDiamondViewModule>();
    std::shared_ptr<game::BuyDiamondSuccessViewModule> success =
        std::make_shared<game::BuyDiamondSuccessViewModule>();
    std::shared_ptr<game::PropSelectViewModules> select = std::make_shared<game::PropSelectViewModules>();
};

}  // namespace store_test
