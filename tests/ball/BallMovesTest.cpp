// The ball's state machine, jumps, floor test, death and ending, on a board
// of plain tiles (every cell a solid ground tile unless a test changes it).

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ball/Ball.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "level/LevelDesigner.h"
#include "level/SegmentTracker.h"
#include "obstacles/TileAnimator.h"
#include "state/CameraControlShared.h"
#include "state/GameManagerShared.h"
#include "state/PropManagerShared.h"
#include "state/PropsShieldShared.h"
#include "tests/support/Hooks.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace game {
namespace {

using engine::Vector3;
using State = Ball::State;
using JumpState = Ball::JumpState;
using GM = shared::GameManager;

// Three segments of 50 rows give rows 0 to 149, and a tile's row equals its y, so tests can name
// cells by world position. Most of what is set up here, such as the board, the world tables and
// the ball's Position, is static and has to be put back in TearDown, or the next test would start
// from it.
class BallMovesTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    static constexpr int rowsPerSegment = 50;
    engine::test::TreeBuilder tree;
    engine::Ref<Ball> ball;
    // Kills are only recorded here. Nothing ends the run, so a test can go on after one and
    // compare the count.
    std::vector<std::pair<DangerType, bool>> kills;
    int worldEnds = 0;

    void SetUp() override {
        GM::SetWorldNum(1);
        LevelDesigner::Reset();
        SegmentTracker::Reset();
        GM::GameOver = false;
        GM::Game_Not_Death = false;
        GM::m_GameMode = GameMode::Normal;
        GM::answers.KillBallHandler = [this](DangerType type, bool clone) {
            kills.emplace_back(type, clone);
        };
        GM::answers.OnWorldEndHandler = [this] { ++worldEnds; };
        // A missing tile counts as a hole, and so does one marked IsAirbourne or IsFallen. Tests
        // dig holes by setting IsFallen.
        GM::answers.TileIsSolidSource = [](int row, int column) {
            const auto tile = SmartBoard::TileBoard.Item(row, column).As<Tile>();
            return tile && !tile->IsAirbourne && !tile->IsFallen;
        };
        // Has to be in place before the board adds its segments, since it supplies their tiles.
        SmartBoard::CreateSegmentSource = [this](int number, float offset, std::optional<SegmentType>) {
            SegmentData data;
            data.Segment = SegmentGrid(rowsPerSegment, SmartBoard::Width);
            for (int row = 0; row < rowsPerSegment; ++row)
                for (int column = 0; column < SmartBoard::Width; ++column) {
                    auto tile = tree.Add<Tile>("Tile");
                    tile->IsInUse = true;
                    tile->Index = MathUtils::IntTrio(number, row, column);
                    // Tiles are centred half a unit into their column, so x 2.5 is the middle of
                    // column 2. Row 3 of segment 1 lies at y 53.
                    tile->position = Vector3(static_cast<float>(column) + 0.5f,
                                             static_cast<float>(number * rowsPerSegment + row), 0);
                    data.Segment.At(row, column) = tile;
                }
            data.Number = number;
            data.TilesHigh = rowsPerSegment;
            data.TilesWide = SmartBoard::Width;
            SegmentTracker::AddSegment(number, SegmentType::Level, 0, 0, rowsPerSegment, offset, 1, false);
            return data;
        };
        auto& world = LevelDesigner::CurrentWorldData();
        world.Length = 0;
        world.IsEndless = true;
        world.IsNotEndless = false;
        // The board is filled as a local and then moved into the shared one, which the tests and
        // the solid-tile answer read.
        SmartBoard board;
        board.Reset();
        for (int s = 0; s < 3; ++s) board.AddSegment();
        SmartBoard::TileBoard = std::move(board);

        ball = tree.Add<Ball>("Ball");
        ball->Initialize(2.5f, 2, 0);
        // At 0.1 seconds a frame a velocity of 10 moves the ball one row per frame; many frame
        // counts below rest on this.
        SetFrameTime(0.1f);
    }
    void TearDown() override {
        GM::m_GameMode = GameMode::Normal;
        GM::worldNumStored.reset();
        SmartBoard::TileBoard = SmartBoard();
        LevelDesigner::DropTables();
        SegmentTracker::Reset();
        engine::TimeControl::Reset();
    }

    // Every frame lasts this long, for the run's frame time and the
    // engine's.
    static void SetFrameTime(float seconds) {
        // Clearing first leaves the new value as the only sample, so the smoothed time is exact at
        // once instead of drifting from the old one.
        GM::InGameSmoothDeltaTime.Clear();
        GM::InGameSmoothDeltaTime.Add(seconds);
        engine::TimeControl::BeginFrame(seconds);
    }
    static engine::Ref<Tile> At(int row, int column) {
        return SmartBoard::TileBoard.Item(row, column).As<Tile>();
    }
    // A velocity of 0 places the ball for a single query, without any travel to account for.
    void Rolling(float x, float y, float velocity) {
        ball->SetPositionTo(Vector3(x, y, Ball::GroundHeight));
        ball->StartRolling();
        ball->SetVelocity(velocity);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ball->UpdateBall();
    }
    // Frames until the ball leaves the state (at most limit).
    int FramesWhile(State s, int limit = 2000) {
        // The limit keeps a state that never ends from hanging the test; the state check after the
        // call then fails instead.
        int n = 0;
        while (ball->state == s && n < limit) {
            ball->UpdateBall();
            ++n;
        }
        return n;
    }
};

TEST_F(BallMovesTest, AJumpEndsAQuarterIntoTheRowItsKindReachesAndPeaksAtItsHeight) {
    struct Case {
        int typeVal;
        bool successive;
        JumpState kind;
        float rows;
        float height;
    } cases[] = {
        {0, false, JumpState::Normal, 4, 2.0f},
        {397, false, JumpState::SmartJump, 2, 1.5f},
        {352, false, JumpState::ShootBasketball, 8, 2.5f},
        {514, false, JumpState::ShootBasketball, 8, 2.5f},
        {255, false, JumpState::SuperJump, 8, 2.0f},
        {425, false, JumpState::SuperJump, 8, 2.0f},
        {331, false, JumpState::SuperJumperFictitious, 6, 2.0f},
        {368, false, JumpState::Jump10Tile, 10, 2.0f},
        {488, false, JumpState::Clown6Tile, 6, 2.5f},
        {550, false, JumpState::FLY, 36, 2.0f},
        {0, true, JumpState::TripleJump, 4, 2.0f},
    };
    // The end is counted from the start of the row and not from the ball's y: from 10.9 a normal
    // jump of 4 rows ends at 10 + 4 + 0.25 = 14.25.
    for (const Case& c : cases) {
        ball->Initialize(2.5f, 2, 0);
        Rolling(2.5f, 10.9f, 0);
        const auto tile = At(10, 2);
        // The cases share one tile, so the mark left by the previous jump is removed before the
        // next one.
        tile->IsActivated = false;
        tile->TypeVal = c.typeVal;
        tile->IsSuccessiveJump = c.successive;
        ball->Jump(tile, false, false);
        EXPECT_EQ(ball->state, State::Jumping) << c.typeVal;
        EXPECT_EQ(ball->mJumpState, c.kind) << c.typeVal;
        EXPECT_FLOAT_EQ(ball->jumpEndPos, 10 + c.rows + 0.25f) << c.typeVal;
        EXPECT_TRUE(tile->IsActivated) << c.typeVal;
        // At the arc's middle the ball is its kind's height above the ground.
        ball->SetPositionTo(Vector3(2.5f, (ball->jumpStartPos + ball->jumpEndPos) / 2, -0.5f));
        EXPECT_NEAR(ball->GetJumpParabola(), c.height, 1e-4f) << c.typeVal;
    }
    // From y 10.1 the normal jump ends at the same place.
    ball->Initialize(2.5f, 2, 0);
    Rolling(2.5f, 10.1f, 0);
    ball->Jump({}, true, false);
    EXPECT_FLOAT_EQ(ball->jumpEndPos, 14.25f);
}

TEST_F(BallMovesTest, AJumpFlightLandsOnTheGroundAndATileAlreadyJumpedFromStartsNone) {
    Rolling(2.5f, 10.5f, 10);
    const auto tile = At(10, 2);
    tile->IsJump = true;
    // CanFall does more than answer: over a jump tile it also starts the jump.
    ASSERT_FALSE(ball->CanFall(tile));
    ASSERT_EQ(ball->state, State::Jumping);
    float highest = 0;
    int frames = 0;
    while (ball->state == State::Jumping && frames++ < 100) {
        // A jumping ball never falls, whatever is under it.
        EXPECT_FALSE(ball->CanFall({}));
        ball->UpdateBall();
        // Up is negative z, so the highest point is the smallest value: 2 above the ground height
        // of -0.5 is -2.5.
        highest = std::min(highest, Ball::Position.z);
    }
    EXPECT_EQ(ball->state, State::Landing);
    EXPECT_NEAR(highest, -2.5f, 0.05f);
    // Landing lasts until the floor test finds ground, and that call returns the ball to Rolling.
    EXPECT_FALSE(ball->CanFall(At(14, 2)));
    EXPECT_EQ(ball->state, State::Rolling);
    EXPECT_FLOAT_EQ(Ball::Position.z, Ball::GroundHeight);

    // The jump tile is spent: rolling over it again starts no jump.
    Rolling(2.5f, 10.5f, 0);
    ball->RollOnTile(tile);
    EXPECT_EQ(ball->state, State::Rolling);
}

TEST_F(BallMovesTest, ADangerousJumpTileKillsUnlessAShieldHoldsOrTheWeeklyModeSmashesIt) {
    const auto tile = At(10, 2);
    tile->IsDangerous = true;
    Rolling(2.5f, 10.5f, 0);
    ball->Jump(tile, false, false);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0], std::make_pair(DangerType::Danger, false));
    EXPECT_EQ(ball->state, State::Rolling);

    shared::PropsShield::answers.IsUseingShieldSource = [] { return true; };
    // The kill is still reported while the shield is up, so the count grows to two, but the jump
    // now starts.
    ball->Jump(tile, true, false);
    EXPECT_EQ(kills.size(), 2u);
    EXPECT_EQ(ball->state, State::Jumping);

    // The shield is taken away again so that the weekly mode alone explains why no third kill is
    // reported.
    test::RestoreDefault(shared::PropsShield::answers, &shared::PropsShield::Answers::IsUseingShieldSource);
    GM::m_GameMode = GameMode::Smashed;
    Rolling(2.5f, 10.5f, 0);
    // The ball is still Jumping from the shielded jump. Without this reset the last check could
    // pass with no new jump.
    ball->state = State::Rolling;
    ball->Jump(tile, true, false);
    EXPECT_EQ(kills.size(), 2u);
    EXPECT_EQ(ball->state, State::Jumping);
}

TEST_F(BallMovesTest, AFailedSmashOfTheJumpTileIsReportedAndTheJumpGoesOn) {
    engine::test::LogCapture log;
    const auto tile = At(10, 2);
    tile->IsDangerous = true;
    GM::m_GameMode = GameMode::Smashed;
    // The throw comes from the score display during the smash. It has to be caught and logged
    // inside Jump, since otherwise it would cut the jump short.
    GM::answers.ShowScoreForHandler = [](int) { throw std::runtime_error("no score text"); };
    Rolling(2.5f, 10.5f, 0);
    EXPECT_NO_THROW(ball->Jump(tile, true, false));
    EXPECT_EQ(ball->state, State::Jumping);
    EXPECT_TRUE(kills.empty());
    EXPECT_TRUE(log.Contains("Tile.ShouldKillBall==>3"));
}

TEST_F(BallMovesTest, NoJumpStartsInAPipeOrWhileFallingFromTheSecondFloor) {
    for (State s : {State::ChangeXPos, State::ChangeSecondXPos, State::SecondFloorFallDown}) {
        ball->state = s;
        // The call is ignored outright: each of these states moves the ball along its own path,
        // and a jump would break it off.
        ball->Jump({}, true, false);
        EXPECT_EQ(ball->state, s);
    }
}

TEST_F(BallMovesTest, ASuccessiveChainMakesFourJumpsOf4545RowsThenLands) {
    // Small steps, so that each jump ends close to its end row.
    SetFrameTime(0.01f);
    // With frames of 0.01 seconds the ball moves 0.1 rows at a time, which keeps the overshoot at
    // each landing inside the tolerance of 0.3.
    Rolling(2.5f, 0.0f, 10);
    const auto first = At(0, 2);
    first->IsSuccessiveJump = true;
    first->IsJump = true;
    ball->CanFall(first);
    // The first end is noted before the loop, because the call above has already started the first
    // jump.
    std::vector<float> ends{ball->jumpEndPos};
    int frames = 0;
    while (ball->state != State::Landing && frames++ < 1000) {
        ball->UpdateBall();
        const float before = ends.back();
        // Only the tile in row 0 is a jump tile. The later jumps start over plain tiles, so the
        // chain itself carries them on.
        ball->CanFall(At(Ball::RowNum(), 2));
        if (ball->jumpEndPos != before) ends.push_back(ball->jumpEndPos);
    }
    ASSERT_EQ(ends.size(), 4u);
    // Running sums of 4, 5, 4 and 5 rows; the quarter row at the end of a jump is added in the
    // comparison.
    const float expected[] = {4, 9, 13, 18};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(ends[i], expected[i] + 0.25f, 0.3f) << i;
    EXPECT_FALSE(ball->inSuccessiveJump);
    // The index is static, so a value left over would make the next chain begin in its middle.
    EXPECT_EQ(Ball::successiveJumpIndex, 0);
}

// The hole is in column 1, whose centre is x 1.5. A ball close to that centre falls; one leaning
// far enough to a side is held by a solid tile beside it or diagonally from it. At (1.9, 30.9)
// with (30, 2) gone too, tile (31, 2) holds the ball; at (1.1, 30.1) tile (29, 0) does.
TEST_F(BallMovesTest, EdgeForgivenessHoldsABallLeaningTowardsASolidNeighbour) {
    struct Case {
        float x, y;
        std::vector<std::pair<int, int>> holes;
        bool falls;
        const char* what;
    } cases[] = {
        {1.7f, 30.5f, {{30, 1}}, true, "0.2 from the hole's centre"},
        {1.9f, 30.5f, {{30, 1}}, false, "0.4 from the centre, column 2 beside it"},
        {1.9f, 30.5f, {{30, 1}, {30, 2}, {31, 2}}, true, "the side and diagonal neighbours are holes too"},
        {1.9f, 30.9f, {{30, 1}, {30, 2}}, false, "the diagonal neighbour ahead holds it"},
        {1.1f, 30.1f, {{30, 1}, {30, 0}}, false, "the diagonal neighbour behind on the left"},
        {1.5f, 30.9f, {{30, 1}, {30, 2}, {31, 2}}, true, "straight ahead is not asked"},
    };
    for (const Case& c : cases) {
        for (const auto& [row, column] : c.holes) At(row, column)->IsFallen = true;
        Rolling(c.x, c.y, 0);
        EXPECT_EQ(ball->CanFall(At(30, static_cast<int>(c.x))), c.falls) << c.what;
        // The holes are filled again because the cases share one board.
        for (const auto& [row, column] : c.holes) At(row, column)->IsFallen = false;
    }

    // A diagonal jump tile holds the ball but starts no jump.
    At(30, 1)->IsFallen = At(30, 2)->IsFallen = true;
    At(31, 2)->IsJump = true;
    Rolling(1.9f, 30.9f, 0);
    EXPECT_FALSE(ball->CanFall({}));
    EXPECT_EQ(ball->state, State::Rolling);
    // A ball in the world's ending never falls.
    ball->isEnding = true;
    // The ball is over the middle of a hole, where no neighbour would hold it, so only isEnding
    // can explain the answer.
    Rolling(1.5f, 30.5f, 0);
    EXPECT_FALSE(ball->CanFall(At(30, 1)));
}

TEST_F(BallMovesTest, TheSecondFloorHoldsOnlyABallUpOnIt) {
    const auto deck = At(20, 2);
    deck->IsSecondFloor = true;
    Rolling(2.5f, 20.5f, 0);
    EXPECT_TRUE(ball->CanFall(deck)) << "rolling on the ground under the deck";
    ball->Jump({}, true, false);
    EXPECT_FALSE(ball->CanFall(deck)) << "jumping over it";

    // The state decides and not the height: the ball is put on the deck by its state alone.
    ball->state = State::SecondFloorRolling;
    EXPECT_FALSE(ball->CanFall(deck));
    EXPECT_EQ(ball->state, State::SecondFloorRolling);
    // The first tile past the deck is no fall to the death: the answer is false, but the ball
    // starts down to the ground floor.
    EXPECT_FALSE(ball->CanFall(At(21, 2)));
    EXPECT_EQ(ball->state, State::SecondFloorFallDown);

    // Down at 2 units per row: the ground after 3 rows.
    ball->SetPositionTo(Vector3(2.5f, 21, Ball::SecondHeight));
    ball->SetVelocity(10);
    const int frames = FramesWhile(State::SecondFloorFallDown);
    EXPECT_EQ(ball->state, State::Rolling);
    EXPECT_EQ(frames, 3);
    EXPECT_FLOAT_EQ(Ball::Position.z, Ball::GroundHeight);
}

TEST_F(BallMovesTest, TheExplosionLiftsACrushedBallAndEndsAfterFiveSeconds) {
    Rolling(2.5f, 10.5f, 0);
    ball->Destroy(DangerType::Crusher);
    EXPECT_EQ(ball->state, State::Exploding);
    EXPECT_TRUE(ball->IsDead && ball->IsDestroyed && ball->IsNotRotating);
    EXPECT_TRUE(Ball::IsNotTrackable);
    // Negative z is up, so the blast lifts the ball.
    EXPECT_FLOAT_EQ(Ball::ballMoveVector.z, -1);
    // A second kill in the same death changes nothing.
    ball->explodeTimer = 3;
    ball->Destroy(DangerType::Heat);
    EXPECT_FLOAT_EQ(ball->explodeTimer, 3);
    EXPECT_FLOAT_EQ(ball->heatPercent, 0);
    ball->explodeTimer = Ball::ExplodeTime;

    // Without a role the exploding ball stays where it is.
    ball->m_ballBase = {};
    // Five seconds are 50 frames of 0.1. Checking after 49 and again after 51 leaves a frame for
    // rounding in the timer.
    Frames(49);
    EXPECT_EQ(ball->state, State::Exploding);
    EXPECT_EQ(Ball::Position, Vector3(2.5f, 10.5f, -0.5f));
    Frames(2);
    EXPECT_EQ(ball->state, State::Exploded);
}

TEST_F(BallMovesTest, HeatRaisesTheHeatAndAFallSinksAtGravity) {
    Rolling(2.5f, 10.5f, 0);
    ball->Destroy(DangerType::Heat);
    EXPECT_TRUE(ball->heated);
    EXPECT_FLOAT_EQ(ball->heatPercent, 1);
    EXPECT_FLOAT_EQ(ball->heatTimer, 5);

    // Starts the ball afresh, because the heat death above would otherwise carry over into the
    // fall.
    ball->Initialize(2.5f, 2, 0);
    Rolling(2.5f, 10.5f, 10);
    // One frame of rolling brings the ball to y 11.5, where the fall begins.
    Frames(1);
    ball->Fall();
    EXPECT_EQ(ball->state, State::Falling);
    EXPECT_TRUE(ball->IsDead);
    EXPECT_FALSE(ball->IsDestroyed);
    ASSERT_TRUE(ball->animateWithFakeBallPos);
    EXPECT_FLOAT_EQ(ball->fakeBallSpeed, 10);
    Frames(10);
    // Ten frames are one second: the ball sinks 9.8 units from -0.5 and still rolls on 10 rows,
    // from 11.5 to 21.5.
    EXPECT_NEAR(Ball::Position.z, -0.5f + 9.8f, 1e-3f);
    EXPECT_NEAR(Ball::Position.y, 21.5f, 1e-3f);
    // The obstacles go on around the coasting virtual ball.
    EXPECT_GT(TileAnimator::BallPos.y, 11.5f);
}

TEST_F(BallMovesTest, TheRunOutCentresTheBallAndEndsTheWorldOnce) {
    Rolling(1.0f, 100.4f, 10);
    ball->StartWorldEnd(20);
    EXPECT_EQ(ball->state, State::Ending);
    EXPECT_TRUE(ball->isEnding && ball->IsImmortal);
    EXPECT_NEAR(ball->worldEndDistance, 18.6f, 1e-4f);
    float lastX = 1.0f;
    int frames = 0;
    // The x position may only grow on the way from 1.0 to the centre at 2.5; a step back would
    // show as a jerk.
    while (ball->state == State::Ending && frames++ < 100) {
        ball->UpdateBall();
        EXPECT_GE(Ball::Position.x, lastX - 1e-5f);
        lastX = Ball::Position.x;
    }
    EXPECT_EQ(ball->state, State::Ended);
    // At one row per frame, 18.6 rows need 19 frames.
    EXPECT_EQ(frames, 19);
    EXPECT_FLOAT_EQ(Ball::Position.x, 2.5f);
    EXPECT_EQ(worldEnds, 1);
    // Frames after the end must not report it again.
    Frames(3);
    EXPECT_EQ(worldEnds, 1);

    // A jumping ball finishes its jump first.
    ball->Initialize(2.5f, 2, 0);
    Rolling(2.5f, 10.5f, 10);
    ball->Jump({}, true, false);
    ball->StartWorldEnd(20);
    EXPECT_EQ(ball->state, State::EndingJumping);
    // The ending waits in EndingJumping until the arc is over and only then starts the run-out.
    FramesWhile(State::EndingJumping);
    EXPECT_EQ(ball->state, State::Ending);
}

TEST_F(BallMovesTest, SpecialMovesCoverTheirRows) {
    // A pipe from column 1, 2 columns over and 10 rows on: x 1.5 to 3.5.
    Rolling(1.5f, 10, 10);
    // The pipe is set up by hand: mChangeBallXPostion is the starting column, and m_tempBallPos
    // holds the columns to cross and the rows to cover. Halfway, after 5 of 10 rows, x is 1.5 + 1
    // = 2.5.
    ball->state = State::ChangeXPos;
    ball->mChangeBallYPostion = 0;
    ball->mChangeBallXPostion = 1;
    ball->m_tempBallPos = Vector3(2, 10, 0);
    // Set as if the ball had entered the pipe, so that clearing it at the exit can be seen.
    GM::Game_Not_Death = true;
    Frames(5);
    EXPECT_NEAR(Ball::Position.x, 2.5f, 1e-4f);
    // Inside the pipe the ball is moved far out of view by z alone, while x and y go on counting.
    EXPECT_LT(Ball::Position.z, -1000);
    Frames(5);
    EXPECT_NEAR(Ball::Position.x, 3.5f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(GM::Game_Not_Death);
    EXPECT_FLOAT_EQ(Ball::Position.z, Ball::GroundHeight);
    EXPECT_EQ(ball->state, State::ChangeXPos) << "the exit trigger sets Rolling";

    // Two columns right from x 2.3, y 40.8: x 4.5 once y passes 41.5.
    Rolling(2.3f, 40.8f, 1);
    ball->SetMoveMessage(true);
    ball->state = State::MoveRight;
    // At velocity 1 a frame covers 0.1 rows. The first y past 41.5 is 41.6, and x is then set to
    // the centre of column 4.
    FramesWhile(State::MoveRight);
    EXPECT_EQ(ball->state, State::Rolling);
    EXPECT_FLOAT_EQ(Ball::Position.x, 4.5f);
    EXPECT_NEAR(Ball::Position.y, 41.6f, 1e-4f);

    // The backward jump: 2.8 rows back in theme 1.
    Rolling(2.5f, 50, 10);
    ball->state = State::BackJump;
    // Moves are whole frames of one row, so 2.8 rows back take three steps, from 50 to 47.
    FramesWhile(State::BackJump);
    EXPECT_NEAR(Ball::Position.y, 47, 1e-4f);

    // A teleport whose end trigger is missed asks the run to kill the ball.
    Rolling(2.5f, 60, 10);
    ball->mChangeBallYPostion = 65;
    // Shorter than one frame, so the opening phase is over after the first update.
    ball->mTempTime = 0.05f;
    ball->state = State::TeleportingStart;
    Frames(1);
    EXPECT_EQ(ball->state, State::Teleportinging);
    EXPECT_LT(Ball::Position.z, -1000);
    // No end trigger stops the ball here, so it runs past row 65 and the kill is asked for.
    FramesWhile(State::Teleportinging);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].first, DangerType::BackwardQueryLv26shunyiStart);

    // A basket shot on the ground ends in its first frame.
    Rolling(2.5f, 70, 10);
    ball->m_tempBallPos = Vector3();
    ball->mChangeBallXPostion = 3.5f;
    ball->state = State::ShootBall;
    Frames(1);
    EXPECT_EQ(ball->state, State::Rolling);
    EXPECT_FLOAT_EQ(Ball::Position.x, 3.5f);

    // The flight: up over 4 rows, 28 rows from its trigger, down over 6.
    Rolling(2.5f, 100, 10);
    ball->mBackTileRow = 100;
    ball->state = State::StartFlyBall;
    // Four frames of one row lift the ball from -0.5 to -2.5, which is 2 units up.
    EXPECT_EQ(FramesWhile(State::StartFlyBall), 4);
    EXPECT_FLOAT_EQ(Ball::Position.z, -2.5f);
    FramesWhile(State::FlyBalling);
    // The row is tested before the frame's move.
    EXPECT_EQ(Ball::RowNum(), 129);
    EXPECT_EQ(FramesWhile(State::EndFlyBall), 6);
    EXPECT_FLOAT_EQ(Ball::Position.z, Ball::GroundHeight);
}

TEST_F(BallMovesTest, AContinuousJumpChainsFromWhereThePreviousArcHadTheBall) {
    Rolling(2.5f, 10, 10);
    ball->currentTile = At(10, 2);
    ball->state = State::Jump_01;
    Frames(1);
    // Rising over 2 rows to 1.5 above the ground.
    Frames(1);
    // Kept before the second trigger, to compare with the height from which the second arc sets
    // out.
    const float z = Ball::Position.z;
    EXPECT_LT(z, Ball::GroundHeight);
    // The second trigger, still rising: the second arc starts at that height.
    ball->currentTile = At(11, 2);
    ball->state = State::Jump_02;
    Frames(1);
    // If the second arc began at the ground instead, the ball would drop visibly between the two
    // jumps.
    EXPECT_NEAR(ball->mLastPos.z, z, 0.3f);
    FramesWhile(State::Jump_02);
    EXPECT_EQ(ball->state, State::Jump_Rolling);
    EXPECT_FLOAT_EQ(Ball::Position.z, Ball::GroundHeight);
    FramesWhile(State::Jump_Rolling);
    EXPECT_EQ(ball->state, State::Rolling);
    // The camera's copy of the jump height has to return to 0, or it would stay raised after the
    // chain.
    EXPECT_FLOAT_EQ(shared::CameraControl::ContinuousJumpPos.z, 0);
}

}  // namespace
}  // namespace game
