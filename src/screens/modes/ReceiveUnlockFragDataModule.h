#pragma once
// The level fragments of the run: one for every fragment wall the ball
// reaches (event 72), none at a level's start (event 79). Registered as
// "ReceiveUnlockLevelFragDataModule"; the count lives on its shared half,
// shared::ReceiveUnlockFragDataModule (state/SideModeScreens.h), which the
// result screens read. Nothing is stored until the receive screen adds the
// fragments to the stock.

#include <string>

#include "screen_registry/DataModule.h"
#include "state/SideModeScreens.h"

namespace game {

class ReceiveUnlockFragDataModule : public DataModule, public shared::ReceiveUnlockFragDataModule {
public:
    std::string GetName() override;
    // Event 72, then event 79.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
};

}  // namespace game
