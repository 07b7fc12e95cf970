#pragma once
// The collection activity (registered as "PresentGiftDataModule"): the
// collectibles of level 35, traded at 50, 100 and 200 for three gift boxes.
// Switched off in this game (IsInActivity and CanActive answer false), but
// its stored state is kept: building the module resets the activity when the
// collectible table's activity number changed or is empty. Event 58 carries
// the collectibles of the last level. Its shared half (state/) answers the
// run's outcome and the result screens.

#include <string>

#include "engine/core/Vector.h"
#include "screen_registry/DataModule.h"
#include "state/PresentGiftDataModuleShared.h"

namespace game {

class PresentGiftDataModule : public DataModule, public shared::PresentGiftDataModule {
public:
    static constexpr int kLevel = 35;
    static constexpr int kLow = 50, kMedium = 100, kHigh = 200;

    engine::Vector3 mLowGiftLabelPosCn{-312, -128, 0};
    engine::Vector3 mMediumGiftLabelPosCn{-306, 28, 0};
    engine::Vector3 mHighGiftLabelPosCn{-306, 336, 0};

    PresentGiftDataModule();

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;

    // The collectibles gathered in level 35.
    static int GetFragNum();
    static bool IsInActivity() { return false; }
    static bool CanActive() { return false; }
    // Starts a seven-day activity from now.
    static void Active();
    static bool HaveLowGift();
    static bool HaveMediumGift();
    static bool HaveHighGift();
};

}  // namespace game
