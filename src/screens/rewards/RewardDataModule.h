#pragma once
// The rank rewards of the reward level (registered as "RewardDataModule"):
// the rewards by rank section, and a clock that runs from the online
// service's current time to the end of the ranking period so that screens
// can show the time left. The service's answers raise event 92 with the
// period state; while the ranking runs the clock is read from the stored
// times and ticks once a second in real time, otherwise it stops and keeps
// its value. It raises no event and stores nothing.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "screen_registry/DataModule.h"
#include "screens/rewards/RewardData.h"
#include "state/RewardDataModuleShared.h"

namespace game {

class RewardDataModule : public DataModule, public shared::RewardDataModule {
public:
    // The highest rank of each section with its rewards, in insertion order
    // (ascending); the last section also takes every worse rank.
    using RewardTable = std::vector<std::pair<int, std::vector<RewardData>>>;

    RewardDataModule();

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    // Event 92: Time_Not_Reward reloads the clock from storage and starts it
    // once; any other state stops it.
    void HandleEvent(const EventObject& event) override;

    int64_t CurrTime() const { return currTime; }
    void SetCurrTime(int64_t value) { currTime = value; }
    int64_t EndTime() const { return endTime; }
    void SetEndTime(int64_t value) { endTime = value; }
    const RewardTable& DicReward() const { return mDicReward; }

    std::vector<RewardData> GetCurrReward(int rank) const;
    // "" for rank 1, "{p+1}~{k}" for the section, "10001+" for the last.
    std::string GetCurrRankSection(int rank) const;

    // One step at once, then one every t seconds of real time: the clock
    // must not follow the run's time scale.
    engine::Routine Timing(float t);

private:
    int64_t currTime = 0;
    int64_t endTime = 0;
    RewardTable mDicReward;
};

}  // namespace game
