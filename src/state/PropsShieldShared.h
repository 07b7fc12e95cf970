#pragma once
// The shared half of the bought shield of a run: whether it is in use, which
// the run's start and its death handling ask, and what the death handling and
// the crown boxes do with it. The shield itself is the run outcome's in-run
// items, which answer through these hooks once they are installed; without
// them no shield was bought, so none is in use and there is nothing to
// trigger, arm or reset; the shields left, which the day's analytics summary
// reports.

#include <functional>

namespace game::shared {

class PropsShield {
public:
    // False while the beginner's free shield is offered: its first trigger
    // costs nothing and sets it back. The pre-run of a level sets it.
    static inline bool novicePropisUsed = true;
    // Armed or flashing after a hit.
    static inline std::function<bool()> IsUseingShieldSource;
    static bool IsUseingShield() { return IsUseingShieldSource && IsUseingShieldSource(); }
    // The bought shields left, which the day's analytics summary reports;
    // without the in-run items none are left.
    static inline std::function<int()> ShieldLeftSource;
    static int ShieldLeft() { return ShieldLeftSource ? ShieldLeftSource() : 0; }

    // Absorbs a hit: spends one shield unless it was free, and flashes the
    // ball for half a second, absorbing every hit while it flashes.
    static inline std::function<void()> TriggerShieldHandler;
    static void TriggerShield() {
        if (TriggerShieldHandler) TriggerShieldHandler();
    }
    // Arms a shield that costs no item (a crown box's reward).
    static inline std::function<void()> UseShieldFreeHandler;
    static void UseShieldFree() {
        if (UseShieldFreeHandler) UseShieldFreeHandler();
    }
    // Back to unarmed at the end of a run.
    static inline std::function<void()> ResetShieldHandler;
    static void resetShield() {
        if (ResetShieldHandler) ResetShieldHandler();
    }
    // The shield's frame while it is in use (the flashing after a hit);
    // without the items there is no shield to step.
    static inline std::function<void()> UpdatePropsHandler;
    static void UpdateProps() {
        if (UpdatePropsHandler) UpdatePropsHandler();
    }
};

}  // namespace game::shared
