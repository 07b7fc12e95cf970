/*
 * Listens for item refreshes and, when the two-hour revive is the item named, stamps the current
 * time into two stored keys.
 */
#include "screens/store/ShopDataModule.h"

#include "framework/DateTimeTool.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "state/PropUtil.h"

namespace game {

std::string ShopDataModule::GetName() {
    return std::string(DataNames::ShopDataModule);
}

void ShopDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
}

void ShopDataModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId != static_cast<int32_t>(LocalMessageType::CC_PROP_REFRESH)) return;
    const int* item = event.GetPayload<int>();
    // The same event is raised for other items, and may carry no item at all; neither may touch
    // the window.
    if (!item || *item != PropUtil::ID_UNLIMITED_REVIVE_FOR_TWO_HOURS) return;
    // The clock is read once so both keys hold the same text. Another grant overwrites them and
    // restarts the window from now.
    const std::string now = DateTimeTool::DateTimeToString(DateTimeTool::NowTime());
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME, now);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, now);
}

}  // namespace game
