/*
 * Keeps the collection activity's progress as texts in the config store: the activity number, the
 * start and end times, and "0" or "1" flags. The constructor decides whether the stored progress
 * still belongs to the current activity, Active opens a new time window, and the gift screen reads
 * and sets the claim flags. Collect events only update the last gain and send a report.
 */
#include "screens/rewards/PresentGiftDataModule.h"

#include "framework/DateTimeTool.h"
#include "framework/Singleton.h"
#include "outcome/CollectDataManager.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;
// Only the exact text "1" counts as set; a key never written reads as "0".
bool Flag(Key key) {
    return EncodeConfig::GetConfigUnecode(key, "0") == "1";
}
}  // namespace

// Three cases: an empty activity number clears the stored one and resets, an equal one leaves
// everything alone, and a different one is stored and resets. With "3" stored and "4" in the
// table, "4" is saved, both times are emptied and the four flags go back to "0".
PresentGiftDataModule::PresentGiftDataModule() {
    const std::string stored = EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_FLAG, "");
    const std::string activity = CollectDataManager::GetInstance().GetActivityNumber();
    if (activity.empty()) {
        EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_FLAG, "");
    } else {
        // Leaving here keeps the claimed boxes and the time window across restarts within one
        // activity.
        if (activity == stored) return;
        EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_FLAG, activity);
    }
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_START_TIME, "");
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_END_TIME, "");
    for (Key key : {Key::KEY_RECEIVE_LOW_REWARD, Key::KEY_RECEIVE_MEDIUM_REWARD, Key::KEY_RECEIVE_HIGH_REWARD,
                    Key::KEY_COLLECTION_ACTIVITY_ON})
        EncodeConfig::SetConfigUnecode(key, "0");
}

std::string PresentGiftDataModule::GetName() {
    return std::string(DataNames::PresentGiftDataModule);
}

void PresentGiftDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_COLLECT_DATA, this);
}

void PresentGiftDataModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId != static_cast<int>(LocalMessageType::CC_COLLECT_DATA)) return;
    const int* count = event.GetPayload<int>();
    // An event without an int payload leaves mAddNum as it was.
    if (!count) return;
    mAddNum = *count;
    // The report carries the total held, not the number just gained; a gain below 1 is stored but
    // not reported.
    if (mAddNum >= 1)
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY,
                                  "entrance=10&item=" + std::to_string(GetFragNum()) + "&button=0", true);
}

int PresentGiftDataModule::GetFragNum() {
    return CollectDataManager::GetInstance().CollectPropNumber(kLevel);
}

void PresentGiftDataModule::Active() {
    // Read once, so start and end are exactly 168 hours apart. The claim flags are not touched
    // here; only the constructor resets them.
    const DateTime now = DateTimeTool::NowTime();
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_ON, "1");
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_START_TIME, DateTimeTool::DateTimeToString(now));
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_END_TIME,
                                   DateTimeTool::DateTimeToString(now + TimeSpan::FromHours(24 * 7)));
}

bool PresentGiftDataModule::HaveLowGift() {
    return Flag(Key::KEY_RECEIVE_LOW_REWARD);
}
bool PresentGiftDataModule::HaveMediumGift() {
    return Flag(Key::KEY_RECEIVE_MEDIUM_REWARD);
}
bool PresentGiftDataModule::HaveHighGift() {
    return Flag(Key::KEY_RECEIVE_HIGH_REWARD);
}

}  // namespace game
