/*
 * Drives the goal logic frame by frame and checks the progress, the states of the finish wall and
 * what gets stored. Each step places the ball through its shared position and then runs
 * UpdateGoals once, so results depend on the order of the steps. The wall comes from a small pool
 * that the fixture builds out of a hand-made object tree. Stored results are read back through
 * ProgressManager, and an event log shows when a store was announced.
 */
#include "outcome/FinishManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Debuger.h"
#include "framework/LocalMessageType.h"
#include "level/LevelDesigner.h"
#include "outcome/Install.h"
#include "outcome/ProgressManager.h"
#include "run/GameManager.h"
#include "state/BallShared.h"
#include "state/SideModeLevels.h"
#include "tests/outcome/OutcomeFixture.h"
#include "tests/support/Hooks.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"

using game::FinishManager;
using game::GameManager;
using game::GameMode;
using game::LocalMessageType;
using State = FinishManager::GoalWall::State;

namespace {

// Fixture with a world of 200 rows, a pooled finish line and the ball at the origin. Initialize is
// left to the tests because some change the length first.
class FinishManagerTest : public test::OutcomeFixture {
protected:
    test::HookReset hookReset;
    static constexpr int kWorld = kLevelFiveGems;  // gems are kept up to 5
    static constexpr int kWorldLength = 200;

    void SetUp() override {
        OutcomeFixture::SetUp();
        game::Debuger::EnableLog = true;
        FinishManager::ResetForTests();
        GameManager::SetWorldNum(kWorld);
        GameManager::WorldSmallNum = -1;
        GameManager::m_GameMode = GameMode::Normal;
        game::LevelDesigner::CurrentWorldData().Length = kWorldLength;
        // The pool has to exist before a test calls ShowFinishAt, which takes the wall from it.
        PoolFinishLine();
        game::InstallOutcome();
        PlaceBall(0, 0);
    }
    void TearDown() override {
        game::shared::SpeedModeDataModule::SpeedLevels.clear();
        FinishManager::ResetForTests();
        game::BufferManager::ResetForTests();
        GameManager::m_GameMode = GameMode::Normal;
        GameManager::GemsThisGame = 0;
        GameManager::CrownsThisGame = 0;
        GameManager::SetWorldNum(1);
        // The ball position is static, so it goes back to the origin for whatever test runs next.
        PlaceBall(0, 0);
        game::Debuger::EnableLog = false;
        OutcomeFixture::TearDown();
    }

    static void PlaceBall(float x, float y) { game::shared::Ball::Position = engine::Vector3(x, y, 0); }

    // The finish line's pool of one copy: a wall of four blocks under "anim"
    // (and one child that is no block), each block with four frames.
    void PoolFinishLine() {
        using game::BufferManager;
        // Starts from an empty buffer manager, because SetUp runs for every test and the pool must
        // hold exactly one copy.
        BufferManager::ResetForTests();
        BufferManager::SetGeoBuffers({});
        BufferManager::Prefabs = std::make_unique<BufferManager::TemplateSet>();
        tree.Add("Masters", {.active = false});
        const auto master = tree.Add("Masters/FinishLine");
        for (int block = 0; block < 4; ++block) {
            const std::string path = "Masters/FinishLine/anim/block" + std::to_string(block);
            // The blocks sit at x -0.5, -1.5, -2.5 and -3.5. These offsets feed the xPercent of
            // the wall tiles.
            tree.Add(path)->transform()->SetLocalPosition(engine::Vector3(-0.5f - block, 0, 0));
            for (int frame = 0; frame < 4; ++frame) tree.Add(path + "/state" + std::to_string(frame));
        }
        // Shares the parent of the blocks but lacks their name prefix, so it must not be counted
        // as a wall tile.
        tree.Add("Masters/FinishLine/anim/frame");
        (*BufferManager::Prefabs)[game::PrefabType::General][game::PrefabName::FinishLine] = master;
        const game::PrefabID id{game::PrefabType::General, game::PrefabName::FinishLine};
        BufferManager::geoBuffers().add(id.prefabName, std::make_shared<BufferManager::GeoBuffer>(id, 1));
    }

    // The ball stands at row y and the goals take one frame.
    void Step(float y) {
        // The ball moves before the update, so the goals see the new row within the same frame.
        PlaceBall(0, y);
        FinishManager::UpdateGoals();
    }

    engine::test::TreeBuilder tree;
    engine::test::LogCapture log;
};

TEST_F(FinishManagerTest, ProgressIsAFractionOfTheStartingDistanceAndItsWholePercentOnlyRises) {
    FinishManager::Initialize(2.5f);
    // The starting distance is one less than the length, 200 - 1 = 199, and a ball at row y has
    // 199 - y rows left.
    EXPECT_FLOAT_EQ(FinishManager::StartingDistance, kWorldLength - 1.0f);
    struct Case {
        float ballY;
        float fraction;
        int percent;
        bool reached;
    };
    // 199 rows to go at the start: row 99.5 leaves 99.5 to go, half the way.
    const Case cases[] = {
        {99.5f, 0.5f, 50, false},
        {50.0f, 1.0f - 149.0f / 199.0f, 50, false},  // a step back keeps the percent
        {197.0f, 1.0f - 2.0f / 199.0f, 98, false},
        {198.0f, 1.0f - 1.0f / 199.0f, 99, false},  // 99.49 shows 99
        {199.0f, 1.0f, 100, true},
        {199.5f, 1.0f + 0.5f / 199.0f, 100, true},  // frozen once reached
    };
    // The rounds share one run and must stay in this order. At row 50 the fraction falls to about
    // 0.251, but the percent keeps the 50 reached at row 99.5.
    for (const auto& c : cases) {
        Step(c.ballY);
        // The fraction is not clamped: at row 199.5 it is about 1.0025 while the percent stays at
        // 100. Code that needs a value up to 1 has to limit it itself.
        EXPECT_NEAR(FinishManager::ProgressPercent, c.fraction, 1e-5) << c.ballY;
        EXPECT_EQ(FinishManager::ProgressPercentage, c.percent) << c.ballY;
        EXPECT_EQ(FinishManager::GoalReached, c.reached) << c.ballY;
    }
    EXPECT_FLOAT_EQ(game::shared::FinishManager::ProgressPercent(), FinishManager::ProgressPercent);
}

// A length of 1 gives a starting distance of 0. Progress then stays at 0, and the goal is not
// reached although the ball is past that row.
TEST_F(FinishManagerTest, AWorldOfNoLengthHasNoProgressRatherThanADivisionByZero) {
    game::LevelDesigner::CurrentWorldData().Length = 1;
    FinishManager::Initialize(2.5f);
    ASSERT_EQ(FinishManager::StartingDistance, 0.0f);
    Step(5.0f);
    EXPECT_EQ(FinishManager::ProgressPercent, 0.0f);
    EXPECT_EQ(FinishManager::ProgressPercentage, 0);
    EXPECT_FALSE(FinishManager::GoalReached);
}

TEST_F(FinishManagerTest, TheFinishWallComesIntoViewShattersAsTheBallRollsThroughAndStoresTheRun) {
    FinishManager::Initialize(2.5f);
    GameManager::GemsThisGame = 4;
    GameManager::CrownsThisGame = 2;
    EventLog events({LocalMessageType::CC_LAST_MAX_SCORE});
    // Row 201 puts the wall at y 200.5, half a row lower, and its x of 2.5 is the value passed to
    // Initialize.
    game::shared::FinishManager::ShowFinishAt(kWorldLength + 1);
    // Taken only after the wall is shown, and kept as a reference so that the later checks see its
    // state change.
    const auto& wall = *FinishManager::finish;
    ASSERT_TRUE(wall.IsShown);
    ASSERT_EQ(wall.wallTiles.size(), 4u);  // the blocks only
    EXPECT_EQ(wall.wall->position(), engine::Vector3(2.5f, kWorldLength + 0.5f, -0.5f));
    EXPECT_TRUE(wall.wallTiles[0].onTopRow);
    EXPECT_FALSE(wall.wallTiles[1].onTopRow);
    EXPECT_FLOAT_EQ(wall.wallTiles[1].xPercent, 0.2f);  // (-1.5 + 0.5) / -5

    struct Case {
        float ballY;
        State state;
    };
    // The distance is the wall's row minus (ball y + 1).
    const Case cases[] = {
        {180.0f, State::Waiting}, {190.0f, State::Visible}, {198.9f, State::Visible},
        {199.0f, State::Ready},   {199.9f, State::Ready},   {200.0f, State::Shattering},
    };
    // With the wall at row 201, ball row 190 leaves 10 and makes it visible, 199 leaves 1 and
    // makes it ready, and 200 leaves 0 and shatters it. The rounds follow the states in order.
    for (const auto& c : cases) {
        Step(c.ballY);
        EXPECT_EQ(wall.state, c.state) << c.ballY;
    }
    // The percentage first, with event 65 before it, then gems and crowns.
    EXPECT_EQ(events.events.size(), 1u);
    // The records are indexed from 0, hence the world number minus one.
    EXPECT_EQ(game::ProgressManager::GetGems(kWorld - 1), 4);
    EXPECT_EQ(game::ProgressManager::GetCrowns(kWorld - 1), 2);
    EXPECT_EQ(game::ProgressManager::GetProgress(kWorld - 1), 100);

    // The wall shatters for 4 s of frame time and goes back to its pool.
    for (int frame = 0; frame < 300 && wall.IsShown; ++frame) {
        // The shattering runs on frame time, so the clock has to advance here; moving the ball
        // alone would not finish it.
        engine::TimeControl::BeginFrame(engine::Time::kDefaultStep);
        Step(200.5f);
    }
    EXPECT_FALSE(wall.IsShown);
    EXPECT_EQ(wall.state, State::Offscreen);
}

TEST_F(FinishManagerTest, ADeathStoresThePercentageAtOnceAndTheWallNoLongerShatters) {
    FinishManager::Initialize(2.5f);
    EventLog events({LocalMessageType::CC_LAST_MAX_SCORE});
    FinishManager::ShowFinishAt(kWorldLength + 1);
    // The last row, 199.5, leaves a distance of 0.5, so the wall is ready but has not begun to
    // shatter.
    for (float y : {100.0f, 190.0f, 199.5f}) Step(y);
    ASSERT_EQ(FinishManager::finish->state, State::Ready);
    const int percent = FinishManager::ProgressPercentage;
    game::shared::FinishManager::OnDeath();
    EXPECT_EQ(game::ProgressManager::GetProgress(kWorld - 1), percent);
    EXPECT_EQ(events.events.size(), 1u);
    // Row 201 lies beyond the wall and would shatter it in a live run. After a death neither the
    // wall nor the percentage moves on.
    Step(201.0f);
    EXPECT_EQ(FinishManager::finish->state, State::Ready);
    EXPECT_EQ(FinishManager::ProgressPercentage, percent);
}

TEST_F(FinishManagerTest, EachModeStoresToItsOwnRecords) {
    struct Case {
        GameMode mode;
        int smallLevel;
        bool weekly;
    };
    for (const Case c : {Case{GameMode::Smashed, -1, true}, Case{GameMode::SmallLv, 2, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Both the loaded records and the stored preferences are cleared, so the zero checked
        // below cannot be hidden or faked by the case before.
        game::ProgressManager::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        GameManager::m_GameMode = c.mode;
        FinishManager::Initialize(2.5f);
        // Set after Initialize and before the wall is reached, so it is in force when the run is
        // stored.
        GameManager::WorldSmallNum = c.smallLevel;
        EventLog events({LocalMessageType::CC_LAST_MAX_SCORE});
        FinishManager::ShowFinishAt(kWorldLength + 1);
        for (float y : {100.0f, 190.0f, 199.5f, 200.0f}) Step(y);
        EXPECT_EQ(FinishManager::finish->state, State::Shattering);
        EXPECT_TRUE(events.events.empty());  // only a whole world's store raises it
        // The normal record stays at 0 even though the run was completed; the weekly mode keeps
        // its 100 in a record of its own.
        EXPECT_EQ(game::ProgressManager::GetProgress(kWorld - 1), 0);
        if (c.weekly) {
            EXPECT_EQ(game::ProgressManager::GetLastWeekProgress(kWorld - 1), 100);
        }
        // Drops the shown wall so that the next case begins with none; showing it again without
        // this would count as asking twice.
        FinishManager::Clear();
        GameManager::WorldSmallNum = -1;
    }
}

TEST_F(FinishManagerTest, ShowingTheWallTwiceWarnsAndPlacesItAgain) {
    FinishManager::Initialize(2.5f);
    FinishManager::ShowFinishAt(150);
    FinishManager::ShowFinishAt(160);
    EXPECT_TRUE(log.Contains("FGGW: WARNING: Asked to show finish goal twice, once at 150 and again at 160"));
    EXPECT_EQ(FinishManager::finish->Distance, 160);
    // Still four tiles and not eight, so the second placement rebuilds the list instead of adding
    // to it.
    EXPECT_EQ(FinishManager::finish->wallTiles.size(), 4u);
}

TEST_F(FinishManagerTest, StartsWithNeedsBothTexts) {
    EXPECT_TRUE(FinishManager::StartsWith("block1", "block"));
    EXPECT_FALSE(FinishManager::StartsWith("Block1", "block"));
    EXPECT_FALSE(FinishManager::StartsWith("", "block"));
    // An empty prefix does not match here, unlike in an ordinary prefix test. The comparison is
    // also case-sensitive.
    EXPECT_FALSE(FinishManager::StartsWith("block", ""));
}

}  // namespace
