#pragma once
// The shared halves of the continue offers' data modules, which the end of a
// run asks before it picks a screen. The data modules themselves belong to
// the store's continue screens, above the run's outcome, which answer
// through these hooks once they are installed. Without them there is no
// video activity, no checkpoint offer and no in-place privilege, the
// in-place continue costs its first price, and no same-spot death count is
// kept.

#include <functional>

namespace game::shared {

class ResurrectionSituDataModule {
public:
    // The repeated-death video continue applies to this run.
    static inline std::function<bool()> CheckActivitySource;
    static bool CheckActivity() { return CheckActivitySource && CheckActivitySource(); }
    // Counts a death at the current spot; takes that count back.
    static inline std::function<void()> SetDataHandler;
    static inline std::function<void()> ReDataHandler;
    static void SetData() {
        if (SetDataHandler) SetDataHandler();
    }
    static void ReData() {
        if (ReDataHandler) ReDataHandler();
    }
    // Opens the repeated-death offer when show holds and the spot's death
    // count calls for it; otherwise runs next. Without the module, next.
    static inline std::function<void(bool show, const std::function<void()>& next)> ShowViewHandler;
    static void ShowView(bool show, const std::function<void()>& next) {
        if (ShowViewHandler) {
            ShowViewHandler(show, next);
        } else if (next) {
            next();
        }
    }
};

class InSituResurrectionDataModule {
public:
    // The back key may decline the offer; cleared while its buttons are
    // disabled.
    static inline bool canPhysicisReturn = true;
    // The super hearts the next in-place continue costs: 2 to the power of
    // the in-place continues taken, 1 before the first.
    static inline std::function<int()> CalculateRequiredNumSource;
    static int CalculateRequiredNum() {
        return CalculateRequiredNumSource ? CalculateRequiredNumSource() : 1;
    }
    // Privilege uses remain and the revive privilege is active.
    static inline std::function<bool()> CanUsePrivilegeSource;
    static bool CanUsePrivilege() { return CanUsePrivilegeSource && CanUsePrivilegeSource(); }
};

class ArchivePointResurrectionDataModule {
public:
    // The back key may decline the offer; cleared while its buttons are
    // disabled.
    static inline bool canPhysicisReturn = true;
    // The checkpoint continue may be offered.
    static inline std::function<bool()> CanShowSource;
    static bool CanShow() { return CanShowSource && CanShowSource(); }
    // A rewarded video of the checkpoint offer paid lives; the HUD shows the
    // gain at its next opening and clears it.
    static inline bool showVideo = false;
};

}  // namespace game::shared
