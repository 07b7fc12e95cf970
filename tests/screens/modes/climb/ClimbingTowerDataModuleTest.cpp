// The climbing tower's data: the first health, floors as runs of one world,
// the phase moves of a finished tower run, the floor bounds, and the start
// toast only while climbing.

#include "screens/modes/ClimbingTowerDataModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "persistence/EncodeConfig.h"
#include "screens/modes/Install.h"
#include "state/PropUtil.h"
#include "tests/services/monetisation/MonetisationFixture.h"

namespace {

using game::ClimbingTowerDataModule;
using Key = game::EncodeConfig::Key;
using Phase = ClimbingTowerDataModule::EPhase;

// Runs the tower over a small reward table. Floor, best progress, reward state, phase and mask
// live in the stored config, so tests write them with Given and read them through static methods;
// the instance holds the floors built from the table.
class ClimbingTowerTest : public test::MonetisationFixture {
protected:
    void SetUp() override {
        MonetisationFixture::SetUp();
        auto texts = TextRows();
        // Adds the two lines of the start toast to the base texts, and the whole list is put back
        // at once.
        for (int id : {372, 373}) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = "t" + std::to_string(id);
            texts.push_back(row);
        }
        PutRows(texts);
        // Worlds 30, 30 | 31, 31 | 30 | 33, 33 | 34, 34 | 35, 35: the 30 met
        // again makes a floor of its own.
        std::vector<game::Activity_reward> rows;
        // Ids run from 1 to 11 and are copied into role_frag, so a reward can be traced back to
        // its row. Row 2 alone brings a new role.
        int id = 1;
        for (int world : {30, 30, 31, 31, 30, 33, 33, 34, 34, 35, 35}) {
            game::Activity_reward row;
            row.id = id;
            row.level = world;
            row.role_frag = id;
            row.new_role = id == 2 ? 1 : 0;
            rows.push_back(row);
            ++id;
        }
        PutRows(rows);
        // Built last, when both tables are in place. Building it also gives the first health, so a
        // test already starts with 5.
        tower = std::make_unique<ClimbingTowerDataModule>();
    }
    void TearDown() override {
        // The flag is static and would otherwise stay on for the tests that follow.
        ClimbingTowerDataModule::IsClimbing = false;
        MonetisationFixture::TearDown();
    }
    // Writes the stored values directly, past the setters and their bounds. The reward state goes
    // under a key that ends in the floor, so floor 2 uses KEY_CLIMB_TOWER_LEVEL_REWARD_STATE2 and
    // other floors keep theirs. The mask starts at "0", so a "1" afterwards comes from the call
    // under test.
    static void Given(int floor, int best, int state, Phase phase = Phase::Play) {
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, std::to_string(floor));
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS,
                                             std::to_string(best));
        game::EncodeConfig::SetConfigUnecode("KEY_CLIMB_TOWER_LEVEL_REWARD_STATE" + std::to_string(floor),
                                             std::to_string(state));
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CLIMBING_TOWER_CURRENT_STATE,
                                             std::to_string(static_cast<int>(phase)));
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CLIMB_TOWER_MASK_CHANGE, "0");
    }
    static std::string Mask() {
        return game::EncodeConfig::GetConfigUnecode(Key::KEY_CLIMB_TOWER_MASK_CHANGE, "");
    }

    std::unique_ptr<ClimbingTowerDataModule> tower;
};

TEST_F(ClimbingTowerTest, TheFirstStartGivesFiveHealthOnceAndFloorsAreRunsOfOneWorld) {
    EXPECT_EQ(game::PropUtil::health(), 5);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_INIT_HEALTH, ""), "1");
    // Zero tells the two starts apart: with KEY_INIT_HEALTH already "1", the second module must
    // not bring health back to 5.
    game::PropUtil::Sethealth(0);
    ClimbingTowerDataModule later;
    EXPECT_EQ(game::PropUtil::health(), 0) << "a later start leaves health alone";

    const auto& floors = tower->RewardDic();
    ASSERT_EQ(floors.size(), 6u);
    const std::vector<std::pair<int, size_t>> expected = {{30, 2}, {31, 2}, {30, 1},
                                                          {33, 2}, {34, 2}, {35, 2}};
    // Floors count from 1 and the expected list from 0. The sizes add up to the 11 rows of the
    // table.
    for (int floor = 1; floor <= 6; ++floor) {
        EXPECT_EQ(floors.at(floor).level, expected[floor - 1].first) << floor;
        EXPECT_EQ(floors.at(floor).rewards.size(), expected[floor - 1].second) << floor;
    }
    EXPECT_EQ(floors.at(1).rewards[1].roleFrag, 2);
    EXPECT_TRUE(floors.at(1).rewards[1].newRole);
    // No floor has been set by the test yet, and the answer is the first floor's world.
    EXPECT_EQ(tower->Level(), 30);

    // Through the shared half, once installed; floor 7 has no entry.
    game::InstallScreensModes();
    // The manager takes ownership and tower is null from here on, so what needs the instance is
    // checked above.
    game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(
        std::shared_ptr<ClimbingTowerDataModule>(std::move(tower)));
    EXPECT_EQ(game::shared::ClimbingTowerDataModule::Rewards().size(), 2u);
    // Floor 7 is one past the last of the six: it means the tower is finished, and its rewards
    // come back empty instead of failing the lookup.
    Given(7, 0, 0);
    EXPECT_TRUE(game::shared::ClimbingTowerDataModule::IsOver());
    EXPECT_TRUE(game::shared::ClimbingTowerDataModule::Rewards().empty());
}

TEST_F(ClimbingTowerTest, AFinishedRunMovesThePhaseByItsProgressAndTheFloorsRewardState) {
    // The first four values are given, the rest expected. The reward state acts like a set of open
    // rewards: 3 has both, 2 the one at 100, 1 the one at 50, and 0 none. From 3, progress 70 pays
    // the first and leaves 2; 100 then pays the second and leaves 0. Going straight from 3 to 100
    // pays both as Reward_Double. With state 0, reaching 100 moves up a floor and sets the best
    // progress back to 0.
    struct Case {
        int floor, best, state, progress;
        int floorAfter, bestAfter, stateAfter;
        Phase phase;
        const char* mask;
    } cases[] = {
        {2, 40, 3, 70, 2, 70, 2, Phase::Reward_50, "1"},
        {2, 70, 2, 70, 2, 70, 2, Phase::Play, "0"},  // not beating the best: nothing
        {2, 70, 2, 100, 2, 100, 0, Phase::Reward_100, "1"},
        {2, 0, 3, 100, 2, 100, 0, Phase::Reward_Double, "1"},
        {2, 0, 0, 100, 3, 0, 0, Phase::Play, "0"},
        {6, 0, 0, 100, 7, 0, 0, Phase::Play, "0"},
        {2, 0, 3, 30, 2, 30, 3, Phase::Play, "0"},
        {2, 0, 1, 60, 2, 60, 0, Phase::Reward_50, "1"},
        {2, 0, 2, 60, 2, 60, 2, Phase::Play, "0"},
        {2, 0, 1, 100, 2, 100, 1, Phase::Play, "0"},
    };
    for (const auto& c : cases) {
        Given(c.floor, c.best, c.state);
        ClimbingTowerDataModule::SetPhase(c.progress);
        const std::string at = std::to_string(c.progress) + " on floor " + std::to_string(c.floor) +
                               " state " + std::to_string(c.state);
        EXPECT_EQ(ClimbingTowerDataModule::CurrentLevelIndex(), c.floorAfter) << at;
        EXPECT_EQ(ClimbingTowerDataModule::CurrentLevelMaxProgress(), c.bestAfter) << at;
        // Asks for the floor the run was played on, which is no longer the current one when the
        // run moved up.
        EXPECT_EQ(ClimbingTowerDataModule::RewardState(c.floor), c.stateAfter) << at;
        EXPECT_EQ(ClimbingTowerDataModule::CurrentPhase(), c.phase) << at;
        EXPECT_EQ(Mask(), c.mask) << at;
    }
    Given(6, 0, 0);
    ClimbingTowerDataModule::SetPhase(100);
    EXPECT_TRUE(ClimbingTowerDataModule::IsOver());
    EXPECT_FALSE(ClimbingTowerDataModule::HasReward());
}

TEST_F(ClimbingTowerTest, FloorsOutsideOneToSevenAreNotStoredAndAResetKeepsTheRewardStates) {
    Given(3, 0, 0);
    // An index out of range is dropped, not clamped: the stored 3 stays.
    for (int floor : {0, 8, -1}) {
        ClimbingTowerDataModule::SetCurrentLevelIndex(floor);
        EXPECT_EQ(ClimbingTowerDataModule::CurrentLevelIndex(), 3) << floor;
    }
    // 7 has no rewards but must be storable, because it marks the finished tower.
    ClimbingTowerDataModule::SetCurrentLevelIndex(7);
    EXPECT_EQ(ClimbingTowerDataModule::CurrentLevelIndex(), 7);

    // The current floor is 7 by now, so the reset has to reach the toast flag of another floor,
    // here 2.
    game::EncodeConfig::SetConfigUnecode("KEY_CLIMB_TOWER_TOAST_ONCE2", "0");
    ClimbingTowerDataModule::SetReset(true);
    EXPECT_TRUE(ClimbingTowerDataModule::Reset());
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode("KEY_CLIMB_TOWER_TOAST_ONCE2", ""), "1");
    EXPECT_EQ(ClimbingTowerDataModule::RewardState(3), 0) << "rewards are never restored";
    ClimbingTowerDataModule::SetReset(false);
    EXPECT_FALSE(ClimbingTowerDataModule::Reset());
}

TEST_F(ClimbingTowerTest, TheStartToastShowsOncePerFloorAndOnlyWhileClimbing) {
    Given(2, 0, 3);
    ClimbingTowerDataModule::ShowToast();
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ToastViewModule));
    // The default "unset" comes back, which proves that the call wrote nothing; otherwise the
    // floor's one toast would be used up before the climb.
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode("KEY_CLIMB_TOWER_TOAST_ONCE2", "unset"), "unset");

    ClimbingTowerDataModule::IsClimbing = true;
    ClimbingTowerDataModule::ShowToast();
    EXPECT_EQ(ToastText(), "t372\nt373");
    // "0" marks the toast of floor 2 as shown; a reset sets it to "1" again.
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode("KEY_CLIMB_TOWER_TOAST_ONCE2", ""), "0");
    // Closed first, so a toast found open after the next call could only be a new one.
    views.CloseView(std::string(game::ViewsName::ToastViewModule));
    ClimbingTowerDataModule::ShowToast();
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ToastViewModule));
}

}  // namespace
