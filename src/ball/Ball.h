#pragma once
// The rolling ball. Its world position is its shared half, shared::Ball
// (state/Ball.h), so Ball::Position names it here.

#include "engine/Behaviour.h"
#include "state/Ball.h"

namespace game {

class Ball : public engine::Behaviour, public shared::Ball {};

}  // namespace game
