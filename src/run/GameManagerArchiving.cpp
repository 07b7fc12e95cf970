// The in-place snapshot kept during a run, the rebuild of a level at a saved
// state when a continue is bought (at the last checkpoint or in place), the
// wait for the player's tap, and the removal of the checkpoint objects when
// the run is left.
//
// The rebuild follows the level build of GameManagerInitialize.cpp step by
// step; where it differs the comment says so. It keeps the checkpoint
// controller and its records, the weekly score and the stage keys found so
// far, and starts three rows before the saved row.

#include <cmath>
#include <string>

#include "config/RandomTile.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationPlayer.h"
#include "framework/EventSystem.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "obstacles/TileAnimator.h"
#include "run/CameraControl.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "scenery/MidgroundManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/CloudUtils.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/monetisation/UmengUtils.h"
#include "services/online/ServerConfigs.h"
#include "state/CollectViewManagerShared.h"
#include "state/FinishManagerShared.h"
#include "state/LevelCatalogueData.h"
#include "state/LivesManager.h"
#include "state/PreRunScreens.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/MaterialManager.h"
#include "themes/MaterialTool.h"
#include "track/ParticleManager.h"

namespace game {

namespace {
using InSitu = shared::ArchivingInSituData;

// A run's progress below this whole percentage keeps no in-place snapshot
// until a checkpoint is reached.
constexpr int kSnapshotFromPercent = 10;
// The rebuilt board starts this many rows before the saved row.
constexpr int kRowsBeforeTheSavedRow = 3;
// The main camera's local height for a resume on the second floor.
constexpr float kSecondFloorCameraZ = -6.0f;
// The ball's seconds of waiting before the input and the back key return.
constexpr float kResumeWait = 0.5f;

// The bounds test comes first because the 7-row window can reach past the board's ends. An index
// outside the board gives an empty reference, so callers need a single test for it.
engine::Ref<Tile> BoardTile(int row, int column) {
    if (!GameManager::IsValidMapIndex(row, column)) return {};
    return GameManager::TileBoard.Item(row, column).As<Tile>();
}

// Whether the tile would kill a ball at its position now: the test of the
// collision step, without its kill.
bool WouldKill(const Tile& tile, const Ball& ball) {
    // The two cheap exclusions come before the real test, so a hidden tile counts as harmless
    // here. The danger kind is an output that ShouldKillBall() requires, and it is dropped.
    if (!tile.CanKillBall() || tile.IsHidden) return false;
    DangerType danger{};
    return const_cast<Tile&>(tile).ShouldKillBall(ball.IsJumping(), GameManager::BallPosition(), danger);
}

// The first row of the 7-row window of obstacle times around a y.
int WindowStartRow(float y) {
    // The floor comes before the cast because a cast alone truncates towards zero. A y of 12.4
    // gives 12 - 1 = 11, so the window covers rows 11 to 17; a y of -0.5 gives -2, where
    // truncation would give -1.
    return static_cast<int>(std::floor(y)) - 1;
}

const char* KindName(EArchivingType type) {
    return type == EArchivingType::InSitu           ? "in place"
           : type == EArchivingType::ArchivingPoint ? "checkpoint"
                                                    : "none";
}
}  // namespace

// The pointer is borrowed from the controller and stays valid only while the controller keeps that
// record. Null covers three cases alike: no controller, no resume under way, and a resume whose
// record was never made.
const ArchivingData* GameManager::ResumedRecord() {
    const auto& controller = m_archivingController;
    if (!controller) return nullptr;
    switch (archivingType) {
        case EArchivingType::ArchivingPoint:
            return controller->m_currentArchivingData.get();
        case EArchivingType::InSitu:
            return controller->m_archivingInSituData.get();
        case EArchivingType::None:
            break;
    }
    return nullptr;
}

// Runs through a series of guards and then overwrites the one snapshot in place. A call stopped by
// a guard leaves the previous snapshot as it was, so a resume continues from the last tile that
// passed them.
void GameManager::UpdateArchivingInSituData(bool isForce) {
    const auto& controller = m_archivingController;
    if (!controller) return;
    // Once a checkpoint record exists the percentage no longer matters. Without one, a progress of
    // 9 stops here and 10 goes on.
    if (!controller->m_currentArchivingData &&
        shared::FinishManager::ProgressPercentage() < kSnapshotFromPercent)
        return;
    if (GameOver || !currentTile) return;
    const auto ball = TheBall();
    const auto tile = currentTile.As<Tile>();
    if (!ball || !tile) return;
    // A snapshot taken on a tile that kills at this moment would put the resumed ball straight
    // back into a death.
    if (WouldKill(*tile, *ball)) return;
    const auto state = ball->state;
    // isForce lifts only this state test; the guards above and the same-tile test below hold for a
    // forced call too.
    if (!isForce && state != Ball::State::Rolling && state != Ball::State::SecondFloorRolling) return;

    auto& snapshot = controller->m_archivingInSituData;
    // A spare object waiting in m_inSituRoom is used up before a new one is allocated. Later
    // refreshes find the snapshot set and write into the same object.
    if (!snapshot)
        snapshot =
            controller->m_inSituRoom ? std::move(controller->m_inSituRoom) : std::make_shared<InSitu>();
    const engine::Vector3 position = tile->GetPosition();
    // The tile's position serves as its identity, so the work below is done once per tile and not
    // once per frame. A second call on the same tile therefore keeps the music and clip times of
    // the first.
    if (snapshot->m_position == position) return;

    // An unforced call arrives here only rolling, on either floor. A forced one may come in
    // another state, and then only Jumping joins Rolling on floor one.
    snapshot->m_floor = state == Ball::State::Rolling || state == Ball::State::Jumping ? InSitu::EFloor::One
                                                                                       : InSitu::EFloor::Two;
    snapshot->m_position = position;
    snapshot->m_time = MusicPlayer::mInstance ? MusicPlayer::mInstance->GetCurrentTime() : 0.0f;
    snapshot->m_rowNumber = BallRowNum();
    // This is a fraction, not a percentage: the rebuild multiplies it by 100 for the HUD.
    snapshot->m_progress = shared::FinishManager::ProgressPercent();
    snapshot->m_startingDistance = static_cast<float>(LevelDesigner::WorldLength());
    const auto& theme = LevelDesigner::CurrentWorldTheme();
    snapshot->m_themeIndexCurrent = theme.themeIndexCurrent;
    snapshot->m_themeIndexGenerating = theme.themeIndexGenerating;

    const int firstRow = WindowStartRow(position.y);
    for (int r = 0; r < InSitu::saveRowNum; ++r)
        for (int column = 0; column < InSitu::tilesPerRow; ++column) {
            float& cell = snapshot->m_animationTime[static_cast<size_t>(r)][static_cast<size_t>(column)];
            // The snapshot object is reused, so without this reset a cell with no animated tile
            // would keep the time of an earlier window. The rebuild reads 0 as nothing to restore.
            cell = 0;
            const auto onBoard = BoardTile(firstRow + r, column);
            if (!onBoard || !onBoard->newAnimTrasFromAnimation) continue;
            // Every clip is read; the last one enumerated gives the time.
            for (const auto& clip : onBoard->newAnimTrasFromAnimation->states()) cell = clip.time;
        }
}

void GameManager::ArchivingEndGame(bool /*moveToNextWorld*/) {
    // The record is checked before anything is torn down, so the fallback still finds the old
    // run's state intact.
    if (!ResumedRecord()) {
        // A resume needs its record; without one the level starts again.
        engine::Log::Error(std::string("GMMN: ERROR: a resume (") + KindName(archivingType) +
                           ") has no saved record; the level starts again");
        // Cleared before EndGame(), so that ResumedRecord() answers as for a fresh run from here
        // on.
        archivingType = EArchivingType::None;
        EndGame(false);
        return;
    }
    reduceNumOnce = 1;
    fElasedTime = 0;
    worldNeedsClearing = true;
    shared::TileAnimator::CurrentMirrorRowNum = -1;
    Tile::ClearMirrorSections();
    TileAnimator::Clear();
    CameraControl::Clear();
    BufferManager::Reclaim(false);
    ArchivingRestart(false);
}

void GameManager::ArchivingRestart(bool /*reloadScene*/) {
    ServerConfigs::Refresh();
    // The frame step leaves the level's work alone while this is false, which keeps it off a
    // half-built board. ArchivingInitialize() sets it again near its end, and clears reusingScene
    // there as well.
    isInitialized = false;
    reusingScene = true;
    mOutTileDanger.clear();
    if (const auto manager = Script())
        manager->ArchivingInitialize();
    else
        engine::Log::Error("GMMN: ERROR: no run manager in the scene to resume the run");
}

// Reads the level from the start row, places the ball at the saved position, then rebuilds board,
// HUD, camera and scenery around it. Later steps read the ball's position and the HUD parts, so
// the order matters. Input comes back only later, through WaitArchivingInitialize().
void GameManager::ArchivingInitialize() {
    if (QvLog::LOG_CREATE_SAVE_POINT) QvLog::Log("复活重建 GameManager.ArchivingInitialize");
    const ArchivingData* saved = ResumedRecord();
    if (!saved) {
        engine::Log::Error("GMMN: ERROR: the resume's record is gone; the level starts again");
        archivingType = EArchivingType::None;
        Initialize();
        return;
    }
    const bool inSitu = archivingType == EArchivingType::InSitu;
    // A copy: the walls placed below must not move what the rebuild reads.
    const ArchivingData record = *saved;
    // The copied record holds only the part common to both kinds of resume. The floor and the clip
    // times exist only in the in-place snapshot and are read through this pointer, which is null
    // for a checkpoint resume.
    const auto* snapshot = inSitu ? m_archivingController->m_archivingInSituData.get() : nullptr;
    const int world = WorldNum();

    if (shared::LevelInformationDataModule::CanShowFragWall() && levelFragManager)
        levelFragManager->HidePassWall();
    if (shared::ClimbingTowerDataModule::IsClimbing) {
        if (climbingTowerManager) climbingTowerManager->HidePassWall();
    } else if (!inSitu) {
        // Only a checkpoint resume outside the climbing tower is counted and gets its checkpoint
        // objects created again; an in-place resume leaves the counter alone.
        ++m_Archiving_Time;
        m_archivingController->CreateArchivingObjects();
    }
    m_archivingController->CloseArchiving();
    if (m_archivingCushion) m_archivingCushion->Refresh();
    shared::CollectViewManager::CreateCollectObject(world);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_SET_REVIVEONCE));
    UmengUtils::SendMessageByID(GAEventType::INSTANCE);
    ServerConfigs::Refresh();
    PreStart();

    // An in-place resume goes on with the list gathered so far, while a checkpoint resume starts
    // it empty.
    if (!inSitu) InSitu::stateList.clear();
    // A saved row of 40 starts the board at row 37, while the ball itself is placed at the saved
    // position, so there is track behind it.
    const int startRow = record.m_rowNumber - kRowsBeforeTheSavedRow;
    // A whole world is read and then loaded in two calls; a small level needs only the one. Both
    // take the same start row, which TileBoard.ArchivingReset() is given again below, and the
    // three have to agree.
    if (WorldSmallNum == -1) {
        LevelLoader::ReadLevelBuckets(true, startRow);
        LevelLoader::LoadLevelBuckets(true, startRow);
    } else {
        LevelLoader::ReadSmallLevelBuckets(startRow);
    }

    GameStarted = false;
    RandomTile::ResetCrownRandom();
    RandomTile::ResetJumpTileRandom();
    // The stage keys already found stay: the run goes on in the same world.
    TryClearWorld();
    m_CrownRandom.RandomPool();
    Ball::ResetStoredPosition();

    // Has to run before MaterialManager::Initialize(), which is handed one of the HUD parts. As
    // reusingScene is set on this path, the parts made for the scene's first build are used.
    SetUpScene();

    PromptStart = true;
    PortalStart = false;
    LevelDesigner::Reset();
    LevelLoader::Reset();

    const int theme = LevelDesigner::GetThemeNumberByWorldNumberAddIndex(world, record.m_themeIndexCurrent);
    auto& worldTheme = LevelDesigner::CurrentWorldTheme();
    // Both indexes take the saved current one, even when the snapshot recorded a different
    // generating index. A snapshot with current 1 and generating 2 restarts with 1 and 1, so the
    // rebuilt track begins in the theme the ball was in.
    worldTheme.themeIndexCurrent = record.m_themeIndexCurrent;
    worldTheme.themeIndexGenerating = record.m_themeIndexCurrent;
    MaterialManager::Initialize(theme, hudParts[HudPart::ScoreText]);
    ApplyThemeEffects();

    BufferManager::Initialize();
    // The pool may give no ball, which is why the uses of the ball below are guarded.
    theBall = TakeBallFromPool();
    const auto ball = TheBall();
    if ((world == 75 || world == 76) && ball) ball->CreateAllRandomBall();
    // A checkpoint resume has no snapshot and therefore always starts on the first floor.
    const bool secondFloor = snapshot && snapshot->m_floor == InSitu::EFloor::Two;
    if (ball)
        ball->Initialize(record.m_position.x, record.m_position.y, secondFloor ? Ball::SecondHeight : 0.0f);
    ballActive = true;
    // Taken after the ball has been placed, so that the row remembered is the resumed one and not
    // a row from the ended run.
    lastBallRowNum = BallRowNum();
    shared::FinishManager::Initialize(WorldCenterX);
    StartOffset = DebugStart.value_or(0);

    TileBoard.ArchivingReset(startRow);
    animatePortals = true;
    SetUpInputAndHud();
    CameraControl::Initialize(false);
    if (secondFloor && m_mainCamera) {
        // Only z is replaced; x and y stay as CameraControl::Initialize() left them, so this has
        // to come after that call.
        auto local = m_mainCamera->transform()->localPosition();
        local.z = kSecondFloorCameraZ;
        m_mainCamera->transform()->SetLocalPosition(local);
    }

    // The midground's index is one lower than the theme number that the materials get: theme 3
    // passes 2.
    MidgroundManager::Initialize(theme - 1, BallPosition().y - 2);

    // Follows FinishManager::Initialize(), so that the saved distance is the value that remains.
    shared::FinishManager::SetStartingDistance(record.m_startingDistance);
    // The HUD gets the progress twice, as a whole percentage rounded down and as the raw fraction:
    // 0.437 is passed as 43 and 0.437.
    GameHud::DisplayProgress(static_cast<int>(std::floor(record.m_progress * 100)), record.m_progress);
    if (MusicPlayer::mInstance) MusicPlayer::mInstance->SetCurrentTime(record.m_time);

    ParticleManager::Initialize(ball ? ball->gameObject() : engine::Ref<engine::GameObject>());
    OpenOrCloseBallFlyTx(true);
    mBallFlyRenderer =
        mBallFlyTx ? mBallFlyTx->GetComponent<engine::Renderer>() : engine::Ref<engine::Renderer>();
    if (mBallFlyRenderer) MaterialTool::SetMaterialFloat(*mBallFlyRenderer, "_AlPha", 0);

    // The weekly score goes on (unlike a build, ScoreThisScore stays).
    GemsThisGame = CrownsThisGame = BallThisGame = ShieldThisGame = 0;
    // Requests and flags left by the ended run are dropped here. An endGame still set would make
    // the next frame step restart the level just rebuilt.
    GameOver = GamePaused = endGame = gameOverTimeElapsed = reusingScene = PausedStart = false;
    isInitialized = true;
    if (!inSitu) archivingPointBeforePress = true;

    if (inSitu && snapshot) {
        restoreAnimInSitu = true;
        // The window starts from the ball's y, which was set from the saved tile position, so r =
        // 0 means the same row as when the times were stored.
        const int firstRow = WindowStartRow(BallPosition().y);
        for (int r = 0; r < InSitu::saveRowNum; ++r)
            for (int column = 0; column < InSitu::tilesPerRow; ++column) {
                const auto onBoard = BoardTile(firstRow + r, column);
                if (!onBoard || !onBoard->newAnimTrasFromAnimation) continue;
                const auto& anim = onBoard->newAnimTrasFromAnimation;
                anim->Stop();
                const float time =
                    snapshot->m_animationTime[static_cast<size_t>(r)][static_cast<size_t>(column)];
                // A stored 0 means no time was recorded or the clip stood at its very start;
                // either way the animation is left stopped.
                if (time == 0) continue;
                // One time was kept per tile, so a tile with several clips has all of them set to
                // it.
                for (auto& clip : anim->states()) clip.time = time;
            }
        // Board cells are whole units, so the floors of the saved position give the cell: x 2.5
        // and y 40.0 mean column 2, row 40.
        const auto beanTile = BoardTile(static_cast<int>(std::floor(snapshot->m_position.y)),
                                        static_cast<int>(std::floor(snapshot->m_position.x)));
        if (beanTile && beanTile->type == Tile::Type::Bean)
            InSitu::EatBean(InSitu::GetBallState(beanTile->TypeVal));
        StartRoutine(WaitArchivingInSitu());
        archivingInSituBeforePress = true;
        if (ball) ball->ShowReviveEffect(true);
    }

    // The back key stays off until OnArchivingInitialize() turns it on together with the touches.
    m_isCanListen = false;
    StartRoutine(WaitArchivingInitialize());
    InGameSmoothDeltaTime.Clear();
}

engine::Routine GameManager::WaitArchivingInSitu() {
    // Giving up one frame lets ArchivingInitialize() run to its end before the pause is applied.
    co_await engine::NextFrame{};
    PauseGame();
}

engine::Routine GameManager::WaitArchivingInitialize() {
    co_await engine::Seconds{kResumeWait};
    OnArchivingInitialize();
}

// The second half of a resume: input comes back first, then the lives decide between the get-lives
// screen and the main view, and finally the revive is reported and the tips and offers are shown.
void GameManager::OnArchivingInitialize() {
    GameInput::m_isListen = true;
    m_isCanListen = true;
    const int world = WorldNum();

    bool outOfLives = false;
    // Having no lives does not always stop the player. A tie-in world is exempt, a small-level
    // tower goes on until all of it is passed, and the weekly mode goes on when its cloud setting
    // is "0". With no lives in a tower already passed, outOfLives becomes true unless the weekly
    // exemption applies.
    if (LivesManager::OutOfLives() && !shared::UnlockDataModule::IsIPLevel(world)) {
        const bool towerGoesOn = shared::SmallLevelDataModule::SmallLevelByTower.contains(world) &&
                                 !shared::SmallLevelDataModule::IsAllPass(world);
        const bool weeklyWithoutLives =
            m_GameMode == GameMode::Smashed && CloudUtils::Get_Cloud_Smashed_Model() == "0";
        outOfLives = !towerGoesOn && !weeklyWithoutLives;
    }
    if (outOfLives) ShowGetLives();
    // Recorded even when the get-lives screen is up, and only once per world.
    if (!HasEnterLevel(world)) SaveEnterLevel(world);
    if (!outOfLives) {
        shared::MainViewModule::gameStart = true;
        Singleton<ViewModuleManager>::GetSingleton().OpenView(std::string(ViewsName::MainViewModule));
        shared::MainViewModule::Tabrel();
        shared::MainViewModule::ShowShield(false);
        shared::MainViewModule::RevivePropByNovice();
    }
    // PausedStart was cleared by the rebuild, so if it is set now the get-lives screen holds the
    // run, and the prompt to press stays hidden.
    if (!PausedStart && PromptStart) GameHud::ShowPrompt();
    if (!outOfLives) shared::NoviceGiftDataModule::CheckViewShow();

    const auto texts = GetTabrelMessage();
    // The report tells the two kinds of resume apart: 2 for in place, 1 for a checkpoint. The
    // indexing below relies on GetTabrelMessage() giving the small-level id first and the world
    // number second.
    const int action = archivingType == EArchivingType::InSitu ? 2 : 1;
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_REVIVE,
                              "minilevel=" + texts[0] + "&level=" + texts[1] +
                                  "&action=" + std::to_string(action) +
                                  "&score=" + std::to_string(shared::FinishManager::ProgressPercentage()),
                              true);
    showTutorial();
    if (shared::PlayPackageDataModule::CanShow())
        Singleton<ViewModuleManager>::GetSingleton().OpenView(std::string(ViewsName::PlayPackageViewModule));
}

void GameManager::DestroyArchivingObjects() {
    // A run without a controller has no checkpoint objects to give back, but its collectibles are
    // unloaded all the same.
    if (m_archivingController) m_archivingController->DestroyArchivingObjects();
    shared::CollectViewManager::UnloadResource();
}

}  // namespace game
