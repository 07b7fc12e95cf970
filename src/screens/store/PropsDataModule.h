#pragma once
// The props data module: the owner of the checkpoint revive item's record
// (Archiving). It hears the record's events and the world entry: 27 refreshes
// the record, 31 (a buy offer shown) opens the shop instead of reaching the
// record, and 29, 30, 32, 33 and 79 go to the record.

#include <string>

#include "outcome/Archiving.h"
#include "screen_registry/DataModule.h"

namespace game {

class PropsDataModule : public DataModule {
public:
    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;

    Archiving& GetArchiving() { return m_archiving; }

private:
    Archiving m_archiving;
};

}  // namespace game
