/*
 * Registers the run manager's scene fields with the component registry and implements its small
 * services, which work on class-wide state and need no instance. The day's run counter goes
 * through EncodeConfig as decimal text, so a read has to parse it and a write has to format it.
 * GetGameModeByLv() derives the run mode from the current world through an ordered chain of table
 * lookups, but does not store it; SetGameMode() in the header does that. ResetForTests() puts the
 * shared static state back to starting values, so that one test's run does not leak into the next.
 */
#include "run/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/ParticleSystem.h"
#include "framework/Debuger.h"
#include "numeric/ParseUtils.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"

// The game scene's run manager with its scene references.
ENGINE_COMPONENT(game::GameManager, "GameManager") {
    // The two casts at the end of this list are needed because those members are declared in the
    // base class: their address has the base's pointer-to-member type, while the fields here have
    // GameManager's own.
    type.Field("scoreText", &game::GameManager::scoreText);
    type.Field("score_Smashed", &game::GameManager::score_Smashed);
    type.Field("pauseButton", &game::GameManager::pauseButton);
    type.Field("inGameAchieve", &game::GameManager::inGameAchieve);
    type.Field("inGameAchieveDia", &game::GameManager::inGameAchieveDia);
    type.Field("background", &game::GameManager::background);
    type.Field("mBallFlyTx", &game::GameManager::mBallFlyTx);
    type.Field("m_kongNiuEffect", &game::GameManager::m_kongNiuEffect);
    type.Field("kongniuCamera", &game::GameManager::kongniuCamera);
    type.Field("kongniuMaterial", &game::GameManager::kongniuMaterial);
    type.Field("scaleWidth", &game::GameManager::scaleWidth);
    type.Field("scaleHeight", &game::GameManager::scaleHeight);
    type.Field("bIsShowRight", &game::GameManager::bIsShowRight);
    type.Field("jumpSound", &game::GameManager::jumpSound);
    type.Field("fragileSound", &game::GameManager::fragileSound);
    // The shared half's cannon smoke (world 65), set on the same template.
    type.Field("mDapaoWuTx", static_cast<engine::Ref<engine::ParticleSystem> game::GameManager::*>(
                                 &game::shared::GameManager::mDapaoWuTx));
    // The shared half's camera, set on the same template.
    type.Field("m_mainCamera", static_cast<engine::Ref<engine::Camera> game::GameManager::*>(
                                   &game::shared::GameManager::m_mainCamera));
}

namespace game {

namespace {
bool Lists(const std::vector<int>& levels, int world) {
    return std::ranges::find(levels, world) != levels.end();
}
}  // namespace

int GameManager::EnterLevelNum() {
    // With the default "0" a day without a stored count parses as a number, so the error below is
    // logged for malformed text and not for a first run.
    const std::string text =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "0");
    int value = 0;
    if (ParseUtils::CanParseToInt(text, value)) return value;
    Debuger::LogError("GameManager: the day's run count '" + text + "' is no number; it reads as 0");
    return 0;
}

void GameManager::SetEnterLevelNum(int value) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, std::to_string(value));
}

GameMode GameManager::GetGameModeByLv() {
    // The weekly mode stays until it is set otherwise.
    if (m_GameMode == GameMode::Smashed) return GameMode::Smashed;
    // The order of the tests decides the result when a world is listed in more than one table. A
    // world in both SpeedLevels and SmallLevelByBigLevel, for example, gives Speed, because the
    // speed test returns first. A new mode has to be placed with that in mind.
    const int world = WorldNum();
    if (Lists(shared::SpeedModeDataModule::SpeedLevels, world)) return GameMode::Speed;
    if (shared::UnlockDataModule::IsIPLevel(world)) return GameMode::IP;
    if (shared::SmallLevelDataModule::SmallLevelByBigLevel.contains(world)) return GameMode::SmallLv;
    if (Lists(shared::ClimbingTowerFourDataModule::m_LevelList, world)) return GameMode::FourTower;
    if (shared::SmallLevelDataModule::SmallLevelByTower.contains(world)) return GameMode::SmallLvTower;
    return GameMode::Normal;
}

bool GameManager::HasInternet() {
    // Reads the reachability the platform reports and contacts no server, so true means that some
    // network is there, not that a request will succeed.
    return engine::Application::internetReachability() != engine::Reachability::NotReachable;
}

void GameManager::DisplayDia() {
    GameHud::DisplayDia(GemsThisGame);
}

void GameManager::SaveProgress() {
    PlayerPrefences::Save();
}

void GameManager::ResetForTests() {
    thisScript = {};
    theBall = {};
    worldNumStored.reset();
    DebugWorldNum.reset();
    DebugStart.reset();
    DebugSegmentNum.reset();
    DebugSegmentType.reset();
    DebugDifficulty.reset();
    DebugQuality.reset();
    // -1 stands for a whole world rather than one of its small levels; ArchivingInitialize() tests
    // for the same value to choose how the level is read.
    WorldSmallNum = -1;
    m_GameMode = GameMode::Normal;
    StartOffset = 0;
    GameStarted = GameOver = GamePaused = PromptStart = PortalStart = PausedStart = false;
    archivingType = EArchivingType::None;
    Game_Not_Death = isDialogShow = false;
    Not_Death = Not_Archiving = false;
    sGUIShowText = 0;
    GemsThisGame = CrownsThisGame = ScoreThisScore = BallThisGame = ShieldThisGame = 0;
    InGameSmoothDeltaTime.Clear();
    isInitialized = isInitializedStatic = targetFpsSet = false;
    endGame = gameOverTimeElapsed = worldNeedsClearing = ballActive = animatePortals = reusingScene = false;
    archivingInSituBeforePress = archivingPointBeforePress = m_isCanListen = false;
    gameOverTimer = 0;
    lastBallRowNum = 0;
    currentTile = cloneCurrentTile = {};
    m_Archiving_Time = 0;
    LashBallPosition = 0;
    reduceNumOnce = 1;
    fElasedTime = 0;
    portalGeo = {};
    portal = {};
    // Dropping the controller also drops the way to its records: ResumedRecord() returns null from
    // here on, whatever archivingType says.
    m_archivingController.reset();
    m_archivingCushion.reset();
    climbingTowerManager.reset();
    m_kongNiuEffectStatic = {};
    kongNiuCameraStatic = {};
    Sounds.clear();
    SecondsPerRechargeShort = 300;
}

}  // namespace game
