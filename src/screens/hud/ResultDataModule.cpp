/*
 * Keeps the state the result screens share and answers the questions they ask about prizes,
 * adverts and each other. A prize goes from a random draw through a weight table to an
 * "item,count" string. Native adverts are timed by comparing the last digit of a counter with a
 * remote list of digits, once to show an advert and once to load it ahead. The bg handle alone
 * decides whether a background exists, so creating and destroying must both keep it up to date.
 */
#include "screens/hud/ResultDataModule.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "outcome/EndGameBase.h"
#include "outcome/ProgressManager.h"
#include "persistence/DataNames.h"
#include "persistence/PlayerPrefences.h"
#include "repository/ResourcesManager.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/DiamondCrownUtil.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/ADUtils.h"
#include "state/LivesManager.h"
#include "state/PlayerProfiler.h"

namespace game {

namespace {
int ClockSeed() {
    // The cast cuts the milliseconds down to an int; that is enough for a seed, but the value is
    // no usable time.
    return static_cast<int>(engine::Clock::EpochMs());
}
bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}
}  // namespace

// Adding 1 keeps the two generators from starting with the same seed, and so the same sequence,
// when both clock reads fall in one millisecond.
ResultDataModule::ResultDataModule() : mRandom(ClockSeed()), mMysticRandom(ClockSeed() + 1) {}

std::string ResultDataModule::GetName() {
    return std::string(DataNames::ResultDataModule);
}

void ResultDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_LAST_MAX_SCORE, this);
}

void ResultDataModule::HandleEvent(const EventObject& event) {
    if (static_cast<LocalMessageType>(event.m_eventId) == LocalMessageType::CC_LAST_MAX_SCORE)
        mLastMaxScore = ProgressManager::GetProgress();
}

bool ResultDataModule::ShowCrown() {
    return DiamondCrownUtil::ifUseCrownInWorld(GameManager::WorldNum());
}

bool ResultDataModule::IsPassedLevel() {
    const std::string key = std::string(EndGameBase::kPassLevel) + std::to_string(GameManager::WorldNum());
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

bool ResultDataModule::PassLevel() {
    return GameHud::worldJustCompleted;
}

bool ResultDataModule::IsOpenResult() {
    const auto& views = Singleton<ViewModuleManager>::GetSingleton();
    for (const std::string* name :
         {&ViewsName::ResultCountDownViewModule, &ViewsName::ResultDoubleRewardViewModule,
          &ViewsName::ResultLevelViewModule, &ViewsName::ResultNormalViewModule})
        if (views.IsOpened(*name)) return true;
    return false;
}

std::string ResultDataModule::GetRandomPropID() {
    const int r = mRandom.Range(1, 100);
    std::string prop = PropForDraw(r, PlayerProfiler::HavePurchasedPremium());
    Debuger::Log("random = " + std::to_string(r) + " =prop  == " + prop);
    return prop;
}

// Adds up the weights and returns the first prize whose running sum reaches r. The normal sums are
// 40, 60, 70, 90 and 100, so r = 65 gives "3,2". With premium they are 0, 30, 50, 80 and 100, so
// "1,10" cannot come up for r of 1 or more. The fallback needs an r above the total of 100.
// Weights and prizes are matched by index and must stay in step.
std::string ResultDataModule::PropForDraw(int r, bool premium) const {
    const auto& weights = premium ? Infinite_Random_Probability : Random_Probability;
    int sum = 0;
    for (size_t i = 0; i < weights.size() && i < RandomList_normal.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return RandomList_normal[i];
    }
    return kFallbackProp;
}

bool ResultDataModule::HasRatedGame() {
    return PlayerPrefences::HasKey(kRateGameKey);
}

void ResultDataModule::FlagHasRatedGame() {
    PlayerPrefences::SetInt(kRateGameKey, 1);
}

bool ResultDataModule::CanShowMystic() {
    const std::string today = DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd");
    // With nothing stored the empty default differs from the date, so the gift can be shown. The
    // stored text must use this same date format for the comparison to work.
    return engine::PlayerPrefs::GetString(kShowMysticGiftKey, "") != today;
}

bool ResultDataModule::CloudOpenNative() {
    // A remote value that is not a number parses to no value, which is unequal to 1 and so counts
    // as off.
    return GameManager::HasInternet() &&
           engine::text::ParseInt(CloudUtils::GameCloudValue("key_show_native", "0")) == 1;
}

std::vector<int> ResultDataModule::GetNativeTails() {
    const std::string text = CloudUtils::GameCloudValue("key_native_tails", "4");
    std::vector<int> tails;
    for (const auto part : engine::text::Split(text, ',')) {
        if (const auto tail = engine::text::ParseInt(part))
            tails.push_back(*tail);
        else
            Debuger::LogError("ResultDataModule: a native-advert tail is not a number: \"" +
                              std::string(part) + "\"");
    }
    std::sort(tails.begin(), tails.end());
    return tails;
}

bool ResultDataModule::CanShowNativeAd() {
    if (!ADUtils::CanShowAdbLowNativeAd() && !ADUtils::CanShowAdbHighNativeAd() &&
        !ADUtils::CanShowAdxHighNativeAd())
        return false;
    if (!CloudOpenNative() || PlayerProfiler::HavePurchasedPremium()) return false;
    // With 14 lives left the digit is 4, so a tail list of "4" makes the advert due at 14 and
    // again at 4.
    return Contains(GetNativeTails(), LivesManager::LivesLeft() % 10);
}

void ResultDataModule::PreloadNativeAd() const {
    if (!CloudOpenNative()) return;
    const bool premium = PlayerProfiler::HavePurchasedPremium();
    const int d = (premium ? mOpenTimes : LivesManager::LivesLeft()) % 10;
    if (NativeAdDueSoon(GetNativeTails(), d, premium)) ADUtils::RequestNativeAd();
}

// With the single tail 4 and no premium, d = 6 or 5 gives true, while 7 is still too far off and 4
// is the tail itself. With premium the counter rises, so 2 and 3 give true.
bool ResultDataModule::NativeAdDueSoon(const std::vector<int>& tails, int d, bool premium) {
    if (Contains(tails, d)) return false;
    return std::any_of(tails.begin(), tails.end(),
                       [&](int t) { return premium ? (d < t && t - d <= 2) : (t < d && d - t < 3); });
}

void ResultDataModule::CreateBackground() {
    if (bg) return;
    const auto uiRoot = Singleton<ViewModuleManager>::GetSingleton().GetUIRoot();
    const auto source = ResourcesManager::Load<engine::Template>(kBackgroundTemplate);
    if (!source || !uiRoot) {
        // The message names the template if that failed to load, and otherwise the UI root.
        Debuger::LogError(std::string("ResultDataModule: no ") + (source ? "UI root" : kBackgroundTemplate) +
                          " for the result background");
        return;
    }
    bg = engine::Instantiate(source, uiRoot->transform());
    if (!bg) return;
    bg->transform()->SetLocalPosition(engine::Vector3::zero());
    bg->transform()->SetLocalScale(engine::Vector3::one());
}

void ResultDataModule::DestroyBackgroundWhenNoResult() {
    if (IsOpenResult()) return;
    if (bg) engine::Destroy(bg);
    // CreateBackground returns early while a handle is held, so the handle is emptied to let the
    // next result screen build a new background.
    bg = {};
}

}  // namespace game
