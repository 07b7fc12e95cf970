#pragma once
// The tie-in artist's bundle sale: QuennardSaleDataModule answers whether
// the three tie-in levels are owned (items 7, 2001 and 2002), and the pop-up
// QuennardSaleViewModule (template "Prefab/UI/QuennardSaleUI") shows the
// pictures of levels 46 to 48 and sells product 2009, leading to level 48
// afterwards. It closes itself at once while no tie-in stage runs.

#include <string>

#include "screen_registry/DataModule.h"
#include "screens/modes/ModeScreen.h"
#include "state/SideModeLevels.h"

namespace game {

class QuennardSaleDataModule : public DataModule, public shared::QuennardSaleDataModule {
public:
    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    static bool OwnThreeLevels();
    // Nothing in the game asks it.
    static bool CanShow() { return false; }
};

class QuennardSaleViewModule : public ModeScreen {
public:
    static constexpr int kProduct = 2009;

    QuennardSaleViewModule();
    void OnOpen() override;
    void OnClose() override;

    void OnClickPay();
    void OnClickClose();

private:
    void PaySuccess();
};

}  // namespace game
