/*
 * Builds and clears the surroundings in which the weekly and tie-in screens are tested. SetUp
 * fills the config tables, resets the statics, registers the data modules and screens, points
 * ResumeRun at a recorder and then fixes the clock. That order matters, since ResetWeek also frees
 * the clock and deletes the stored preferences. The modules and screens are members shared with
 * their managers, so a test can open a screen by name and call its handlers on the same object.
 * WidgetsOf and PlaceOf turn what a screen shows into values to compare.
 */
#pragma once
// The weekly competition's and the tie-in levels' screens over the adverts
// and purchases of the desktop stand-in, as the launcher registers them: the
// tables below for every test of the program (the config registry reads each
// once per program), the competition, result and fragment data modules, the
// screens, plain stand-ins for the screens they open, the menu state
// current, the lives rule in force and the clock fixed in the schedule's
// fifth week (2020-02-22 08:00:00, local time equal to UTC).

#include <memory>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTime.h"
#include "framework/StateContainer.h"
#include "outcome/ProgressManager.h"
#include "platform/Desktop.h"
#include "run/GameManager.h"
#include "screens/catalogue/LevelInformationDataModule.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/modes/IPResultViewModule.h"
#include "screens/modes/IPWelfareViewModule.h"
#include "screens/modes/Install.h"
#include "screens/modes/ReceiveUnlockFragDataModule.h"
#include "screens/modes/ReceiveUnlockLevelViewModule.h"
#include "screens/modes/ResultWeekCompetitionViewModule.h"
#include "screens/modes/TicketsUseUpViewModule.h"
#include "screens/modes/UnlockDataModule.h"
#include "screens/modes/WeekCompetitionDataModule.h"
#include "screens/modes/WeekCompetitionViewModule.h"
#include "screens/modes/WeekPopUps.h"
#include "screens/store/ContinueOffer.h"
#include "state/LevelCatalogueData.h"
#include "state/SideModeScreens.h"
#include "tests/screens/modes/ModesTestSupport.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/AppStates.h"

namespace week_test {

using game::PropUtil;
using Type = game::LocalMessageType;

using modes_test::NoVideo;
using modes_test::Shown;
using modes_test::Tap;
using modes_test::TextIn;
using modes_test::Video;

// googletest makes a new fixture object for each test, so the members start afresh, while statics
// and stored preferences live on. A static that a new test changes therefore needs its own line in
// ResetWeek.
class WeekFixture : public test::MonetisationFixture {
protected:
    // 2020-02-22 08:00:00 on the local clock, in week 5 (level 28).
    static constexpr double kInWeek5 = 1582329600;
    // Also the level the schedule gives at the fixed time, so a competition screen opened without
    // moving the clock shows this one.
    static constexpr int kCrownLevel = 28;  // three crowns, five gems
    static constexpr int kPlainLevel = 24;  // two crowns
    static constexpr int kTieIn = 57;       // bought with product 2005
    // Its unlock row carries -1 where the product id would stand.
    static constexpr int kTieInNoProduct = 46;
    // Its unlock row names product 2999, which is not among the products added in SetUp.
    static constexpr int kTieInLostProduct = 48;

    void SetUp() override {
        MonetisationFixture::SetUp();
        PutRows(Texts());
        PutRows(std::vector<game::Prop_prop>{ItemRow(1, "prop_ball", 5), ItemRow(2, "prop_infinite", 0),
                                             ItemRow(3, "prop_shield", 1), ItemRow(13, "prop_playbook", 0),
                                             ItemRow(1015, "prop_level_frag", 0),
                                             ItemRow(2005, "prop_level_57", 0)});
        // Starts from the base's rows and adds two. Products 2005 and 2003 both lead to item 2005,
        // so the item alone does not tell which product was bought.
        auto products = ProductRows();
        products.push_back(Product(2005, 2005));
        products.push_back(Product(2003, 2005));
        PutRows(products);
        // Covers a lock with a product (57), locks with -1 (46 and 47) and a lock whose product id
        // is not added here (48).
        PutRows(std::vector<game::Prop_unlock>{Unlock(kTieIn, 2005), Unlock(kTieInNoProduct, -1),
                                               Unlock(kTieInLostProduct, 2999), Unlock(47, -1)});
        // Level 47 is tried under product 2001 although its unlock row carries -1, while level 57
        // has 2005 in both tables.
        PutRows(std::vector<game::Levels_LevelExperience>{Trial(1, 47, 2001), Trial(2, kTieIn, 2005)});
        PutRows(
            std::vector<game::Levels_LevelAttribute>{Attribute(1, kPlainLevel), Attribute(2, kCrownLevel)});
        // The result tests lean on these figures: 4 of level 28's 5 gems must show red, and its
        // third crown is what sets it apart from level 24.
        PutRows(
            std::vector<game::Levels_levelTable>{LevelRow(kPlainLevel, 4, 2), LevelRow(kCrownLevel, 5, 3)});

        // Has to come before the clock is fixed below, because it sets the clock free again.
        ResetWeek();
        states = std::make_unique<test::AppStates>();
        auto& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
        // The manager gets the same objects the fixture holds, so a test can ask weekData directly
        // and see what the screens see.
        modules.RegisterDataModule(unlockData);
        modules.RegisterDataModule(weekData);
        modules.RegisterDataModule(resultData);
        modules.RegisterDataModule(fragData);
        modules.RegisterDataModule(std::make_shared<game::LevelInformationDataModule>());
        for (const auto& screen : std::vector<std::shared_ptr<game::ViewModule>>{
                 week, tip, explain, revive, result, ipResult, welfare, ticketsUseUp, receive})
            views.RegisterViewModule(screen);
        for (const char* name : {"LevelInformationFlowViewModule"}) Register(name);
        game::InstallScreensModes();
        // Records the archiving type instead of resuming a run. The lambda captures this, so
        // TearDown must replace it before the fixture object is destroyed.
        game::ContinueOffer::ResumeRun = [this] { resumes.push_back(game::GameManager::archivingType); };
        game::SystemClock::SetFixedNowForTests(
            *game::DateTime::FromParts(2020, 2, 22, 8, 0, 0, 0, game::DateTimeKind::Utc), game::TimeSpan());
    }
    // The views close first, while the app states and the recorder still exist. The base goes
    // last, as it was set up first.
    void TearDown() override {
        views.CloseAllView();
        states.reset();
        game::ContinueOffer::ResumeRun = [] { game::GameManager::ArchivingEndGame(false); };
        ResetWeek();
        MonetisationFixture::TearDown();
    }
    // Runs at both ends of a test: in SetUp it clears what earlier tests left in the statics, in
    // TearDown what this one leaves to tests of other fixtures.
    static void ResetWeek() {
        modes_test::ResetUnlockLevels();
        // A coroutine still waiting could otherwise go on in the next test and act on a screen of
        // the finished one.
        game::CoroutineManager::DestroyAllCoroutine();
        game::WeekCompetitionDataModule::IsWeekCompetitionMode = false;
        game::shared::ReceiveUnlockFragDataModule::fragNum = 0;
        game::shared::IPResultViewModule::mType = game::shared::IPResultViewModule::IPResultType::Try;
        game::shared::TicketsUseUpViewModule::state = game::shared::TicketsUseUpViewModule::EOpenState::USEUP;
        using Info = game::shared::LevelInformationDataModule;
        Info::currentLevel = 0;
        Info::openByReceivedUI = false;
        Info::addNum = 0;
        Info::levelSort.clear();
        Info::levelExperienceDic.clear();
        // Worlds count from 1, so this is the first one.
        game::shared::GameManager::SetWorldNum(1);
        game::shared::GameManager::m_GameMode = game::GameMode::Normal;
        game::GameManager::archivingType = game::EArchivingType::None;
        game::GameManager::SetEndGame(false);
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        game::ProgressManager::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
    }

    // Tests call this with a screen already open, so a new value takes effect for code that reads
    // it at the tap.
    static void Remote(const std::string& key, const std::string& value) {
        platform::Desktop::SetRemoteValue(3, "game_cloud_setting", key, value);
    }
    static void Raise(Type type) { test::EventLog::Bus().DispatchEvent(game::EventObject(type)); }

    // The widgets of an open screen by object name.
    game::ModeWidgets WidgetsOf(std::string_view name) const {
        // A screen's root is a child of uiRoot under the view's name. If there is none, the
        // widgets wrap an empty Ref, and no null root is followed. Fetch the widgets again after
        // reopening a screen, as the tests do.
        auto root = uiRoot->transform()->Find(std::string(name));
        return game::ModeWidgets(root ? root->gameObject() : engine::Ref<engine::GameObject>());
    }
    static engine::Vector3 PlaceOf(const game::ModeWidgets& widgets, std::string_view name) {
        // A missing object gives (-1, -1, -1), so a comparison with the expected place fails with
        // a readable value instead of following a null reference.
        auto object = widgets.Object(name);
        return object ? object->transform()->localPosition() : engine::Vector3(-1, -1, -1);
    }
    void Open(std::string_view name) { views.OpenView(std::string(name)); }
    bool Opened(std::string_view name) const { return views.IsOpened(std::string(name)); }

    // The texts: "t<id>", with the formats' places.
    static std::string TextOf(int id) {
        // Formats with places need a case of their own so that tests can see the figures filled
        // in: 550 becomes "2.15 0h - 2.23 0h". An id without a case shows as its number, so a
        // toast of "t549" names its text directly.
        switch (id) {
            case 11:
                return "lives {0}";
            case 360:
                return "passed {0}%";
            case 362:
                return "next {0}";
            case 533:
                return "rank {0}";
            case 537:
                return "best {0}";
            case 543:
                return "tile {0}";
            case 544:
                return "gem {0}";
            case 545:
                return "crown {0}";
            case 547:
                return "score {0}";
            case 550:
                return "{0}.{1} {2}h - {3}.{4} {5}h";
            case 10024:
                return "Level 24";
            case 10028:
                return "Level 28";
            default:
                return "t" + std::to_string(id);
        }
    }

    // Held by pointer so that it can be made after ResetWeek and released in TearDown ahead of the
    // base's own clearing.
    std::unique_ptr<test::AppStates> states;
    // The modules and screens below are made with the fixture object, before SetUp runs, and reach
    // their managers only when SetUp registers them.
    std::shared_ptr<game::UnlockDataModule> unlockData = std::make_shared<game::UnlockDataModule>();
    std::shared_ptr<game::WeekCompetitionDataModule> weekData =
        std::make_shared<game::WeekCompetitionDataModule>();
    std::shared_ptr<game::ResultDataModule> resultData = std::make_shared<game::ResultDataModule>();
    std::shared_ptr<game::ReceiveUnlockFragDataModule> fragData =
        std::make_shared<game::ReceiveUnlockFragDataModule>();
    std::shared_ptr<game::WeekCompetitionViewModule> week =
        std::make_shared<game::WeekCompetitionViewModule>();
    std::shared_ptr<game::WeekTipViewModule> tip = std::make_shared<game::WeekTipViewModule>();
    std::shared_ptr<game::WeekExplainViewModule> explain = std::make_shared<game::WeekExplainViewModule>();
    std::shared_ptr<game::WeekResurrectionViewModule> revive =
        std::make_shared<game::WeekResurrectionViewModule>();
    std::shared_ptr<game::ResultWeekCompetitionViewModule> result =
        std::make_shared<game::ResultWeekCompetitionViewModule>();
    std::shared_ptr<game::IPResultViewModule> ipResult = std::make_shared<game::IPResultViewModule>();
    std::shared_ptr<game::IPWelfareViewModule> welfare = std::make_shared<game::IPWelfareViewModule>();
    std::shared_ptr<game::TicketsUseUpViewModule> ticketsUseUp =
        std::make_shared<game::TicketsUseUpViewModule>();
    std::shared_ptr<game::ReceiveUnlockLevelViewModule> receive =
        std::make_shared<game::ReceiveUnlockLevelViewModule>();
    // One entry for each call of ResumeRun, in order, so its size counts the resumes.
    std::vector<game::EArchivingType> resumes;

private:
    // The base's texts come first and the ids listed here follow. A text that a new test needs has
    // to be in one of the two, and a case in TextOf alone adds no row.
    static std::vector<game::Language_languagetable> Texts() {
        auto rows = TextRows();
        for (int id : {11,  25,  76,  105, 262, 354, 358, 360, 361, 362, 363, 374, 462,   464,
                       465, 466, 467, 468, 469, 471, 472, 473, 474, 475, 485, 533, 534,   536,
                       537, 538, 539, 542, 543, 544, 545, 546, 547, 548, 549, 550, 10024, 10028}) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = TextOf(id);
            rows.push_back(row);
        }
        return rows;
    }
    // The id shapes the other fields: 2005 gives "rb.level2005", the price "$2005" and a sence of
    // 100 + 5 = 105. Ids with the same last two digits would share a sence.
    static game::Prop_product Product(int id, int item) {
        game::Prop_product product;
        product.id = id;
        product.prop_id = item;
        product.count = 1;
        product.gift_id = -1;
        product.product_id_android = "rb.level" + std::to_string(id);
        product.sence = 100 + id % 100;
        product.default_price = "$" + std::to_string(id);
        return product;
    }
    // The row's id is the level itself, and the product goes into unlock_prop, where -1 is used
    // for a level without one.
    static game::Prop_unlock Unlock(int level, int product) {
        game::Prop_unlock row;
        row.id = level;
        row.name = "lock_" + std::to_string(level);
        row.unlock_type = 4;
        row.unlock_prop = product;
        return row;
    }
    // The one product id fills both prop_id and product_id, so a trial row cannot tell the two
    // apart.
    static game::Levels_LevelExperience Trial(int id, int level, int product) {
        game::Levels_LevelExperience row;
        row.id = id;
        row.level = level;
        row.prop_id = product;
        row.product_id = product;
        return row;
    }
    // The name's text id is 10000 plus the level: level 28 points at 10028, for which TextOf has
    // "Level 28". A further level needs its text added there and in Texts.
    static game::Levels_LevelAttribute Attribute(int id, int level) {
        game::Levels_LevelAttribute row;
        row.id = id;
        row.level = level;
        row.LanguageID = 10000 + level;
        return row;
    }
    // The row is found by the level number as its id; the counts are the level's full sets, not
    // what a run collected.
    static game::Levels_levelTable LevelRow(int level, int diamonds, int crowns) {
        game::Levels_levelTable row;
        row.id = level;
        row.diamonds = diamonds;
        row.crowns = crowns;
        return row;
    }
};

}  // namespace week_test
