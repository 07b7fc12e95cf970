#pragma once
// The sound effects of the track's objects, made by the same synthesiser as
// the music: the ball's pickups (a gem, a crown, a gift box), its explosion,
// an obstacle's move, a checkpoint's pass, a jump and a fragile tile's crack;
// the ball's shield hit, super and successive jumps, speed-up and slow-down,
// teleport and the levitate's choice and start; a pendulum's strike.
// Written as Base/World/Sounds/<name> beside the music; the same every time.

#include <string>
#include <vector>

namespace tools::music {

struct Effect {
    std::string name;  // the file's name, without extension
    std::vector<float> samples;
};

std::vector<Effect> Effects();

}  // namespace tools::music
