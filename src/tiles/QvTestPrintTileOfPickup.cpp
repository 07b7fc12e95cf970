#include "tiles/QvTestPrintTileOfPickup.h"

namespace game {

std::string QvTestPrintTileOfPickup::getPickupMsg(const Tile& /*tile*/) {
    return {};
}

}  // namespace game
