#pragma once
// The run's finish goals: how far the ball has come through the world (a
// fraction and a whole percent that only rises), the finish wall across the
// track near the world's end, which shatters as the ball rolls through it,
// and the stores of the run's result into the progress records at the wall
// and at a death. Everything is class-wide: no instance carries state. What
// the board, the tiles and the run ask of it is its shared half,
// shared::FinishManager (state/FinishManagerShared.h), which InstallOutcome wires
// to this class.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "scene_helpers/FrameAnim.h"
#include "state/FinishManagerShared.h"

namespace game {

class FinishManager : public shared::FinishManager {
public:
    // One block of a goal wall.
    class WallTile {
    public:
        WallTile(engine::Ref<engine::Transform> tileTransform, int tileNumber, bool isHighscore);

        // The ball's hit point, its x relative to the track's centre.
        void SetHitPoint(float hitPointX, bool ballIsJumping);
        void UpdateShatter(float deltaTime, float shatterTimer, float shatterPercent);
        // Back to the place it was created at.
        void Reset();

        engine::Ref<engine::Transform> transform;
        engine::Vector3 startPosition;
        engine::Quaternion startRotation;
        int firstFrame = 0;
        bool fullAnim = true;
        float xPercent = 0;
        bool onTopRow = false;
        float proximity = 0;
        float proximityAbs = 0;
        float animDirection = 1;
        float riseDelay = 0;
        engine::Vector3 moveVector;
        float riseSpeedMax = 0;
        bool risingUp = false;
        bool risingUpFast = false;
        FrameAnim::SequenceAuto block;
    };

    // One goal wall: the finish wall, or the highscore wall (which nothing
    // places).
    class GoalWall {
    public:
        enum class State : int { Offscreen = 0, Waiting, Visible, Ready, Shattering };

        explicit GoalWall(bool isHighscore);

        // Places the wall at that row, taken from the finish-line pool.
        void ShowAt(int tileDistance);
        void Update();
        // Gives the wall back to its pool.
        void Clear();
        void Reset();

        bool IsFinish() const { return !IsHighscore; }
        std::string_view Kind() const { return IsHighscore ? "highscore" : "finish"; }

        int Distance = 0;
        float DistanceAsFloat = 0;
        bool IsHighscore = false;
        bool IsShown = false;
        engine::Ref<engine::Transform> wall;
        std::vector<WallTile> wallTiles;
        State state = State::Offscreen;
        float shatterTimer = 0;
        float shatterTimeMax = 0;

        static inline float WorldCenter = 2.5f;

    private:
        void StartShattering();
        void UpdateShattering();
    };

    static constexpr std::string_view wallTileName = "block";
    static constexpr float goalWidth = 5.0f;
    static constexpr float shatterForce = 5.0f;
    static constexpr float shatterRiseDelayMax = 1.5f;
    static constexpr float shatterRiseSmoothTime = 0.5f;
    static constexpr float shatterTimeFinishMax = 4.0f;
    static constexpr float shatterTimeHighscoreMax = 1.0f;
    // The rows in which a wall comes into view: 1 to 10.
    static constexpr int highlightRangeMin = 1;
    static constexpr int highlightRangeMax = 10;

    // The world's length in rows.
    static inline int Goal = 0;
    static inline float GoalAsFloat = 0;
    // The run's progress: 1 minus the ball's distance left over the
    // distance at the start; not clamped.
    static inline float ProgressPercent = 0;
    // The whole percent, 0 to 100; it only rises during a run.
    static inline int ProgressPercentage = 0;
    static inline bool GoalReached = false;
    static inline float StartingDistance = 0;
    // The ball died in this run: the percent freezes and the wall no longer
    // shatters.
    static inline bool ballDead = false;

    static inline std::unique_ptr<GoalWall> highscore;
    static inline std::unique_ptr<GoalWall> finish;

    static void Initialize(float worldCenterX);
    static void ShowFinishAt(int tileDistance);
    static void ShowHighscoreAt(int tileDistance);
    static void UpdateGoals();
    static void Clear();
    static void OnDeath();
    static void OnReload() {}

    static void SaveProgress(bool isProgress, bool record);
    static void SaveSmallProgress(bool isProgress, bool record);
    static void SaveWeekCompetitionProgress(bool isProgress, bool record);

    // True when both are non-empty and text begins with query.
    static bool StartsWith(std::string_view text, std::string_view query);

    // The ball's distance to a row: row minus (ball y + 1).
    static float BallDistanceTo(float goal);
    static void CalculateWorldProgress(float distance);

    static void ResetForTests();

private:
    // The run's store at the finish wall, by mode.
    static void SaveAtFinish();
    // Whether a whole world's percentage counts as a record.
    static bool CanSaveRecord();
};

}  // namespace game
