#include "services/monetisation/QvAd_AdMob.h"

#include "platform/AndroidClass.h"
#include "platform/Bridge.h"
#include "services/bridge/NativeUtils.h"

namespace game {

namespace {
namespace Bridge = platform::Bridge;
constexpr auto kAds = platform::AndroidClass::Ads;

// The answer of the advert side; a state that it contradicts moves with it.
bool Ready(AD_Sta_Item& state, std::string_view method) {
    const bool ready = NativeUtils::m_IsEnable && Bridge::CallBool(kAds, method);
    if (ready && !state.isReady()) state.setStaReady();
    if (!ready && state.isReady()) state.setStaNull();
    return ready;
}

void Load(AD_Sta_Item& state, std::string_view method) {
    if (!NativeUtils::m_IsEnable) return;
    state.setStaLoading();
    Bridge::Call(kAds, method);
}

void Show(AD_Sta_Item& state, std::string_view method, int scene) {
    if (!NativeUtils::m_IsEnable) return;
    // The advert is used up; the provider loads the next one itself.
    state.setStaNull();
    Bridge::Call(kAds, method, {scene});
}
}  // namespace

bool QvAd_AdMob::isRewardReady() {
    return Ready(reward_prepare, "isRewardVideoReady");
}

bool QvAd_AdMob::isInsertReady() {
    return Ready(insert_prepare, "isInsertReady");
}

void QvAd_AdMob::loadRewardVideo() {
    Load(reward_prepare, "loadRewardVideo");
}

void QvAd_AdMob::loadInsert() {
    Load(insert_prepare, "loadInsert");
}

void QvAd_AdMob::showRewardVideo(int scene) {
    Show(reward_prepare, "showRewardVideo", scene);
}

void QvAd_AdMob::showInsert(int scene) {
    Show(insert_prepare, "showInsert", scene);
}

}  // namespace game
