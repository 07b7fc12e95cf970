/*
 * Looks up rewards and rank labels in a fixed table and keeps a clock for the ranking period. An
 * event with the period state either stops the clock or reloads both times from storage and has
 * the Timing coroutine advance currTime up to endTime. Both lookups walk the table from the first
 * section, so its rows must stay in ascending order of rank with the open-ended section last.
 */
#include "screens/rewards/RewardDataModule.h"

#include "engine/core/Text.h"
#include "framework/CoroutineManager.h"
#include "framework/Debuger.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "services/online/LeaderboardDataManager.h"

namespace game {

namespace {
using Statue = LeaderboardDataManager::LeaderboardRewardStatue;

int64_t StoredTime(EncodeConfig::Key key) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, "0");
    const auto value = engine::text::ParseInt64(text);
    if (!value) Debuger::LogError("RewardDataModule: stored time is not a number: " + text);
    return value.value_or(0);
}
}  // namespace

RewardDataModule::RewardDataModule() {
    const RewardData wystra{111, 1, "WystraBall"};
    const RewardData snow{106, 1, "xueqiu"};
    mDicReward = {
        {1, {wystra, {1, 999, "ball_1"}, {6, 199, "super_heart"}, {3, 199, "shield_1"}}},
        {5, {wystra, {1, 999, "ball_1"}, {6, 99, "super_heart"}, {3, 99, "shield_1"}}},
        {100, {wystra, {1, 499, "ball_1"}, {5, 99, "fuhuo"}, {3, 49, "shield_1"}}},
        {1000, {snow, {1, 499, "ball_1"}, {5, 49, "fuhuo"}, {3, 29, "shield_1"}}},
        {10000, {snow, {1, 299, "ball_1"}, {5, 29, "fuhuo"}, {3, 19, "shield_1"}}},
        {50000, {{1, 19, "ball_1"}, {3, 3, "shield_1"}, {5, 4, "fuhuo"}, {1014, 9, "frag_icon"}}},
    };
}

std::string RewardDataModule::GetName() {
    return std::string(DataNames::RewardDataModule);
}

void RewardDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LOGO_REWARD, this);
}

void RewardDataModule::HandleEvent(const EventObject& event) {
    if (static_cast<LocalMessageType>(event.m_eventId) != LocalMessageType::CC_REFRESH_LOGO_REWARD) return;
    const Statue* state = event.GetPayload<Statue>();
    // An event without a payload counts as a stop, too.
    if (!state || *state != Statue::Time_Not_Reward) {
        CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_Leaderboard);
        return;
    }
    currTime = StoredTime(EncodeConfig::Key::KEY_CURRENTTIME);
    endTime = StoredTime(EncodeConfig::Key::KEY_ENDTIME);
    // A second coroutine would add its own 1000 per second to currTime, so a running one is kept
    // and goes on from the reloaded times.
    if (!CoroutineManager::ContainsCoroutine(CoroutineManagerType::WAIT_FOR_Leaderboard))
        CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_Leaderboard, Timing(1.0f));
}

std::vector<RewardData> RewardDataModule::GetCurrReward(int rank) const {
    for (size_t i = 0; i < mDicReward.size(); ++i) {
        const auto& [key, rewards] = mDicReward[i];
        // Rank 3 passes key 1 and stops at 5; rank 60000 finds no key large enough and takes the
        // last row.
        if (i + 1 == mDicReward.size() || key >= rank) return rewards;
    }
    return {};
}

std::string RewardDataModule::GetCurrRankSection(int rank) const {
    int previous = 0;
    for (size_t i = 0; i < mDicReward.size(); ++i) {
        const int key = mDicReward[i].first;
        if (i + 1 == mDicReward.size()) return "10001+";
        if (rank == 1) return "";
        // For rank 50 the rows 1 and 5 are passed, so previous is 5 and key is 100, giving
        // "6~100".
        if (key >= rank) return std::to_string(previous + 1) + "~" + std::to_string(key);
        previous = key;
    }
    return "";
}

engine::Routine RewardDataModule::Timing(float t) {
    while (true) {
        // The step is 1000 milliseconds whatever t is, so the clock keeps real pace only with t =
        // 1, the value HandleEvent passes.
        currTime += 1000;
        if (currTime >= endTime) {
            // Held at the end, since the last step of 1000 may overshoot it.
            currTime = endTime;
            CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_Leaderboard);
            co_return;
        }
        co_await engine::RealSeconds{t};
    }
}

}  // namespace game
