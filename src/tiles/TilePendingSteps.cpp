// The configuration steps that the obstacle set-up, the pickups and trigger
// tiles, and the sound limiter give the tile. Until that code lands, each
// step does nothing and says so once in the gated log; the code that builds
// a step replaces its definition here.

#include <string_view>

#include "framework/Debuger.h"
#include "tiles/Tile.h"

namespace game {

namespace {
void SayOnce(bool& said, std::string_view step) {
    if (said || !Debuger::EnableLog) return;
    said = true;
    Debuger::Log("TILE: " + std::string(step) + " does nothing yet; tiles are configured without it");
}
}  // namespace

void Tile::ConfigurePickup() {
    static bool said = false;
    SayOnce(said, "ConfigurePickup");
}

void Tile::ConfigureBean() {
    static bool said = false;
    SayOnce(said, "ConfigureBean");
}

void Tile::InitialiseAudioLimiterLists() {
    static bool said = false;
    SayOnce(said, "InitialiseAudioLimiterLists");
}

}  // namespace game
