#include "obstacles/Install.h"

#include "obstacles/TileAnimator.h"
#include "obstacles/TileSetup.h"
#include "tiles/Tile.h"

namespace game {

void InstallObstacles() {
    shared::TileAnimator::TryRemoveHandler = [](MathUtils::IntTrio tileIndex, bool allowReplacement) {
        TileAnimator::TryRemove(tileIndex, allowReplacement);
    };
    Tile::CreateAnimatorHandler = TileSetup::CreateAnimator;
}

}  // namespace game
