#pragma once
// The shared halves of two side-mode screens that the end of a run sets up
// before it opens them. The screens themselves come with the side modes.

#include <functional>

namespace game::shared {

class IPResultViewModule {
public:
    // With 1 the tie-in result screen shows its trial-limit form.
    static inline int mType = 0;
};

class SpeedModeTipsViewModule {
public:
    // Marks the tips screen as shown after a finished run (its mIsOver). The
    // screen sets the handler once it is installed; without it there is no
    // screen to mark.
    static inline std::function<void(bool isOver)> IsOverHandler;
    static void IsOver(bool isOver) {
        if (IsOverHandler) IsOverHandler(isOver);
    }
};

}  // namespace game::shared
