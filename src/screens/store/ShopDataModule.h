#pragma once
// The shop's data module: it starts the two-hour unlimited revive's window
// when that item (8) is granted, storing the time as the window's start and
// as the last time recorded with it (plain "yyyy-MM-dd HH:mm:ss").

#include <string>

#include "screen_registry/DataModule.h"

namespace game {

class ShopDataModule : public DataModule {
public:
    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    // Event 19 with item 8.
    void HandleEvent(const EventObject& event) override;
};

}  // namespace game
