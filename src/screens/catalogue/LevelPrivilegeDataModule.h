#pragma once
// Whether a level is privileged: a level of the tie-in level set that is
// unlocked. A privileged run starts even without lives (the run, HUD and
// result screens ask through the shared half).

#include <string>

#include "screen_registry/DataModule.h"

namespace game {

class LevelPrivilegeDataModule : public DataModule {
public:
    std::string GetName() override { return "LevelPrivilegeDataModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // False while the level sets are not registered.
    bool HasPrivilege(int levelNum) const;
};

}  // namespace game
