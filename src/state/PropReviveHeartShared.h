#pragma once
// The shared half of the timed revive item: what the run asks of it when a
// run is left. The item belongs to the run outcome's timed items, which
// answer through this hook once they are installed; without them no
// count-down runs.

#include <functional>

namespace game::shared {

class PropReviveHeart {
public:
    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Stops the item's count-down for the world.
        std::function<void(int world)> StopPropCountDownHandler;
    };
    static inline Answers answers;
    static void StopPropCountDown(int world) {
        if (answers.StopPropCountDownHandler) answers.StopPropCountDownHandler(world);
    }
};

}  // namespace game::shared
