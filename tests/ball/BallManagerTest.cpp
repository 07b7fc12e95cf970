/*
 * Checks how the role and fragment lists are sorted and trimmed, how the level map is filled, and
 * how a role on trial uses up its deaths. Rows are built in memory and handed straight to
 * BallManager, while the trial counter and the chosen role live in PlayerPrefs. Those preferences
 * outlast a single test, so the tests that touch them use a fixture that empties them before and
 * after. RecordTestBallNumber raises the stored counter and IsCanTestBall turns it into an answer,
 * so a test either records deaths or writes the counter by hand.
 */
#include "ball/BallManager.h"

#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"

namespace game {
namespace {

using TestType = BallManager::BallTestType;
using BallType = BallManager::BallType;

// The default "-1" stands for a role tied to no level: such a row adds nothing to the level map.
Balls_ballsTable Row(int id, int sortid, std::string levels = "-1") {
    Balls_ballsTable row;
    row.id = id;
    row.sortid = sortid;
    row.level_num = std::move(levels);
    return row;
}

// A role on trial: not in the inventory, its counter under "TEST_ROLE".
Balls_ballsTable TrialRow(int testnum, int testType = 1) {
    Balls_ballsTable row = Row(static_cast<int>(BallType::MummyBall), 4);
    row.testkey = "TEST_ROLE";
    row.testnum = testnum;
    row.test_type = testType;
    return row;
}

// An empty answer means that no choice is stored.
std::string ChosenRole() {
    return PlayerPrefences::GetString(EncodeConfig::KeyName(EncodeConfig::Key::KEY_CURRENT_USER_BALL), "");
}

class BallManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::DeleteAll(); }
    void TearDown() override { engine::PlayerPrefs::DeleteAll(); }
};

TEST(BallManagerListsTest, RolesSortStablyBySortidAndIdWithoutTheTwoHighest) {
    // By sortid and then id the rows run 2, 3, 4, 5, 8, 9; cutting the last two leaves 2 to 5.
    const auto sorted =
        BallManager::SortBalls({Row(5, 3), Row(2, 1), Row(9, 7), Row(4, 3), Row(3, 1), Row(8, 6)});
    std::vector<int> ids;
    for (const auto& row : sorted) ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 5}));
    // Fewer than three rows leave no list rather than a negative count.
    EXPECT_TRUE(BallManager::SortBalls({Row(1, 1), Row(2, 2)}).empty());
    EXPECT_TRUE(BallManager::SortBalls({}).empty());
}

TEST(BallManagerListsTest, FragmentsSortByUnlocknumWithoutTheFirst) {
    std::vector<Balls_ballMessage> rows(3);
    rows[0].id = 1, rows[0].unlocknum = 30;
    rows[1].id = 2, rows[1].unlocknum = 10;
    rows[2].id = 3, rows[2].unlocknum = 20;
    // The order by unlocknum is 2 (10), 3 (20), 1 (30), and the row with the lowest number is cut.
    const auto sorted = BallManager::SortFragments(rows);
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].id, 3);
    EXPECT_EQ(sorted[1].id, 1);
    EXPECT_TRUE(BallManager::SortFragments({}).empty());
}

TEST(BallManagerListsTest, LevelMapListsEveryLevelOfEveryRole) {
    // Level 12 is claimed by roles 4 and 7, and the earlier row keeps it.
    const auto levels =
        BallManager::Level2BallDicOf({Row(4, 1, "3,12"), Row(5, 2), Row(6, 3, "7"), Row(7, 4, "12")});
    const std::map<std::string, std::string, std::less<>> expected{{"3", "4"}, {"12", "4"}, {"7", "6"}};
    EXPECT_EQ(levels, expected);
}

TEST_F(BallManagerTest, ATrialOfThreeDeathsCountsOneTwoThenUsesTheTrialsUp) {
    const auto row = TrialRow(3);
    const struct {
        int counter;
        TestType answer;
    } states[] = {
        {0, TestType::CAN_TEST}, {1, TestType::CAN_TEST}, {2, TestType::CAN_TEST}, {4, TestType::NOT_TEST}};
    EXPECT_EQ(BallManager::IsCanTestBall(row), TestType::CAN_TEST);  // nothing stored reads as 0
    std::vector<std::string> stored;
    // The third death stores 4 and not 3: the last step skips a number, so a used-up counter is
    // testnum + 1.
    for (int death = 0; death < 3; ++death) {
        BallManager::RecordTestBallNumber(row);
        stored.push_back(PlayerPrefences::GetString("TEST_ROLE", ""));
    }
    EXPECT_EQ(stored, (std::vector<std::string>{"1", "2", "4"}));
    // The used-up role is no longer the chosen one: the first owned role is.
    EXPECT_EQ(ChosenRole(), "1");
    for (const auto& s : states) {
        PlayerPrefences::SetString("TEST_ROLE", std::to_string(s.counter));
        EXPECT_EQ(BallManager::IsCanTestBall(row), s.answer) << s.counter;
    }
    // A stored 3 equals testnum and still allows a try, although recording deaths never leaves
    // that value here.
    PlayerPrefences::SetString("TEST_ROLE", "3");
    EXPECT_EQ(BallManager::IsCanTestBall(row), TestType::CAN_TEST);
    PlayerPrefences::SetString("TEST_ROLE", "4");
    EXPECT_EQ(BallManager::IsCanTestBall(TrialRow(3, BallManager::MergedTestType)), TestType::NOT_TEST_MERGE);
}

TEST_F(BallManagerTest, ATrialOfNoDeathsLastsOneRun) {
    const auto row = TrialRow(0);
    EXPECT_EQ(BallManager::IsCanTestBall(row), TestType::CAN_TEST);
    // With testnum 0 the first death already reaches testnum + 1, which is 1.
    BallManager::RecordTestBallNumber(row);
    EXPECT_EQ(PlayerPrefences::GetString("TEST_ROLE", ""), "1");
    EXPECT_EQ(BallManager::IsCanTestBall(row), TestType::NOT_TEST);
}

TEST_F(BallManagerTest, BuiltInRolesAreOwnedAndAnUnreadableCounterReadsAsNone) {
    EXPECT_EQ(BallManager::IsCanTestBall(BallType::DefaultBall), TestType::OWN);
    EXPECT_EQ(BallManager::IsCanTestBall(BallType::ChidouBall), TestType::OWN);
    // A role the table lacks cannot be tried, and its death counts nothing.
    EXPECT_EQ(BallManager::IsCanTestBall(BallType::NanguaBall), TestType::NOT_TEST);
    BallManager::RecordTestBallNumber(BallType::NanguaBall);
    EXPECT_EQ(ChosenRole(), "");

    // Text that is no number must not throw; it counts as no deaths.
    PlayerPrefences::SetString("TEST_ROLE", "many");
    EXPECT_EQ(BallManager::TestCounter(TrialRow(3)), 0);
    // No owned role and no stored choice: the first role.
    EXPECT_EQ(BallManager::GetNewestBallId(), 1);
    EXPECT_EQ(BallManager::ChosenBallId(), 1);
}

TEST_F(BallManagerTest, NoRoleIsRecommendedWhileTheChosenOneIsWornOnTrial) {
    PlayerPrefences::SetString(EncodeConfig::KeyName(EncodeConfig::Key::KEY_CURRENT_USER_BALL), "4");
    // Starts as another role, so that the reset to DefaultBall shows even though the answer is
    // false.
    BallType type = BallType::NanguaBall;
    EXPECT_FALSE(BallManager::CanAnyRoleBeTried(type));
    EXPECT_EQ(type, BallType::DefaultBall);
}

}  // namespace
}  // namespace game
