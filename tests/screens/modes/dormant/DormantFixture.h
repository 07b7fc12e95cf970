/*
 * Extends the monetisation fixture's text, item and product tables with the rows the side features
 * need, then creates the application states, registers the screens and installs the side modes.
 * The switch, the home panel, the unlock levels and the fixed clock are shared state that would
 * outlive a test, so TearDown puts them back before the base fixture goes. A test that depends on
 * a stage of the tie-in calls Now before it opens anything. A purchase takes two steps: the screen
 * asks for it, then Pay answers that request.
 */
#pragma once
// The dormant side features over the monetisation fixture: their texts as
// "t<id>", the keys and tie-in level items, product 6 (two keys, the tower's
// refill), 2001 (level 47) and 2009 (the bundle), the tie-in levels 46 to 49
// locked by the unlock table, the two application states with the menu
// current, plain stand-ins for the screens the pop-ups open, the side modes
// installed, and a local clock equal to UTC that each test sets.

#include <memory>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "framework/DateTime.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/IPActivityDataModule.h"
#include "screens/modes/IPActivityView.h"
#include "screens/modes/Install.h"
#include "screens/modes/QuennardSaleViewModule.h"
#include "screens/modes/TowerHealthScreens.h"
#include "state/PropUtil.h"
#include "tests/screens/modes/ModesTestSupport.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/AppStates.h"

namespace dormant_test {

using game::PropUtil;

class DormantFixture : public test::MonetisationFixture {
protected:
    void SetUp() override {
        MonetisationFixture::SetUp();
        auto texts = TextRows();
        // The id is part of the text, so a label shows which row it was filled from: row 354 reads
        // "t354".
        for (int id : {110, 348, 354, 355, 375, 378, 379, 382, 396, 504, 506, 507, 508, 509, 510, 511}) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = "t" + std::to_string(id);
            texts.push_back(row);
        }
        // Row 505 keeps a placeholder, so a test can see the number put into it: 1 gives "1 days
        // left".
        game::Language_languagetable days;
        days.id = 505;
        days.chinesesimplified = "{0} days left";
        texts.push_back(days);
        PutRows(texts);
        auto items = ItemRows();
        for (const auto& [id, key] : std::vector<std::pair<int, std::string>>{
                 {4, "prop_key"}, {7, "prop_level_46"}, {2001, "prop_level_47"}, {2002, "prop_level_48"}})
            items.push_back(ItemRow(id, key, 0));
        PutRows(items);
        auto products = ProductRows();
        // The fifth argument is the number that comes back in the reported rows: asking for
        // product 6 logs scenes=57, for product 2009 scenes=109.
        products.push_back(Product(6, 4, 2, "rb.health", 57, "$0.99"));
        products.push_back(Product(2001, 2001, 1, "rb.level47", 107, "$1.99"));
        products.push_back(Product(2009, 7, 1, "rb.bundle", 109, "$3.99"));
        PutRows(products);
        std::vector<game::Prop_unlock> locks;
        // Both ends are included, so four rows are made. The stage tests count on these levels
        // being locked at the start.
        for (int level = 46; level <= 49; ++level) {
            game::Prop_unlock row;
            row.id = level;
            row.name = "lock_" + std::to_string(level);
            row.unlock_type = 4;
            row.unlock_prop = -1;
            locks.push_back(row);
        }
        PutRows(locks);
        states = std::make_unique<test::AppStates>();
        for (const char* name :
             {"PlayPackageViewModule", "InSituResurrectionViewModule", "PurchaseSuperHeartViewModule",
              "ResultNormalViewModule", "ClimbingTowerViewModule", "LevelSetViewModule"})
            Register(name);
        views.RegisterViewModule(retain);
        views.RegisterViewModule(fill);
        views.RegisterViewModule(sale);
        game::InstallScreensModes();
        game::IPActivityDataModule::isOpen = true;
        // This default moment lies in no stage of the tie-in. The bundle sale test relies on that
        // for its first opening.
        Now(2026, 6, 1, 12);
    }
    void TearDown() override {
        game::IPActivityDataModule::isOpen = true;
        game::IPActivityView::s_home.reset();
        modes_test::ResetUnlockLevels();
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        // The states are held by pointer so that they can be destroyed here, ahead of the base
        // fixture's own TearDown.
        states.reset();
        MonetisationFixture::TearDown();
    }

    static game::Prop_product Product(int id, int prop, int count, const std::string& store, int sence,
                                      const std::string& price) {
        game::Prop_product product;
        product.id = id;
        product.prop_id = prop;
        product.count = count;
        product.gift_id = -1;
        product.product_id_android = store;
        product.sence = sence;
        product.default_price = price;
        return product;
    }
    // The local (and UTC) clock.
    static void Now(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        // The parts must form a real date, because the result is dereferenced unchecked. The empty
        // TimeSpan is the local offset, which makes local time equal UTC.
        game::SystemClock::SetFixedNowForTests(
            *game::DateTime::FromParts(year, month, day, hour, minute, second, 0, game::DateTimeKind::Utc),
            game::TimeSpan());
    }
    // The purchase asked last answered by the pay side.
    static void Pay(const std::string& store, bool success) {
        // The answer carries the latest nonce, so a purchase must have been asked for first, and
        // an earlier request can't be answered this way.
        PayAnswer(LastNonce(), store, success ? "success" : "failed");
    }
    bool Opened(const std::string& name) const { return views.IsOpened(name); }

    std::unique_ptr<test::AppStates> states;
    // The fixture keeps its own hold on these registered screens, so tests can call their handlers
    // directly, as with sale->OnClickPay().
    std::shared_ptr<game::ClimbTowerRetainViewModule> retain =
        std::make_shared<game::ClimbTowerRetainViewModule>();
    std::shared_ptr<game::FillHealthViewModule> fill = std::make_shared<game::FillHealthViewModule>();
    std::shared_ptr<game::QuennardSaleViewModule> sale = std::make_shared<game::QuennardSaleViewModule>();
};

}  // namespace dormant_test
