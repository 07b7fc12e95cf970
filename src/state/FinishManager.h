#pragma once
// The shared half of the finish goals: the finish wall the board places and
// the run's progress, which the pools' and tiles' error messages report. The
// finish goals themselves are game::FinishManager (outcome/FinishManager.h).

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

    // The run's progress through the world, 0 to 1. The outcome answers
    // through this source once it is installed; without one no run is under
    // way, so there is no progress.
    static inline std::function<float()> ProgressPercentSource;
    static float ProgressPercent() { return ProgressPercentSource ? ProgressPercentSource() : 0.0f; }
};

}  // namespace game::shared
