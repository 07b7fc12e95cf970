#pragma once
// The shared half of the collectibles of the collection activity: what the
// run asks of them. The collectibles themselves are the run outcome's, which
// answers through these hooks once it is installed; without it no activity
// runs, so nothing is placed and nothing is collected.

#include <functional>

#include "engine/Vector.h"

namespace game::shared {

class CollectViewManager {
public:
    // Places the level's uneaten collectibles while the activity runs.
    static inline std::function<void(int levelNumber)> CreateCollectObjectHandler;
    static void CreateCollectObject(int levelNumber) {
        if (CreateCollectObjectHandler) CreateCollectObjectHandler(levelNumber);
    }
};

}  // namespace game::shared
