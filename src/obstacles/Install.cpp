/*
 * Fills the two handler tables through which lower-level tile code reaches the obstacle code. Each
 * handler forwards its arguments unchanged to TileAnimator or TileSetup, so the callers need no
 * include of either.
 */
#include "obstacles/Install.h"

#include "obstacles/TileAnimator.h"
#include "obstacles/TileSetup.h"
#include "tiles/Tile.h"

namespace game {

void InstallObstacles() {
    using AnimType = Tile::AnimType;
    // The assigned table belongs to shared::TileAnimator, while the unqualified TileAnimator in
    // the handler is the registry of this namespace.
    shared::TileAnimator::answers = {
        .TryRemoveHandler =
            [](MathUtils::IntTrio tileIndex, bool allowReplacement) {
                TileAnimator::TryRemove(tileIndex, allowReplacement);
            },
    };
    // The whole table is replaced, so handlers set earlier do not survive, and a repeated call
    // installs the same set again.
    Tile::answers = {
        .CreateAnimatorHandler = TileSetup::CreateAnimator,
        .AddAnimationHandler = [](MathUtils::IntTrio tileIndex,
                                  AnimType tileAnimType) { TileAnimator::Add(tileIndex, tileAnimType); },
        .AddTimedAnimationHandler =
            [](MathUtils::IntTrio tileIndex, AnimType tileAnimType, MathUtils::Tri tileUsesAlternateAnim,
               Direction tileAnimDirection, std::optional<float> tileAnimOffset) {
                TileAnimator::Add(tileIndex, tileAnimType, tileUsesAlternateAnim, tileAnimDirection,
                                  tileAnimOffset);
            },
        .AlterAnimationHandler = [](MathUtils::IntTrio tileIndex,
                                    AnimType newAnimType) { TileAnimator::Alter(tileIndex, newAnimType); },
        .AddSpecialAnimationHandler = [](AnimType tileAnimType) { TileAnimator::AddSpecial(tileAnimType); },
    };
}

}  // namespace game
