#pragma once
// Flies a pickup icon of the run's HUD from where the HUD put it (the ball)
// to the counter it belongs to, shrinking it on the way, and deactivates it
// on arrival. An icon of another type has no target and stays where it is.

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class IconMover : public engine::Behaviour {
public:
    // 0 crowns, 1 balls, 2 shields.
    int type = 0;
    engine::Ref<engine::Transform> Target;

    void Start() override;
    void Update() override;
};

}  // namespace game
