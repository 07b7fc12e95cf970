/*
 * Keeps a running count of fragment walls in a static field shared with other screens. Passing a
 * wall adds one and entering a level starts again from zero, so three walls leave 3 and fragments
 * not taken by then are dropped.
 */
#include "screens/modes/ReceiveUnlockFragDataModule.h"

#include "framework/EventSystem.h"
#include "persistence/DataNames.h"

namespace game {

std::string ReceiveUnlockFragDataModule::GetName() {
    return std::string(DataNames::ReceiveUnlockLevelFragDataModule);
}

void ReceiveUnlockFragDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_ENTER_LEVEL, this);
}

void ReceiveUnlockFragDataModule::HandleEvent(const EventObject& event) {
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_PASS_LEVEL_FRAG_WALL:
            ++fragNum;
            break;
        case LocalMessageType::CC_ENTER_LEVEL:
            fragNum = 0;
            break;
        default:
            break;
    }
}

}  // namespace game
