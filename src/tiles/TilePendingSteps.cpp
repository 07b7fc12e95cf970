// The configuration steps that the obstacle set-up, the pickups and trigger
// tiles, and the sound limiter give the tile. Until that code lands, each
// step only says in the gated log that it did nothing; the code that builds a
// step replaces its definition here.

#include "framework/Debuger.h"
#include "tiles/Tile.h"

namespace game {

void Tile::ConfigureEnemy() {
    Debuger::Log("TILE: no obstacle set-up yet for " + ToString());
}

void Tile::ConfigurePickup() {
    Debuger::Log("TILE: no pickup set-up yet for " + ToString());
}

void Tile::ConfigureBean() {
    Debuger::Log("TILE: no trigger set-up yet for " + ToString());
}

void Tile::InitialiseAudioLimiterLists() {
    Debuger::Log("TILE: no sound limiter yet");
}

}  // namespace game
