// The in-place snapshot during a run, the rebuild of a level at a checkpoint
// or in place after a bought continue, the wait for the first tap, and a
// resume whose record is missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RunFixture.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/Camera.h"
#include "framework/EventSystem.h"
#include "level/LevelLoader.h"
#include "platform/Desktop.h"
#include "state/ArchivingControllerShared.h"
#include "state/ArchivingCushionShared.h"
#include "state/CollectViewManagerShared.h"
#include "state/FinishManagerShared.h"
#include "tests/platform/CallLog.h"
#include "tests/support/EventLog.h"
#include "tests/support/Hooks.h"

namespace run_test {
namespace {

using game::EArchivingType;
using game::LocalMessageType;
using InSitu = game::shared::ArchivingInSituData;
using State = game::Ball::State;
namespace shared = game::shared;

// A controller that counts what the rebuild asks of it.
class CountingController : public shared::ArchivingController {
public:
    using shared::ArchivingController::ArchivingController;
    // The counters are static because the create handler builds the controller and the game owns
    // it, so a test has no instance of its own to ask. They outlive each test, so SetUp has to
    // zero them.
    static inline int placed = 0, closed = 0, destroyed = 0;
    void CreateArchivingObjects() override { ++placed; }
    void CloseArchiving() override { ++closed; }
    void DestroyArchivingObjects() override { ++destroyed; }
};

class CountingCushion : public shared::ArchivingCushion {
public:
    // Each start appends its duration, so comparing the whole list catches an extra opening as
    // well as a wrong length.
    static inline std::vector<float> opened;
    void OnStart(float duration) override { opened.push_back(duration); }
};

class GameManagerArchivingTest : public RunFixture {
protected:
    test::HookReset hookReset;
    // The progress source installed in SetUp reads this through `this` at each call, so a test
    // changes the progress by plain assignment, at any point of the run.
    int percentage = 0;
    int unloads = 0;
    // The cell whose rebuilt tile is the start-reverse bean; none for plain
    // ground everywhere.
    std::optional<std::pair<int, int>> beanAt;

    // The handlers go in before EnterWorld, because entering the world already creates the
    // controller and places its objects once; installed later, they would miss that first
    // controller. Each test then begins in a started run, past the first tap.
    void SetUp() override {
        RunFixture::SetUp();
        CountingController::placed = CountingController::closed = CountingController::destroyed = 0;
        CountingCushion::opened.clear();
        shared::ArchivingController::answers.CreateHandler = [](int level, const std::vector<int>& ignore) {
            return std::unique_ptr<shared::ArchivingController>(
                std::make_unique<CountingController>(level, ignore));
        };
        shared::ArchivingCushion::answers.CreateHandler = [] {
            return std::unique_ptr<shared::ArchivingCushion>(std::make_unique<CountingCushion>());
        };
        shared::FinishManager::answers.ProgressPercentageSource = [this] { return percentage; };
        shared::CollectViewManager::answers.UnloadResourceHandler = [this] { ++unloads; };
        // Tiles of the tile model, standing where their cells are.
        game::SmartBoard::CreateSegmentSource = [this](int number, float offset,
                                                       std::optional<game::SegmentType>) {
            game::SegmentData data;
            data.Segment = game::SegmentGrid(kSegmentRows, game::SmartBoard::Width);
            for (int row = 0; row < kSegmentRows; ++row)
                for (int column = 0; column < game::SmartBoard::Width; ++column) {
                    const float y = offset + static_cast<float>(row);
                    auto tile = tree.Add<game::Tile>("Tiles/" + std::to_string(number) + "." +
                                                     std::to_string(row) + "." + std::to_string(column));
                    tile->IsInUse = true;
                    tile->dangerType = game::DangerType::Null;
                    tile->position = Vector3(static_cast<float>(column), y, 0);
                    // An empty optional never equals a pair, so without a chosen cell each tile
                    // stays plain. The pair is row first, then column.
                    if (beanAt == std::pair<int, int>(static_cast<int>(y), column)) {
                        tile->type = game::Tile::Type::Bean;
                        tile->TypeVal = InSitu::BeanLv32StartReverse;
                    }
                    data.Segment.At(row, column) = tile;
                }
            data.Number = number;
            return data;
        };
        Not_Death(true);
        EnterWorld(kWorld);
        // The tap follows the pre-run wait because the game does not listen straight after a level
        // is built; the checkpoint test below sees `m_isCanListen` turn true only after this wait.
        WaitForThePreRun();
        GameManager::OnPress();
        // Done last, so calls made while the level was built and started are not left among those
        // a test looks through.
        platform::Desktop::ClearCalls();
    }
    void TearDown() override {
        // The flag and the state list are static and would otherwise leak into the next test.
        Not_Death(false);
        InSitu::stateList.clear();
        RunFixture::TearDown();
    }
    static void Not_Death(bool on) { GameManager::Not_Death = on; }

    // Dereferences without a check, so neither this nor Snapshot() may be used once a test has
    // reset the controller.
    static shared::ArchivingController& Controller() { return *GameManager::m_archivingController; }
    // Hands out the live record, not a copy: tests write marks into it and see whether the next
    // save overwrites them.
    static std::shared_ptr<InSitu> Snapshot() { return Controller().m_archivingInSituData; }

    // Puts the ball on a board cell, rolling, and makes it the current tile.
    static void StandOn(int row, int column, State state = State::Rolling) {
        game::Ball::Position =
            Vector3(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f, -0.5f);
        game::Ball::TilePosition = {column, row};
        GameManager::TheBall()->state = state;
        GameManager::currentTile = GameManager::TileBoard.Item(row, column);
    }

    // A checkpoint record at a row, in theme stretch 0.
    static void ReachCheckpointAt(int row) {
        auto record = std::make_shared<game::ArchivingData>();
        record->m_position = Vector3(2.5f, static_cast<float>(row), 0);
        record->m_rowNumber = row;
        record->m_time = 21.5f;
        record->m_progress = 0.257f;
        record->m_startingDistance = 400;
        Controller().m_currentArchivingData = record;
    }

    // Matches the complete call text, so a change in any field or in their order makes this false.
    static bool Reported(const std::string& row) {
        const auto calls = test::CallLog();
        const std::string call = "Analytics.reportTabrel(\"orvanta_games_revive\", \"" + row + "\", True)";
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(GameManagerArchivingTest, NoSnapshotBeforeACheckpointOrATenthOfTheRun) {
    StandOn(20, 2);
    // 9 is the last value below the threshold and 10, further down, the first that passes it.
    percentage = 9;
    GameManager::UpdateArchivingInSituData(false);
    EXPECT_FALSE(Snapshot());
    GameManager::UpdateArchivingInSituData(true);
    EXPECT_FALSE(Snapshot()) << "not even forced";

    ReachCheckpointAt(10);
    GameManager::UpdateArchivingInSituData(false);
    ASSERT_TRUE(Snapshot()) << "a checkpoint passed is enough";
    // Both records are dropped so that the progress alone can open the way; a leftover snapshot or
    // checkpoint would make the last expectation pass by itself.
    Controller().m_archivingInSituData.reset();
    Controller().m_currentArchivingData.reset();
    percentage = 10;
    GameManager::UpdateArchivingInSituData(false);
    EXPECT_TRUE(Snapshot()) << "so is a tenth of the run";
}

TEST_F(GameManagerArchivingTest, TheSnapshotIsTakenOncePerTileOnlyWhileRollingUnlessForced) {
    // Well past a tenth, so the progress rule never interferes and only the ball's state, the tile
    // and the force flag decide.
    percentage = 30;
    GameManager::ScoreThisScore = 0;
    StandOn(20, 1, State::Jumping);
    GameManager::UpdateArchivingInSituData(false);
    EXPECT_FALSE(Snapshot()) << "in the air, unforced";

    GameManager::UpdateArchivingInSituData(true);
    ASSERT_TRUE(Snapshot()) << "a jump forces it";
    EXPECT_EQ(Snapshot()->m_floor, InSitu::EFloor::One);
    EXPECT_EQ(Snapshot()->m_position, Vector3(1, 20, 0));
    EXPECT_EQ(Snapshot()->m_rowNumber, 20);

    // Many frames on one tile save once.
    Snapshot()->m_rowNumber = -1;
    // The ball now rolls, which would permit a save, so only the unchanged tile holds it back. The
    // planted -1 shows this: a second save would have put 20 there.
    StandOn(20, 1);
    GameManager::UpdateArchivingInSituData(false);
    EXPECT_EQ(Snapshot()->m_rowNumber, -1);

    StandOn(21, 1, State::SecondFloorJumping);
    GameManager::UpdateArchivingInSituData(true);
    EXPECT_EQ(Snapshot()->m_rowNumber, 21);
    EXPECT_EQ(Snapshot()->m_floor, InSitu::EFloor::Two) << "a jump from the second floor";

    // Unforced on a new tile: rolling on the second floor counts as rolling too.
    StandOn(22, 1, State::SecondFloorRolling);
    GameManager::UpdateArchivingInSituData(false);
    EXPECT_EQ(Snapshot()->m_rowNumber, 22);

    StandOn(23, 1);
    // The tile is new and the save is forced, so the danger type is the one thing left to refuse
    // it. Row 22 from the previous save must survive.
    GameManager::TileBoard.Item(23, 1).As<game::Tile>()->dangerType = game::DangerType::Danger;
    GameManager::UpdateArchivingInSituData(true);
    EXPECT_EQ(Snapshot()->m_rowNumber, 22) << "never on a tile that kills";

    GameManager::GameOver = true;
    // Row 24 is fresh and harmless, which leaves the game over as the only reason for no save.
    StandOn(24, 1);
    GameManager::UpdateArchivingInSituData(true);
    EXPECT_EQ(Snapshot()->m_rowNumber, 22) << "never during a game over";
}

TEST_F(GameManagerArchivingTest, TheSnapshotKeepsTheClipTimesOfTheRowsAroundTheBall) {
    percentage = 50;
    auto clip = engine::MakeAsset<engine::AnimationClip>();
    clip->length = 10;
    // One behind the ball, two columns over, and five ahead.
    struct Cell {
        int row, column;
        float time;
    };
    // With the ball on row 20 the grid's first row is board row 19, one behind. Row 25 therefore
    // lands at index 6, and row 26 would need index 7, beyond the grid.
    const Cell cells[] = {{19, 3, 1.25f}, {25, 0, 4.5f}, {26, 4, 7.0f}};
    for (const Cell& c : cells) {
        auto tile = GameManager::TileBoard.Item(c.row, c.column).As<game::Tile>();
        ASSERT_TRUE(tile);
        tile->newAnimTrasFromAnimation = tile->gameObject()->AddComponent<engine::Animation>();
        tile->newAnimTrasFromAnimation->AddClip(clip, "a");
        tile->newAnimTrasFromAnimation->AddClip(clip, "b");
        // Both clips first get a time one second short, then the last gets the real one. For the
        // first cell that is 0.25 and 1.25, so reading the wrong clip gives a visibly different
        // number.
        for (auto& state : tile->newAnimTrasFromAnimation->states()) state.time = c.time - 1;
        tile->newAnimTrasFromAnimation->states().back().time = c.time;
    }
    StandOn(20, 2);
    GameManager::UpdateArchivingInSituData(false);
    ASSERT_TRUE(Snapshot());
    const auto& grid = Snapshot()->m_animationTime;
    EXPECT_FLOAT_EQ(grid[0][3], 1.25f) << "the last clip gives the time";
    EXPECT_FLOAT_EQ(grid[6][0], 4.5f);
    // Grid row 1 is the ball's own row, where no tile has an animation, so the entry stays zero.
    EXPECT_FLOAT_EQ(grid[1][3], 0);
    for (const auto& row : grid)
        EXPECT_EQ(std::count(row.begin(), row.end(), 7.0f), 0) << "row 26 is outside";
}

TEST_F(GameManagerArchivingTest, ACheckpointResumeRebuildsThreeRowsBackAndWaitsForTheTap) {
    ReachCheckpointAt(50);
    // Non-zero values give the resume something to keep or clear: the score of 17 survives, while
    // the gems and crowns go back to zero.
    GameManager::ScoreThisScore = 17;
    GameManager::GemsThisGame = 4;
    GameManager::CrownsThisGame = 2;
    GameManager::GameOver = true;
    // Listens for entering a level as well, so that a list holding only the revive message proves
    // the other was not sent.
    test::EventLog events({LocalMessageType::CC_SET_REVIVEONCE, LocalMessageType::CC_ENTER_LEVEL});
    // The type has to be set before the call, which uses it to choose between the checkpoint
    // record and the in-place snapshot.
    GameManager::archivingType = EArchivingType::ArchivingPoint;
    GameManager::ArchivingEndGame(false);

    EXPECT_EQ(events.events,
              (std::vector<std::pair<int, int>>{test::EventLog::Entry(LocalMessageType::CC_SET_REVIVEONCE)}))
        << "no event 79 for a resume";
    EXPECT_EQ(GameManager::m_Archiving_Time, 1);
    // One placement came from entering the world in SetUp, the second from this resume.
    EXPECT_EQ(CountingController::placed, 2) << "placed again by the same controller";
    EXPECT_GE(CountingController::closed, 1);
    EXPECT_EQ(game::LevelLoader::m_startReadRowNumber, 47);
    // x and y come from the record, while z becomes the rolling height of -0.5 instead of the
    // record's 0.
    EXPECT_EQ(GameManager::BallPosition(), Vector3(2.5f, 50, -0.5f));
    EXPECT_EQ(GameManager::ScoreThisScore, 17);
    EXPECT_EQ(GameManager::GemsThisGame + GameManager::CrownsThisGame, 0);
    EXPECT_FALSE(GameManager::GameOver);
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_TRUE(GameManager::isInitialized);
    EXPECT_TRUE(GameManager::archivingPointBeforePress);
    EXPECT_FALSE(GameManager::archivingInSituBeforePress);
    EXPECT_FALSE(GameManager::m_isCanListen);

    // An in-place resume pauses only on the frame after the rebuild, so checking before a frame
    // has run would prove nothing.
    tree.Frame();
    EXPECT_FALSE(GameManager::GamePaused) << "a checkpoint resume is not paused";
    WaitForThePreRun();
    EXPECT_TRUE(GameManager::m_isCanListen) << "half a second later";
    // The score field carries the progress percentage, still 0 here, and not the kept score of 17.
    // The action is 1 for a checkpoint and 2 in place.
    EXPECT_TRUE(Reported("minilevel=0&level=12&action=1&score=0"));

    // Cleared so that the seek to 21.5 can only come from this tap.
    music->calls.clear();
    GameManager::OnPress();
    EXPECT_TRUE(GameManager::GameStarted);
    EXPECT_FALSE(GameManager::archivingPointBeforePress);
    EXPECT_NE(std::find(music->calls.begin(), music->calls.end(), "time 21.5"), music->calls.end());
    // The list was emptied before SetUp's own tap, so a single entry also shows that the ordinary
    // start opened no cushion.
    EXPECT_EQ(CountingCushion::opened, std::vector<float>{3});
}

TEST_F(GameManagerArchivingTest, AnInPlaceResumeOnTheSecondFloorIsPausedUntilTheTap) {
    const auto camera = tree.Add<engine::Camera>("Main Camera");
    manager->m_mainCamera = camera;
    percentage = 40;
    StandOn(24, 3, State::SecondFloorRolling);
    GameManager::UpdateArchivingInSituData(false);
    ASSERT_TRUE(Snapshot());
    // Moves the snapshot's generating theme ahead, so the check after the resume can show that
    // generating and current theme agree again.
    Snapshot()->m_themeIndexGenerating = 1;
    InSitu::AddState(InSitu::EBallState::reverse);
    // Baselines are taken because SetUp has already placed objects once; only a change across the
    // resume matters.
    const int resumes = GameManager::m_Archiving_Time;
    const int placed = CountingController::placed;

    GameManager::archivingType = EArchivingType::InSitu;
    GameManager::ArchivingEndGame(false);
    EXPECT_EQ(game::LevelLoader::m_startReadRowNumber, 21);
    // The snapshot holds the tile's position, not the ball's, so x is 3 and not 3.5. The second
    // floor puts the ball at -6.5, six units beyond the usual -0.5, and the camera moves to -6
    // with it.
    EXPECT_EQ(GameManager::BallPosition(), Vector3(3, 24, -6.5f));
    EXPECT_FLOAT_EQ(camera->transform()->localPosition().z, -6);
    EXPECT_EQ(GameManager::m_Archiving_Time, resumes) << "only checkpoint resumes count";
    EXPECT_EQ(CountingController::placed, placed) << "the walls are not placed again in place";
    const auto& theme = game::LevelDesigner::CurrentWorldTheme();
    EXPECT_EQ(theme.themeIndexGenerating, theme.themeIndexCurrent);
    EXPECT_EQ(InSitu::stateList.size(), 1u) << "kept for the replay";
    EXPECT_TRUE(GameManager::restoreAnimInSitu);
    EXPECT_TRUE(GameManager::archivingInSituBeforePress);
    EXPECT_FALSE(GameManager::GamePaused);

    tree.Frame();
    EXPECT_TRUE(GameManager::GamePaused) << "paused from the next frame";
    WaitForThePreRun();
    EXPECT_TRUE(Reported("minilevel=0&level=12&action=2&score=40"));

    GameManager::OnPress();
    EXPECT_FALSE(GameManager::GamePaused);
    EXPECT_FALSE(GameManager::archivingInSituBeforePress);
    EXPECT_TRUE(GameManager::GameStarted);
}

TEST_F(GameManagerArchivingTest, AResumeOnTheStartReverseBeanReplaysTheKeptStatesButItsOwn) {
    std::vector<InSitu::EBallState> replayedBut;
    // The handler writes to a local vector, so it is only valid while this test's body runs.
    InSitu::answers.EatBeanHandler = [&](InSitu::EBallState except) { replayedBut.push_back(except); };
    percentage = 40;
    StandOn(22, 1);
    GameManager::UpdateArchivingInSituData(false);
    ASSERT_TRUE(Snapshot());
    GameManager::archivingType = EArchivingType::InSitu;
    GameManager::ArchivingEndGame(false);
    EXPECT_TRUE(replayedBut.empty()) << "not on a bean";

    // The first resume was the control on plain ground. The next rebuild puts a bean under the
    // saved cell, and it relies on the archiving type still being InSitu from before.
    beanAt = {22, 1};
    GameManager::ArchivingEndGame(false);
    ASSERT_EQ(replayedBut.size(), 1u);
    EXPECT_EQ(replayedBut[0], InSitu::EBallState::reverse) << "eating the bean again applies it";
}

TEST_F(GameManagerArchivingTest, AResumeWithoutItsRecordStartsTheLevelAgain) {
    // Progress is 0 and no checkpoint was planted, so neither kind finds a record.
    for (const auto kind : {EArchivingType::InSitu, EArchivingType::ArchivingPoint}) {
        // Both fields are set anew in each round, because the fallback clears the game over and
        // resets the type to None.
        GameManager::GameOver = true;
        GameManager::archivingType = kind;
        GameManager::ArchivingEndGame(false);
        EXPECT_TRUE(log.Contains("has no saved record"));
        EXPECT_EQ(GameManager::archivingType, EArchivingType::None);
        EXPECT_TRUE(GameManager::isInitialized);
        EXPECT_FALSE(GameManager::GameOver);
        EXPECT_EQ(GameManager::BallRowNum(), 2) << "at the level's start";
        EXPECT_FALSE(GameManager::archivingPointBeforePress || GameManager::archivingInSituBeforePress);
    }
}

TEST_F(GameManagerArchivingTest, LeavingTheRunGivesTheWallsBackAndUnloadsTheCollectibles) {
    GameManager::DestroyArchivingObjects();
    EXPECT_EQ(CountingController::destroyed, 1);
    EXPECT_EQ(unloads, 1);
    // With the controller gone, a second call must skip the walls without dereferencing it, yet
    // still unload the collectibles, taking the count from 1 to 2.
    GameManager::m_archivingController.reset();
    GameManager::DestroyArchivingObjects();
    EXPECT_EQ(unloads, 2) << "without a controller only the collectibles";
}

}  // namespace
}  // namespace run_test
