/*
 * Prepares tables, clock, data module and views so that a test can open the level information
 * screen, press its buttons and read its widgets by name. SetUp writes the rows before it creates
 * the data module and registers the screens; a test then calls Open, which names the level by
 * event and opens the view. Shown, TextOf and GetEnabled look at the live object tree, while
 * Stored reads what the screen saved. Trial state lives in statics shared by the screens, so it is
 * cleared both before and after each test.
 */
#pragma once
// The level information screen over the adverts and purchases of the desktop
// stand-in: three trial levels (47 and 48, the tie-in levels with products
// of their own, and 12), the fragment item, the fragment packs and unlock
// products, the unlock row of level 47, the screen's texts, the trial data
// module, the screen and the reveal screen registered, the menu state current and the clock
// fixed at 2024-05-01 12:00. The config registry reads each table once per
// program, so every test of this program sees these rows.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "framework/DateTime.h"
#include "outcome/ProgressManager.h"
#include "screens/catalogue/LevelInformationDataModule.h"
#include "screens/catalogue/LevelInformationFlowMono.h"
#include "screens/catalogue/LevelInformationFlowViewModule.h"
#include "screens/rewards/RedeemPresentViewModule.h"
#include "state/LevelCatalogueData.h"
#include "state/PropUtil.h"
#include "state/RedeemPresentViewModuleShared.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/AppStates.h"
#include "tests/support/Hooks.h"

namespace information_test {

using game::PropUtil;
using Screen = game::LevelInformationFlowViewModule;
using Trials = game::shared::LevelInformationDataModule;
using Type = game::LocalMessageType;

class InformationFixture : public test::MonetisationFixture {
protected:
    test::HookReset hookReset;
    // The clock stands still at this moment until a test sets another, so days pass only when a
    // test says so.
    static inline const game::DateTime kNow = *game::DateTime::FromParts(2024, 5, 1, 12, 0);
    static constexpr int kFragItem = PropUtil::ID_LEVEL_FRAG;

    void SetUp() override {
        MonetisationFixture::SetUp();
        auto texts = TextRows();
        for (int id : {105, 353, 354, 355, 356, 365, 149, 262, 89})
            texts.push_back(Text(id, "t" + std::to_string(id)));
        // The {0} is filled in by the screens, so a test reads "claims 0" or "got level 47" and
        // sees both the text row and the inserted value.
        texts.push_back(Text(357, "claims {0}"));
        texts.push_back(Text(311, "got {0}"));
        // The title of a level sits under 10000 plus its number: 47 is read from row 10047.
        texts.push_back(Text(10047, "level 47"));
        PutRows(texts);
        auto items = ItemRows();
        items.push_back(ItemRow(kFragItem, "prop_level_frag"));
        items.push_back(ItemRow(2001, "prop_level_47"));
        PutRows(items);
        auto products = ProductRows();
        // The two packs sell 35 and 75 fragments; the purchase test starts with 25, so the first
        // pack brings it to 60.
        products.push_back(Product(1023, kFragItem, 35, "rb.frag35", "$0.99"));
        products.push_back(Product(1024, kFragItem, 75, "rb.frag75", "$1.99"));
        // These products all give one piece of item 2001, and their store names and prices repeat
        // the id, so a price label of "$2001" tells exactly which product was looked up.
        for (int id : {2001, 2002, 2003, 2005, 2008})
            products.push_back(
                Product(id, 2001, 1, "rb.level" + std::to_string(id), "$" + std::to_string(id)));
        PutRows(products);
        // The arguments are row id, level, fragments needed and unlock product. Levels 48 and 12
        // share product 2002, which lets the tests compare a tie-in level with an ordinary one.
        PutRows(std::vector<game::Levels_LevelExperience>{Trial(1, 47, 30, 2001), Trial(2, 48, 20, 2002),
                                                          Trial(3, 12, 10, 2002)});
        game::Prop_unlock unlock;
        unlock.id = 47;
        // The name is also the preference key under which the unlock is recorded; the spending
        // test reads it back from there.
        unlock.name = "lock_level_47";
        unlock.unlock_prop = 2001;
        PutRows(std::vector<game::Prop_unlock>{unlock});
        game::Levels_levelTable row;
        row.id = 47;
        // The totals of the level's record: with 7 gems collected the screen writes "7/9".
        row.diamonds = 9;
        row.crowns = 3;
        PutRows(std::vector<game::Levels_levelTable>{row});
        // Just level 47 gets a picture. Its row gives the path without the extension, so the file
        // name here has to be "trial47" with .png added.
        std::filesystem::create_directories(folder / "Icon");
        std::filesystem::copy_file(std::filesystem::path(ROLLING_RESOURCES_DIR) / "Icon/dj.png",
                                   folder / "Icon/trial47.png");

        game::ProgressManager::ResetForTests();
        game::SystemClock::SetFixedNowForTests(kNow);
        ResetTrials();
        data = std::make_shared<game::LevelInformationDataModule>();
        game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(data);
        views.RegisterViewModule(screen);
        views.RegisterViewModule(reveal);
    }
    void TearDown() override {
        ResetTrials();
        // An empty value releases the fixed clock, so that later tests don't inherit this date.
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        game::ProgressManager::ResetForTests();
        MonetisationFixture::TearDown();
    }
    // These are statics: a level, a ticket count or the reveal's level form left by one test would
    // change how the next one opens.
    static void ResetTrials() {
        Trials::currentLevel = 0;
        Trials::ticketsNum = 0;
        Trials::openByReceivedUI = false;
        Trials::addNum = 0;
        using Reveal = game::shared::RedeemPresentViewModule;
        Reveal::m_ShowType = Reveal::ShowType::Reward;
        Reveal::unlockLevel = false;
    }

    static game::Language_languagetable Text(int id, const std::string& text) {
        game::Language_languagetable row;
        row.id = id;
        row.chinesesimplified = text;
        return row;
    }
    static game::Prop_product Product(int id, int prop, int count, const std::string& store,
                                      const std::string& price) {
        game::Prop_product product;
        product.id = id;
        product.prop_id = prop;
        product.count = count;
        product.gift_id = -1;
        product.product_id_android = store;
        // This number is passed on to the shop: it is the second argument of the pay call that the
        // purchase test expects.
        product.sence = 40;
        product.default_price = price;
        return product;
    }
    static game::Levels_LevelExperience Trial(int id, int level, int fragNum, int product) {
        game::Levels_LevelExperience trial;
        trial.id = id;
        trial.level = level;
        trial.sortID = id;
        trial.frag_num = fragNum;
        trial.level_icon_path = "Icon/trial" + std::to_string(level);
        trial.title = "title " + std::to_string(level);
        trial.sub_title = "sub " + std::to_string(level);
        // Eight hex digits, red, green, blue, alpha: FF000080 is full red with alpha 128 / 255,
        // about half transparent.
        trial.title_color = "FF000080";
        trial.sub_title_color = "00FF00FF";
        trial.product_id = product;
        return trial;
    }

    // Event 78 names the level, then the screen opens.
    void Open(int level) {
        // The event has to come first, because the opening lays out whatever level is current at
        // that moment.
        test::EventLog::Bus().DispatchEvent(
            game::EventObject(Type::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, level));
        views.OpenView(screen->GetName());
    }
    bool IsOpen() const { return views.IsOpened(screen->GetName()); }
    engine::Ref<engine::GameObject> Object(const std::string& name) const {
        return screen->mGO
                   ? game::ViewTools::GetObjectOf(game::ViewTools::CollectAllGameObjects(screen->mGO), name)
                   : engine::Ref<engine::GameObject>();
    }
    bool Shown(const std::string& name) const {
        auto object = Object(name);
        // Checks the parents as well: a widget that is switched on inside a hidden panel does not
        // count as shown.
        return object && object->activeInHierarchy();
    }
    std::string TextOf(const std::string& name) const {
        auto object = Object(name);
        auto label = object ? object->GetComponent<ui::Label>() : engine::Ref<ui::Label>();
        return label ? label->text() : "<none>";
    }
    bool GetEnabled() const { return screen->mBtnGet && screen->mBtnGet->isEnabled(); }
    static std::string Stored(game::EncodeConfig::Key key) {
        return game::EncodeConfig::GetConfigUnecode(key, "");
    }
    // Writes the two values a claim leaves behind, so a test can begin in the middle of the seven
    // claims without making them.
    static void StoreClaims(int count, const std::string& time) {
        game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_GET_FREE_LEVEL_FRAG_NUM,
                                             std::to_string(count));
        game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME,
                                             time);
    }
    // The events of a level entry from the menu: speed mode, transition,
    // the level.
    static std::vector<std::pair<int, int>> MenuEntry() {
        // The order is part of the expectation, since the tests compare the whole list.
        return {Raised(Type::CC_SET_SPEED_MODE), Raised(Type::CC_REFRESH_GAMETYPE),
                Raised(Type::CC_REFRESH_COMEONWORLD)};
    }

    test::AppStates states;
    std::shared_ptr<game::LevelInformationDataModule> data;
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    std::shared_ptr<game::RedeemPresentViewModule> reveal = std::make_shared<game::RedeemPresentViewModule>();
};

}  // namespace information_test
