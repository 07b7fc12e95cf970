// The run's frame: the frame-time window, a world rolled through headless
// under scripted touches, the pause, and the spots beside the track that
// kill a ball off the edge.

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "run/GameInput.h"

namespace run_test {

namespace InputFeed = engine::InputFeed;

class GameManagerFrameTest : public TouchRunFixture {
protected:
    // A world that starts behind the prompt, without the hold-to-play rule.
    static constexpr int kPromptWorld = 1;

    void TearDown() override {
        GameManager::Not_Death = false;
        TouchRunFixture::TearDown();
    }
    // A press in the middle of the screen starts the run. The stand-in
    // segments hold no ground tiles, so the run is played with the debug
    // switch under which nothing falls.
    void StartTheRun() {
        GameManager::Not_Death = true;
        EnterWorld(kPromptWorld);
        WaitForThePreRun();
        InputFeed::TouchDown(0, {360, 600});
        tree.Frame();
        ASSERT_TRUE(GameManager::GameStarted);
    }
};

TEST_F(GameManagerFrameTest, TheFrameAfterTheBuildReadsAWindowOfOneFrameTime) {
    EnterWorld(kPromptWorld);
    EXPECT_FLOAT_EQ(GameManager::getSmoothDeltaTime(), engine::Time::delta());
    EXPECT_EQ(GameManager::lastBallRowNum, 2);
}

TEST_F(GameManagerFrameTest, AWorldRollsOnUnderScriptedTouchesRowByRow) {
    StartTheRun();
    const auto ball = TheBall();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->state, game::Ball::State::Rolling);
    // The finger drags a sixth of the screen to the right and holds.
    for (int i = 1; i <= 20; ++i) {
        InputFeed::TouchMove(0, {360.0f + 6 * i, 600});
        tree.Frame();
    }
    tree.Frames(100);
    EXPECT_GT(GameManager::BallPosition().y, 4);
    EXPECT_GT(GameManager::BallPosition().x, 3);
    EXPECT_EQ(GameManager::lastBallRowNum, GameManager::BallRowNum()) << "the per-row step kept up";
    EXPECT_TRUE(GameManager::currentTile) << "the board's tile under the ball";
}

TEST_F(GameManagerFrameTest, WhilePausedTheBallStaysWhereItIs) {
    StartTheRun();
    tree.Frames(20);
    GameManager::PauseGame();
    const auto where = GameManager::BallPosition();
    tree.Frames(30);
    EXPECT_EQ(GameManager::BallPosition(), where);
    GameManager::UnpauseGame();
    tree.Frames(10);
    EXPECT_GT(GameManager::BallPosition().y, where.y);
}

// A spot beside the track and the ball's place: whether the ball hits it.
struct OutsideCase {
    Vector3 spot;
    Vector3 ball;
    bool hits;
};

TEST_F(GameManagerFrameTest, ABallOffTheEdgeBesideAnOutsideSpotHitsItWithinItsFiveRows) {
    const OutsideCase cases[] = {
        {{0.5f, 10, 0}, {0, 10.5f, 0}, true},  {{0.5f, 10, 0}, {-0.3f, 15.5f, 0}, true},
        {{0.5f, 10, 0}, {0, 10.4f, 0}, false}, {{0.5f, 10, 0}, {0, 15.6f, 0}, false},
        {{0.5f, 10, 0}, {0.1f, 12, 0}, false}, {{4.5f, 10, 0}, {5, 12, 0}, true},
        {{4.5f, 10, 0}, {4.9f, 12, 0}, false}, {{2.5f, 10, 0}, {0, 12, 0}, false},
    };
    for (const auto& c : cases) {
        GameManager::mOutTileDanger = {c.spot};
        game::Ball::Position = c.ball;
        EXPECT_EQ(GameManager::UpdateOutsideTile(), c.hits) << c.spot.ToString() << " " << c.ball.ToString();
    }
    GameManager::mOutTileDanger.clear();
}

}  // namespace run_test
