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
    // The bought shields left, which the day's analytics summary reports;
    // without the in-run items none are left.
    static inline std::function<int()> ShieldLeftSource;
    static int ShieldLeft() { return ShieldLeftSource ? ShieldLeftSource() : 0; }
};

}  // namespace game::shared
