/*
 * Base fixture that lets a test drive the speed-mode and unlock code through real events and then
 * read the outcome from stored preferences, static fields and widgets. SetUp first fills the
 * config tables, then wipes static and stored state, and only then builds and registers the
 * modules, states and screens. Tests push work in with Raise, OpenUnlock, StoreState and
 * SetProgress, and look at it with StoredState, Opened and UnlockWidgets. The code under test
 * keeps much of its state in statics, so the same reset runs before and after a test.
 */
#pragma once
// The lock states, speed modes and unlock offers over the adverts and
// purchases of the desktop stand-in: the monetisation fixture's shared
// screens with the unlock tables below (the config registry reads each
// table once per program, so every test of the program sees these rows),
// the two data modules and four screens registered and installed as the
// launcher does, plain stand-ins for the screens they open, the menu state
// current, and every hook, stored state and clock put back after each test.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/DateTime.h"
#include "framework/DebugConfig.h"
#include "framework/StateContainer.h"
#include "outcome/ProgressManager.h"
#include "run/GameManager.h"
#include "screens/modes/AccumulateUnlockViewModule.h"
#include "screens/modes/GetPlayBookViewModule.h"
#include "screens/modes/Install.h"
#include "screens/modes/SpeedModeDataModule.h"
#include "screens/modes/SpeedModeTipsViewModule.h"
#include "screens/modes/UnlockDataModule.h"
#include "screens/modes/UnlockViewModule.h"
#include "screens/store/BuyDiamondDataModule.h"
#include "screens/store/BuyDiamondSuccessViewModule.h"
#include "screens/store/DiamondManager.h"
#include "state/LevelCatalogueData.h"
#include "state/LevelIDData.h"
#include "state/PreRunScreens.h"
#include "state/SideModeLevels.h"
#include "state/WorldNode.h"
#include "tests/screens/modes/ModesTestSupport.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/AppStates.h"
#include "tests/support/Hooks.h"

namespace modes_test {

using game::PropUtil;
using Lock = game::shared::UnlockDataModule::eLockState;
using Mode = game::shared::SpeedModeDataModule::ESpeedMode;
using Type = game::LocalMessageType;

using test::NamedState;

// The modules and screens are held here as shared pointers and the same instances are registered
// with the managers, so a test that calls tips or unlockData directly talks to the object that
// also receives the events.
class ModesFixture : public test::MonetisationFixture {
protected:
    // As a member it outlives TearDown, and being declared first it is destroyed after the other
    // members of this class.
    test::HookReset hookReset;
    // Levels of the unlock table (row id = level).
    static constexpr int kKeyLevel = 11;          // type 2, three keys, diamond goods 5
    static constexpr int kProgressLevel = 16;     // type 1: 50 % of level 10
    static constexpr int kRewardLevel = 20;       // type 3: 80 % of level 10
    // The product, the item and the trial entry of this level share the number 2005, so adding
    // item 2005 is what opens level 57.
    static constexpr int kTieIn = 57;             // type 4, bought with product 2005
    static constexpr int kTieInNoProduct = 46;    // type 4, unlock_prop -1
    static constexpr int kTieInLostProduct = 48;  // type 4, product 2999 has no row
    static constexpr int kTokensLevel = 55;       // type 7
    static constexpr int kFourOnce = 75;          // type 2
    static constexpr int kTieInProduct = 2005;
    // Levels 90 + t carry unlock type t (0 to 9).
    static constexpr int kTypeBase = 90;

    // The order matters: rows go in before any module that may read them, the reset comes before
    // the modules are made, and registration comes before the install call at the end.
    void SetUp() override {
        MonetisationFixture::SetUp();
        PutRows(Texts());
        PutRows(CnTexts());
        // Items 2001 to 2006 stand for levels: 2001 for 47, 2003 for 49, 2004 for 50, 2005 for 57
        // and 2006 for 60. Changing the count of one of them is what makes the unlock module open
        // its level.
        PutRows(std::vector<game::Prop_prop>{
            ItemRow(1, "prop_ball", 5), ItemRow(2, "prop_infinite", 0), ItemRow(3, "prop_shield", 1),
            ItemRow(4, "prop_key", 0), ItemRow(12, "prop_diamond", 0), ItemRow(13, "prop_playbook", 0),
            ItemRow(16, "prop_levitate", 0), ItemRow(2001, "prop_level_47", 0),
            ItemRow(2003, "prop_level_49", 0), ItemRow(2004, "prop_level_50", 0),
            ItemRow(2005, "prop_level_57", 0), ItemRow(2006, "prop_level_60", 0)});
        // The shared products are taken along and extended, so one call puts both groups into the
        // table.
        auto products = ProductRows();
        // Product id and item id are the same number here, for example product 2005 gives one of
        // item 2005 under the store name rb.level2005.
        for (int id : {2003, 2004, 2005, 2006})
            products.push_back(Product(id, id, 1, "rb.level" + std::to_string(id)));
        PutRows(products);
        game::Prop_tokensproduct goods;
        goods.id = 20;
        goods.count = 30;
        PutRows(std::vector<game::Prop_tokensproduct>{goods});
        PutRows(UnlockRows());
        PutRows(TrialRows());

        ResetModes();
        // Lock states live in the preferences, so without this a state stored by an earlier test
        // would hide the -1 that StoredState gives for a level nothing was stored for.
        engine::PlayerPrefs::DeleteAll();
        // Made after the reset: its constructor sets the speed worlds, the
        // mode and the goal screen's flag, as at the start of the process.
        speedData = std::make_shared<game::SpeedModeDataModule>();
        game::Singleton<game::DiamondManager>::GetSingleton().Init();
        auto& states = game::Singleton<game::StateContainer>::GetSingleton();
        states.RegisterState(menuState);
        states.RegisterState(gameState);
        // Some behaviour depends on the menu being current: the tickets video, for one, starts the
        // trial level at once there.
        states.ActiveState(game::StatesNames::Menu);

        auto& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
        modules.RegisterDataModule(std::make_shared<game::BuyDiamondDataModule>());
        modules.RegisterDataModule(unlockData);
        modules.RegisterDataModule(speedData);
        // The pool and UnlockWidgets share this object, so the widgets a test reads belong to the
        // screen that the view module shows.
        pool->m_UnlockView = Prebuilt("UnlockUI");
        views.RegisterViewModule(unlockView);
        views.RegisterViewModule(tips);
        views.RegisterViewModule(accumulate);
        views.RegisterViewModule(playBook);
        views.RegisterViewModule(success);
        // These screens are registered by name only, which is enough for a test to ask whether one
        // was opened.
        for (const char* name : {"ShoppingViewModule", "BuyDiamondViewModule", "ExperienceRuleViewModule",
                                 "ResultDoubleRewardViewModule"})
            Register(name);
        // After this call the shared UnlockDataModule answers through the module registered above,
        // which is why it comes after the registrations.
        game::InstallScreensModes();
    }
    // Undoes this fixture's own part first and leaves the base for last, the reverse of SetUp.
    void TearDown() override {
        auto& states = game::Singleton<game::StateContainer>::GetSingleton();
        states.UnRegisterState(menuState);
        states.UnRegisterState(gameState);
        ResetModes();
        engine::PlayerPrefs::DeleteAll();
        MonetisationFixture::TearDown();
    }

    // Puts back the statics that the modes' code writes. It does not clear the preferences, so
    // both callers do that next to it. A new static that a test changes belongs here, or it
    // carries over into the next test of the program.
    static void ResetModes() {
        using Speed = game::shared::SpeedModeDataModule;
        ResetUnlockLevels();
        Speed::SpeedLevels.clear();
        Speed::ShowOnStart = false;
        // The constructor of the speed data module sets the mode again in SetUp, so this value
        // matters for what TearDown leaves behind.
        Speed::mMode = Mode::Easy;
        game::shared::UnlockViewModule::mRewardBallLevel = -1;
        game::shared::UnlockViewModule::mRewardBallCount = 0;
        game::shared::LevelInformationDataModule::currentLevel = 0;
        game::shared::RecommendLevelDataModule::canEnter = false;
        game::shared::GameManager::SetWorldNum(1);
        game::GameManager::GamePaused = false;
        game::GameManager::SetEndGame(false);
        game::DebugConfig::SetLevelUnlock(false);
        game::DebugConfig::SetDebugTimeScale(false);
        // In release the debug level unlock has no effect, so a test that wants the switch to work
        // must also set this to false.
        game::DebugConfig::IsRelease = true;
        // An empty value takes away the fixed time that FixNow or a test has set.
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        game::ProgressManager::ResetForTests();
        // The speed tests end with scales such as 1.25, which would otherwise stay on for later
        // tests.
        engine::Time::setScale(1);
    }

    // The clocks read this UTC instant (local time one hour ahead).
    static game::DateTime FixNow(int64_t secondsAfterStart = 0) {
        // With the default argument the clocks stand at 12:00 UTC and 13:00 local; FixNow(600)
        // would make that 12:10 and 13:10. The hour between them lets a test notice when UTC and
        // local time are mixed up.
        const auto start = *game::DateTime::FromParts(2026, 6, 1, 12, 0, 0, 0, game::DateTimeKind::Utc);
        const auto now = start + game::TimeSpan::FromSeconds(secondsAfterStart);
        game::SystemClock::SetFixedNowForTests(now, game::TimeSpan::FromHours(1));
        return now;
    }

    // Sends an event without a payload, which is also how the tests check that a handler copes
    // with a missing one.
    static void Raise(Type type) { test::EventLog::Bus().DispatchEvent(game::EventObject(type)); }
    template <class T>
    static void Raise(Type type, T payload) {
        // The payload type is deduced from the argument, so a test passes Mode::Hard as the enum
        // value itself and not as an int.
        test::EventLog::Bus().DispatchEvent(game::EventObject(type, payload));
    }
    // Reads the preference directly under the row's name, because GetLockState can rewrite the
    // stored state while answering. The result -1 covers two cases: the level has no unlock row,
    // or nothing has been stored for it.
    static int StoredState(int level) {
        const auto* row = game::UnlockDataModule::GetPropItem(level);
        return row ? engine::PlayerPrefs::GetInt(row->name, -1) : -1;
    }
    // Goes through the module's own setter, so for a level without a row this stores nothing.
    static void StoreState(int level, Lock state) { game::UnlockDataModule::SetLockState(level, state); }
    static void SetProgress(int level, int percent) {
        // Progress is kept under the level number less one: SetProgress(10, 50) writes 50 % at
        // index 9.
        game::ProgressManager::SetProgressFor(level - 1, percent, 0, 0, true);
    }
    // The texts: "t<id>", with the formats' places.
    static std::string TextOf(int id) {
        // The places are kept so that a test sees both the format and what was put in: format 434
        // filled with text 431 reads "t431 mode".
        switch (id) {
            case 114:
                return "prepare {0}";
            case 390:
                return "after {0} runs";
            case 434:
                return "{0} mode";
            case 435:
                return "reach {0}";
            case 439:
                return "until {0}.{1}";
            default:
                return "t" + std::to_string(id);
        }
    }

    // The unlock screen's and the speed screens' widgets.
    game::ModeWidgets UnlockWidgets() const { return game::ModeWidgets(pool->m_UnlockView); }
    // Opens the unlock screen on a level as the menu does.
    void OpenUnlock(int level, int smallLevel = -1) {
        // Uses the event and not OpenView, because its handler also records the level, the small
        // level and the level index that belong to the opened screen.
        Raise(Type::CC_OPEN_UNLOCK_VIEW, game::LevelIDData(level, smallLevel));
    }
    bool Opened(const std::string& name) const { return views.IsOpened(name); }

    std::shared_ptr<NamedState> menuState = std::make_shared<NamedState>(game::StatesNames::Menu);
    std::shared_ptr<NamedState> gameState = std::make_shared<NamedState>(game::StatesNames::Game);
    std::shared_ptr<game::UnlockDataModule> unlockData = std::make_shared<game::UnlockDataModule>();
    // Empty until SetUp. Built with the other members, its constructor would run before
    // ResetModes, which would then clear the speed worlds it had just set.
    std::shared_ptr<game::SpeedModeDataModule> speedData;
    std::shared_ptr<game::UnlockViewModule> unlockView = std::make_shared<game::UnlockViewModule>();
    std::shared_ptr<game::SpeedModeTipsViewModule> tips = std::make_shared<game::SpeedModeTipsViewModule>();
    std::shared_ptr<game::AccumulateUnlockViewModule> accumulate =
        std::make_shared<game::AccumulateUnlockViewModule>();
    std::shared_ptr<game::GetPlayBookViewModule> playBook = std::make_shared<game::GetPlayBookViewModule>();
    std::shared_ptr<game::BuyDiamondSuccessViewModule> success =
        std::make_shared<game::BuyDiamondSuccessViewModule>();

private:
    static std::vector<game::Language_languagetable> Texts() {
        auto rows = TextRows();
        for (int id : {30,  36,  90,  104, 105, 106, 108, 114, 149, 164, 354, 390, 391, 431, 432, 433, 434,
                       435, 436, 437, 438, 439, 442, 443, 445, 446, 464, 465, 466, 467, 468, 469, 475, 530}) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = TextOf(id);
            rows.push_back(row);
        }
        return rows;
    }
    static std::vector<game::LanguageCn_languagetable> CnTexts() {
        game::LanguageCn_languagetable row;
        // The cn prefix shows a test that a text came from this table and not from the main one,
        // whose added texts start with t.
        row.id = 13;
        row.chinesesimplified = "cn13";
        return {row};
    }
    static game::Prop_product Product(int id, int item, int count, const std::string& store) {
        game::Prop_product product;
        product.id = id;
        product.prop_id = item;
        product.count = count;
        product.gift_id = -1;
        product.product_id_android = store;
        // Gives ids that differ in their last two digits different scene numbers: 2003 to 2006
        // become 103 to 106.
        product.sence = 100 + id % 100;
        product.default_price = "$" + std::to_string(id);
        return product;
    }
    static game::Prop_unlock Unlock(int level, int type, int key = 0, int unlockLevel = 0, int process = 0,
                                    int product = -1) {
        game::Prop_unlock row;
        row.id = level;
        // This name is the preference key of the lock state, lock_11 for level 11, so it must
        // differ from level to level.
        row.name = "lock_" + std::to_string(level);
        row.key = key;
        row.unlock_type = type;
        row.unlock_level = unlockLevel;
        row.unlock_process = process;
        row.unlock_prop = product;
        return row;
    }
    static std::vector<game::Prop_unlock> UnlockRows() {
        // Level 33 must stay out of this list, since tests use it as the level without a row. The
        // numbers after the type are key, required level, required percentage and product, so
        // level 16 asks for 50 % of level 10.
        std::vector<game::Prop_unlock> rows = {Unlock(kKeyLevel, 2, 3),
                                               Unlock(kProgressLevel, 1, 0, 10, 50),
                                               Unlock(kRewardLevel, 3, 0, 10, 80),
                                               Unlock(kTieIn, 4, 0, 0, 0, kTieInProduct),
                                               Unlock(kTieInNoProduct, 4),
                                               Unlock(kTieInLostProduct, 4, 0, 0, 0, 2999),
                                               Unlock(kTokensLevel, 7),
                                               Unlock(kFourOnce, 2),
                                               Unlock(49, 5),
                                               Unlock(50, 6),
                                               Unlock(60, 6),
                                               Unlock(47, 4)};
        // Gives levels 90 to 99 the types 0 to 9 with the other values at their defaults, so the
        // type 1 row asks for 0 % of level 0.
        for (int type = 0; type <= 9; ++type) rows.push_back(Unlock(kTypeBase + type, type));
        return rows;
    }
    static std::vector<game::Levels_LevelExperience> TrialRows() {
        auto trial = [](int id, int level, int prop, int product) {
            game::Levels_LevelExperience row;
            row.id = id;
            row.level = level;
            row.prop_id = prop;
            row.product_id = product;
            return row;
        };
        // The order counts: levels 47 and 99 share item 2001, and the first entry wins when that
        // item changes. Moving 99 to the front would open it in place of 47.
        return {trial(1, 47, 2001, 2001), trial(2, kTieIn, kTieInProduct, kTieInProduct),
                trial(3, 99, 2001, 2001)};
    }
};

}  // namespace modes_test
