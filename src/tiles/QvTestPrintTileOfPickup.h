#pragma once
// The developer tool that describes the look of a pickup tile as text. The
// tiles ask it for every tile each frame while cloneMaterial is on, which
// nothing in the game sets.

#include <string>

#include "engine/Behaviour.h"

namespace game {

class Tile;

class QvTestPrintTileOfPickup : public engine::Behaviour {
public:
    static inline bool cloneMaterial = false;

    // The description of the tile's pickup; empty for now, until the tool's
    // description is written.
    static std::string getPickupMsg(const Tile& tile);
};

}  // namespace game
