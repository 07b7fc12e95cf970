/*
 * Passes advert requests to the current QvAdManager provider and records in static state what was
 * asked, so that a later answer can be matched to it. Videos from showAd and NewShowAd meet in
 * RequestVideo, which fills s_pendingVideo and m_RewardType before the provider plays;
 * OnADCallbackMessage takes the request off again. Images go straight from showAd to the provider
 * and leave their scene in s_pendingImage. Readiness is checked by adCanShow and NewShowAd, not by
 * showAd. The hot-video count is kept apart from this, in EncodeConfig, as a date and a number.
 */
#include "services/monetisation/ADUtils.h"

#include <limits>
#include <string>

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/core/Log.h"
#include "framework/DateTimeTool.h"
#include "framework/DebugConfig.h"
#include "framework/EventSystem.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "numeric/Helpers.h"
#include "persistence/EncodeConfig.h"
#include "services/bridge/BridgeChecks.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/QvAdManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"

namespace game {

namespace {
// The toasts of a video that cannot play, and how long they stay.
constexpr int kTextOffline = 359;
constexpr int kTextNoVideo = 470;
constexpr float kToastSeconds = 2;
constexpr std::string_view kDayPattern = "yyyy-MM-dd";

// The scenes whose video requests mark a shield advert as asked for today.
bool IsShieldOrGameScene(int scene) {
    switch (scene) {
        case ADUtils::SENCE_FREE_SHIELD:
        case ADUtils::SENCE_GAME:
        case ADUtils::SCENCE_RESULT_SHIED:
        case ADUtils::SCENCE_RESULT_SHIED_2:
            return true;
        default:
            // The four select-prop scenes are numbered 37 to 40 without a gap, so 38 passes and 41
            // (SCENCE_GAME_FUGUO) does not. A new scene must not be numbered into this range
            // unless it should raise the event too.
            return scene >= ADUtils::SENCE_SELECTPROP_LEVITATE_1 &&
                   scene <= ADUtils::SCENCE_SELECTPROP_SHIED_2;
    }
}

bool InterstitialsDisabled() {
    // In a release build the switch is not even read, so it can hold images back only in other
    // builds.
    return !DebugConfig::IsRelease && DebugConfig::DisableInterstitial();
}

void LogAd(const std::string& line) {
    if (QvLog::LOG_AD) engine::Log::Error("ADUtils : " + line);
}

std::string Today() {
    return DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), kDayPattern);
}

// Today's hot-video count: a count stored for another day is 0.
int HotVideosToday() {
    // No reset runs at midnight; the date comparison does that work. A count of 3 stored yesterday
    // reads as 0 today.
    if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_VIDEO_HOT_DATE, "") != Today()) return 0;
    const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_VIDEO_HOT_COUNT, "0");
    // Unparsable text and a negative number both fall through to the error line, so callers never
    // get a count below 0.
    if (auto count = BridgeChecks::ParseDecimal(stored); count && *count >= 0) return *count;
    engine::Log::Error("ADUtils: the stored hot-video count \"" + stored +
                       "\" is not a count; it counts as 0");
    return 0;
}
}  // namespace

void ADUtils::InitAllAd() {
    s_videoAllowed = DeviceQualityChecker::CanShowVideoAdsOnDevice();
}

bool ADUtils::adCanShow(int /*scene*/, int type) {
    QvAdItem* provider = QvAdManager::Provider();
    if (!provider) return false;
    if (type == TYPE_AD_VIDEO) {
        // Tests whether an answer is held, not what it says: a held false is not evaluated again.
        // InitAllAd fills the optional, which makes the dereference below valid.
        if (!s_videoAllowed) InitAllAd();
        return *s_videoAllowed && provider->isRewardReady();
    }
    if (type == TYPE_AD_IMAGE) return !InterstitialsDisabled() && provider->isInsertReady();
    return false;
}

void ADUtils::prepareAd(int type) {
    QvAdItem* provider = QvAdManager::Provider();
    if (!provider) return;
    if (type == TYPE_AD_VIDEO) provider->loadRewardVideo();
    if (type == TYPE_AD_IMAGE && !InterstitialsDisabled()) provider->loadInsert();
}

void ADUtils::showAd(int scene, int type) {
    if (type == TYPE_AD_VIDEO) {
        RequestVideo(scene, -1);
        return;
    }
    if (type != TYPE_AD_IMAGE) {
        engine::Log::Error("ADUtils: no advert type " + std::to_string(type));
        return;
    }
    QvAdItem* provider = QvAdManager::Provider();
    if (!provider) return;
    if (InterstitialsDisabled()) {
        LogAd("interstitials are switched off; the image of scene " + std::to_string(scene) +
              " is not shown");
        return;
    }
    // Set before the provider is called, so a "shown" report that arrives inside showInsert finds
    // its scene.
    s_pendingImage = scene;
    NativeUtils::Instance();
    LogAd("image of scene " + std::to_string(scene));
    provider->showInsert(scene);
}

void ADUtils::NewShowAd(int scene, int type, int analyticsScene) {
    // A missing provider or an unknown type also makes adCanShow false, so those cases end in a
    // toast as well.
    if (!adCanShow(scene, type)) {
        const int text = Helpers::HasInternetConnection() ? kTextNoVideo : kTextOffline;
        ViewTools::ShowToast(TextById(text), kToastSeconds);
        return;
    }
    // Calls RequestVideo directly because showAd would pass -1 and lose the analytics code; an
    // image has no use for the code.
    if (type == TYPE_AD_VIDEO)
        RequestVideo(scene, analyticsScene);
    else
        showAd(scene, type);
}

void ADUtils::RequestVideo(int scene, int analyticsScene) {
    QvAdItem* provider = QvAdManager::Provider();
    if (!provider) return;
    // There is one slot: if scene 5 is asked for while 3 is pending, a late answer for 3 is
    // refused.
    if (s_pendingVideo)
        LogAd("the video of scene " + std::to_string(s_pendingVideo->scene) + " was not answered; scene " +
              std::to_string(scene) + " replaces it");
    // Must precede the event and the provider call, since an answer given inside showRewardVideo
    // is matched against this value.
    s_pendingVideo = PendingVideo{scene, analyticsScene};
    m_RewardType = scene;
    if (IsShieldOrGameScene(scene))
        Singleton<EventSystem>::GetSingleton().DispatchEvent(
            EventObject(LocalMessageType::CC_SHOW_NORMAL_DUN_AD));
    // The advert side's messages reach the bridge object; a provider that
    // reports the video finished at once answers before this returns.
    NativeUtils::Instance();
    LogAd("video of scene " + std::to_string(scene));
    provider->showRewardVideo(scene);
}

bool ADUtils::CanShowHotVideoByCount() {
    // With the limit of 3, counts 0, 1 and 2 pass and 3 does not.
    return HotVideosToday() < mHotVideoMaxPerDay;
}

bool ADUtils::CanShowHitTopRewardVideo(int /*scene*/) {
    return false;
}

void ADUtils::ShowHitTopRewardedVideo(int scene) {
    showAd(scene, TYPE_AD_VIDEO);
}

void ADUtils::AddHotVideoShowNum() {
    // Read before today's date is written. In the other order yesterday's 3 would pass for today's
    // count and become 4 instead of 1.
    const int count = HotVideosToday();
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_VIDEO_HOT_DATE, Today());
    // At the largest int the count stays put, as adding 1 would overflow.
    const int next = count < std::numeric_limits<int>::max() ? count + 1 : count;
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_VIDEO_HOT_COUNT, std::to_string(next));
}

void ADUtils::RequestNativeAd() {
    LogAd("native adverts are not loaded");
}

void ADUtils::ShowNativeAd(engine::Ref<engine::GameObject> /*button*/,
                           engine::Ref<ui::TextureWidget> /*texture*/, engine::Ref<ui::Label> /*label*/,
                           engine::Ref<ui::Label> /*explain*/) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_RESULT, "scenes=7&action=2&level=199", true);
}

void ADUtils::ResetForTests() {
    // The stored hot-video count, mHotVideoMaxPerDay and the installed handlers are left as they
    // are.
    s_pendingVideo.reset();
    s_pendingImage.reset();
    s_videoAllowed.reset();
    m_RewardType = -1;
}

}  // namespace game
