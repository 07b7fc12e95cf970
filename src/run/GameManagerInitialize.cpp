// The game scene's start and the build of a level.
//
// The order of Initialize is part of the track: the run's source is reseeded
// (PreStart) before the layout is loaded, the pools are filled and the board
// is reset, and each of those draws from it. Only draws through Randomizer
// count here (the crown pool and the random tiles have their own sources);
// one draw more or less before the board's reset changes every segment of
// the world.

#include <string>

#include "config/LocalModelManager.h"
#include "config/RandomTile.h"
#include "engine/core/Time.h"
#include "framework/CoroutineManager.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "framework/StateContainer.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "obstacles/TileAnimator.h"
#include "persistence/PlayerPrefences.h"
#include "run/CameraControl.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/GameState.h"
#include "run/GameTools.h"
#include "scenery/MidgroundManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/CloudUtils.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/UmengUtils.h"
#include "services/online/ServerConfigs.h"
#include "state/CollectViewManagerShared.h"
#include "state/FinishManagerShared.h"
#include "state/LevelCatalogueData.h"
#include "state/LivesManager.h"
#include "state/PlayerProfiler.h"
#include "state/QvGameStageKey.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/MaterialManager.h"
#include "themes/MaterialTool.h"
#include "tiles/Tile.h"
#include "track/ParticleManager.h"

namespace game {

namespace {
// The level number is appended to make the key, so level 12 is stored under "HAS_ENTER_12". With
// another prefix, levels already entered would read as never entered.
const std::string kEnteredKey = "HAS_ENTER_";
}  // namespace

// An empty pool answer, an object without a Ball component and an exception all end in a log line
// and an empty reference. Initialize then carries on without a ball, which is why its later steps
// test the ball before using it.
engine::Ref<Ball> GameManager::TakeBallFromPool() {
    try {
        const auto geo = BufferManager::GetGeo(ballPrefabID, false);
        if (auto ball = geo ? geo->gameObject()->GetComponent<Ball>() : engine::Ref<Ball>()) return ball;
        Debuger::LogError("GameManager: ERROR: the general pool gave no ball; the run has no ball");
    } catch (const std::exception& e) {
        Debuger::LogError(std::string("GameManager: ERROR: no ball could be taken from the pools: ") +
                          e.what());
    }
    return {};
}

void GameManager::OnEnable() {
    LivesPerRecharge = CloudUtils::getRechargeBallNum();
}

void GameManager::Start() {
    operateKongNiuInfoOnStart();
    m_kongNiuEffectStatic = m_kongNiuEffect;
    // Created before Initialize runs, because Initialize refreshes an existing cushion on every
    // build but does not make one.
    m_archivingCushion = shared::ArchivingCushion::Create();
    setDesignContentScale();
    // The application's named states live in the process's one container.
    auto& states = Singleton<StateContainer>::GetSingleton();
    if (states.Equals(StatesNames::Game)) {
        if (auto gameState = states.GetState<GameState>(StatesNames::Game)) gameState->CreateGameController();
    } else {
        states.ActiveState(StatesNames::Game);
    }
    engine::Time::setMaxDelta(maxDeltaTime);
    Initialize();
    setSecondsPerRechargeShortValue();
}

// The unnamed flag has no effect, whatever the caller passes. The small level is stored after the
// plain overload has set the world, and both are in place before the game mode is worked out and
// the small level reset.
void GameManager::SetWorldNum(int newWorldNum, bool /*fadeInNextWorld*/, int smallLevel) {
    if (QvLog::LOG_LOAD_MAP) QvLog::Log("SetWorldNum " + std::to_string(newWorldNum));
    SetWorldNum(newWorldNum);
    WorldSmallNum = smallLevel;
    SetGameMode(GetGameModeByLv());
    LevelDesigner::CurrentWorldData().ResetSmallLevel();
}

// All post effects go off first and each flag is then worked out afresh, so nothing of the
// previous theme survives a recolour. Where the quality check fails, all four flags end false. The
// effects do not exclude each other: each one the theme asks for is turned on.
void GameManager::ApplyThemeEffects() {
    CameraControl::TurnOffPostEffects();
    const bool allowed = DeviceQualityChecker::QualityIsNotPour();
    auto& flags = Tile::statics;
    flags.isFilmGrain = allowed && LevelDesigner::FilmGrainEffect();
    if (flags.isFilmGrain) CameraControl::TurnOnFilmGrainPostEffects();
    flags.isGreenEffect = allowed && LevelDesigner::GreenMonitorEffect();
    if (flags.isGreenEffect) CameraControl::TurnOnGreenMonitorPostEffects();
    flags.isColorEffect = allowed && LevelDesigner::ColorMonitorEffect();
    if (flags.isColorEffect) CameraControl::TurnOnColorMonitorPostEffects();
    flags.isRetroEffect = allowed && LevelDesigner::RetroEffect();
    if (flags.isRetroEffect) CameraControl::TurnOnRetroPostEffects();
}

// Runs from Start after a scene load and again for a restart in place, so it must itself undo
// whatever the last run left in the static state. The frame step stays behind isInitialized, which
// Restart clears and the end of this method sets again.
void GameManager::Initialize() {
    if (QvLog::LOG_CREATE_SAVE_POINT) QvLog::Log("初始化存档点等逻辑 GameManager.Initialize");
    shared::TileAnimator::CurrentMirrorRowNum = -1;
    Tile::ClearMirrorSections();
    shared::ArchivingInSituData::stateList.clear();
    archivingType = EArchivingType::None;
    NativeUtils::Call("onGameScene", {2});
    LashBallPosition = 0;
    reduceNumOnce = 1;
    m_Archiving_Time = 0;
    fElasedTime = 0;

    m_archivingController = shared::ArchivingController::Create(WorldNum(), {});
    if (!shared::ClimbingTowerDataModule::IsClimbing) m_archivingController->CreateArchivingObjects();
    if (m_archivingCushion) m_archivingCushion->Refresh();

    // The old walls are destroyed before new managers are assigned below; once a manager is
    // replaced, its Destroy can no longer be reached.
    DestroyClimbingTowerWall();
    DestroyLevelFragWall();
    if (shared::LevelInformationDataModule::CanShowFragWall()) {
        levelFragManager = std::make_unique<LevelFragManager>(WorldNum());
        levelFragManager->CreateLevelFragWall();
    }
    if (shared::ClimbingTowerDataModule::IsClimbing)
        climbingTowerManager = shared::ClimbingTowerWallManager::Create();
    shared::CollectViewManager::CreateCollectObject(WorldNum());

    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_ENTER_LEVEL));
    UmengUtils::SendMessageByID(GAEventType::INSTANCE);
    ServerConfigs::Refresh();

    PreStart();
    if (QvLog::LOG_LOAD_MAP) QvLog::Log("GameManager.Initialize" + std::to_string(WorldSmallNum));

    // A small level's layout starts after the small levels before it.
    const int startRow = WorldSmallNum >= 1 ? LevelDesigner::SmallLevelStartRow() : 0;
    LevelLoader::ReadLevelBuckets(false, startRow);
    LevelLoader::LoadLevelBuckets(false, startRow);

    // Until this is set again, the frame step skips the tile and collision work, and OnInput and
    // TryPauseGame return at once.
    GameStarted = false;
    m_CrownRandom.Initialize();
    RandomTile::ResetCrownRandom();
    RandomTile::ResetJumpTileRandom();
    // A key opens the gates of the world it was found in only.
    QvGameStageKey::ClearForNewWorld();
    // Acts only if the last run asked for clearing. It must come before TakeBallFromPool, because
    // it gives back whatever TheBall() finds and would otherwise return the new ball to the pool.
    TryClearWorld();
    Ball::ResetStoredPosition();

    SetUpScene();

    // Read after SetUpScene, which can replace the world number with DebugWorldNum.
    const int world = WorldNum();
    // World 32 starts with the prompt only in its small level 1; small level 2 starts from the
    // portal like other worlds. If the level table has no first row, FirstWorldOfTheGame is empty,
    // equals no world and simply drops that case.
    PromptStart = world == FirstWorldOfTheGame() || world == 1 || (world == 32 && WorldSmallNum == 1);
    PortalStart = !PromptStart;

    LevelDesigner::Reset();
    LevelLoader::Reset();
    const int theme = WorldSmallNum >= 1 ? LevelDesigner::GetStartingSmallLevelThemeNumberFor(world)
                                         : LevelDesigner::GetStartingThemeNumberFor(world);
    MaterialManager::Initialize(theme, hudParts[HudPart::ScoreText]);
    ApplyThemeEffects();

    BufferManager::Initialize();
    PrepareScoreTexts();
    theBall = TakeBallFromPool();
    const auto ball = TheBall();
    if (ball) ball->Initialize(WorldCenterX, StartingRowOffset, 0);
    ballActive = true;
    // Primed with the ball's present row, so that the first UpdateCurrentTile does not take the
    // starting position for a row change and run the per-row step.
    lastBallRowNum = BallRowNum();

    StartOffset = DebugStart.value_or(0);
    TileBoard.Reset();
    animatePortals = true;
    if (PortalStart) {
        CreatePortal(false, static_cast<int>(StartingRowOffset));
        if (ball) ball->Hide();
    }

    SetUpInputAndHud();

    CameraControl::Initialize(PortalStart);
    // The midground counts themes from zero, so starting theme 3 is passed as 2.
    // EndWorldTransition likewise hands it a theme index, not a number.
    MidgroundManager::Initialize(theme - 1);
    shared::FinishManager::Initialize(WorldCenterX);
    ParticleManager::Initialize(ball ? ball->gameObject() : engine::Ref<engine::GameObject>());

    OpenOrCloseBallFlyTx(true);
    mBallFlyRenderer =
        mBallFlyTx ? mBallFlyTx->GetComponent<engine::Renderer>() : engine::Ref<engine::Renderer>();
    if (mBallFlyRenderer) MaterialTool::SetMaterialFloat(*mBallFlyRenderer, "_AlPha", 0);

    GemsThisGame = CrownsThisGame = ScoreThisScore = BallThisGame = ShieldThisGame = 0;
    // reusingScene may be cleared only here, after SetUpScene and SetUpInputAndHud have read it;
    // cleared sooner, a restart in place would set up the HUD as if the scene were new.
    // PausedStart is cleared before the delayed OnInitialize, which may set it again through
    // ShowGetLives.
    GameOver = GamePaused = endGame = gameOverTimeElapsed = reusingScene = PausedStart = false;
    archivingInSituBeforePress = archivingPointBeforePress = m_isCanListen = false;

    // Input and the check of lives wait for this routine; m_isCanListen stays false until it
    // reaches OnInitialize.
    StartRoutine(WaitInitialize());
    InGameSmoothDeltaTime.Clear();
    isInitialized = true;
    if ((world == 75 || world == 76) && ball) ball->CreateAllRandomBall();

    // Tied to the same "0" test in OnInitialize, where this mode starts even without lives. It
    // runs on every build, a restart in place included.
    if (m_GameMode == GameMode::Smashed && CloudUtils::Get_Cloud_Smashed_Model() == "0")
        shared::UnlockDataModule::SubTicketsNum();
    onShowKongNiuEffect();
}

// The frame rate and sounds are set once, behind a static flag, while the script pointer is
// renewed on each build. The HUD map is refilled only for a newly loaded scene, since a reused one
// still holds the same objects.
void GameManager::SetUpScene() {
    if (!isInitializedStatic) {
        isInitializedStatic = true;
        SetTargetFrameRate();
        Sounds = {{AudioName::Jump, jumpSound}, {AudioName::Fragile, fragileSound}};
    }
    thisScript = this;
    if (!reusingScene)
        hudParts = {{HudPart::ScoreText, scoreText},
                    {HudPart::scoreSmashed, score_Smashed},
                    {HudPart::PauseButton, pauseButton},
                    {HudPart::InGameAchieve, inGameAchieve},
                    {HudPart::InGameAchieveDia, inGameAchieveDia}};
    if (DebugWorldNum) SetWorldNum(*DebugWorldNum);
}

engine::Routine GameManager::WaitInitialize() {
    co_await engine::Seconds{InitializeWait};
    OnInitialize();
}

// PausedStart makes the next Restart build in place even when a scene reload was asked for.
void GameManager::ShowGetLives() {
    GameHud::ShowGetLives();
    Singleton<ViewModuleManager>::GetSingleton().OpenView(std::string(ViewsName::ResultCountDownViewModule));
    PausedStart = true;
}

// Decides, after the wait, whether the run may start or the player must first get lives. An IP
// level, a remaining life or a privilege is enough on its own; only a player with none of these
// reaches the mode and tower branches.
void GameManager::OnInitialize() {
    GameInput::m_isListen = true;
    m_isCanListen = true;
    const int world = WorldNum();
    if (!HasEnterLevel(world)) SaveEnterLevel(world);
    // The current small level is passed back in because this overload overwrites it; the call also
    // works out the game mode again.
    SetWorldNum(world, true, WorldSmallNum);

    const bool ip = shared::UnlockDataModule::IsIPLevel(world);
    const bool outOfLives = LivesManager::OutOfLives();
    const bool privileged = shared::LevelPrivilegeDataModule::HasPrivilege(world);
    if (ip || !outOfLives || privileged) {
        GameTools::OnStart();
    } else if (m_GameMode == GameMode::Smashed) {
        if (CloudUtils::Get_Cloud_Smashed_Model() == "0")
            GameTools::OnStart();
        else
            ShowGetLives();
    } else if (shared::SmallLevelDataModule::SmallLevelByTower.contains(world) &&
               !shared::SmallLevelDataModule::IsAllPass(world)) {
        // A small-level tower not yet passed is played without lives.
        GameTools::OnStart();
    } else {
        ShowGetLives();
    }
    // Filled on every branch, even while the lives view is open.
    m_CrownRandom.RandomPool();
}

std::optional<int> GameManager::FirstWorldOfTheGame() {
    const auto* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetElementById(
            1);
    if (!row) return std::nullopt;
    return row->level;
}

// Only a stored 1 counts as entered; a missing key or another value means not yet.
bool GameManager::HasEnterLevel(int level) {
    const std::string key = kEnteredKey + std::to_string(level);
    return PlayerPrefences::HasKey(key) && PlayerPrefences::GetInt(key) == 1;
}

void GameManager::SaveEnterLevel(int level) {
    PlayerPrefences::SetInt(kEnteredKey + std::to_string(level), 1);
    PlayerPrefences::Save();
}

// Returns true only when this call shows the tutorial. Of the tutorial numbers only 0 gets
// through: 1 or more means it is done, and a negative one is logged, -1 as number 0. Enough games
// must also have been played.
bool GameManager::showTutorial() {
    if (LivesManager::OutOfLives()) return false;
    const int n = PlayerProfiler::TutorialNumber();
    if (n >= 1) return false;
    if (n < 0) {
        Debuger::LogError("GameManager: Error: Attempt to show tutorials number " + std::to_string(n + 1) +
                          ", which is not yet setup");
        return false;
    }
    if (PlayerProfiler::GameNumber() < GamesBeforeFirstTutorial) return false;
    PlayerProfiler::OnTutorial();
    GameHud::ShowTutorial();
    return true;
}

// Listening is switched off after the input is initialised and comes back in OnInitialize.
void GameManager::SetUpInputAndHud() {
    GameInput::Initialize();
    GameInput::m_isListen = false;
    if (reusingScene)
        GameHud::HideHud();
    else
        GameHud::Initialize(hudParts, theBall);
    GameHud::ActiveMainUI(false);
}

}  // namespace game
