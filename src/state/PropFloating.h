#pragma once
// The shared half of the bought levitate item: its removal at the end of a
// run. The item belongs to the run outcome's in-run items, which answer
// through this handler once they are installed; without them there is no
// item to remove.

#include <functional>

namespace game::shared {

class PropFloating {
public:
    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        std::function<void()> ResetFloatingHandler;
    };
    static inline Answers answers;
    static void ResetFloating() {
        if (answers.ResetFloatingHandler) answers.ResetFloatingHandler();
    }
};

}  // namespace game::shared
