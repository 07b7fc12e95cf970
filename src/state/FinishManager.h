#pragma once
// The shared half of the finish goals: the run's progress, which the tiles'
// error messages report. The finish goals themselves belong to the run's
// outcome.

#include <functional>

namespace game::shared {

class FinishManager {
public:
    // The run's progress through the world, 0 to 1. The outcome answers
    // through this source once it is installed; without one no run is under
    // way, so there is no progress.
    static inline std::function<float()> ProgressPercentSource;
    static float ProgressPercent() { return ProgressPercentSource ? ProgressPercentSource() : 0.0f; }
};

}  // namespace game::shared
