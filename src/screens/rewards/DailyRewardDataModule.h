#pragma once
// Whether the daily chest of balls is due (at most once per calendar day,
// never for a new player or a premium owner) and the record of each
// showing, kept as the local time under KEY_SHOW_DAILY_REWARD_TIME. The
// start-up pop-ups of the first menu loading ask it. It hears no event.

#include <string>

#include "screen_registry/DataModule.h"

namespace game {

class DailyRewardDataModule : public DataModule {
public:
    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // Not a new player, no premium, and the last showing on an earlier
    // calendar day than today (a later one, from a clock set back, is not
    // due). A stored time that does not parse is logged and counts as none.
    static bool CanShow();
    // Stores now, "yyyy-MM-dd HH:mm:ss".
    static void SetShowed();
};

}  // namespace game
