#pragma once
// The rolling ball. Only its world position, which it sets every time it
// moves, is here so far: x across the track, y along it in rows, z the
// depth (growing while it falls).

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace game {

class Ball : public engine::Behaviour {
public:
    static inline engine::Vector3 Position;
};

}  // namespace game
