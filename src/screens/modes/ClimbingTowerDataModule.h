#pragma once
// The climbing tower (registered as "ClimbingTowerDataModule"): six floors,
// each a run of same-world rows of the floor reward table, climbed in order
// on the tower health of the inventory. It holds the floor table, built once,
// and reads and writes the climb's stored state at every access: the current
// floor (7 once all six are cleared), the phase, the best progress on the
// floor and each floor's two reward bits, which are never restored, so a
// climb started again pays no second reward. It takes no events.
//
// Its shared half (state/SideModeLevels.h) carries the run flag IsClimbing
// and the hooks the run, the HUD and the level reward screen ask; the side
// modes' install points them here.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "screen_registry/DataModule.h"
#include "state/SideModeLevels.h"

namespace game {

class ClimbingTowerDataModule : public DataModule, public shared::ClimbingTowerDataModule {
public:
    // One floor: its world and its rewards in table order (0: the 50 %
    // reward, 1: the 100 % reward).
    struct LevelData {
        std::vector<Reward> rewards;
        int level = 0;
    };
    static constexpr int kFloors = 6;
    static constexpr int kOverFloor = 7;
    static constexpr int kStartHealth = 5;
    static constexpr int kToastTitle = 372, kToastText = 373;
    static constexpr float kToastSeconds = 3;

    ClimbingTowerDataModule();

    std::string GetName() override { return "ClimbingTowerDataModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    static int CurrentLevelIndex();
    // A floor outside 1..7 is not stored.
    static void SetCurrentLevelIndex(int floor);
    static EPhase CurrentPhase();
    static int CurrentLevelMaxProgress();
    static bool PlayMaskAni();
    static bool Reset();
    // True re-arms the floors' start toasts first.
    static void SetReset(bool reset);
    static bool IsOver();
    // The current floor's world and rewards; a floor the table lacks (7 once
    // the tower is over) logs "climb tower with null reference" and gives 0
    // and no rewards.
    int Level() const;
    std::vector<Reward> Rewards() const;

    static bool HasReward();
    // Records a finished tower run's percentage on the current floor and
    // moves the phase; nothing when it does not beat the floor's best.
    static void SetPhase(int progress);
    // The 50 % reward of the current floor has been taken.
    static bool IsRewardReceived();
    // The floor's start toast, once per floor, only while climbing.
    static void ShowToast();
    static void ResetToast();

    // The floor's reward bits: 1 = the 50 % reward waits, 2 = the 100 % one.
    static int RewardState(int floor);

    const std::map<int, LevelData>& RewardDic() const { return mRewardDic; }
    // The pointing hand of the tower screen beside floors 1 to 6.
    std::vector<engine::Vector3> handPos;

private:
    std::map<int, LevelData> mRewardDic;
};

}  // namespace game
