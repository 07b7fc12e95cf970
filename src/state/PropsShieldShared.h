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
    static bool IsUseingShield() { return answers.IsUseingShieldSource && answers.IsUseingShieldSource(); }
    static int ShieldLeft() { return answers.ShieldLeftSource ? answers.ShieldLeftSource() : 0; }

    static void TriggerShield() {
        if (answers.TriggerShieldHandler) answers.TriggerShieldHandler();
    }
    static void UseShieldFree() {
        if (answers.UseShieldFreeHandler) answers.UseShieldFreeHandler();
    }
    static void resetShield() {
        if (answers.ResetShieldHandler) answers.ResetShieldHandler();
    }
    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Armed or flashing after a hit.
        std::function<bool()> IsUseingShieldSource;
        // The bought shields left, which the day's analytics summary reports;
        // without the in-run items none are left.
        std::function<int()> ShieldLeftSource;
        // Absorbs a hit: spends one shield unless it was free, and flashes the
        // ball for half a second, absorbing every hit while it flashes.
        std::function<void()> TriggerShieldHandler;
        // Arms a shield that costs no item (a crown box's reward).
        std::function<void()> UseShieldFreeHandler;
        // Back to unarmed at the end of a run.
        std::function<void()> ResetShieldHandler;
        // The shield's frame while it is in use (the flashing after a hit);
        // without the items there is no shield to step.
        std::function<void()> UpdatePropsHandler;
    };
    static inline Answers answers;
    static void UpdateProps() {
        if (answers.UpdatePropsHandler) answers.UpdatePropsHandler();
    }
};

}  // namespace game::shared
