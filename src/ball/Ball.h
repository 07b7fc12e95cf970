#pragma once
// The rolling ball. What lower libraries read and write of it (its position,
// state, colour, role and a few move fields) is its shared half, shared::Ball
// (state/Ball.h), so Ball::Position names it here.

#include "state/Ball.h"

namespace game {

class Ball : public shared::Ball {};

}  // namespace game
