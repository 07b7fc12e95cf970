#pragma once
// The run's manager, the component of the game scene that runs one world
// (thisScript). It builds the level (Initialize), opens the input and the
// pre-run half a second later (OnInitialize), starts the run on the first
// press (StartGame), and ends it on death, on a finish or on request. Nearly
// all of its state is class-wide. What libraries below the run read or write
// of it is its shared half, shared::GameManager (state/GameManagerShared.h): the
// world, the mode, the run flags, the ball, the counters.
//
// Its code is split by what it does: GameManager.cpp (accessors, the run
// mode, small services), GameManagerPause.cpp (pause, focus and quit),
// GameManagerScreen.cpp (frame rate, render size, the special screen effect
// of worlds 87 and 88, the flight overlay), GameManagerInitialize.cpp (the
// scene's start and the level build), GameManagerStart.cpp (the pre-run,
// the first press, the start of a run, the portal), GameManagerFrame.cpp
// (the frame step and the after-movement step), GameManagerRows.cpp (the
// tile under the ball, the per-row step, the collision and fall tests) and
// GameManagerQueries.cpp (the board and camera-height queries, the steering
// entry).
//
// The run's board and the part caches of pooled copies are the track's
// (SmartBoard::TileBoard, BufferManager::additionDic); the run names them
// here too.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/Ball.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "run/GameHud.h"
#include "scene_helpers/ScreenGui.h"
#include "state/ArchivingControllerShared.h"
#include "state/ArchivingCushionShared.h"
#include "state/ClimbingTowerWallManagerShared.h"
#include "state/GameManagerShared.h"
#include "tiles/LevelFragManager.h"
#include "tiles/PortalAnim.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/PrefabID.h"
#include "track/SmartBoard.h"

namespace game {

class GameManager : public shared::GameManager {
public:
    // ---- named constants (the jump rows and heights are the shared half's) ----
    static constexpr float maxDeltaTime = 1.0f / 18.0f;
    static constexpr float WorkingAspectRatio = 0.5623053f;
    static constexpr float NormalJumpDistanceAsFloat = 4.0f;
    static constexpr float StartingRowOffset = 2.0f;
    static constexpr float CameraPosYEnd = 3.5f;
    static constexpr float CameraPosZEnd = 4.0f;
    static constexpr float m_archivingCushionDuration = 3.0f;
    static constexpr float m_archivingCushionInsituDuration = 3.0f;
    static constexpr const char* AlphaCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The track's centre line, where the ball and the portals stand.
    static constexpr float WorldCenterX = 2.5f;
    // The half second between the build and the pre-run, in scaled time.
    static constexpr float InitializeWait = 0.5f;

    // ---- tuning values (the server refresh replaces most of them) ----
    static inline float GameOverDelay = 1.5f;
    static inline float GameOverDelayForInterstitial = 0.5f;
    static inline int LivesPerVideo = 10;
    static inline int LivesPerRecharge = 10;
    static inline float SecondsPerRechargeShort = 300;
    static inline float SecondsPerFakeRecharge = 1.5f;
    static inline float SecsPerRechargePoorQualityDevice = 60;
    static inline int GamesBeforeFirstTutorial = 3;
    static inline bool RateGameEnabled = true;
    static inline bool DontShowVideosPoorQualityDevice = false;
    static inline bool ActivityEnable = false;
    // Written by the server refresh only; nothing reads them.
    static inline int CompetantPercentage = 50;
    static inline bool ShowInterstitialFirstSession = true;
    static inline bool AdmobMainMenuEnabled = false;
    static inline bool AdmobMainMenuDontShowOnPlayPress = true;
    static inline float AdmobMainMenuShowTimeoutSecs = 25;

    // ---- scene references (per instance, set in the scene) ----
    engine::Ref<engine::Transform> scoreText, score_Smashed, pauseButton, inGameAchieve, inGameAchieveDia;
    // Built at the first build of a scene from the five parts above.
    GameHud::Parts hudParts;
    engine::Ref<engine::Transform> background;
    // The full-view overlay of a flight (high quality only) and its renderer.
    engine::Ref<engine::GameObject> mBallFlyTx;
    engine::Ref<engine::Renderer> mBallFlyRenderer;
    // The special screen effect of worlds 87 and 88: a second camera that
    // renders into a texture shown by a material.
    engine::Ref<engine::GameObject> m_kongNiuEffect;
    static inline engine::Ref<engine::GameObject> m_kongNiuEffectStatic;
    engine::Ref<engine::Camera> kongniuCamera;
    static inline engine::Ref<engine::Camera> kongNiuCameraStatic;
    engine::Asset<engine::Material> kongniuMaterial;
    engine::Asset<engine::RenderTexture> renderTexture;
    engine::Asset<engine::AudioClip> jumpSound, fragileSound;
    // The render size chosen at start; 0 = not chosen.
    int scaleWidth = 0, scaleHeight = 0;
    // Which way the weekly mode's camera tilt goes next.
    bool bIsShowRight = false;
    // The debug panel's controls.
    ScreenGui m_debugGui{"GameManager debug panel"};

    // ---- run flags and values (class-wide) ----
    static inline bool isInitialized = false;
    static inline bool isInitializedStatic = false;
    static inline bool GamePaused = false;
    static inline bool PromptStart = false;
    static inline bool PortalStart = false;
    // The get-lives screen holds the pre-run: a press does not start the run.
    static inline bool PausedStart = false;
    // A request, acted on by the next frame step, to end the run and start
    // again.
    static inline bool endGame = false;
    static inline float gameOverTimer = 0;
    static inline bool gameOverTimeElapsed = false;
    static inline bool worldNeedsClearing = false;
    static inline bool ballActive = false;
    static inline bool animatePortals = false;
    // The next build reuses the scene's HUD.
    static inline bool reusingScene = false;
    // A resumed run waits for its first press.
    static inline bool archivingInSituBeforePress = false;
    static inline bool archivingPointBeforePress = false;
    // The back key is handled only while set.
    static inline bool m_isCanListen = false;
    static inline int lastBallRowNum = 0;
    static inline engine::Ref<shared::Tile> currentTile, cloneCurrentTile;
    static inline bool Not_Archiving = false;
    static inline int m_Archiving_Time = 0;
    // The weekly mode's fall penalty.
    static inline float LashBallPosition = 0;
    static inline int reduceNumOnce = 1;
    static inline float fElasedTime = 0;
    static inline bool targetFpsSet = false;

    // ---- objects of the run (class-wide) ----
    static inline SmartBoard& TileBoard = SmartBoard::TileBoard;
    static inline BufferManager::AdditionMap& additionDic = BufferManager::additionDic;
    static inline engine::Ref<engine::GameObject> portalGeo;
    static inline engine::Ref<PortalAnim> portal;
    static inline const PrefabID ballPrefabID{PrefabType::General, PrefabName::Ball};
    static inline const PrefabID portalPrefabID{PrefabType::General, PrefabName::Portal};
    static inline std::unique_ptr<shared::ArchivingController> m_archivingController;
    static inline std::unique_ptr<shared::ArchivingCushion> m_archivingCushion;
    static inline std::unique_ptr<shared::ClimbingTowerWallManager> climbingTowerManager;
    // The level-fragment walls of the run, made only while the catalogue
    // shows them (LevelInformationDataModule::CanShowFragWall), which it
    // never does.
    static inline std::unique_ptr<LevelFragManager> levelFragManager;

    // ---- accessors ----
    // The run's ball as the ball; none outside a run.
    static engine::Ref<Ball> TheBall() { return theBall.As<Ball>(); }
    // The scene's run manager; none outside a run's scene.
    static engine::Ref<GameManager> Script() { return thisScript.As<GameManager>(); }
    // The day's run counter, stored as decimal text (0 before anything is
    // stored or when the text is no number).
    static int EnterLevelNum();
    static void SetEnterLevelNum(int value);
    static void SetGameMode(GameMode gamemode) { m_GameMode = gamemode; }
    // The run mode of the current world, by the first rule that holds: the
    // weekly mode stays, then speed, tie-in, small levels, four towers, the
    // small-level tower, else Normal.
    static GameMode GetGameModeByLv();
    static bool HasInternet();
    // Shows GemsThisGame on the HUD's gem panel.
    static void DisplayDia();
    // Writes the key-value store to storage.
    static void SaveProgress();

    // ---- pause, focus and quit (GameManagerPause.cpp) ----
    // Before the first press and after a death nothing; otherwise the HUD
    // screen is asked to pause (event 9 with true).
    static void TryPauseGame();
    static void PauseGame();
    static void PauseGameWithoutAni();
    static void UnpauseGame();
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // ---- frame rate, render size and screen effects (GameManagerScreen.cpp) ----
    static void SetTargetFrameRate();
    void setDesignContentScale();
    static void setSecondsPerRechargeShortValue();
    void operateKongNiuInfoOnStart();
    static void onShowKongNiuEffect();
    static void onHideKongNiuEffect();
    // Only at high quality; closing first fits the overlay to the view.
    void OpenOrCloseBallFlyTx(bool isClose);
    void ChangeWindowTxSize();
    void BallFlyTxAlpha(float alpha);

    // ---- the scene's start and the level build (GameManagerInitialize.cpp) ----
    // The lives of a recharge come from the remote configuration.
    void OnEnable() override;
    void Start() override;
    // Chooses the world to play; fadeInNextWorld has no effect.
    static void SetWorldNum(int newWorldNum, bool fadeInNextWorld, int smallLevel);
    using shared::GameManager::SetWorldNum;
    void Initialize();
    engine::Routine WaitInitialize();
    void OnInitialize();
    // The first world of the game (the level attribute table's row 1); none
    // without the table.
    static std::optional<int> FirstWorldOfTheGame();
    static bool HasEnterLevel(int level);
    static void SaveEnterLevel(int level);
    // Shows the steering tip when it is due.
    static bool showTutorial();

    // ---- the first press and the start of a run (GameManagerStart.cpp) ----
    static void OnPress();
    static void StartGame();
    // Takes the portal from the pool on first use and places it on a row.
    static void CreatePortal(bool endingPortal, int portalRow);

    // ---- the frame (GameManagerFrame.cpp) ----
    // The frame step: the frame time, touches, the native render event and
    // the back key; once the level is built the HUD, a requested restart
    // and, unpaused, the ball, the run's per-frame tests, the obstacles and
    // the finish goals.
    void Update() override;
    // The after-movement step: the ball's speed, the follow camera and the
    // scenery.
    void LateUpdate() override;
    // The ball's per-frame update while it is active.
    static void UpdateMovement();
    // The GUI pass, after the after-movement step: the debug panel
    // (GameManagerDebugPanel.cpp).
    void OnGUI();
    void OnDestroy() override;
    // The ball's speed from the world's speed table while it can still grow.
    static void UpdateVelocity();
    // The render event of the native texture plug-in's per-frame work.
    static constexpr int TexTickEvent = 1;

    // ---- rows and collisions (GameManagerRows.cpp) ----
    // The tile under the ball (and the clone), with the per-row step and the
    // row tests when the ball entered a row that counts.
    static void UpdateCurrentTile();
    // The bought shield's frame while it is in use.
    static void UpdateProps();
    // Kill, trigger and fall tests of the tile under the ball or the clone.
    static void UpdateCollisions(const engine::Ref<shared::Tile>& tile, bool isClone);
    // Kills the ball beside an outside-wall tile; true when any spot hit.
    static bool UpdateOutsideTile();
    // The per-row step: the leading row, the current segment, the theme's
    // recolour and camera effects, the segment tracker, the hidden track.
    static void OnMovedToNextTile();
    // Ends the theme's recolour at once and starts its scenery.
    static void EndWorldTransition();

    // ---- board and camera queries, steering (GameManagerQueries.cpp) ----
    static bool IsValidMapIndex(int rowIndex, int tileIndex);
    static bool TileIsNotNull(int rowIndex, int tileIndex);
    // Whether the board's cell would hold the ball (GameManagerTileIsSolid.cpp).
    static bool TileIsSolid(int rowIndex, int tileIndex);
    // The follow camera's final height and its distance behind the ball.
    static float GetCameraPosZEnd();
    static float GetCameraPosYEnd(float posZ);
    // The steering's target x, handed to the ball while the run is on.
    static void OnInput(float worldPositionPressed);

    // ---- the back key during a run (GameManagerBackKey.cpp) ----
    // Acts on a press of the key in this frame while the key is listened to.
    static void onPressBackKey();
    // The first row of the key's chain that applies: a pop-up closed or
    // declined, the run paused or left, or the key swallowed.
    static void OnBackKey();
    // The back handlers of screens whose own code decides what the key does
    // on them (the continue offers, the speed tips, the tower screens), by
    // screen name; a screen registers its handler when it is installed.
    // Without one the key closes the screen, or does what the chain's row
    // says in its place.
    static inline std::map<std::string, std::function<void()>, std::less<>> BackKeyHandlers;

    // ---- checkpoint and in-place revive (GameManagerArchiving.cpp) ----
    // Refreshes the in-place snapshot, once per tile and only on a safe
    // tile once a checkpoint was passed or a tenth of the run is done;
    // unforced only while the ball rolls.
    static void UpdateArchivingInSituData(bool isForce);
    // Resumes the run by archivingType after a bought continue; a resume
    // without its record starts the level again.
    static void ArchivingEndGame(bool moveToNextWorld);
    // The record the current resume continues from: the last checkpoint's
    // or the in-place snapshot; none for a fresh run or a missing record.
    static const ArchivingData* ResumedRecord();
    static void ArchivingRestart(bool reloadScene);
    // Rebuilds the level at the saved state, three rows before it.
    void ArchivingInitialize();
    engine::Routine WaitArchivingInSitu();
    engine::Routine WaitArchivingInitialize();
    void OnArchivingInitialize();
    // Gives the checkpoint walls back and unloads the collectibles.
    static void DestroyArchivingObjects();

    // ---- death, game over and the end of a world (GameManagerDeath.cpp) ----
    // A hit: ignored, absorbed by the snowman, a shield or the role's
    // passive shield, or the ball explodes. Once the run is over (or the ball
    // is dead) a kill does nothing: one death per run.
    static void KillBall(DangerType killingDangerType, bool isClone);
    // A fall: ignored, absorbed by the levitate item or the role's float,
    // paid for with points in the weekly mode, or the ball falls.
    static void FallToDeath(bool isClone);
    // What every death shares: the HUD, the goals and the records, tickets,
    // lives and tower health by the mode's rules, then the game over.
    static void OnDeath(bool isClone);
    // The game-over timer, once per frame after a death.
    static void UpdateGameOver();
    static void OnGameOver();
    // The goal wall reached: the ball's run-out begins.
    static void StartEndingWorld();
    // The run-out is over: the finished world hands over at once.
    static void OnWorldEnd();
    static void OnGameplayEnd();
    // The kind of the most recent death; none before the first of the process.
    static std::optional<BallBase::DeathType> LastDeathState() { return m_LastDeathState; }
    static inline std::optional<BallBase::DeathType> m_LastDeathState;
    // The stored values of the last run that the run reports send. The
    // outcome's progress records answer through this source once they are
    // installed; without them every value is 0.
    struct LastRunRecord {
        int progress = 0, gems = 0, crowns = 0;
        int score = 0, weekGems = 0, weekCrowns = 0;
        int smallProgress = 0, smallGems = 0;
    };
    // Set by InstallOutcome().
    static inline std::function<LastRunRecord()> LastRunRecordSource;
    // The small-level id (the world and the small level as two digits, "0"
    // for a whole world), then the world number.
    static std::vector<std::string> GetTabrelMessage();

    // ---- ending and restarting (GameManagerEnd.cpp) ----
    static void SetEndGame(bool endgame) { endGame = endgame; }
    // The current world is in the four-tower chain: listed in the four-tower
    // mode and not its sixth entry.
    static bool InFourTowerChain();
    // The world after the current one: in the four-tower chain its successor
    // (reaching the sixth entry unlocks level 75 once, FOUR_ONCE, unless it is
    // unlocked already), else the menu's next level.
    static int NextWorld();
    static void EndGame(bool moveToNextWorld);
    static void EndGame(int level, int smallLevel);
    static void Restart(bool reloadScene);
    static void ExitGame();
    static void TryClearWorld();
    static void ClearWorld();
    static void ClearCores();
    static void DestroyClimbingTowerWall();
    static void DestroyLevelFragWall();
    static void RewardForVideo(bool rewardEarned);
    // Opens the game's store page when proceed.
    static void TryRateGame(bool proceed);
    // The game's store page.
    static std::string StorePageAddress();

    // ---- pickups and the server's tuning values (GameManagerScore.cpp) ----
    static void ApplyScoreFor(Tile::PickupType pickupType, int crownIndex);
    // A rising text of the value at the ball.
    static void ShowScoreFor(int value);
    // Every pooled score text gets what showing it needs as the run starts.
    static void PrepareScoreTexts();
    // Each tuning value from the stored server value of its key, when there
    // is one in its sane range; otherwise it keeps its value (logged).
    static void RefreshServerParameters();

    // Every class-wide member of both halves back to its start, as in a
    // fresh process (tests).
    static void ResetForTests();

private:
    // Opens the get-lives screen and holds the pre-run.
    static void ShowGetLives();
    // What every build of a level sets up in the scene: once per process
    // the frame rate and the sound table, then the scene's manager, the HUD's
    // parts of a scene not reused, and the debug world.
    void SetUpScene();
    // The ball of the general pool, or none (logged) when the pools have
    // none.
    static engine::Ref<Ball> TakeBallFromPool();
    // Steering set up but not yet listening, and the HUD hidden (a reused
    // scene) or made, with its main screen off until the run starts.
    void SetUpInputAndHud();
    // The camera effects of the current theme, after all were switched off.
    static void ApplyThemeEffects();
};

}  // namespace game
