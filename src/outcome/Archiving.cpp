/*
 * Keeps the prop count and buy count in the key-value store, while the revive count and both limit
 * flags live only in the object. HandleEvent turns game events into changes of these values, and
 * Refresh clears the buy side on a new day. Each flag is worked out when its count changes, so
 * code that changes a count must also set the flag.
 */
#include "outcome/Archiving.h"

#include <climits>

#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "framework/LocalMessageType.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/PlayerPrefences.h"
#include "screen_registry/DataModuleManager.h"

namespace game {

int Archiving::PropCount() const {
    // Until a first count is written, this reads as the default of 2, so IsHaveProp is true on a
    // fresh store.
    return PlayerPrefences::GetInt(kPropCountKey, m_propDefaultCount);
}
void Archiving::SetPropCount(int count) {
    PlayerPrefences::SetInt(kPropCountKey, count);
}
int Archiving::BuyCount() const {
    return PlayerPrefences::GetInt(kBuyCountKey, 0);
}
void Archiving::SetBuyCount(int count) {
    PlayerPrefences::SetInt(kBuyCountKey, count);
}

void Archiving::Refresh() {
    const auto* player = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(
        DataNames::PlayerDataModule);
    // Without the player module the day can't be judged, so the counts stay as they are.
    if (!player || player->IsSameDay()) return;
    SetBuyCount(0);
    IsBuyUpperLimit = false;
}

void Archiving::HandleEvent(const EventObject& eventObject) {
    switch (static_cast<LocalMessageType>(eventObject.m_eventId)) {
        case LocalMessageType::CC_SET_REVIVEONCE:
            ++ReviveCount;
            // With a maximum of 3, the third revive sets the flag: 3 > 2.
            IsReviveUpperLimit = ReviveCount > m_reviveMaxCount - 1;
            break;
        case LocalMessageType::CC_RESET_SHOWBUYREVIVECOUNT:
            SetBuyCount(0);
            IsBuyUpperLimit = false;
            break;
        case LocalMessageType::CC_SET_SHOWBUYREVIVEONCE: {
            const int count = BuyCount();
            // The count stays at INT_MAX, since adding one there would overflow.
            SetBuyCount(count == INT_MAX ? count : count + 1);
            IsBuyUpperLimit = BuyCount() > m_buyMaxCount - 1;
            break;
        }
        case LocalMessageType::CC_EXPEND_REVIVEPROP:
            // A stored count of zero or below becomes 0, never negative.
            SetPropCount(PropCount() > 0 ? PropCount() - 1 : 0);
            break;
        case LocalMessageType::CC_SET_REVIVEPROP: {
            const int* added = eventObject.GetPayload<int>();
            // The sum is made in 64 bits so that it can't overflow before it is clamped. An event
            // without a payload adds 0.
            SetPropCount(engine::SaturateToInt(static_cast<int64_t>(PropCount()) + (added ? *added : 0)));
            break;
        }
        case LocalMessageType::CC_ENTER_LEVEL:
            ReviveCount = 0;
            IsReviveUpperLimit = false;
            break;
        default:
            break;
    }
}

std::string Archiving::ToString() const {
    return "User.Props.Data.Archiving ----->PropCount=" + std::to_string(PropCount()) +
           "\nReviveCount=" + std::to_string(ReviveCount) + "\nBuyCount=" + std::to_string(BuyCount()) +
           "\nIsHaveProp=" + engine::text::FormatBool(IsHaveProp()) +
           "\nIsReviveUpperLimit=" + engine::text::FormatBool(IsReviveUpperLimit) +
           "\nIsBuyUpperLimit=" + engine::text::FormatBool(IsBuyUpperLimit);
}

}  // namespace game
