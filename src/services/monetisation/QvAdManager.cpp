#include "services/monetisation/QvAdManager.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace game {

void AD_Sta_Item::setStaLoading() {
    sta = Sta::Loading;
    staTime = engine::Clock::EpochMs();
}

void QvAdManager::loadRewardVideo() {
    if (adItem) adItem->loadRewardVideo();
}

void QvAdManager::showRewardVideo() {
    if (adItem) adItem->showRewardVideo();
}

void QvAdManager::loadInsert() {
    if (adItem) adItem->loadInsert();
}

bool QvAdManager::playInsertLogic() {
    const bool ready = isInsertReady();
    engine::Log::Error("QvAdManager playInsertLogic 插屏是否准备好" + engine::text::FormatBool(ready));
    if (ready) {
        adItem->showInsert();
        return true;
    }
    loadInsert();
    return false;
}

std::string QvAdManager::getMessage() const {
    return "插屏是否准备好" + engine::text::FormatBool(isInsertReady()) + "奖励是否准备好" +
           engine::text::FormatBool(isRewardReady());
}

}  // namespace game
