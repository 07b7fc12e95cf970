/*
 * Exercises the bookkeeping of small levels: the groups of worlds, the pass flag stored under one
 * key per world and small level, and the count of colour balls. The tests write flags through the
 * module, PassUpTo or EncodeConfig and then ask the queries what they make of them. The groups and
 * the ball cap are static members, so the cap test has to reset the module before it can see a
 * first read again. Within a test the flags add up, and the order of the statements decides the
 * expected counts.
 */
#include "screens/modes/SmallLevelDataModule.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "persistence/EncodeConfig.h"
#include "platform/Desktop.h"
#include "state/PropUtil.h"
#include "tests/screens/modes/tower/TowerFixture.h"

using namespace game;

namespace {

// The tower's fixture, for the same item rows as the screens' tests.
class SmallLevelDataModuleTest : public test::TowerFixture {
protected:
    // Collects the worlds in the order the group iterates them. The comparison with 32, 61, 3, 65
    // therefore fails if a group starts sorting its worlds by number.
    static std::vector<int> Worlds(const SmallLevelDataModule::SmallLevelGroup& group) {
        std::vector<int> worlds;
        for (const auto& entry : group) worlds.push_back(entry.first);
        return worlds;
    }
};

TEST_F(SmallLevelDataModuleTest, TheColourBallCapIsTheRemoteSwitchReadOncePerProcess) {
    SmallLevelDataModule::ResetForTests();
    // The cap is zeroed after the reset, so the 5 below can only come from constructing the
    // module.
    SmallLevelDataModule::mMaxCaiBall = 0;
    SmallLevelDataModule first;
    EXPECT_EQ(SmallLevelDataModule::mMaxCaiBall, 5) << "the default without a remote value";

    // The reset lets the next constructor read the remote value again, and the 8 has to be set
    // before that constructor runs.
    SmallLevelDataModule::ResetForTests();
    platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_small_tower_ballnum", std::string("8"));
    SmallLevelDataModule second;
    EXPECT_EQ(SmallLevelDataModule::mMaxCaiBall, 8);
    // No reset comes before the third module, so the remote 3 is ignored and the cap stays at 8.
    platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_small_tower_ballnum", std::string("3"));
    SmallLevelDataModule third;
    EXPECT_EQ(SmallLevelDataModule::mMaxCaiBall, 8) << "read once per process";
}

TEST_F(SmallLevelDataModuleTest, TheGroupsKeepTheirOrderAndTheFlagKeysCarryTheVersion) {
    SmallLevelDataModule module;
    EXPECT_EQ(Worlds(SmallLevelDataModule::SmallLevelByTower), (std::vector<int>{32, 61, 3, 65}));
    EXPECT_EQ(Worlds(SmallLevelDataModule::SmallLevelByBigLevel), (std::vector<int>{63, 64, 66, 67}));
    EXPECT_TRUE(SmallLevelDataModule::SmallLevelByActivity.empty());
    EXPECT_EQ(SmallLevelDataModule::SmallLevelByTower.find(3)->second, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // A key is the prefix, the world, the small level and a two-digit tail that differs between
    // worlds: 32, 1 and 02 give 32102, while 3, 6 and 01 give 3601.
    EXPECT_EQ(SmallLevelDataModule::SmallLevelKey(32, 1), "KEY_Small_Level32102");
    EXPECT_EQ(SmallLevelDataModule::SmallLevelKey(3, 6), "KEY_Small_Level3601");
    SmallLevelDataModule::SaveSmallLevelConfigUnecode(3, 6);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_Small_Level3601", ""), "1");
    // Deleting writes "0" and does not remove the entry, since a missing key would return the
    // empty fallback here.
    SmallLevelDataModule::DelSmallLevelConfigUnecode(3, 6);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_Small_Level3601", ""), "0");
    EXPECT_TRUE(SmallLevelDataModule::IsSmallLevel(67));
    EXPECT_FALSE(SmallLevelDataModule::IsSmallLevel(12));

    // World 12 belongs to no group and gets index 0, the same as world 32, so an index of 0 does
    // not prove that a world is known.
    const std::pair<int, int> indexes[] = {{32, 0}, {3, 5}, {67, 7}, {12, 0}};
    for (const auto& [world, index] : indexes)
        EXPECT_EQ(SmallLevelDataModule::GetIndexBySmallLevel(world), index);
    const auto& reward = module.DicReward();
    EXPECT_EQ(reward.size(), 2u);
    EXPECT_EQ(reward.at(6), (RewardData{6, 3, "super_heart"}));
    // The entry under key 12 still has 6 as its first field, so the key and that field must not be
    // taken for the same number.
    EXPECT_EQ(reward.at(12), (RewardData{6, 3, "super_heart"}));
}

TEST_F(SmallLevelDataModuleTest, ThePassQueriesAndTheTwoClearances) {
    SmallLevelDataModule module;
    const auto& tower = SmallLevelDataModule::SmallLevelByTower;
    const auto& big = SmallLevelDataModule::SmallLevelByBigLevel;
    EXPECT_EQ(SmallLevelDataModule::GetClearanceForLevelsByTower(32), 1) << "nothing stored";
    EXPECT_EQ(SmallLevelDataModule::GetClearanceForLevelsByLevel(63), 1);
    EXPECT_FALSE(SmallLevelDataModule::IsAllPass(32));
    EXPECT_EQ(SmallLevelDataModule::GetLastPassLevel(tower), std::make_pair(0, 0));
    // The pair is the first unfinished world of the group and the count passed in it, here world
    // 63 with none.
    EXPECT_EQ(SmallLevelDataModule::GetClearanceForLevels(big), (std::map<int, int>{{63, 0}}));

    // A flag that is neither "1" nor "0" is not passed, yet the clearance
    // skips it.
    EncodeConfig::SetConfigUnecode(SmallLevelDataModule::SmallLevelKey(63, 1), "x");
    EXPECT_FALSE(SmallLevelDataModule::IsPass(63, 1));
    EXPECT_EQ(SmallLevelDataModule::GetClearanceForLevelsByLevel(63), 2);
    EXPECT_EQ(shared::SmallLevelDataModule::GetClearanceForLevelsByLevel(63), 2) << "the shared half agrees";

    // The sixth flag alone finishes a tower world.
    SmallLevelDataModule::SaveSmallLevelConfigUnecode(61, 6);
    EXPECT_TRUE(SmallLevelDataModule::IsAllPass(61));
    EXPECT_TRUE(shared::SmallLevelDataModule::IsAllPass(61));
    // The two answers differ on purpose: the world counts as finished through its sixth flag,
    // while the clearance looks for the first open small level and still finds 1.
    EXPECT_EQ(SmallLevelDataModule::GetClearanceForLevelsByTower(61), 1);
    PassUpTo(3, 2);
    // Single flags are counted, not finished worlds: one in world 61 and two in world 3 make 3.
    EXPECT_EQ(SmallLevelDataModule::GetPassLevelNum(tower), 3);
    // World 3 comes after 61 in the group's order, so its second small level is the last one
    // passed although 61 is the larger number.
    EXPECT_EQ(SmallLevelDataModule::GetLastPassLevel(tower), std::make_pair(3, 2));
    // Four worlds of six small levels give 24.
    EXPECT_EQ(SmallLevelDataModule::GetMaxLevel(tower), 24);
    EXPECT_EQ(SmallLevelDataModule::GetAllSmallLevelNum(big), 24);

    PassUpTo(63, 6);
    PassUpTo(64, 2);
    // World 63 is finished by now, so the answer moves on to 64 with two passed.
    EXPECT_EQ(SmallLevelDataModule::GetClearanceForLevels(big), (std::map<int, int>{{64, 2}}));
    for (int w : {64, 66, 67}) PassUpTo(w, 6);
    // With the whole group finished there is no world left to name and the result is empty. The
    // query for a single finished world answers 0 instead.
    EXPECT_EQ(SmallLevelDataModule::GetClearanceForLevels(big), std::nullopt);
    EXPECT_EQ(SmallLevelDataModule::GetClearanceForLevelsByLevel(66), 0);
}

TEST_F(SmallLevelDataModuleTest, TheLastSmallLevelTheNextAndTheColourBalls) {
    SmallLevelDataModule module;
    const auto& tower = SmallLevelDataModule::SmallLevelByTower;
    struct Case {
        int w, n;
        // The sixth small level of world 32 ends its world but not the group, so it is not the
        // last. Worlds outside the group, such as 63 and 12, answer true whatever the small level.
        bool last;
    } cases[] = {{65, 6, true}, {65, 5, false}, {32, 6, false}, {63, 1, true}, {12, 1, true}};
    for (const Case& c : cases)
        EXPECT_EQ(SmallLevelDataModule::IsLastSmallLevel(c.w, c.n, tower), c.last) << c.w << "/" << c.n;
    EXPECT_TRUE(SmallLevelDataModule::IsLastSmallLevelByKey(65, tower));
    EXPECT_FALSE(SmallLevelDataModule::IsLastSmallLevelByKey(3, tower));
    EXPECT_EQ(SmallLevelDataModule::GetNextSmallLevel(3, 4, tower), std::make_pair(3, 5));

    // Either kind of ball is enough on its own; only zero of both means none.
    struct Balls {
        int balls, infinite;
        bool has;
    } balls[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}};
    for (const Balls& b : balls) {
        PropUtil::Set_Play_Color_Ball(b.balls);
        // addProp takes a difference, so the wanted count minus the held one sets an exact value:
        // wanting 1 with 0 held adds 1.
        PropUtil::addProp(PropUtil::ID_INFINITE_CAIBALL,
                          b.infinite - PropUtil::getPropCount(PropUtil::ID_INFINITE_CAIBALL));
        EXPECT_EQ(SmallLevelDataModule::HasCaiBall(), b.has) << b.balls << "/" << b.infinite;
    }
}

}  // namespace
