#pragma once
// The shared half of the bought shield of a run: whether it is in use, which
// the run's start asks. The shield itself is the run outcome's in-run items,
// which answer through this source once they are installed; without them no
// shield was bought, so none is in use.

#include <functional>

namespace game::shared {

class PropsShield {
public:
    // Armed or flashing after a hit.
    static inline std::function<bool()> IsUseingShieldSource;
    static bool IsUseingShield() { return IsUseingShieldSource && IsUseingShieldSource(); }
};

}  // namespace game::shared
