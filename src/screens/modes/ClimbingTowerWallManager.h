#pragma once
// The climbing tower's walls in a tower run: one wall across the track at
// each fraction of climbingTowerProgressData (50 %) while the floor's 50 %
// reward is still to be taken, from the ClimbTowerWall pool. The next wall
// lights up 8 rows before the ball and plays its pass effect when the ball
// reaches it; after the last wall the index stays on it. The run makes a
// manager through the shared half's CreateHandler at level set-up.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "state/ClimbingTowerWallManagerShared.h"

namespace game {

class ClimbingTowerWallManager : public shared::ClimbingTowerWallManager {
public:
    struct WallData {
        float pos = 0;
        engine::Ref<engine::GameObject> wall;
        bool hide = false;
    };

    static inline const std::vector<float> climbingTowerProgressData{0.5f};
    static inline std::vector<WallData> wallData;
    int mProgressIndex = 0;

    // Gives back the walls placed before and places this run's.
    void CreateLevelFragWall();
    bool IsClimbingTowerWall(engine::Vector3 position) const override;
    void ReachBefore() override;
    void Reach() override;
    void HidePassWall() override;
    void Destroy() override;

    // A new manager with its walls placed.
    static std::unique_ptr<shared::ClimbingTowerWallManager> Create();
};

}  // namespace game
