#pragma once
// The shared half of the bought levitate item: its removal at the end of a
// run. The item belongs to the run outcome's in-run items, which answer
// through this handler once they are installed; without them there is no
// item to remove.

#include <functional>

namespace game::shared {

class PropFloating {
public:
    static inline std::function<void()> ResetFloatingHandler;
    static void ResetFloating() {
        if (ResetFloatingHandler) ResetFloatingHandler();
    }
};

}  // namespace game::shared
