/*
 * Builds and logs the warning for a pickup whose part was not found, naming the tile, the entry's
 * index and its animation.
 */
#include "obstacles/PickupSteps.h"

#include <string>

#include "framework/Debuger.h"
#include "numeric/EnumUtils.h"

namespace game::PickupSteps {

void SayPickupMissing(std::string_view doing, std::string_view tileWord, const Tile& tile,
                      const TileAnimator::AnimatedTile& entry) {
    // Checked first, so with logging off none of the strings below are built.
    if (!Debuger::EnableLog) return;
    Debuger::LogWarning("TLAN: DEBUG: Unable to find Pickup to " + std::string(doing) + " on tile " +
                        tile.ToString() + " (anim tile index " + entry.index.ToString() + " with animation " +
                        EnumUtils::ToString(entry.animType, false) + ", " + std::string(tileWord) + " " +
                        EnumUtils::ToString(tile.type, false) + ")");
}

}  // namespace game::PickupSteps
