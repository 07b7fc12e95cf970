#pragma once
// The shared half of the obstacle animation's registry of animated tiles:
// what the tiles, below the animation, ask of it. The registry itself is
// game::TileAnimator (obstacles/TileAnimator.h), which derives from this
// class; libraries below it write shared::TileAnimator.

#include <functional>

#include "numeric/IntPair.h"

namespace game::shared {

class TileAnimator {
public:
    // The animated row whose mirror flip was started last; -1 for none.
    static inline int CurrentMirrorRowNum = -1;

    // Set all at once by InstallObstacles() (obstacles/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Takes the tile at the board index out of the first animated row of its
        // segment and row (with allowReplacement a finished slider kind slides
        // on as a plain slider instead); nothing when no row holds it. The
        // registry answers through this handler once it is installed
        // (InstallObstacles); without one no tile is animated, so there is
        // nothing to take out.
        std::function<void(MathUtils::IntTrio tileIndex, bool allowReplacement)> TryRemoveHandler;
    };
    static inline Answers answers;
    static void TryRemove(MathUtils::IntTrio tileIndex, bool allowReplacement) {
        if (answers.TryRemoveHandler) answers.TryRemoveHandler(tileIndex, allowReplacement);
    }
};

}  // namespace game::shared
