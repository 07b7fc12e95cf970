// The lives of the HUD: the start-up recharge check, the get-lives clock,
// the lives rewards and the purchase of unlimited lives.

#include <string>

#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/PlayerPrefences.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/monetisation/UmengUtils.h"
#include "state/LivesManager.h"

namespace game {

namespace {
// The two reports differ only in the action field: 2 when the purchase is asked for, 4 when it
// fails.
constexpr const char* kPurchaseAsked = "scenes=86&action=2&purchaseTime=0&purchasetoken=0&signature=0";
constexpr const char* kPurchaseFailed = "scenes=86&action=4&purchaseTime=0&purchasetoken=0&signature=0";

void GameHudLivesRaise(LocalMessageType type) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(type));
}

// The player has played a session before. The player data module keeps the
// flag in the store, so without the registered module one made here reads
// the same entry.
bool IsFirstSessionPlay() {
    const auto* registered = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(
        DataNames::PlayerDataModule);
    if (registered) return registered->IsFirstSessionPlay();
    return PlayerDataModule().IsFirstSessionPlay();
}
}  // namespace

void GameHud::CheckBallsHaveRecharged() {
    if (IsFirstSessionPlay() || !LivesManager::OutOfLives()) return;
    // A missing key, a zero or a negative stored value falls through to the default below, which
    // depends on whether the device can show video ads.
    float seconds = PlayerPrefences::HasKey(RLRecSecs) ? PlayerPrefences::GetFloat(RLRecSecs) : 0;
    if (seconds <= 0)
        seconds = DeviceQualityChecker::CanShowVideoAdsOnDevice()
                      ? GameManager::SecondsPerRecharge
                      : GameManager::SecsPerRechargePoorQualityDevice;
    // The lives are granted straight through LivesManager and not through AddBalls, so this check
    // neither moves the HUD state nor raises a reward event.
    if (LivesManager::HasCompletedRecharge(seconds))
        LivesManager::RechargeLives(GameManager::LivesPerRecharge);
}

void GameHud::ConfigureGetLivesMenu() {
    const bool video = ADUtils::adCanShow(ADUtils::SENCE_RESLUT, ADUtils::TYPE_AD_VIDEO);
    const float recharge = video ? GameManager::SecondsPerRecharge : GameManager::SecondsPerRechargeShort;
    // The interval is stored before the clock is set up, so CheckBallsHaveRecharged later measures
    // against the same interval this screen used.
    RememberLastRechargeSeconds(recharge);
    float secondsLeft = 0;
    float countdown = 0;
    // If the recharge is already complete, the player still sees a count-down of
    // SecondsPerFakeRecharge, and the lives come when the clock calls back. Otherwise the clock
    // runs for the seconds LivesHaveRecharged reports as left.
    if (LivesManager::LivesHaveRecharged(recharge, secondsLeft)) {
        countdown = GameManager::SecondsPerFakeRecharge;
        getLivesTimeIsFake = true;
    } else {
        countdown = secondsLeft;
        getLivesTimeIsFake = false;
    }
    // RewardForRecharge is handed over as the clock's callback. Without a clock, the stored
    // interval and the fake flag are still updated.
    if (getLivesClockUtils) getLivesClockUtils->Initialize(countdown, &GameHud::RewardForRecharge);
}

void GameHud::LivesClockUtilsInitialize() {
    ConfigureGetLivesMenu();
}

// An unearned reward leaves the lives and the HUD state untouched and raises no event.
void GameHud::RewardForVideo(bool rewardEarned) {
    if (!rewardEarned) return;
    AddBalls(GameManager::LivesPerVideo);
    GameHudLivesRaise(LocalMessageType::CC_LIVE_PERVIDEO);
}

void GameHud::RewardForRecharge() {
    AddBalls(GameManager::LivesPerRecharge);
    GameHudLivesRaise(LocalMessageType::CC_LIVE_PERRECHARGE);
}

// Both rewards pass through here, so each one also moves the HUD to GetLivesDisappearing. The
// lives are added before the reward event goes out.
void GameHud::AddBalls(int ballsToAdd) {
    LivesManager::RechargeLives(ballsToAdd);
    state = State::GetLivesDisappearing;
}

void GameHud::RememberLastRechargeSeconds(float seconds) {
    PlayerPrefences::SetFloat(RLRecSecs, seconds);
}

void GameHud::TryPurchase(bool proceed) {
    if (!proceed) return;
    UmengUtils::SendMessageByID(GAEventType::CLICKBUY);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU, kPurchaseAsked, true);
    // The busy screen opens before the purchase starts because both callbacks close it. Opened
    // afterwards, it could stay up if a callback had already run.
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ProcessViewModule);
    IAPManager::PurchaseProduct(
        IAPManager::getProductInfo(UnlimitedLivesProduct),
        [](const Prop_product&) {
            // The success callback here does nothing but close the busy screen; it changes neither
            // the lives nor the HUD state.
            Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ProcessViewModule);
        },
        &GameHud::OnPurchaseFailed);
}

// The response code is ignored, so every failure sends the same report.
void GameHud::OnPurchaseFailed(int /*response*/) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_NEIGOU, kPurchaseFailed, true);
    // The busy screen closes with the failure, not 20 s later.
    Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ProcessViewModule);
}

}  // namespace game
