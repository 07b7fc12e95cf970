#pragma once
// The shared half of the rolling ball: its world position, which the ball
// sets every time it moves: x across the track, y along it in rows, z the
// depth (growing while it falls). The ball itself is game::Ball (ball/Ball.h).

#include "engine/Vector.h"

namespace game::shared {

class Ball {
public:
    static inline engine::Vector3 Position;
};

}  // namespace game::shared
