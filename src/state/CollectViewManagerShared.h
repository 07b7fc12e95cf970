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
    static void CreateCollectObject(int levelNumber) {
        if (answers.CreateCollectObjectHandler) answers.CreateCollectObjectHandler(levelNumber);
    }
    static void UnloadResource() {
        if (answers.UnloadResourceHandler) answers.UnloadResourceHandler();
    }
    static int IsEatCollect(engine::Vector3 position) {
        return answers.IsEatCollectSource ? answers.IsEatCollectSource(position) : -1;
    }
    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Places the level's uneaten collectibles while the activity runs.
        std::function<void(int levelNumber)> CreateCollectObjectHandler;
        // Unloads the resources of the collectibles when a run is left or the
        // level changes; without the activity none were loaded.
        std::function<void()> UnloadResourceHandler;
        // The index of the collectible at that position, or -1 when none is
        // there (always without the activity).
        std::function<int(engine::Vector3 position)> IsEatCollectSource;
        // Collects the collectible of that index.
        std::function<void(int index)> EatCollectHandler;
    };
    static inline Answers answers;
    static void EatCollect(int index) {
        if (answers.EatCollectHandler) answers.EatCollectHandler(index);
    }
};

}  // namespace game::shared
