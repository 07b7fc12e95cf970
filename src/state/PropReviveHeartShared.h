#pragma once
// The shared half of the timed revive item: what the run asks of it when a
// run is left. The item belongs to the run outcome's timed items, which
// answer through this hook once they are installed; without them no
// count-down runs.

#include <functional>

namespace game::shared {

class PropReviveHeart {
public:
    // Stops the item's count-down for the world.
    static inline std::function<void(int world)> StopPropCountDownHandler;
    static void StopPropCountDown(int world) {
        if (StopPropCountDownHandler) StopPropCountDownHandler(world);
    }
};

}  // namespace game::shared
