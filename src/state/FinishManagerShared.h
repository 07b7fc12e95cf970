#pragma once
// The shared half of the finish goals: the finish wall the board places, the
// run's progress, which the pools' and tiles' error messages report, and the
// goals' set-up at every build of a level. The finish goals themselves are
// game::FinishManager (outcome/FinishManager.h).

#include <functional>

namespace game::shared {

class FinishManager {
public:
    static void ShowFinishAt(int tileDistance) {
        if (answers.ShowFinishAtHandler) answers.ShowFinishAtHandler(tileDistance);
    }

    static void Initialize(float worldCenterX) {
        if (answers.InitializeHandler) answers.InitializeHandler(worldCenterX);
    }

    static void Clear() {
        if (answers.ClearHandler) answers.ClearHandler();
    }

    static void UpdateGoals() {
        if (answers.UpdateGoalsHandler) answers.UpdateGoalsHandler();
    }
    static float ProgressPercent() {
        return answers.ProgressPercentSource ? answers.ProgressPercentSource() : 0.0f;
    }
    static int ProgressPercentage() {
        return answers.ProgressPercentageSource ? answers.ProgressPercentageSource() : 0;
    }
    static void SetStartingDistance(float startingDistance) {
        if (answers.SetStartingDistanceHandler) answers.SetStartingDistanceHandler(startingDistance);
    }
    static void SaveProgress(bool isProgress, bool record) {
        if (answers.SaveProgressHandler) answers.SaveProgressHandler(isProgress, record);
    }

    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Places the finish wall, taken from its pool, at that tile distance. The
        // goals answer through this handler once they are installed; without one
        // no wall is shown.
        std::function<void(int tileDistance)> ShowFinishAtHandler;
        // Sets the goals up for a new run around the track's centre line. The
        // goals answer through this handler once they are installed; without one
        // there are no goals to set up.
        std::function<void(float worldCenterX)> InitializeHandler;
        // Clears both goal walls when the world is cleared; without the goals
        // there are none to clear.
        std::function<void()> ClearHandler;
        // Moves the goals once per frame while the level is built; without the
        // goals there is nothing to move.
        std::function<void()> UpdateGoalsHandler;
        // The run's progress through the world, 0 to 1. The outcome answers
        // through this source once it is installed; without one no run is under
        // way, so there is no progress.
        std::function<float()> ProgressPercentSource;
        // The run's progress in whole percent, which only rises during a run;
        // 0 without the outcome.
        std::function<int()> ProgressPercentageSource;
        // The world's length the progress is measured against, set again by a
        // resume from its saved record; without the goals nothing is measured.
        std::function<void(float startingDistance)> SetStartingDistanceHandler;
        // Stores the run's progress (isProgress) or its gems and crowns, as a
        // record when record is set; without the goals there is nothing to
        // store.
        std::function<void(bool isProgress, bool record)> SaveProgressHandler;
        // The ball died: the goals store the run's progress by mode and mark the
        // ball dead. Without the goals there is no progress to store.
        std::function<void()> OnDeathHandler;
    };
    static inline Answers answers;
    static void OnDeath() {
        if (answers.OnDeathHandler) answers.OnDeathHandler();
    }
};

}  // namespace game::shared
