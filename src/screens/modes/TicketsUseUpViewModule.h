#pragma once
// The end of a trial run whose tries are used up or whose trial part is
// passed (template "Prefab/UI/TicketsUseUpUI"): the notice by the opening
// state and the purchase of the level. Its shared half,
// shared::TicketsUseUpViewModule (state/SideModeScreens.h), holds the state
// the result screen sets before opening it.

#include <string>

#include "screens/modes/ModeScreen.h"
#include "state/SideModeScreens.h"

namespace game {

class TicketsUseUpViewModule : public ModeScreen, public shared::TicketsUseUpViewModule {
public:
    // The level's product and its purchase rows (start, failure).
    struct Purchase {
        int product;
        int startScene;
        int failureScene;
    };

    TicketsUseUpViewModule();
    void OnOpen() override;

    // PASS goes back to the result screen below; the others leave the run
    // (event 10).
    void OnClickClose();
    void OnClickUnlock();

    static Purchase PurchaseOf(int level);
    // The trial's end point of the level (0 to 1): its trial row's, else its
    // free trial's.
    static float TrialProgress(int level);
};

}  // namespace game
