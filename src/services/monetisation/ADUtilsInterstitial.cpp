// The interstitials on timing: the count-down that prepares them, the result
// screens' timed showing, and the remote choice between its two forms.

#include "framework/DebugConfig.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/PlayerPrefences.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/InterstitialTimer.h"
#include "state/GameManagerShared.h"
#include "state/PlayerProfiler.h"

namespace game {

namespace {
constexpr float kCountDownStepSeconds = 5;
// Runs ended since the app was installed, counted by the end of every run.
constexpr std::string_view kResultPlayTimes = "result_play_times";
// The interstitial of the timed showing belongs to the result.
constexpr int kTimedScene = ADUtils::SENCE_RESLUT;

// The interval the timed interstitials keep has passed (or none was shown
// yet). The first session is the player's first with adverts: the flag
// lives in the store.
bool IntervalPassed() {
    const auto since = InterstitialTimer::SecondsSinceLastInterstitial();
    if (!since) return true;
    const int interval = PlayerDataModule::AdmobIsFirstSession()
                             ? shared::GameManager::SecsFirstInterstitial
                             : shared::GameManager::SecsSecondInterstitial;
    return *since >= interval;
}

bool TimedInterstitialsBlocked() {
    return PlayerProfiler::HavePurchasedPremium() ||
           (!DebugConfig::IsRelease && DebugConfig::DisableInterstitial()) || !IntervalPassed();
}
}  // namespace

engine::Routine ADUtils::CountDownScreenAds() {
    while (!PlayerProfiler::HavePurchasedPremium()) {
        if (!TimedInterstitialsBlocked() && !adCanShow(kTimedScene, TYPE_AD_IMAGE)) prepareAd(TYPE_AD_IMAGE);
        co_await engine::RealSeconds{kCountDownStepSeconds};
    }
}

bool ADUtils::TryShowTimed(bool countPlays) {
    bool shown = false;
    const bool playedEnough =
        !countPlays || PlayerPrefences::GetInt(kResultPlayTimes, 0) >= kInterstitialPlayTimes;
    if (playedEnough && !TimedInterstitialsBlocked()) {
        if (adCanShow(kTimedScene, TYPE_AD_IMAGE)) {
            showAd(kTimedScene, TYPE_AD_IMAGE);
            InterstitialTimer::ResetInterstitialTimer();
            shown = true;
        } else {
            prepareAd(TYPE_AD_IMAGE);
        }
    }
    if (ResultCanShowSmallVideoHandler) ResultCanShowSmallVideoHandler(!shown);
    return shown;
}

bool ADUtils::TryShowTimeScreenAds() {
    return TryShowTimed(false);
}

bool ADUtils::TryShowTimeAndPlayNumberAds() {
    return TryShowTimed(true);
}

void ADUtils::CloudImageMethon() {
    if (PlayerProfiler::HavePurchasedPremium()) return;
    const std::string choice = CloudUtils::GameCloudValue("key_cloud_image_abtest", "1");
    if (choice == "1")
        TryShowTimeScreenAds();
    else if (choice == "2")
        TryShowTimeAndPlayNumberAds();
}

}  // namespace game
