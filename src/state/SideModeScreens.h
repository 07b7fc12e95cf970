#pragma once
// The shared halves of the side-mode screens that the end of a run sets up
// before it opens them, the reasons the tower retain pop-up opens for, and
// the unlock screen's lives reward that the HUD shows. The screens
// themselves come with the side modes.

#include <cstdint>
#include <functional>

namespace game::shared {

class IPResultViewModule {
public:
    // The form of the tie-in result screen: the trial failed without a
    // ticket (advert or purchase), or the trial reached its end point
    // (purchase only). The opener sets it before opening the screen.
    enum class IPResultType : int32_t { Try = 0, Upper = 1 };
    static inline IPResultType mType = IPResultType::Try;
};

class ReceiveUnlockFragDataModule {
public:
    // The level fragments waiting to be received; above 0 the result screen
    // opens the screen that hands them over. The side modes keep it.
    static inline int fragNum = 0;
};

class UnlockViewModule {
public:
    // The world whose unlock rewarded lives and how many; the HUD shows the
    // gain once in that world and resets both.
    static inline int mRewardBallLevel = -1;
    static inline int mRewardBallCount = 0;
};

class SpeedModeTipsViewModule {
public:
    // Set all at once by InstallScreensModes() (screens/modes/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Marks the tips screen as shown after a finished run (its mIsOver). The
        // screen sets the handler once it is installed; without it there is no
        // screen to mark.
        std::function<void(bool isOver)> IsOverHandler;
    };
    static inline Answers answers;
    static void IsOver(bool isOver) {
        if (answers.IsOverHandler) answers.IsOverHandler(isOver);
    }
};

class TicketsUseUpViewModule {
public:
    // The form the tickets-used-up screen opens in.
    enum class EOpenState { USEUP = 0, USEUPANDPASS = 1, PASS = 2 };
    static inline EOpenState state = EOpenState::USEUP;
};

class ClimbTowerRetainViewModule {
public:
    // Why the retain pop-up opens: the payload of event 83.
    enum class eOpenType : int32_t { ClimbTower = 0, PlayPackage = 1 };
};

}  // namespace game::shared
