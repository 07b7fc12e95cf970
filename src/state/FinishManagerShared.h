#pragma once
// The shared half of the finish goals: the finish wall the board places, the
// run's progress, which the pools' and tiles' error messages report, and the
// goals' set-up at every build of a level. The finish goals themselves are
// game::FinishManager (outcome/FinishManager.h).

#include <functional>

namespace game::shared {

class FinishManager {
public:
    // Places the finish wall, taken from its pool, at that tile distance. The
    // goals answer through this handler once they are installed; without one
    // no wall is shown.
    static inline std::function<void(int tileDistance)> ShowFinishAtHandler;
    static void ShowFinishAt(int tileDistance) {
        if (ShowFinishAtHandler) ShowFinishAtHandler(tileDistance);
    }

    // Sets the goals up for a new run around the track's centre line. The
    // goals answer through this handler once they are installed; without one
    // there are no goals to set up.
    static inline std::function<void(float worldCenterX)> InitializeHandler;
    static void Initialize(float worldCenterX) {
        if (InitializeHandler) InitializeHandler(worldCenterX);
    }

    // Clears both goal walls when the world is cleared; without the goals
    // there are none to clear.
    static inline std::function<void()> ClearHandler;
    static void Clear() {
        if (ClearHandler) ClearHandler();
    }

    // Moves the goals once per frame while the level is built; without the
    // goals there is nothing to move.
    static inline std::function<void()> UpdateGoalsHandler;
    static void UpdateGoals() {
        if (UpdateGoalsHandler) UpdateGoalsHandler();
    }
    // The run's progress through the world, 0 to 1. The outcome answers
    // through this source once it is installed; without one no run is under
    // way, so there is no progress.
    static inline std::function<float()> ProgressPercentSource;
    static float ProgressPercent() { return ProgressPercentSource ? ProgressPercentSource() : 0.0f; }
    // The run's progress in whole percent, which only rises during a run;
    // 0 without the outcome.
    static inline std::function<int()> ProgressPercentageSource;
    static int ProgressPercentage() { return ProgressPercentageSource ? ProgressPercentageSource() : 0; }
    // The world's length the progress is measured against, set again by a
    // resume from its saved record; without the goals nothing is measured.
    static inline std::function<void(float startingDistance)> SetStartingDistanceHandler;
    static void SetStartingDistance(float startingDistance) {
        if (SetStartingDistanceHandler) SetStartingDistanceHandler(startingDistance);
    }
    // Stores the run's progress (isProgress) or its gems and crowns, as a
    // record when record is set; without the goals there is nothing to
    // store.
    static inline std::function<void(bool isProgress, bool record)> SaveProgressHandler;
    static void SaveProgress(bool isProgress, bool record) {
        if (SaveProgressHandler) SaveProgressHandler(isProgress, record);
    }

    // The ball died: the goals store the run's progress by mode and mark the
    // ball dead. Without the goals there is no progress to store.
    static inline std::function<void()> OnDeathHandler;
    static void OnDeath() {
        if (OnDeathHandler) OnDeathHandler();
    }
};

}  // namespace game::shared
