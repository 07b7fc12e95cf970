/*
 * Loads go straight to the provider, while shows go through ADUtils::showAd. The provider may be
 * taken away, so each use of adItem tests it first.
 */
#include "services/monetisation/QvAdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "services/monetisation/ADUtils.h"

namespace game {

namespace {
// The test menu's adverts belong to no scene.
constexpr int kNoScene = 0;
}  // namespace

// The pointer is borrowed from adItem and is valid only while that provider is kept, so it should
// not be stored.
QvAdItem* QvAdManager::Provider() {
    auto manager = Instance();
    return manager ? manager->adItem.get() : nullptr;
}

void QvAdManager::loadRewardVideo() {
    if (adItem) adItem->loadRewardVideo();
}

void QvAdManager::showRewardVideo() {
    if (adItem) ADUtils::showAd(kNoScene, ADUtils::TYPE_AD_VIDEO);
}

void QvAdManager::loadInsert() {
    if (adItem) adItem->loadInsert();
}

bool QvAdManager::playInsertLogic() {
    // Without a provider this is false and loadInsert does nothing, so the call just logs and
    // returns false.
    const bool ready = isInsertReady();
    engine::Log::Error("QvAdManager playInsertLogic 插屏是否准备好" + engine::text::FormatBool(ready));
    if (ready) {
        ADUtils::showAd(kNoScene, ADUtils::TYPE_AD_IMAGE);
        return true;
    }
    loadInsert();
    return false;
}

std::string QvAdManager::getMessage() const {
    // Asked in the text's order: each asks the phone's side.
    const bool insert = isInsertReady();
    const bool reward = isRewardReady();
    return "插屏是否准备好" + engine::text::FormatBool(insert) + "奖励是否准备好" +
           engine::text::FormatBool(reward);
}

}  // namespace game
