#include "obstacles/Install.h"

#include "obstacles/TileAnimator.h"

namespace game {

void InstallObstacles() {
    shared::TileAnimator::TryRemoveHandler = [](MathUtils::IntTrio tileIndex, bool allowReplacement) {
        TileAnimator::TryRemove(tileIndex, allowReplacement);
    };
}

}  // namespace game
