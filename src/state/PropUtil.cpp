#include "state/PropUtil.h"

#include <algorithm>
#include <optional>
#include <string>

#include "config/LocalModelManager.h"
#include "engine/Text.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "state/SmallLevelDataModule.h"

namespace game::PropUtil {

namespace {
std::optional<std::string> CountKey(int id) {
    const auto* row =
        Singleton<LocalModelManager>::GetSingleton().GetProp_propModelInstance().GetElementById(id);
    if (!row) {
        Debuger::LogError("PropUtil: no item " + std::to_string(id) + " in the item table");
        return std::nullopt;
    }
    return row->key;
}
}  // namespace

// No stored inventory exists yet, so the count reads as unreadable.
int Get_Ball() {
    return 10;
}

int getPropCount(int id) {
    const auto key = CountKey(id);
    if (!key) return 0;
    return engine::text::ParseInt(EncodeConfig::getConfig(*key, "0")).value_or(0);
}

void Set_Play_Color_Ball(int ballnum) {
    const auto key = CountKey(COLOR_BALL_ID);
    if (!key) return;
    EncodeConfig::setConfig(*key,
                            std::to_string(std::min(ballnum, shared::SmallLevelDataModule::mMaxCaiBall)));
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_PROP_REFRESH, COLOR_BALL_ID));
}

}  // namespace game::PropUtil
