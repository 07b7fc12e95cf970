#pragma once
// The two small screens around the climbing tower's health. The retain
// pop-up ClimbTowerRetainViewModule (registered as "ClimbTowerViewModule",
// template "Prefab/UI/ClimbTowerRetainUI") asks once more before the player
// leaves an offer, opened by event 83 in one of two forms: PlayPackage (the
// play-package offer's quit) or ClimbTower (a continue offer turned down in a
// tower run, showing the health). The fill screen FillHealthViewModule
// (template "Prefab/UI/FillHealthUI") sells a refill of the tower health,
// product 6, for which it also takes 2 keys.

#include <string>

#include "screens/modes/ModeScreen.h"
#include "state/SideModeScreens.h"

namespace game {

class ClimbTowerRetainViewModule : public ModeScreen, public shared::ClimbTowerRetainViewModule {
public:
    eOpenType mOpenType = eOpenType::ClimbTower;

    ClimbTowerRetainViewModule();
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    void OnOpen() override;

    // Closes only the pop-up: the offer below stays.
    void OnClickClose();
    void OnClickPlay();
};

class FillHealthViewModule : public ModeScreen {
public:
    static constexpr int kProduct = 6;
    static constexpr int kKeys = 2;

    FillHealthViewModule();
    void OnOpen() override;

    void OnClickClose();
    void OnClickGoods();
    // After the product's items were granted: health 5 and 2 keys taken,
    // never more keys than are held.
    void PaySuccess();
    void PayFailed();
};

}  // namespace game
