#pragma once
// The game's timing settings the settings screen fetches, registered under
// "GameDateModule". It hears no event.

#include <string>

#include "screen_registry/DataModule.h"

namespace game {

class GameDateModule : public DataModule {
public:
    // Seconds over which the music fades in.
    float musicFadeInTime = 3.0f;

    std::string GetName() override { return "GameDateModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
};

}  // namespace game
