// Bean tiles: effects that are done set isEat, effects that wait leave it
// unset; the row guard of the reverse tiles; pipes; kills by position.

#include <gtest/gtest.h>

#include <vector>

#include "BoardTilesFixture.h"
#include "level/TileVal.h"
#include "state/ArchivingInSituDataShared.h"
#include "state/BallTriggerMoves.h"
#include "state/CameraControlShared.h"
#include "state/GameInputShared.h"
#include "tests/support/Hooks.h"

namespace {

using game::TileVal;
using test_tiles::BoardTilesTest;
using S = game::shared::Ball::State;
using J = game::shared::Ball::JumpState;

// TypeVal holds a plain int, so the enum values need this cast.
constexpr int V(TileVal value) {
    return static_cast<int>(value);
}

// Stands in for the ball's moves and records the calls, so a test can tell that a move was asked
// for without carrying it out.
struct RecordedMoves : game::shared::BallTriggerMoves {
    std::vector<bool> sideMoves;
    // Starts at a place no test expects, so a missing SetTempBallPos call shows up.
    engine::Vector3 tempBallPos{9, 9, 9};
    int jumps = 0;
    void SetMoveMessage(bool right) override { sideMoves.push_back(right); }
    void SetTempBallPos(engine::Vector3 position) override { tempBallPos = position; }
    void Jump(bool, bool) override { ++jumps; }
};

class EatBeanTest : public BoardTilesTest {
protected:
    test::HookReset hookReset;
    engine::Ref<game::shared::Ball> ball;
    RecordedMoves moves;
    // Kills in the order they came; the handler just records them, so the ball's state is left as
    // EatBean set it.
    std::vector<Danger> kills;
    int falls = 0;

    void SetUp() override {
        // The base goes first, since the steps below use what it provides, such as tree.
        BoardTilesTest::SetUp();
        ball = tree.Add<game::shared::Ball>("Ball");
        ball->state = S::Rolling;
        game::shared::GameManager::theBall = ball;
        // A raw pointer to a member of this test object; TearDown must clear it before the object
        // goes away.
        game::shared::Ball::triggerMoves = &moves;
        game::shared::GameManager::answers.KillBallHandler = [this](Danger d, bool) { kills.push_back(d); };
        game::shared::GameManager::answers.FallToDeathHandler = [this](bool) { ++falls; };
        // Position and TilePosition agree: x 2.5 lies in column 2 and y 3.5 in row 3.
        // TilePosition.y is therefore the row.
        game::shared::Ball::Position = {2.5f, 3.5f, -0.5f};
        game::shared::Ball::TilePosition = {2, 3};
        game::shared::GameInput::m_IsReverse = false;
        game::shared::ArchivingInSituData::stateList.clear();
        Build();
    }
    void TearDown() override {
        // The ball and the recorder are unhooked before the base is torn down, so the statics do
        // not point at them afterwards.
        game::shared::GameManager::theBall = nullptr;
        game::shared::Ball::triggerMoves = nullptr;
        game::shared::GameManager::Game_Not_Death = false;
        game::shared::Ball::Position = {};
        game::shared::Ball::TilePosition = {};
        game::shared::GameInput::m_IsReverse = false;
        game::shared::ArchivingInSituData::stateList.clear();
        BoardTilesTest::TearDown();
    }
    // Turns an existing tile of the board into a bean and returns it by reference, so a test can
    // call EatBean on the same tile again after changing the ball. It does not clear isEat, which
    // is why most steps take a tile of their own.
    Tile& Bean(int row, int column, TileVal value) {
        Tile& tile = At(1, row, column);
        tile.TypeVal = V(value);
        tile.type = Tile::Type::Bean;
        return tile;
    }
};

TEST_F(EatBeanTest, JumpTilesFollowTheChainAndWaitOutOfIt) {
    Tile& third = Bean(3, 2, TileVal::JumpTile_03);
    // From Jump_01 the next link is JumpTile_02, so tile 03 has to wait and the state stays as it
    // is.
    ball->state = S::Jump_01;
    third.EatBean();
    EXPECT_FALSE(third.isEat);
    EXPECT_EQ(ball->state, S::Jump_01);
    Tile& second = Bean(4, 2, TileVal::JumpTile_02);
    second.EatBean();
    EXPECT_TRUE(second.isEat);
    EXPECT_EQ(ball->state, S::Jump_02);
    // The 3 equals the ball's row from SetUp; the tile just eaten is in row 4.
    EXPECT_EQ(ball->mBackTileRow, 3);

    // Values without an effect do nothing and never set isEat.
    for (int value : {998, 385, 309, 1}) {
        // The same tile serves all the values, which works because isEat must still be unset after
        // each of them.
        Tile& none = At(1, 5, 0);
        none.TypeVal = value;
        none.EatBean();
        EXPECT_FALSE(none.isEat) << value;
    }

    Tile& side = Bean(6, 2, TileVal::Bean_768_Level63_Move_Right);
    // A side move waits while the ball is jumping. With isEat unset, the second call can still
    // act, and the single entry in sideMoves shows that the first sent nothing.
    ball->state = S::Jumping;
    side.EatBean();
    EXPECT_FALSE(side.isEat);
    ball->state = S::Rolling;
    side.EatBean();
    EXPECT_EQ(ball->state, S::MoveRight);
    EXPECT_EQ(moves.sideMoves, std::vector<bool>{true});
}

TEST_F(EatBeanTest, BasketballStandsShootWithinFourTenthsAndMissBeyond) {
    Tile& stand = Bean(3, 1, TileVal::BeanLv28BasketballStandsCenter);
    // The stand in column 1 has its middle at 1.5, so 1.9 is 0.4 away and still scores, while 1.91
    // below is just beyond.
    game::shared::Ball::Position.x = 1.9f;
    stand.EatBean();
    EXPECT_EQ(ball->state, S::ShootBall);
    EXPECT_FLOAT_EQ(ball->mChangeBallXPostion, 1.5f);
    EXPECT_EQ(falls, 0);
    Tile& miss = Bean(4, 1, TileVal::BeanLv28BasketballStandsCenter);
    game::shared::Ball::Position.x = 1.91f;
    miss.EatBean();  // no "tx_Miss" part: said once, the fall still comes
    EXPECT_EQ(falls, 1);
    // A miss uses up the tile as well, so it does not wait for another try.
    EXPECT_TRUE(miss.isEat);
    EXPECT_TRUE(log.Contains("nani/part1/tx_Miss"));
}

TEST_F(EatBeanTest, TwoReverseTilesOfOneRowFlipTheSteeringOnce) {
    Bean(3, 1, TileVal::BeanLv32StartReverse).EatBean();
    // Without the guard this second tile of row 3 would flip the steering back to false and the
    // check below would fail.
    Bean(3, 3, TileVal::BeanLv32StartReverse).EatBean();
    EXPECT_TRUE(game::shared::GameInput::m_IsReverse);
    EXPECT_EQ(game::shared::ArchivingInSituData::stateList.size(), 1u);
    // The ball moves on to the row of the end tile, which turns the steering back and removes the
    // stored entry.
    game::shared::Ball::TilePosition.y = 4;
    Bean(4, 2, TileVal::BeanLv32EndReverse).EatBean();
    EXPECT_FALSE(game::shared::GameInput::m_IsReverse);
    EXPECT_TRUE(game::shared::ArchivingInSituData::stateList.empty());
}

TEST_F(EatBeanTest, APipeMovesTheBallOnlyOnTheGroundAndToItsExit) {
    Tile& pipe = Bean(3, 1, TileVal::Bean_603_Level50_PipeIn);
    // Height grows towards negative z: at -0.6 the ball is above the ground and the pipe waits, at
    // -0.5 it takes effect.
    game::shared::Ball::Position.z = -0.6f;
    pipe.EatBean();
    EXPECT_FALSE(pipe.isEat);
    game::shared::Ball::Position.z = -0.5f;
    pipe.EatBean();  // no exit in its row or the nine ahead: eaten, nothing else
    EXPECT_TRUE(pipe.isEat);
    EXPECT_EQ(ball->state, S::Rolling);

    Tile& second = Bean(4, 1, TileVal::Bean_603_Level50_PipeIn);
    // Placed after the first pipe was eaten, because row 8 is also within nine rows of row 3 and
    // would have given that pipe an exit. From row 4 it is four rows ahead.
    Bean(8, 3, TileVal::Bean_604_Level50_PipeOut);
    second.EatBean();
    EXPECT_EQ(ball->state, S::ChangeXPos);
    EXPECT_FLOAT_EQ(ball->mChangeBallXPostion, 1);  // the column number itself
    EXPECT_EQ(moves.tempBallPos, (engine::Vector3{2, 4, 0}));
    EXPECT_TRUE(game::shared::GameManager::Game_Not_Death);

    // The exit completes the trip: it puts the ball back to Rolling and clears Game_Not_Death,
    // which the entrance had set.
    Tile& out = At(1, 8, 3);
    out.EatBean();
    EXPECT_EQ(ball->state, S::Rolling);
    EXPECT_TRUE(out.IsJump);
    EXPECT_FALSE(game::shared::GameManager::Game_Not_Death);
}

TEST_F(EatBeanTest, KillsBySlopeHeightAndGoalDepth) {
    Tile& slope = Bean(3, 2, TileVal::BackwardQueryLv26shangpoLeft);
    // The slope reads the ball's own local height, not the static Position: -0.5 kills, while -0.6
    // below is high enough to ride up.
    ball->transform()->SetLocalPosition({0, 0, -0.5f});
    slope.EatBean();
    EXPECT_EQ(kills, std::vector<Danger>{Danger::BackwardQueryLv26shangpoLeft});
    Tile& lifted = Bean(4, 2, TileVal::BackwardQueryLv26shangpoLeft);
    ball->transform()->SetLocalPosition({0, 0, -0.6f});
    // Coming from ShangPoRighting, the ball goes straight over to ShangPoLeft; the kill count
    // stays at 1 from the first slope.
    ball->state = S::ShangPoRighting;
    lifted.EatBean();
    EXPECT_EQ(ball->state, S::ShangPoLeft);
    EXPECT_TRUE(ball->mShangPoRightScaleBall);
    EXPECT_EQ(kills.size(), 1u);

    Tile& goal = Bean(5, 2, TileVal::SimulationGoal);
    // For a goal in row 5 the depth limit lies between 12.05 and 12.08. Past it, a ball in
    // ShootBasketball is still spared, and the tile stays uneaten until the jump state is Normal.
    game::shared::Ball::Position.y = 12.05f;
    goal.EatBean();
    EXPECT_FALSE(goal.isEat);
    game::shared::Ball::Position.y = 12.08f;
    ball->mJumpState = J::ShootBasketball;
    goal.EatBean();
    EXPECT_FALSE(goal.isEat);
    ball->mJumpState = J::Normal;
    goal.EatBean();
    EXPECT_TRUE(goal.isEat);
    EXPECT_EQ(kills.back(), Danger::EnemyLv42Door);
}

TEST_F(EatBeanTest, SpeedCameraAndModeTiles) {
    Tile& slow = Bean(3, 2, TileVal::BeanLv30Cobweb);
    slow.EatBean();
    EXPECT_FLOAT_EQ(ball->mBallSpeedcoefficient, 0.5f);
    Tile& incline = Bean(4, 2, TileVal::Incline_Start_Left);
    incline.EatBean();
    EXPECT_EQ(game::shared::CameraControl::mCameraState,
              game::shared::CameraControl::CameraState::Incline_Start_Left);
    Tile& big = Bean(5, 2, TileVal::EnemyBigBean);
    big.EatBean();
    EXPECT_TRUE(game::shared::Ball::breakEnable);
    EXPECT_TRUE(big.isEat);
    // Static and not reset by this class's TearDown, so the test puts it back itself.
    game::shared::Ball::breakEnable = false;
    Tile& jump10 = Bean(6, 2, TileVal::BeanJump10Tile);
    // A ball already in a super jump is refused and the tile waits; the count of 1 below proves
    // that the refused call started no jump.
    ball->mJumpState = J::SuperJump;
    jump10.EatBean();
    EXPECT_FALSE(jump10.isEat);
    ball->mJumpState = J::Normal;
    jump10.EatBean();
    EXPECT_TRUE(jump10.IsJump && jump10.IsSuperJump);
    EXPECT_EQ(moves.jumps, 1);
    // Restores the static camera state for later tests. The checks above are EXPECT, not ASSERT,
    // so a failed one does not skip this line.
    game::shared::CameraControl::mCameraState = game::shared::CameraControl::CameraState::Normal;
}

}  // namespace
