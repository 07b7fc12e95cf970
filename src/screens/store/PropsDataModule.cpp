/*
 * Routes the revive item's events to the record this module owns. Two types are handled apart, one
 * as a refresh and one by opening the shop; the rest are passed on whole.
 */
#include "screens/store/PropsDataModule.h"

#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"

namespace game {

std::string PropsDataModule::GetName() {
    return std::string(DataNames::PropsDataModule);
}

void PropsDataModule::SubscribeEvents(EventSystem& eventSystem) {
    using T = LocalMessageType;
    // A type added to this list without a case in HandleEvent falls through to the record.
    for (T type : {T::CC_REFRESH_PROPSDATAMODULE, T::CC_ENTER_LEVEL, T::CC_SET_REVIVEONCE,
                   T::CC_RESET_SHOWBUYREVIVECOUNT, T::CC_SET_SHOWBUYREVIVEONCE, T::CC_EXPEND_REVIVEPROP,
                   T::CC_SET_REVIVEPROP})
        eventSystem.SubscribeEvent(type, this);
}

void PropsDataModule::HandleEvent(const EventObject& event) {
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_REFRESH_PROPSDATAMODULE:
            m_archiving.Refresh();
            break;
        case LocalMessageType::CC_SET_SHOWBUYREVIVEONCE:
            Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ShoppingViewModule);
            break;
        default:
            // The event is passed unchanged, so the record reads the type and payload itself.
            m_archiving.HandleEvent(event);
            break;
    }
}

}  // namespace game
