#pragma once
// The lives are the count of inventory item 1 (PropUtil::Get_Ball); this is
// the small layer over it: the out-of-lives test with its premium exemption,
// taking and adding lives, and the refill timer that runs while the player is
// out of lives and survives a restart ("RIS" recharging, "RTI" its start).
// "RIS" is only ever set to true: each period is measured from the last
// StartLivesRecharging. The refill itself (its length, its lives, the
// count-down screens) is the run's and the HUD's.

#include <memory>
#include <string>

#include "persistence/Persistant.h"
#include "state/GameManagerShared.h"

namespace game {

class LivesManager {
public:
    // The cap the inventory keeps item 1 under.
    static constexpr int MaximumLives = 9999999;
    // The lives a new player starts with: the run's default until
    // TryInitialize takes the remote initial ball count.
    static inline int StartingLives = shared::GameManager::StartingLives;

    // Once per process: the remote starting lives and the stored refill timer.
    static void TryInitialize();

    // Never while premium is held; otherwise fewer than one life.
    static bool OutOfLives();
    static bool HasALife() { return !OutOfLives(); }
    static int LivesLeft();
    static std::string LivesLeftAsString() { return std::to_string(LivesLeft()); }
    // Both go through the inventory, which ignores them while premium is held.
    static void TakeLife();
    static void RechargeLives(int livesToAdd);

    // The refill period starts now.
    static void StartLivesRecharging();
    static bool LivesAreRechargingNow();
    // While recharging: the seconds still to wait, and whether none are
    // left. Otherwise it starts the refill, gives the whole period and false.
    static bool LivesHaveRecharged(float secondsForRecharge, float& secondsUntilRecharge);
    static bool LivesHaveRecharged(float secondsForRecharge);
    static bool HasCompletedRecharge(float secondsForRecharge);

    // The marker "LMHASRECLIVE"; setting it saves the store at once.
    static bool HasRechargeLives();
    static void SetRechargeLives();

    // Forgets the initialisation and the loaded timer, as in a fresh process.
    static void ResetForTests();

private:
    struct Stored {
        Persistant::Bool isRecharging{"RIS", "Is Recharging"};
        Persistant::DateTime rechargeStartTime{"RTI", "Recharge Start Time"};
    };
    static Stored& stored();
    static float SecondsLeft(float secondsForRecharge);

    static inline std::unique_ptr<Stored> storedValues;
    static inline bool isInitialized = false;
};

}  // namespace game
