#pragma once
// An empty component of the studio's framework that scenes may carry: its
// start and per-frame steps do nothing.

#include "engine/core/Behaviour.h"

namespace game {

class QvOVGameTools : public engine::Behaviour {};

}  // namespace game
