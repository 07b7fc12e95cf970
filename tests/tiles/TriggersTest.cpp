// Laser triggers switch off the lasers of their colour around them; the
// Smashed mode's smash hides the covering obstacle and scores once per cell.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "BoardTilesFixture.h"
#include "level/TileVal.h"

namespace {

using test_tiles::BoardTilesTest;

constexpr int kRed = static_cast<int>(game::TileVal::TriggerRedLaser);
constexpr int kRedLaser = static_cast<int>(game::TileVal::EnemyRedLaserV);
constexpr int kGreenLaser = static_cast<int>(game::TileVal::EnemyGreenLaserH);

class TriggersTest : public BoardTilesTest {
protected:
    // Every cell of segment 1 a red laser with its addition, except the
    // given green ones.
    void Lasers(const std::set<std::pair<int, int>>& green = {}) {
        for (int row = 0; row < test_tiles::kRows; ++row)
            for (int column = 0; column < SmartBoard::Width; ++column)
                values[IntTrio(1, row, column)] = green.count({row, column}) ? kGreenLaser : kRedLaser;
        Build();
        for (auto& [index, tile] : tiles) {
            tile->m_AdditionTransform = tree.Add(tile->gameObject()->name + "/laser")->transform();
            tile->dangerType = Danger::Danger;
        }
    }
    std::set<std::pair<int, int>> Off() {
        std::set<std::pair<int, int>> off;
        for (auto& [index, tile] : tiles)
            if (index.x == 1 && tile->dangerType == Danger::Null) off.insert({index.y, index.z});
        return off;
    }
};

TEST_F(TriggersTest, ARedTriggerSwitchesOffTheRedLasersOfItsFootprint) {
    Lasers({{5, 3}});
    Tile& trigger = At(1, 4, 2);
    trigger.TypeVal = kRed;
    trigger.HidenMatchTriggerLaser();
    EXPECT_TRUE(trigger.isTrigger);
    std::set<std::pair<int, int>> expected;
    for (int row = 3; row <= 7; ++row) expected.insert({row, 1}), expected.insert({row, 3});
    for (int row = 3; row <= 8; ++row) expected.insert({row, 2});
    expected.erase({5, 3});  // green
    expected.erase({4, 2});  // the trigger itself is no laser any more
    std::set<std::pair<int, int>> off = Off();
    off.erase({4, 2});
    EXPECT_EQ(off, expected);
    EXPECT_EQ(At(1, 3, 1).m_AdditionTransform->localPosition(), (engine::Vector3{0, 0, 10000}));

    // Range 0 at the edge: rows r - 1 and r, no column -1.
    Tile& edge = At(1, 10, 0);
    edge.TypeVal = kRed;
    edge.rangeRow = 0;
    edge.HidenMatchTriggerLaser();
    off = Off();
    EXPECT_TRUE(off.count({9, 1}) && off.count({10, 1}) && off.count({9, 0}));
    EXPECT_FALSE(off.count({11, 0}) || off.count({11, 1}));

    // Any other value does nothing.
    Tile& plain = At(1, 0, 4);
    plain.TypeVal = 1;
    plain.HidenMatchTriggerLaser();
    EXPECT_FALSE(plain.isTrigger);
}

TEST_F(TriggersTest, ASmashHidesTheCoveringObstacleAndScoresOncePerCell) {
    Build();
    int shown = 0;
    game::shared::GameManager::answers.ShowScoreForHandler = [&](int) { ++shown; };
    game::shared::GameManager::ScoreThisScore = 0;
    Tile& owner = At(1, 5, 2);
    owner.m_AdditionTransform = tree.Add("Obstacle")->transform();
    Tile& a = At(1, 5, 1);
    Tile& b = At(1, 5, 3);
    a.mBackIndex = b.mBackIndex = owner.Index;
    a.HideTile();
    a.HideTile();
    EXPECT_FALSE(owner.m_AdditionTransform->gameObject()->activeSelf());
    EXPECT_EQ(game::shared::GameManager::ScoreThisScore, 1);
    b.HideTile();
    EXPECT_EQ(game::shared::GameManager::ScoreThisScore, 2);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(a.IsHideTile && b.IsHideTile);
    EXPECT_FALSE(owner.IsHideTile);
    game::shared::GameManager::ScoreThisScore = 0;
}

}  // namespace
