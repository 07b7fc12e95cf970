#pragma once
// The ball's template (the general pool's Ball): the display group its
// role's body joins, every effect group the ball shows and hides (the
// shield's bubble and the levitate's pads, the jumps' wings, hoop and rings,
// the flight's clouds, the break-through aura, the mirrored steering's
// clouds, the revive and the invincibility glow with its breathing, the
// shock wave) and the sounds it and the items play through it, each a
// synthesised effect of Base/World/Sounds/.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TemplateNodes.h"

namespace tools::templates {

Node BallTemplate(std::string name);

// The Ball component's sound fields and the effect each plays.
const std::vector<std::pair<std::string_view, std::string_view>>& BallSounds();

}  // namespace tools::templates
