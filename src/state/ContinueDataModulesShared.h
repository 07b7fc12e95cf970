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
    static bool CheckActivity() { return answers.CheckActivitySource && answers.CheckActivitySource(); }
    static void SetData() {
        if (answers.SetDataHandler) answers.SetDataHandler();
    }
    static void ReData() {
        if (answers.ReDataHandler) answers.ReDataHandler();
    }
    // Set all at once by InstallScreensStore() (screens/store/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The repeated-death video continue applies to this run.
        std::function<bool()> CheckActivitySource;
        // Counts a death at the current spot; takes that count back.
        std::function<void()> SetDataHandler;
        std::function<void()> ReDataHandler;
        // Opens the repeated-death offer when show holds and the spot's death
        // count calls for it; otherwise runs next. Without the module, next.
        std::function<void(bool show, const std::function<void()>& next)> ShowViewHandler;
    };
    static inline Answers answers;
    static void ShowView(bool show, const std::function<void()>& next) {
        if (answers.ShowViewHandler) {
            answers.ShowViewHandler(show, next);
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
    static int CalculateRequiredNum() {
        return answers.CalculateRequiredNumSource ? answers.CalculateRequiredNumSource() : 1;
    }
    // Set all at once by InstallScreensStore() (screens/store/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The super hearts the next in-place continue costs: 2 to the power of
        // the in-place continues taken, 1 before the first.
        std::function<int()> CalculateRequiredNumSource;
        // Privilege uses remain and the revive privilege is active.
        std::function<bool()> CanUsePrivilegeSource;
    };
    static inline Answers answers;
    static bool CanUsePrivilege() { return answers.CanUsePrivilegeSource && answers.CanUsePrivilegeSource(); }
};

class ArchivePointResurrectionDataModule {
public:
    // The back key may decline the offer; cleared while its buttons are
    // disabled.
    static inline bool canPhysicisReturn = true;
    // Set all at once by InstallScreensStore() (screens/store/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The checkpoint continue may be offered.
        std::function<bool()> CanShowSource;
    };
    static inline Answers answers;
    static bool CanShow() { return answers.CanShowSource && answers.CanShowSource(); }
    // A rewarded video of the checkpoint offer paid lives; the HUD shows the
    // gain at its next opening and clears it.
    static inline bool showVideo = false;
};

}  // namespace game::shared
