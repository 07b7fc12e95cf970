// The checkpoints of a run: positions from the asset, the controller's walls
// and captures, the in-place states, the revive cushion and the stored
// revive record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/LocalMessageType.h"
#include "framework/Singleton.h"
#include "outcome/Archiving.h"
#include "outcome/ArchivingController.h"
#include "outcome/ArchivingCushion.h"
#include "outcome/ArchivingInSituData.h"
#include "outcome/ArchivingManager.h"
#include "outcome/FinishManager.h"
#include "outcome/Install.h"
#include "platform/Desktop.h"
#include "run/GameManager.h"
#include "services/bridge/NativeUtils.h"
#include "state/GameInputShared.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "tests/outcome/OutcomeFixture.h"
#include "tests/support/LogGate.h"
#include "track/PoolManager.h"

using game::ArchivingController;
using game::ArchivingManager;
using game::GameManager;
using game::GameMode;
using game::LocalMessageType;
using InSitu = game::ArchivingInSituData;

namespace {

// The code under test keeps much of its state in statics and singletons, which outlive a test
// object. This fixture clears them on both sides of each test, so the tests can run in any order.
class CheckpointsTest : public test::OutcomeFixture {
protected:
    void SetUp() override {
        OutcomeFixture::SetUp();
        // Clears what an earlier suite may have left, before InstallOutcome puts the outcome code
        // in place.
        Forget();
        game::InstallOutcome();
    }
    void TearDown() override {
        // Runs while the base fixture is still up, in the reverse order of SetUp.
        Forget();
        OutcomeFixture::TearDown();
    }
    // Lists the shared state these tests touch. A test that changes another static has to add it
    // here or restore it itself, as the wall test does with Ball::Position.
    static void Forget() {
        ArchivingManager::ResetForTests();
        ArchivingController::m_objects.clear();
        game::Singleton<game::PoolManager>::GetSingleton().mPools.clear();
        game::shared::SmallLevelDataModule::SmallLevelByBigLevel.clear();
        game::shared::ClimbingTowerDataModule::IsClimbing = false;
        GameManager::m_GameMode = GameMode::Normal;
        GameManager::archivingType = game::EArchivingType::None;
        InSitu::stateList.clear();
        game::shared::GameInput::m_IsReverse = false;
        game::FinishManager::ResetForTests();
        game::NativeUtils::ResetForTests();
        engine::TimeControl::Reset();
    }

    // Worlds 12 and 57 with a node at authoring (3, 1000), world 32 with one
    // at (2.5, 1000), and world 20 with two.
    static void UseAsset() {
        // World 32 has a node without a position, which exercises the default. World 20 has two
        // nodes; the one with the larger y, 999, comes first on the track.
        const auto asset = game::ArchivingScriptable::FromJson(R"({"m_datas": [
            {"m_levelNumber": 12, "m_nodes": [{"m_archivingPosition": {"x": 3, "y": 1000, "z": 0}}]},
            {"m_levelNumber": 57, "m_nodes": [{"m_archivingPosition": {"x": 3, "y": 1000, "z": 0}}]},
            {"m_levelNumber": 32, "m_nodes": [{}]},
            {"m_levelNumber": 20, "m_nodes": [{"m_archivingPosition": {"x": 2.5, "y": 999}},
                                             {"m_archivingPosition": {"x": 2.5, "y": 899}}]}
        ]})");
        ASSERT_TRUE(asset);
        ArchivingManager::m_scriptable = asset;
        // The lookups read this converted list, not the asset. The conversion also applies the
        // small-level rule, so a test that changes that switch has to call UseAsset again.
        ArchivingManager::m_archivingDatas = ArchivingManager::GetDatasByArchivingScriptable(*asset);
    }
    static float FirstY(int world) {
        const auto* list = ArchivingManager::GetArchivingDatasByLevelNumber(world);
        // -1 stands for a world without checkpoints, so a missing world fails the comparison and
        // does not crash the test.
        return list && !list->empty() ? (*list)[0].m_position.y : -1.0f;
    }

    engine::test::TreeBuilder tree;
    engine::test::LogCapture log;
};

TEST_F(CheckpointsTest, NodesTurnIntoTrackPositionsByTheWorldsAuthoringLength) {
    UseAsset();
    const auto* world12 = ArchivingManager::GetArchivingDatasByLevelNumber(12);
    ASSERT_TRUE(world12);
    // Authoring y runs against the track. For worlds 12, 20 and 32 the results fit 1199.5 minus y:
    // 1000 gives 199.5 here and 0 gives 1199.5 below. World 57 is longer, and the same 1000 gives
    // 999.5. x loses half a unit, from 3 to 2.5.
    EXPECT_EQ((*world12)[0].m_position, engine::Vector3(2.5f, 199.5f, 0));
    EXPECT_FLOAT_EQ(FirstY(57), 999.5f);
    EXPECT_EQ((*ArchivingManager::GetArchivingDatasByLevelNumber(32))[0].m_position,
              engine::Vector3(2.0f, 1199.5f, 0));  // a node without a position stands at (2.5, 0)
    // A world the asset does not name gives nullptr, not an empty list, so callers have to check
    // the pointer.
    EXPECT_EQ(ArchivingManager::GetArchivingDatasByLevelNumber(13), nullptr);
    EXPECT_FLOAT_EQ(ArchivingManager::AuthoringRows(46), 1699.0f);
    EXPECT_FLOAT_EQ(ArchivingManager::AuthoringRows(60), 1799.0f);
}

TEST_F(CheckpointsTest, WorldsWithSmallLevelsHaveNoCheckpointsWhileTheirContinueSwitchIsOn) {
    // Having an entry in this map is what makes 32 a world with small levels. No remote value is
    // set yet, and the switch then counts as on.
    game::shared::SmallLevelDataModule::SmallLevelByBigLevel[32] = {1, 2};
    UseAsset();
    EXPECT_EQ(ArchivingManager::GetArchivingDatasByLevelNumber(32), nullptr);
    // The value "0" turns the switch off. It is stored before the bridge is enabled and its
    // instance requested, so the second UseAsset already sees it.
    platform::Desktop::SetRemoteValue(3, "game_cloud_setting", "key_small_level_resurrection",
                                      std::string("0"));
    game::NativeUtils::m_IsEnable = true;
    game::NativeUtils::Instance();
    UseAsset();
    EXPECT_NE(ArchivingManager::GetArchivingDatasByLevelNumber(32), nullptr);
}

TEST_F(CheckpointsTest, AnAssetThatIsNotAListOfWorldsGivesNoCheckpoints) {
    // Damage is logged with the logging gate closed.
    test::LogGate closed(false);
    EXPECT_FALSE(game::ArchivingScriptable::FromJson("not json"));
    EXPECT_FALSE(game::ArchivingScriptable::FromJson(R"({"m_datas": 3})"));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "not a list of worlds"), 2);
    // The first entry has a text where its number belongs. That entry alone is dropped, leaving
    // one of the two; damage inside the list does not reject the asset.
    const auto partly =
        game::ArchivingScriptable::FromJson(R"({"m_datas": [{"m_levelNumber": "x"}, {"m_levelNumber": 4}]})");
    ASSERT_TRUE(partly);
    EXPECT_EQ(partly->m_datas.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "without its world is skipped"), 1);
    // No asset at the path: logged, and no world has checkpoints.
    EXPECT_EQ(ArchivingManager::GetArchivingDatasByLevelNumber(12), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "no checkpoint asset"), 1);
}

TEST_F(CheckpointsTest, TheWeeklyCompetitionAndATowerClimbHaveNoCheckpoints) {
    UseAsset();
    // The second argument lists worlds that are to have no checkpoints. World 12 keeps its one
    // node with an empty list and loses it when the list names 12.
    EXPECT_EQ(ArchivingController(12, {}).m_archivingDatas.size(), 1u);
    EXPECT_TRUE(ArchivingController(12, {12}).m_archivingDatas.empty());
    GameManager::m_GameMode = GameMode::Smashed;
    EXPECT_TRUE(ArchivingController(12, {}).m_archivingDatas.empty());
    // Back to Normal, so the climb set on the next line is the one thing left that can rule out
    // checkpoints.
    GameManager::m_GameMode = GameMode::Normal;
    game::shared::ClimbingTowerDataModule::IsClimbing = true;
    // Create still returns a controller during a climb. It has nothing to reach, so callers need
    // no special case.
    const auto controller = game::shared::ArchivingController::Create(12, {});
    EXPECT_FALSE(controller->IsArchiving(engine::Vector3(0, 10000, 0)));
}

TEST_F(CheckpointsTest, TheBallReachesACheckpointAtItsRowAndTheRecordIsCaptured) {
    UseAsset();
    ArchivingController controller(20, {});  // checkpoints at y 200.5 and 300.5
    EXPECT_FALSE(controller.IsArchiving(engine::Vector3(2, 199.9f, 0)));
    // The checkpoint lies at 200.5 but counts from the start of its row: 200.0 is in row 200,
    // 199.9 is still in row 199.
    EXPECT_TRUE(controller.IsArchiving(engine::Vector3(2, 200.0f, 0)));

    // Reach copies the progress of that moment into the record, so it has to be set before the
    // call.
    game::FinishManager::ProgressPercent = 0.25f;
    controller.Reach();
    ASSERT_TRUE(controller.m_currentArchivingData);
    EXPECT_EQ(controller.m_currentArchivingData->m_rowNumber, 200);
    EXPECT_FLOAT_EQ(controller.m_currentArchivingData->m_progress, 0.25f);
    EXPECT_EQ(controller.m_currentArchivingIndex, 0);
    // Reach has moved on to the second checkpoint at 300.5, and 250 belongs to neither.
    EXPECT_FALSE(controller.IsArchiving(engine::Vector3(2, 250.0f, 0)));
    EXPECT_TRUE(controller.IsArchiving(engine::Vector3(2, 300.0f, 0)));

    controller.Reach();
    EXPECT_EQ(controller.m_currentArchivingData->m_rowNumber, 300);
    // No checkpoint follows the second one, so the next data is empty while the current record
    // stays.
    EXPECT_FALSE(controller.m_nextArchivingData);
    // Past the last one nothing is captured, but the index still moves on.
    const auto last = controller.m_currentArchivingData;
    controller.Reach();
    EXPECT_EQ(controller.m_currentArchivingData, last);
    // The index was 0 after the first Reach and is 2 after the third, although there are just two
    // checkpoints. It must not be used to index the list without a range check.
    EXPECT_EQ(controller.m_currentArchivingIndex, 2);
    EXPECT_FALSE(controller.IsArchiving(engine::Vector3(2, 10000, 0)));
}

TEST_F(CheckpointsTest, ACheckpointCountsOnlyOnItsOwnRowNotOnEveryRowPastIt) {
    UseAsset();
    ArchivingController controller(20, {});  // the first checkpoint at y 200.5
    const struct {
        float y;
        // Row 200 spans y from 200.0 up to but not including 201.0, so 200.9 still counts and
        // 201.0 no longer does. The caller has to ask while the ball is on the row; a later
        // question does not make up for it.
        bool reached;
    } cases[] = {{199.9f, false}, {200.0f, true},  {200.9f, true},
                 {201.0f, false}, {205.0f, false}, {207.9f, false}};
    for (const auto& c : cases)
        EXPECT_EQ(controller.IsArchiving(engine::Vector3(2, c.y, 0)), c.reached) << "at y " << c.y;
}

TEST_F(CheckpointsTest, WallsComeFromTheirPoolAtEveryCheckpointAndGoBack) {
    UseAsset();
    auto pool = game::Singleton<game::PoolManager>::GetSingleton().GetPool(game::EPoolName::ArchiveWall);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->gameObject()->name, "ArchiveWallPool");
    // Two walls given to the pool beforehand stand in for copies of its
    // template.
    for (const char* name : {"WallA", "WallB"}) {
        const auto wall = tree.Add(name);
        // The marker child is what Reach shifts sideways, and it is looked up by this name further
        // down.
        tree.Add(std::string(name) + "/tx_chenkpoint_after");
        pool->In(wall);
    }
    ArchivingController controller(20, {});
    controller.CreateArchivingObjects();
    ASSERT_EQ(ArchivingController::m_objects.size(), 2u);
    // The pool hands objects out in the order they came in, so WallA goes to the first checkpoint.
    EXPECT_EQ(ArchivingController::m_objects[0]->name, "WallA");  // the one given back longest ago
    // The wall stands one unit beyond its checkpoint: 300.5 + 1 = 301.5.
    EXPECT_EQ(ArchivingController::m_objects[1]->transform()->position(), engine::Vector3(2.5f, 301.5f, 0));
    EXPECT_TRUE(ArchivingController::m_objects[0]->activeSelf());

    // Reach reads the ball's position to place the marker, so it is set first.
    game::shared::Ball::Position = engine::Vector3(3.7f, 200, 0);
    controller.Reach();
    const auto marker = ArchivingController::m_objects[0]->transform()->Find("tx_chenkpoint_after");
    EXPECT_FLOAT_EQ(marker->localPosition().x, 1.0f);  // trunc(3.7) - 2
    // Closing switches the wall off but leaves it in m_objects; it goes back to the pool on the
    // next placing or on DestroyArchivingObjects.
    controller.CloseArchiving();
    EXPECT_FALSE(ArchivingController::m_objects[0]->activeSelf());

    // Placing them again gives every wall back first.
    controller.CreateArchivingObjects();
    // Still two and not four, and the pool is empty: the old walls went back and were taken out
    // again.
    EXPECT_EQ(ArchivingController::m_objects.size(), 2u);
    EXPECT_EQ(pool->mInactiveList.size(), 0u);
    controller.DestroyArchivingObjects();
    EXPECT_TRUE(ArchivingController::m_objects.empty());
    EXPECT_EQ(pool->mInactiveList.size(), 2u);
    // Forget does not cover the ball's position, so it is put back by hand.
    game::shared::Ball::Position = engine::Vector3();
}

TEST_F(CheckpointsTest, KeptStatesAreReappliedOnAResumeInPlace) {
    // The bean's id maps to the reverse state, so the next line adds the same state again. The
    // list keeps a state once, hence the size of 1.
    InSitu::AddState(InSitu::GetBallState(InSitu::BeanLv32StartReverse));
    InSitu::AddState(InSitu::EBallState::reverse);
    EXPECT_EQ(InSitu::stateList.size(), 1u);

    // Resuming on the start-reverse bean leaves the steering to the bean.
    InSitu::EatBean(InSitu::EBallState::reverse);
    EXPECT_FALSE(game::shared::GameInput::m_IsReverse);
    InSitu::EatBean(InSitu::EBallState::None);
    EXPECT_TRUE(game::shared::GameInput::m_IsReverse);

    // Takes the bean's id, where AddState takes the state, and removes the state that id maps to.
    InSitu::RemoveState(InSitu::BeanLv32StartReverse);
    EXPECT_TRUE(InSitu::stateList.empty());
    // An id that belongs to no bean gives None.
    EXPECT_EQ(InSitu::GetBallState(100), InSitu::EBallState::None);
}

TEST_F(CheckpointsTest, TheCushionCyclesItsColoursEveryFourthFrameAndClosesAfterItsTime) {
    auto cushion = game::shared::ArchivingCushion::Create();
    // The shared interface does not expose the colour index or the frame count, so the test reads
    // them from the concrete class.
    auto& real = dynamic_cast<game::ArchivingCushion&>(*cushion);
    cushion->OnStart(3.0f);
    ASSERT_TRUE(cushion->IsOpen());
    std::vector<int> indices;
    // Frames 0 to 28 hold seven samples, taken at frames 3, 7, 11, 15, 19, 23 and 27, one after
    // each change of colour.
    for (int frame = 0; frame < 29; ++frame) {
        engine::TimeControl::BeginFrame(engine::Time::kDefaultStep);
        cushion->OnUpdate();
        if (frame % 4 == 3) indices.push_back(real.m_colorIndex);
    }
    // Seven colours, the last red, then blue again.
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(game::ArchivingCushion::m_colors[6], engine::Color::red());
    // The limit of 200 ends the loop if the cushion never closes, so a fault shows as a failed
    // check and not as a hang.
    for (int frame = 0; frame < 200 && cushion->IsOpen(); ++frame) {
        // BeginFrame comes before OnUpdate so that the cushion sees the time step of the frame it
        // is updating.
        engine::TimeControl::BeginFrame(engine::Time::kDefaultStep);
        cushion->OnUpdate();
    }
    EXPECT_FALSE(cushion->IsOpen());
    // m_interval counts updates, including the 29 above. Three seconds at 60 frames each are 180,
    // and the tolerance of 0.05 s allows about 3 frames either way.
    EXPECT_NEAR(real.m_interval / 60.0f, 3.0f, 0.05f);
    const int frames = real.m_interval;
    cushion->OnStart(3.0f);
    // Refresh closes the cushion right after it was opened. Opening it again does not restart the
    // count either, so the number below is still that of the first run.
    cushion->Refresh();
    cushion->OnUpdate();
    EXPECT_EQ(real.m_interval, frames);  // closed early: no more frames
}

TEST_F(CheckpointsTest, TheReviveRecordCountsResumesBuysAndProps) {
    game::Archiving record;
    EXPECT_EQ(record.PropCount(), 2);
    const auto event = [&](LocalMessageType type) { record.HandleEvent(game::EventObject(type)); };
    // Using up a prop when none is left must stay at 0 and not go negative.
    record.SetPropCount(0);
    event(LocalMessageType::CC_EXPEND_REVIVEPROP);
    EXPECT_EQ(record.PropCount(), 0);
    // The event carries the new count, which replaces the old one and is not added to it.
    record.HandleEvent(game::EventObject(LocalMessageType::CC_SET_REVIVEPROP, 8));
    EXPECT_EQ(record.PropCount(), 8);

    for (int i = 1; i <= 3; ++i) {
        event(LocalMessageType::CC_SET_REVIVEONCE);
        // The limit is reached with the third resume, not with the one after it.
        EXPECT_EQ(record.IsReviveUpperLimit, i == 3) << i;
    }
    // Entering a level clears the count of resumes and the flag derived from it. The props are
    // kept, as the text at the end still shows 8.
    event(LocalMessageType::CC_ENTER_LEVEL);
    EXPECT_EQ(record.ReviveCount, 0);
    EXPECT_FALSE(record.IsReviveUpperLimit);

    // Buying has its own counter with a limit of two, and its own reset event below.
    event(LocalMessageType::CC_SET_SHOWBUYREVIVEONCE);
    EXPECT_FALSE(record.IsBuyUpperLimit);
    event(LocalMessageType::CC_SET_SHOWBUYREVIVEONCE);
    EXPECT_TRUE(record.IsBuyUpperLimit);
    event(LocalMessageType::CC_RESET_SHOWBUYREVIVECOUNT);
    EXPECT_EQ(record.BuyCount(), 0);
    // rfind with position 0 looks for a match at the very start, so this checks how the text
    // begins and leaves the rest open.
    EXPECT_EQ(record.ToString().rfind("User.Props.Data.Archiving ----->PropCount=8\nReviveCount=0", 0), 0u);
}

}  // namespace
