/*
 * Decides whether the player is out of lives and runs the refill timer; the count itself stays in
 * PropUtil, and only the timer and its flag are held here. Timer calls reach their values through
 * stored(), which initialises on first use. A refill is started once, then polled until
 * SecondsLeft gives 0 or less.
 */
#include "state/LivesManager.h"

#include "engine/core/Mathf.h"
#include "persistence/PlayerPrefences.h"
#include "services/bridge/CloudUtils.h"
#include "state/PlayerProfiler.h"
#include "state/PropUtil.h"

namespace game {

namespace {
constexpr std::string_view kHasRechargedLivesKey = "LMHASRECLIVE";

// Adds in double, which holds the sum of two ints exactly, so 2147483647 + 1 cannot overflow
// before SaturateToInt turns it back into an int.
int SaturatedSum(int count, int change) {
    return engine::SaturateToInt(static_cast<double>(count) + change);
}
}  // namespace

LivesManager::Stored& LivesManager::stored() {
    TryInitialize();
    return *storedValues;
}

void LivesManager::TryInitialize() {
    if (isInitialized) return;
    StartingLives = CloudUtils::getInitBallNum();
    storedValues = std::make_unique<Stored>();
    isInitialized = true;
}

void LivesManager::ResetForTests() {
    // The next stored() call builds a new Stored, because the flag is cleared along with it.
    storedValues.reset();
    isInitialized = false;
    StartingLives = shared::GameManager::StartingLives;
}

bool LivesManager::OutOfLives() {
    // Premium ends the test before the count is read, so a premium player with 0 balls is not out
    // of lives.
    if (PlayerProfiler::HavePurchasedPremium()) return false;
    TryInitialize();
    return PropUtil::Get_Ball() < 1;
}

int LivesManager::LivesLeft() {
    TryInitialize();
    return PropUtil::Get_Ball();
}

void LivesManager::TakeLife() {
    PropUtil::Set_Ball(SaturatedSum(PropUtil::Get_Ball(), -1));
}

void LivesManager::RechargeLives(int livesToAdd) {
    PropUtil::Set_Ball(SaturatedSum(PropUtil::Get_Ball(), livesToAdd));
}

void LivesManager::StartLivesRecharging() {
    stored().rechargeStartTime.SetAsNow();
    stored().isRecharging.Set(true);
}

bool LivesManager::LivesAreRechargingNow() {
    return stored().isRecharging.Get();
}

// More left than the recharge lasts means it began in the future (the clock
// set back): it is over, as the count-down reads it.
float LivesManager::SecondsLeft(float secondsForRecharge) {
    // For a period of 600, a start 200 seconds ago leaves 400, one 700 ago gives -100, and one 50
    // ahead gives 650, which becomes 0.
    const float left = secondsForRecharge - stored().rechargeStartTime.GetSecondsSinceNow();
    return left > secondsForRecharge ? 0.0f : left;
}

bool LivesManager::LivesHaveRecharged(float secondsForRecharge, float& secondsUntilRecharge) {
    // A poll that has to start the refill returns false even for a period of 0.
    if (!LivesAreRechargingNow()) {
        StartLivesRecharging();
        secondsUntilRecharge = secondsForRecharge;
        return false;
    }
    secondsUntilRecharge = SecondsLeft(secondsForRecharge);
    return secondsUntilRecharge <= 0;
}

bool LivesManager::LivesHaveRecharged(float secondsForRecharge) {
    float secondsUntilRecharge;
    return LivesHaveRecharged(secondsForRecharge, secondsUntilRecharge);
}

bool LivesManager::HasCompletedRecharge(float secondsForRecharge) {
    // Unlike LivesHaveRecharged, asking here does not start a refill.
    return LivesAreRechargingNow() && SecondsLeft(secondsForRecharge) <= 0;
}

bool LivesManager::HasRechargeLives() {
    return PlayerPrefences::HasKey(kHasRechargedLivesKey);
}

void LivesManager::SetRechargeLives() {
    PlayerPrefences::SetInt(kHasRechargedLivesKey, 1);
    PlayerPrefences::Save();
}

}  // namespace game
