#pragma once
// The shared half of the run's manager: the selected world and small level,
// the kind of run, the run's offset within the world's layout, the debug
// overrides of the segment choice, the scene's instance with its main camera
// and the run's ball, the sound table and switches, and the kill that tiles
// ask for, which the layout, design, board, tile and camera code use. The
// run's own half (the frame loop, steering, camera and music) is
// game::GameManager in run/GameManager.h, which derives from this class, so
// GameManager::WorldNum names these fields there and above; libraries below
// the run write shared::GameManager.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/CrownRandom.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Camera.h"
#include "numeric/Buffer.h"
#include "numeric/IntPair.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/BallShared.h"

namespace engine {
class ParticleSystem;
}

namespace game {

enum class SegmentType;
// The obstacle kinds of the tiles (Tile::DangerType, tiles/TileTypes.h).
enum class DangerType : int32_t;

// The names of the game's sounds, the keys of GameManager::Sounds.
enum class AudioName : int32_t {
    Jump = 0,
    BallExplode = 1,
    PickupBig = 2,
    Goal = 3,
    Fragile = 4,
    LaserCharge = 5,
    LaserFire = 6,
    Null = 99,
};

// How a run was resumed after a death.
enum class EArchivingType : int32_t { None = 0, InSitu = 1, ArchivingPoint = 2 };

// The kinds of run.
enum class GameMode : int32_t { Normal = 0, IP, SmallLvTower, SmallLv, Speed, FourTower, Smashed };

namespace shared {

class GameManager : public engine::Behaviour {
public:
    // Rows and arc heights of the ball's jump kinds, and the rows of the
    // four jumps of a successive-jump chain.
    static constexpr int JumpDistance = 4;
    static constexpr int SmartJumpDistance = 2;
    static constexpr int SuperJumpDistance = 8;
    static constexpr int SuperJumperFictitiousDistance = 6;
    static constexpr int SuperJumper10Tile = 10;
    static constexpr float JumpHeight = 2.0f;
    static constexpr float SmartJumpHeight = 1.5f;
    static constexpr float ShootBasketballJumpHeight = 2.5f;
    static inline std::array<int, 4> SuccessiveJumpDistance{4, 5, 4, 5};

    // The worlds of the main game, and the crowns each world gives at most.
    static constexpr int TotalWorlds = 94;
    static constexpr int CrownsPerWorld = 3;
    // The lives a new player starts with, unless the remote configuration
    // sets it.
    static inline int StartingLives = 15;
    // Seconds one life takes to recharge.
    static inline float SecondsPerRecharge = 300;
    // Seconds that must pass after an interstitial advert before the next
    // one, in the player's first session and after it; the server
    // configuration refresh sets them.
    static inline int SecsFirstInterstitial = 1;
    static inline int SecsSecondInterstitial = 1;
    // The run manager of the game scene; none outside a run's scene.
    static inline engine::Ref<GameManager> thisScript;
    engine::Ref<engine::Camera> m_mainCamera;
    // The ball of the run; none outside a run.
    static inline engine::Ref<Ball> theBall;
    // The scene's smoke effect, which a cannon's shot and the fog of the
    // obstacles show and the game over hides.
    engine::Ref<engine::ParticleSystem> mDapaoWuTx;

    // The chosen world, 1-based: the stored number, else the debug world,
    // else 1. Every per-world table is indexed by WorldIndex() = WorldNum - 1.
    static int WorldNum() {
        if (worldNumStored) return *worldNumStored;
        if (DebugWorldNum) return *DebugWorldNum;
        return 1;
    }
    // Stores the world. A world without small levels (answers.HasSmallLevelSource)
    // also drops the small level (-1); a world with them keeps the small
    // level as it was, for the caller to set next.
    static void SetWorldNum(int worldNum);
    static int WorldIndex() { return WorldNum() - 1; }
    static inline std::optional<int> worldNumStored;
    // The selected small level 1 to 6, or -1 when the whole world is played.
    static inline int WorldSmallNum = -1;
    // The ball's place, as the ball's statics hold it (Ball::Position,
    // TilePosition with the column in x and the row in y, RowPercent,
    // Distance).
    static engine::Vector3 BallPosition() { return Ball::Position; }
    static MathUtils::IntPair BallTilePosition() { return Ball::TilePosition; }
    static int BallRowNum() { return Ball::TilePosition.y; }
    static int BallTileNum() { return Ball::TilePosition.x; }
    static float BallRowPercent() { return Ball::RowPercent; }
    static float BallDistance() { return Ball::Distance; }
    // The kind of the current run.
    static inline GameMode m_GameMode = GameMode::Normal;
    // The run's first row within the world's layout: 0 for a whole world, the
    // small level's first row counted from 1 otherwise.
    static inline int StartOffset = 0;
    // Written by the layout reader when a Level bucket is closed.
    static inline std::optional<int> DebugStart;
    // Debug overrides of the world, the segment choice and the device
    // quality; PreStart clears them outside the editor.
    static inline std::optional<int> DebugWorldNum;
    static inline std::optional<int> DebugSegmentNum;
    static inline std::optional<SegmentType> DebugSegmentType;
    static inline std::optional<int> DebugDifficulty;
    static inline std::optional<DeviceQualityChecker::Quality> DebugQuality;
    // The seed of the run's random source, set again before every build of a
    // level so that a world plays the same way on every run.
    static constexpr int RandomSeed = 35;

    // The run has started: the first tap was taken.
    static inline bool GameStarted = false;
    // The ball has died and the run is ending; cleared at every build.
    static inline bool GameOver = false;
    // How the current run was resumed: not at all, in place, or at a
    // checkpoint. The continue screens set it before a revive; every build
    // of a level sets None.
    static inline EArchivingType archivingType = EArchivingType::None;
    // Kills and falls are ignored while a trigger tile moves the ball into
    // another lane (the tile sets and clears it; the ball's set-up clears
    // it).
    static inline bool Game_Not_Death = false;
    // The counters of the run, 0 at every build: gems and crowns picked up,
    // the weekly mode's score (tiles and deaths change it), lives and
    // shields won from crown boxes.
    static inline int GemsThisGame = 0;
    static inline int CrownsThisGame = 0;
    static inline int ScoreThisScore = 0;
    static inline int BallThisGame = 0;
    static inline int ShieldThisGame = 0;

    // The frame times of the last InGameSmoothDeltaTimeCount frames; the
    // frame step adds one value first in every frame, every build empties
    // it.
    static constexpr int InGameSmoothDeltaTimeCount = 20;
    static inline MathUtils::Buffer InGameSmoothDeltaTime{InGameSmoothDeltaTimeCount};
    // The frame time that moves the ball and the steering: the average of
    // the stored frame times, or the engine's own smoothed delta while the
    // test switch QvTest::useIOSTime is on.
    static float getSmoothDeltaTime();
    // Set when a run resumes in place, after the clip times of the tiles
    // around the ball were restored; the next animation pass clears it, so it
    // holds for exactly one pass.
    static inline bool restoreAnimInSitu = false;
    // While set, no tile or wall sound plays (nothing sets it).
    static inline bool DisableSounds = false;
    // While set (the yes/no dialog is open), the run ignores screen presses.
    static inline bool isDialogShow = false;
    // While set, tiles change no materials (nothing sets it).
    static inline bool DisableMaterialSwitching = false;
    // The debug no-death switch (DebugConfig::SetNotDeath writes it): while
    // set, the run's collision, kill and fall tests never end the run.
    static inline bool Not_Death = false;
    // The label of the run's debug panel while the role debug switch is on:
    // 1 the crash text, 2 the fall text, anything else none. The floating
    // role sets it as its passive items trigger.
    static inline int sGUIShowText = 0;
    // The game's sounds by name.
    static inline std::map<AudioName, engine::Asset<engine::AudioClip>> Sounds;
    // Set by the collision step just before it kills the ball; reported in
    // the tiles' error messages.
    static inline bool debugBallKilled = false;

    static void KillBall(DangerType killingDangerType, bool isClone) {
        if (answers.KillBallHandler) answers.KillBallHandler(killingDangerType, isClone);
    }
    static void FallToDeath(bool isClone) {
        if (answers.FallToDeathHandler) answers.FallToDeathHandler(isClone);
    }
    static void ApplyScoreFor(int32_t pickupType, int crownIndex) {
        if (answers.ApplyScoreForHandler) answers.ApplyScoreForHandler(pickupType, crownIndex);
    }
    static void ShowScoreFor(int value) {
        if (answers.ShowScoreForHandler) answers.ShowScoreForHandler(value);
    }
    static void DisplayDia() {
        if (answers.DisplayDiaHandler) answers.DisplayDiaHandler();
    }
    static void OnWorldEnd() {
        if (answers.OnWorldEndHandler) answers.OnWorldEndHandler();
    }
    static bool TileIsSolid(int rowIndex, int tileIndex) {
        return answers.TileIsSolidSource && answers.TileIsSolidSource(rowIndex, tileIndex);
    }
    static void UpdateArchivingInSituData(bool force) {
        if (answers.UpdateArchivingInSituDataHandler) answers.UpdateArchivingInSituDataHandler(force);
    }

    // The process's one crown pool: the crown slots of the segments built
    // take its slots in turn, and a picked-up crown asks it what its slot
    // holds.
    static inline CrownRandom m_CrownRandom;
    // The places of the run's outside-wall tiles, appended as they are
    // built; a ball with no tile under it beside one of them hits the wall.
    // Emptied when a run restarts, restarts from a checkpoint or exits.
    static inline std::vector<engine::Vector3> mOutTileDanger;

    // Set all at once by InstallTrack() (track/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct TrackAnswers {
        // Rows on the running board. The track answers through this source once
        // it is installed (InstallTrack); without one the board is empty.
        std::function<int()> TileBoardLengthSource;
    };
    static inline TrackAnswers trackAnswers;
    static int TileBoardLength() {
        return trackAnswers.TileBoardLengthSource ? trackAnswers.TileBoardLengthSource() : 0;
    }

    // Rows of the world's End segment, recorded when the board adds it.
    static inline int WorldEndLength = 0;
    // Records the End segment's length and puts the end portal on board row
    // worldLength - 1.
    static void SetWorldEnd(int worldEndLength, int worldLength);
    // Set all at once by InstallRun() (run/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Whether the design's small-level table has an entry for a world. The
        // run answers through this source once it is installed (InstallRun);
        // without one no world has small levels.
        std::function<bool(int worldNum)> HasSmallLevelSource;
        // Kills the ball (or the clone ball) with the danger type that hit it.
        // The run answers through this handler once it is installed; without one
        // there is no run and no ball to kill, so nothing happens.
        std::function<void(DangerType killingDangerType, bool isClone)> KillBallHandler;
        // The ball (or the clone ball) falls off the track. The run answers
        // through this handler once it is installed; without one there is no run
        // and nothing falls.
        std::function<void(bool isClone)> FallToDeathHandler;
        // Scores one picked-up pickup (the tile's pickup kind, TileTypes::
        // PickupType, as its value, and its crown index): a crown or a gem, with
        // their particles and sound. The run answers through this handler once it
        // is installed; without a run nothing is counted.
        std::function<void(int32_t pickupType, int crownIndex)> ApplyScoreForHandler;
        // The floating score text for the value at the ball. The run answers
        // through this handler once it is installed; without a run nothing shows.
        std::function<void(int value)> ShowScoreForHandler;
        // Shows the HUD's gem count again. The run answers through this handler
        // once it is installed; without a run there is no HUD.
        std::function<void()> DisplayDiaHandler;
        // The end of the world's run-out: the run hands the finished world over.
        // Without a run nothing follows.
        std::function<void()> OnWorldEndHandler;
        // Whether the board's tile at (row, column) would hold the ball: there is
        // one, it is not airborne or fallen, and a second-floor tile holds only
        // a ball rolling on the second floor. The run answers through this source
        // once it is installed; without one there is no board, so nothing is
        // solid.
        std::function<bool(int rowIndex, int tileIndex)> TileIsSolidSource;
        // Refreshes the in-place revive snapshot (force: even when the ball's
        // row has not changed). The revive sets it once it is installed; without
        // it there is no snapshot to take.
        std::function<void(bool force)> UpdateArchivingInSituDataHandler;
        // The flight's full-view overlay: opened (false) or closed (true), and
        // its transparency. The run's scene answers through these once it is
        // installed; without a scene there is no overlay.
        std::function<void(bool isClose)> OpenOrCloseBallFlyTxHandler;
        std::function<void(float alpha)> BallFlyTxAlphaHandler;
        // Takes the portal from the pools and places it on a board row (an end
        // portal when endingPortal); the run answers through this handler once it
        // is installed. Without one no portal is shown.
        std::function<void(bool endingPortal, int portalRow)> CreatePortalHandler;
    };
    static inline Answers answers;
    static void CreatePortal(bool endingPortal, int portalRow) {
        if (answers.CreatePortalHandler) answers.CreatePortalHandler(endingPortal, portalRow);
    }

    // "MIN" below 0, the letter for 0 to 25, "MAX" from 26 on.
    static std::string IntToChar(int integer);
    // The level after the current world in the main menu's ordered list
    // (LoginDataModule::GetLevelNumbersByCondition with 0): the entry after
    // the world's, the first after the last entry or for a world the list
    // does not hold, and the world itself when the list is empty.
    static int GetNextWorldNum();
    // GetNextWorldNum minus 1.
    static int GetNextWorldIndex();

    // Outside the editor clears the debug overrides but DebugStart; then
    // seeds the run's random source with RandomSeed. Loading, every level
    // build and the checkpoint rebuild call it, so every build of a world
    // draws the same sequence.
    static void PreStart();

    // True activates the smoke effect's object and plays the effect; false
    // deactivates the object. A scene without the effect logs an error and
    // shows nothing.
    void ShowDapaoWu(bool isShow);
};

}  // namespace shared
}  // namespace game
