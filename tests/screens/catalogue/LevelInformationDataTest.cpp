// The trial levels' data: the table read into levels by sort order, the
// trial state by world, lock state and tower climb, the level named by event
// 78, and the free fragment claims (seven ever, one a calendar day, a bad
// stored time read as none).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/DateTime.h"
#include "persistence/EncodeConfig.h"
#include "screens/catalogue/LevelInformationDataModule.h"
#include "state/GameManagerShared.h"
#include "state/SideModeLevels.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/Hooks.h"

namespace {

using game::LevelInformationDataModule;
using Key = game::EncodeConfig::Key;
using Lock = game::shared::UnlockDataModule::eLockState;

// The rows, clock and lock answers are set before the module is made, because the module reads the
// trial table when it starts. Much of what it then holds is static, so the tests read it through
// the class, and TearDown has to put back the statics that a test changes.
class LevelInformationDataTest : public test::MonetisationFixture {
protected:
    test::HookReset hookReset;
    // Half past midnight, so that a claim made about half an hour ago can already belong to the
    // day before.
    static inline const game::DateTime kNow = *game::DateTime::FromParts(2024, 5, 1, 0, 30);

    void SetUp() override {
        MonetisationFixture::SetUp();
        // Builds one trial row. The fragment count follows from the level, 30 + 46 = 76 for level
        // 46, so a value read from the wrong row is noticed.
        auto row = [](int id, int level, int sortId, const char* colour) {
            game::Levels_LevelExperience trial;
            trial.id = id;
            trial.level = level;
            trial.sortID = sortId;
            trial.frag_num = 30 + level;
            trial.experience_progress = 0.5f;
            trial.title_color = colour;
            trial.sub_title_color = "00FF0080";
            return trial;
        };
        // The sort ids 3, 1 and 2 differ from the order of the rows, so 46, 47, 49 must come out
        // as 47, 49, 46. The second row's colour is not hexadecimal, for the fallback to white.
        PutRows(std::vector<game::Levels_LevelExperience>{
            row(1, 46, 3, "FF000080"), row(2, 47, 1, "nocolour"), row(3, 49, 2, "0000FFFF")});
        game::SystemClock::SetFixedNowForTests(kNow);
        game::shared::UnlockDataModule::answers.GetLockStateSource = [this](int level) {
            const auto found = locks.find(level);
            // A level the test did not mention is unlocked here, unlike in the catalogue fixture,
            // so a trial needs a lock state set by the test.
            return found == locks.end() ? Lock::UNLOCK : found->second;
        };
        data = std::make_shared<LevelInformationDataModule>();
        game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(data);
    }
    void TearDown() override {
        game::shared::ClimbingTowerDataModule::IsClimbing = false;
        game::shared::GameManager::worldNumStored.reset();
        LevelInformationDataModule::ticketsNum = 0;
        LevelInformationDataModule::passTestPoint = false;
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        MonetisationFixture::TearDown();
    }
    // Writes the text as given, so a test can store a time that does not parse.
    static void Store(Key key, const std::string& value) { game::EncodeConfig::SetConfigUnecode(key, value); }

    // Lock states by level, filled by the trial world test.
    std::map<int, Lock> locks;
    std::shared_ptr<LevelInformationDataModule> data;
};

TEST_F(LevelInformationDataTest, TheTrialTableIsReadIntoLevelsBySortOrder) {
    std::vector<int> sorted;
    for (const auto& entry : LevelInformationDataModule::levelSort) sorted.push_back(entry.level);
    EXPECT_EQ(sorted, (std::vector<int>{47, 49, 46}));
    const auto& trial = LevelInformationDataModule::levelExperienceDic.at(46);
    EXPECT_EQ(trial.fragNum, 76);
    // The last two of the eight digits are the alpha: in "FF000080" that is 0x80, or 128 of 255,
    // about 0.5.
    EXPECT_FLOAT_EQ(trial.titleColor.a, 0x80 / 255.0f);
    EXPECT_EQ(LevelInformationDataModule::levelExperienceDic.at(47).titleColor, engine::Color::white())
        << "a bad colour is logged and white";

    test::EventLog::Bus().DispatchEvent(
        game::EventObject(game::LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, 49));
    // An ASSERT, because the next line reads through the result.
    ASSERT_TRUE(data->CurrentData());
    EXPECT_EQ(data->CurrentData()->level, 49);
    LevelInformationDataModule::passTestPoint = true;
    // This event carries no payload. Its arrival alone must clear the flag.
    test::EventLog::Bus().DispatchEvent(game::EventObject(game::LocalMessageType::CC_ON_GAMEPLAY_START));
    EXPECT_FALSE(LevelInformationDataModule::passTestPoint);

    // A second registration reads the table afresh, not twice.
    LevelInformationDataModule again;
    // The list is static and shared by both modules, so adding to it without clearing it first
    // would give six entries where three are expected.
    EXPECT_EQ(LevelInformationDataModule::levelSort.size(), sorted.size());
}

TEST_F(LevelInformationDataTest, ATrialWorldIsALockedWorldWithATrialRowOutsideATowerClimb) {
    struct Case {
        int world;
        Lock lock;
        bool climbing, trial;
    };
    // The first case meets all the conditions. The others each break one: the world is unlocked, a
    // tower is being climbed, or world 48 has no trial row.
    const Case cases[] = {
        {46, Lock::TICKETS_BUY, false, true},
        {46, Lock::UNLOCK, false, false},
        {46, Lock::LOCK, true, false},
        {48, Lock::LOCK, false, false},
    };
    for (const Case& c : cases) {
        game::shared::GameManager::SetWorldNum(c.world);
        locks[c.world] = c.lock;
        game::shared::ClimbingTowerDataModule::IsClimbing = c.climbing;
        EXPECT_EQ(LevelInformationDataModule::IsInExperience(), c.trial) << c.world;
        // Starts every case with a single ticket. In the trial it is spent, 1 - 1 = 0, and there
        // are no longer enough; in the other cases the subtraction does nothing and the one ticket
        // suffices.
        LevelInformationDataModule::ticketsNum = 1;
        LevelInformationDataModule::SubTicketsNum();
        EXPECT_EQ(LevelInformationDataModule::ticketsNum, c.trial ? 0 : 1) << c.world;
        EXPECT_EQ(LevelInformationDataModule::IsTicketsEnough(), !c.trial) << c.world;
    }
}

TEST_F(LevelInformationDataTest, AFreeClaimOpensOnceACalendarDayUpToSevenClaims) {
    struct Case {
        const char *count, *lastTime;
        bool can;
    };
    // Six claims leave room for the seventh, and seven close it for good. The case of seven has no
    // last time, so it is the count alone that refuses.
    const Case cases[] = {
        {"0", "", true},
        {"3", "2024-04-30 23:59:59", true},   // yesterday, half an hour ago
        {"3", "2024-05-01 00:10:00", false},  // today
        {"3", "2024-05-02 09:00:00", false},  // the clock set back before the last claim
        {"6", "2024-04-01 10:00:00", true},
        {"7", "", false},          // all seven used
        {"2", "yesterday", true},  // a time that does not parse reads as none
    };
    // The module is not registered again between cases, so the answer has to follow the stored
    // values at the time of the call.
    for (const Case& c : cases) {
        Store(Key::KEY_GET_FREE_LEVEL_FRAG_NUM, c.count);
        Store(Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME, c.lastTime);
        EXPECT_EQ(LevelInformationDataModule::CanGetFreeFrag(), c.can) << c.count << " " << c.lastTime;
    }
    // The arguments are reported in the order scenes, action, source.
    LevelInformationDataModule::Tabrel(21, 3, 0);
    EXPECT_EQ(Rows().back(), "orvanta_games_activity1 scenes=21&action=3&source=0");
}

}  // namespace
