#pragma once
// The shared half of the collectibles of the collection activity: what the
// run asks of them. The collectibles themselves are the run outcome's, which
// answers through these hooks once it is installed; without it no activity
// runs, so nothing is placed and nothing is collected.

#include <functional>

#include "engine/core/Vector.h"

namespace game::shared {

class CollectViewManager {
public:
    // Places the level's uneaten collectibles while the activity runs.
    static inline std::function<void(int levelNumber)> CreateCollectObjectHandler;
    static void CreateCollectObject(int levelNumber) {
        if (CreateCollectObjectHandler) CreateCollectObjectHandler(levelNumber);
    }
    // Unloads the resources of the collectibles when a run is left or the
    // level changes; without the activity none were loaded.
    static inline std::function<void()> UnloadResourceHandler;
    static void UnloadResource() {
        if (UnloadResourceHandler) UnloadResourceHandler();
    }
    // The index of the collectible at that position, or -1 when none is
    // there (always without the activity).
    static inline std::function<int(engine::Vector3 position)> IsEatCollectSource;
    static int IsEatCollect(engine::Vector3 position) {
        return IsEatCollectSource ? IsEatCollectSource(position) : -1;
    }
    // Collects the collectible of that index.
    static inline std::function<void(int index)> EatCollectHandler;
    static void EatCollect(int index) {
        if (EatCollectHandler) EatCollectHandler(index);
    }
};

}  // namespace game::shared
