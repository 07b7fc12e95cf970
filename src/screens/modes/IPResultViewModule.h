#pragma once
// The tie-in levels' trial result (template "Prefab/UI/IPResultUI"). In its
// Try form (a trial run failed and no ticket is left) it offers the tickets
// video of scene 31, whose reward UnlockDataModule pays before it enters the
// level again, and the purchase of the level; in its Upper form (the trial
// reached its end point) it offers the purchase only and its close button
// plays the trial again. Its shared half, shared::IPResultViewModule
// (state/SideModeScreens.h), holds the form the opener sets.

#include "screens/modes/ModeScreen.h"
#include "state/SideModeScreens.h"

namespace game {

class Prop_product;

class IPResultViewModule : public ModeScreen, public shared::IPResultViewModule {
public:
    IPResultViewModule();
    void OnOpen() override;

    // Also binds the close button by the form (replacing its earlier tap).
    void RefreshUI();
    // Every screen closes and the run leaves for the menu (event 10).
    void Close();
    // The trial level again from its start.
    void ReStart();
    void OnClickTry();
    void OnClickPurchaseUnlock();
    void PaySuccessIP(const Prop_product& product);
    void PayUnlockDruskFailed(int response);

    // The activity scene of the tickets video by trial level.
    static int TrialScene(int level);
};

}  // namespace game
