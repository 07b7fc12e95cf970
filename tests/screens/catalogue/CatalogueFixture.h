/*
 * Common ground for the catalogue tests: it fills the tables, fixes the clock, answers the lock
 * queries and registers the three modules under test. The order in SetUp matters, as the rows, the
 * progress reset, the clock and the lock handlers must be in place before the modules start from
 * them. Tests then change progress, locks or rows, raise events on the shared bus and read the
 * modules through the pointers kept here. Static state outlives a test, so TearDown puts it back.
 */
#pragma once
// The catalogue's data over the monetisation fixture: a token product table
// (product n costs 10 x n diamonds), the diamond item and role 112, the
// catalogue's texts, a level list table of six groups, and a level-experience
// row per tie-in item; the lock states come from a map the
// test fills (unlocked by default for none: every level starts LOCK), and
// the level sets, list and privilege are registered and installed as the
// launcher does. The clock is fixed at 2024-05-01 12:00.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/LocalModelManager.h"
#include "framework/DateTime.h"
#include "outcome/ProgressManager.h"
#include "persistence/EncodeConfig.h"
#include "screens/catalogue/Install.h"
#include "screens/catalogue/LevelListDataModule.h"
#include "screens/catalogue/LevelPrivilegeDataModule.h"
#include "screens/catalogue/LevelSetDataModule.h"
#include "screens/store/DiamondManager.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/Hooks.h"

namespace catalogue_test {

using game::LevelSetDataModule;
using Lock = game::shared::UnlockDataModule::eLockState;
using Name = LevelSetDataModule::ELevelSetName;
using State = LevelSetDataModule::ELevelInSetState;

class CatalogueFixture : public test::MonetisationFixture {
protected:
    test::HookReset hookReset;
    static inline const game::DateTime kNow = *game::DateTime::FromParts(2024, 5, 1, 12, 0);

    void SetUp() override {
        MonetisationFixture::SetUp();
        // Starts from the base fixture's rows and adds to them, so the items its own tests use
        // stay in the table.
        auto items = ItemRows();
        items.push_back(ItemRow(game::DiamondManager::kDiamondItem, "prop_diamond"));
        items.push_back(ItemRow(112, "prop_role_112"));
        PutRows(items);
        auto texts = TextRows();
        // These texts have places to fill, so a test can check the numbers put in: 480 filled with
        // 60 reads "d60", and 479 filled with 1 and 2 reads "1 of 2".
        for (auto [id, text] :
             {std::pair{480, "d{0}"}, std::pair{479, "{0} of {1}"}, std::pair{390, "play {0}"}}) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = text;
            texts.push_back(row);
        }
        // The remaining texts spell out their own id, so an expected "t389" shows at once which
        // row a label was filled from.
        for (int id :
             {410, 416, 458, 411, 412, 413, 414, 415, 417, 418, 419, 149, 476, 477, 512, 389, 391, 30, 511}) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = "t" + std::to_string(id);
            texts.push_back(row);
        }
        PutRows(texts);
        std::vector<game::Prop_tokensproduct> tokens;
        for (int id = 1; id <= 24; ++id) {
            game::Prop_tokensproduct token;
            token.id = id;
            token.count = 10 * id;
            tokens.push_back(token);
        }
        PutRows(tokens);
        // Levels are joined by hyphens in the order they are listed. Level 2 stands in groups 1
        // and 2 on purpose, to test which group a lookup answers with, and 41 is in group 1
        // because the suggestions must skip it.
        PutRows(std::vector<game::Levels_LevelList>{Group(1, "1-2-41-3-4-5"), Group(2, "6-7-2"),
                                                    Group(3, "8"), Group(4, "9-10"), Group(5, "11"),
                                                    Group(6, "12-13")});
        game::Levels_LevelExperience trial;
        trial.id = 1;
        trial.level = 47;
        trial.prop_id = 300;
        PutRows(std::vector<game::Levels_LevelExperience>{trial});
        // Level 13 offers 7 diamonds and 3 crowns, the totals its row in the level list is
        // measured against.
        game::Levels_levelTable crowned;
        crowned.id = 13;
        crowned.diamonds = 7;
        crowned.crowns = 3;
        PutRows(std::vector<game::Levels_levelTable>{crowned});
        game::Levels_LevelAttribute first;
        first.id = 1;
        first.level = 1;
        PutRows(std::vector<game::Levels_LevelAttribute>{first});
        game::ProgressManager::ResetForTests();
        game::SystemClock::SetFixedNowForTests(kNow);
        game::Singleton<game::DiamondManager>::GetSingleton().Init();
        // The handler captures the fixture, so it must not be called once the test object is gone.
        // A level missing from the map reads as LOCK.
        game::shared::UnlockDataModule::answers.GetLockStateSource = [this](int level) {
            const auto found = locks.find(level);
            return found == locks.end() ? Lock::LOCK : found->second;
        };
        // Writes to the same map the query above reads, so a state set by the code under test is
        // seen by its next query.
        game::shared::UnlockDataModule::answers.SetLockStateHandler = [this](int level, Lock state) {
            locks[level] = state;
        };
        game::InstallScreensCatalogue();
        Register();
    }
    // Runs in the reverse sense of SetUp: the catalogue's own statics, clock and progress are put
    // back first, and the base fixture is taken down last.
    void TearDown() override {
        LevelSetDataModule::AutoOpen = false;
        LevelSetDataModule::Type() = LevelSetDataModule::ELevelSetOpenType::First;
        game::shared::LevelSetDataModule::SpecialLevelIndex = 0;
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        game::ProgressManager::ResetForTests();
        MonetisationFixture::TearDown();
    }

    // Registers fresh modules (after a test changed what they start from).
    void Register() {
        auto& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
        // New objects replace the ones held here, so whatever a module kept in its own members
        // starts over, while stored configuration and statics carry on. A pointer a test copied
        // earlier still refers to the old module.
        sets = std::make_shared<LevelSetDataModule>();
        list = std::make_shared<game::LevelListDataModule>();
        privilege = std::make_shared<game::LevelPrivilegeDataModule>();
        modules.RegisterDataModule(sets);
        modules.RegisterDataModule(list);
        modules.RegisterDataModule(privilege);
    }

    // The levels are passed as the table holds them, one hyphenated string such as "6-7-2".
    static game::Levels_LevelList Group(int id, const std::string& levels) {
        game::Levels_LevelList row;
        row.id = id;
        row.levelNumber = levels;
        return row;
    }
    // Levels count from 1 but progress is stored from 0, so level 13 is written at index 12.
    static void Progress(int level, int percent) {
        game::ProgressManager::SetProgressFor(level - 1, percent, true);
    }
    // A key that was never written reads as the empty string.
    static std::string Stored(game::EncodeConfig::Key key) {
        return game::EncodeConfig::GetConfigUnecode(key, "");
    }
    static void Raise(game::LocalMessageType type, int payload) {
        test::EventLog::Bus().DispatchEvent(game::EventObject(type, payload));
    }
    // Keeps the order of the set, so a test can compare positions as well as members.
    std::vector<int> Levels(Name set) const {
        std::vector<int> levels;
        for (const auto& entry : sets->Set(set)) levels.push_back(entry.level);
        return levels;
    }

    // Level number to lock state, shared by both handlers above. A test writes here to unlock a
    // level.
    std::map<int, Lock> locks;
    std::shared_ptr<LevelSetDataModule> sets;
    std::shared_ptr<game::LevelListDataModule> list;
    std::shared_ptr<game::LevelPrivilegeDataModule> privilege;
};

}  // namespace catalogue_test
