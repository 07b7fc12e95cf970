/*
 * Reads and changes item counts by id. Adding and reducing share one path: seed the inventory,
 * find the item's row, read the stored text, write the adjusted number, raise the event. The two
 * differ only in the sum they form and in the state the event carries.
 */
#include "outcome/PropElementMgr.h"

#include <algorithm>
#include <optional>
#include <string>

#include "config/LocalModelManager.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "outcome/PropElementBase.h"
#include "outcome/PropReviveHeart.h"
#include "persistence/EncodeConfig.h"
#include "state/PropUtil.h"

namespace game {

namespace {
// Stores the item's count as `adjust` makes it from the stored one, then
// raises event 110.
template <class Adjust>
void Change(int id, int count, int refreshState, Adjust adjust) {
    // The inventory's first seeding would overwrite a count stored before it.
    PropUtil::TryInitialize();
    const Prop_prop* row = PropUtil::getItem(id);
    if (!row) {
        Debuger::LogError("PropElementMgr: no item " + std::to_string(id) + " in the item table");
        return;
    }
    const std::optional<int> stored = engine::text::ParseInt(EncodeConfig::getConfig(row->key, "0"));
    EncodeConfig::setConfig(row->key, std::to_string(adjust(stored)));
    // Raised after the write, so a listener that reads the count gets the new one. The payload
    // carries the amount asked for, not the change made: taking 5 from 2 stores 0 and still
    // reports 5.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_PROP_NEWREFRESH, ProprefreshData{refreshState, row->id, count}));
}
}  // namespace

void PropElementMgr::Init() {
    PropUtil::TryInitialize();
    PropReviveHeart::PropFuHuo().InitItem(PropUtil::ID_FUHUO);
}

int PropElementMgr::GetPropCount(int id) {
    return PropUtil::getPropCount(id);
}

void PropElementMgr::AddProp(int id, int count) {
    Change(id, count, ProprefreshData::Added, [count](std::optional<int> stored) {
        // The sum is formed in double, which holds the sum of two ints exactly, so it cannot
        // overflow before it is brought back to int.
        return stored ? engine::SaturateToInt(static_cast<double>(*stored) + count) : 0;
    });
}

void PropElementMgr::ReduceProp(int id, int count) {
    Change(id, count, ProprefreshData::Reduced, [count](std::optional<int> stored) {
        return std::max(0, engine::SaturateToInt(static_cast<double>(stored.value_or(0)) - count));
    });
}

}  // namespace game
