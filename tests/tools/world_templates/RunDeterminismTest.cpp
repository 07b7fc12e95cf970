// A run of the first world plays the same way every time: the same world,
// seeds and scripted steering give the same trace of the ball's cell and
// state in every frame, the same deadly contacts and the same tiles on the
// board. The world is built by the segment builder from the world's shipped
// content, its obstacles animated, and the ball driven in the run's frame
// order (steering, the ball's frame, the row step, the collision and floor
// tests, the obstacles, the speed).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "WorldContent.h"
#include "ball/Ball.h"
#include "config/CrownRandom.h"
#include "config/RandomTile.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "framework/QvLogic.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "level/SegmentTracker.h"
#include "level_builder/Install.h"
#include "level_builder/LevelConstructor.h"
#include "numeric/EnumUtils.h"
#include "numeric/Randomizer.h"
#include "obstacles/Install.h"
#include "obstacles/TileAnimator.h"
#include "run/GameManager.h"
#include "run/Install.h"
#include "scene_helpers/QvFollowItem.h"
#include "state/BallShared.h"
#include "tests/tools/ContentWorldFixture.h"
#include "themes/Install.h"
#include "themes/MaterialManager.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/SmartBoard.h"

namespace {

using game::BufferManager;
using game::GameManager;
using game::LevelDesigner;
using game::LevelLoader;
using game::SmartBoard;
using game::Tile;

constexpr float kFrameTime = 1.0f / 30.0f;
constexpr int kFrames = 30 * 40;

// One step of the scripted steering: from this frame on, this target x.
struct Steer {
    int frame;
    float x;
};

struct Trace {
    std::vector<std::string> frames;
    std::vector<std::string> tiles;
    bool operator==(const Trace&) const = default;
};

class RunDeterminismTest : public content_test::ContentWorldFixture {
protected:
    void TearDown() override {
        Clear();
        ContentWorldFixture::TearDown();
    }

    // What a run leaves beyond the content fixture's state.
    static void Clear() {
        game::TileAnimator::ResetForTests();
        game::MaterialManager::Materials.reset();
        GameManager::ResetForTests();
        engine::TimeControl::Reset();
    }

    // Every source the run reads, seeded as a run start seeds them.
    static void Seed() {
        game::Randomizer::SeedRandom(GameManager::RandomSeed);
        game::RandomTile::SeedSource(7);
        game::RandomTile::ResetCrownRandom();
        GameManager::m_CrownRandom = game::CrownRandom();
        GameManager::m_CrownRandom.SeedRandom(11);
    }

    // With `follow` the track bends ahead of the ball, and eachFrame runs
    // at the end of every frame.
    Trace Play(const std::vector<Steer>& steering, bool follow = false,
               const std::function<void()>& eachFrame = {}) {
        // A fresh run state for each play.
        Clear();
        ContentWorldFixture::TearDown();
        ContentWorldFixture::SetUp();
        game::QvLogic::Instance()->FOLLOW_ITEM_LOGIC = follow;
        Seed();
        game::InstallThemes();
        game::InstallLevelBuilder();
        game::InstallObstacles();
        game::InstallRun();
        content_test::SharedMaterials();
        content_test::FillWorldPools();
        ReadWorld();
        LevelLoader::Reset();

        auto ball = tree.Add<game::Ball>("Ball");
        GameManager::theBall = ball;
        game::Ball::ResetStoredPosition();
        SmartBoard& board = SmartBoard::TileBoard;
        board.Reset();
        ball->Initialize(2.5f, 2, 0);
        ball->StartRolling();
        GameManager::GameStarted = true;
        GameManager::ballActive = true;

        // The run is played with the debug no-death switch on: every
        // frame that asks for a death records it, and the run rolls on.
        GameManager::Not_Death = true;
        Trace trace;
        int lastRow = -1;
        size_t next = 0;
        for (int frame = 0; frame < kFrames && row(ball) < LevelDesigner::WorldLength(); ++frame) {
            GameManager::InGameSmoothDeltaTime.Add(kFrameTime);
            engine::TimeControl::BeginFrame(kFrameTime);
            if (next < steering.size() && steering[next].frame == frame)
                ball->SetTargetHorizontalWorldXPos(steering[next++].x);
            ball->UpdateBall();
            const int r = row(ball);
            std::string entry = std::to_string(frame) + ":" + std::to_string(game::Ball::TileNum()) + "," +
                                std::to_string(r) + "," + game::EnumUtils::ToString(ball->state, false);
            if (r != lastRow) {
                lastRow = r;
                board.UpdateCurrentSegment(r);
                BufferManager::DisplayRow();
                RecordRow(trace, r);
            }
            const auto tile = board.Item(r, game::Ball::TileNum());
            if (const auto t = tile.As<Tile>()) {
                game::DangerType danger{};
                if (t->ShouldKillBall(ball->IsJumping(), game::Ball::Position, danger)) {
                    entry += " kill " + std::to_string(static_cast<int>(danger));
                    GameManager::KillBall(danger, false);
                }
            }
            if (ball->CanFall(tile)) {
                entry += " fall";
                GameManager::FallToDeath(false);
            }
            game::TileAnimator::UpdateAnimation();
            ball->SetVelocity(LevelDesigner::GetVelocity(r));
            if (eachFrame) eachFrame();
            trace.frames.push_back(entry);
        }
        GameManager::Not_Death = false;
        return trace;
    }

    static int row(const engine::Ref<game::Ball>&) { return game::Ball::RowNum(); }

    // A row's tiles as the ball enters it: value, kind, danger (a random
    // variant shows in it) and crown slot (its content decides the kind).
    static void RecordRow(Trace& trace, int r) {
        for (int column = 0; column < SmartBoard::Width; ++column) {
            const auto t = SmartBoard::TileBoard.Item(r, column).As<Tile>();
            if (!t) continue;
            trace.tiles.push_back(
                std::to_string(r) + "." + std::to_string(column) + "=" + std::to_string(t->TypeVal) + "/" +
                std::to_string(static_cast<int>(t->type)) + "/" +
                std::to_string(static_cast<int>(t->dangerType)) + "/" + std::to_string(t->CrownIndex));
        }
    }
};

TEST_F(RunDeterminismTest, TheSameWorldSeedAndSteeringGiveTheSameRun) {
    const std::vector<Steer> steering{{30, 1.5f}, {120, 3.5f}, {240, 2.5f}, {400, 0.5f}, {600, 4.5f}};
    const Trace first = Play(steering);
    const auto asks = [](const std::string& entry) {
        return entry.find(" kill ") != std::string::npos || entry.find(" fall") != std::string::npos;
    };
    // The run crosses the world past deadly places.
    ASSERT_EQ(first.frames.size(), static_cast<size_t>(kFrames));
    ASSERT_TRUE(std::ranges::any_of(first.frames, asks));
    const Trace second = Play(steering);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.tiles, second.tiles);
}

namespace {
// Where the chain of a follow item puts its geometry, worked out node by
// node: the pivot at the ball (no lower than 1), turned by the tilt of the
// ball's distance ahead; the rotating node, placed at the marker while the
// pivot stood unturned, turning with it; the geometry at its local pose
// under it.
struct ChainPose {
    engine::Vector3 position;
    engine::Quaternion rotation;
    bool bent = false;
};

ChainPose PoseOfTheChain(const game::QvFollowItem& item) {
    engine::Vector3 ball = game::shared::Ball::Position;
    if (ball.z > 1) ball.z = 1;
    const engine::Ref<engine::Transform> follow = item.transform();
    const float d = follow->InverseTransformPoint(ball).y;
    float angle = 0;
    if (d < item.distanceValue)
        angle =
            std::max((d - item.distanceValue) * item.angle_value * item.scaleAngle, item.max_angle_valule);
    const engine::Quaternion base = follow->rotation();
    const engine::Quaternion pivot = base * engine::Quaternion::Euler(angle, 0, 0);
    const engine::Vector3 carrier = ball + pivot * (engine::Quaternion::Inverse(base) *
                                                    (item.moveNodeSrcPos->transform()->position() - ball));
    return {carrier + pivot * item.moveNodeSrc->localPosition(), pivot * item.moveNodeSrc->localRotation(),
            angle != 0};
}
}  // namespace

TEST_F(RunDeterminismTest, TheBentTrackShowsThePosesOfTheChainOfNodes) {
    const std::vector<Steer> steering{{30, 1.5f}, {120, 3.5f}, {240, 2.5f}, {400, 0.5f}, {600, 4.5f}};
    int bent = 0, flat = 0;
    float worstPlace = 0, worstTurn = 0;
    Play(steering, true, [&] {
        game::QvFollowItem::StepAll();
        // The rows in view: a few behind the ball and those ahead.
        for (int r = std::max(0, game::Ball::RowNum() - 8); r < game::Ball::RowNum() + 60; ++r)
            for (int column = 0; column < SmartBoard::Width; ++column) {
                const auto tile = SmartBoard::TileBoard.Item(r, column).As<Tile>();
                if (!tile || !tile->followItem || !tile->followItem->moveNodeSrc) continue;
                const game::QvFollowItem& item = *tile->followItem;
                const ChainPose expected = PoseOfTheChain(item);
                ++(expected.bent ? bent : flat);
                worstPlace = std::max(
                    worstPlace, engine::Vector3::Distance(item.moveNodeSrc->position(), expected.position));
                worstTurn = std::max(worstTurn, 1 - std::fabs(engine::Quaternion::Dot(
                                                        item.moveNodeSrc->rotation(), expected.rotation)));
            }
    });
    EXPECT_GT(bent, 10'000);
    EXPECT_GT(flat, 1'000);
    EXPECT_LT(worstPlace, 1e-3f);
    EXPECT_LT(worstTurn, 1e-5f);
}

}  // namespace
