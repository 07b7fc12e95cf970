#pragma once
// The shared half of the tower walls of a tower climb: what the run asks of
// them. The walls themselves belong to the tower mode, above the run, which
// derives from this class and makes its managers through CreateHandler once
// it is installed; without it a climb has no walls.

#include <functional>
#include <memory>

#include "engine/core/Vector.h"

namespace game::shared {

class ClimbingTowerWallManager {
public:
    virtual ~ClimbingTowerWallManager() = default;

    // Set all at once by InstallScreensModes() (screens/modes/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // A new manager, which creates the walls of the level climbed; none
        // without the tower mode.
        std::function<std::unique_ptr<ClimbingTowerWallManager>()> CreateHandler;
    };
    static inline Answers answers;
    static std::unique_ptr<ClimbingTowerWallManager> Create() {
        return answers.CreateHandler ? answers.CreateHandler() : nullptr;
    }

    virtual bool IsClimbingTowerWall(engine::Vector3 /*position*/) const { return false; }
    virtual void ReachBefore() {}
    virtual void Reach() {}
    // Returns every tower wall to the pool and clears the list.
    virtual void Destroy() {}
    virtual void HidePassWall() {}
};

}  // namespace game::shared
