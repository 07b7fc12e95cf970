/*
 * Changes the levitate count through PropUtil: a rewarded video adds one, a take removes one.
 */
#include "outcome/PropLevitate.h"

#include "framework/EventSystem.h"
#include "framework/LocalMessageType.h"
#include "framework/Singleton.h"
#include "outcome/AdCountSetting.h"
#include "persistence/EncodeConfig.h"
#include "state/PropUtil.h"

namespace game {

int PropLevitate::LevitateLeft() {
    return PropUtil::Get_Levitate();
}

void PropLevitate::AddLevitate(int numToAdd) {
    PropUtil::Set_Levitate(PropUtil::Get_Levitate() + numToAdd);
    // Raised once the new count is set, so listeners can read it.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_LEVITATE_ADD));
}

void PropLevitate::LevitateVideoCallback(bool rewardEarned) {
    if (!rewardEarned) return;
    AddLevitate(1);
    LowerAdCount(EncodeConfig::Key::key_show_levitate_ad_count);
}

void PropLevitate::TakeLevitate() {
    // With 2 left and the flag unset, the first take only sets the flag and leaves 2; the second
    // leaves 1.
    if (novicePropisUsed) {
        PropUtil::Set_Levitate(PropUtil::Get_Levitate() - 1);
    } else {
        novicePropisUsed = true;
    }
}

}  // namespace game
