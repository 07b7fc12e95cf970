/*
 * Checks which rewards and which rank text belong to a leaderboard rank, and how the reward clock
 * runs, stops and reloads. The clock tests write the current and end time to the config, hand the
 * module a refresh event with a state, and then run frames, so Store has to come before Raise. The
 * clock is a coroutine under one fixed slot of the static coroutine manager, which is how the
 * tests see whether it is running.
 */
#include "screens/rewards/RewardDataModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/CoroutineManager.h"
#include "persistence/EncodeConfig.h"
#include "services/online/LeaderboardDataManager.h"

namespace {

using game::RewardDataModule;
using Statue = game::LeaderboardDataManager::LeaderboardRewardStatue;
using Key = game::EncodeConfig::Key;
constexpr auto kSlot = game::CoroutineManagerType::WAIT_FOR_Leaderboard;

class RewardDataModuleTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::DeleteAll(); }
    // The coroutine manager and the time scale are shared by the whole process. A clock left
    // running would step on after its module is gone, and a scale of 0 would reach the next test.
    void TearDown() override {
        game::CoroutineManager::DestroyAllCoroutine();
        engine::Time::setScale(1);
        engine::PlayerPrefs::DeleteAll();
    }
    // Both times are in milliseconds: one second of frames moves the clock by 1000.
    void Store(int64_t current, int64_t end) {
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CURRENTTIME, std::to_string(current));
        game::EncodeConfig::SetConfigUnecode(Key::KEY_ENDTIME, std::to_string(end));
    }
    // Calls the handler directly, so the module needs no registration and no event bus.
    void Raise(Statue state) {
        rewards.HandleEvent(game::EventObject(game::LocalMessageType::CC_REFRESH_LOGO_REWARD, state));
    }
    // The small margin keeps rounding in the summed 0.05 steps from adding a frame: 1.0 s is 20
    // frames.
    void RunSeconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) tree.Frame(0.05);
    }

    engine::test::TreeBuilder tree;
    RewardDataModule rewards;
};

TEST_F(RewardDataModuleTest, TheSectionsOfARank) {
    const auto& table = rewards.DicReward();
    ASSERT_EQ(table.size(), 6u);
    // A key is the last rank of its section, so rank 3 falls under 5 and rank 101 under 1000.
    const int keys[] = {1, 5, 100, 1000, 10000, 50000};
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].first, keys[i]);
    const std::vector<game::RewardData> last = {
        {1, 19, "ball_1"}, {3, 3, "shield_1"}, {5, 4, "fuhuo"}, {1014, 9, "frag_icon"}};
    EXPECT_EQ(table[5].second, last);
    EXPECT_EQ(table[0].second[2], (game::RewardData{6, 199, "super_heart"}));

    // Ranks below 1 get the first section and its text, while rank 1 itself gets an empty text.
    // Ranks past the last key stay in the last section. Elsewhere the text starts one above the
    // previous key, as in "6~100".
    struct Case {
        int rank;
        int section;
        const char* text;
    } cases[] = {
        {-3, 1, "1~1"},
        {0, 1, "1~1"},
        {1, 1, ""},
        {3, 5, "2~5"},
        {100, 100, "6~100"},
        {101, 1000, "101~1000"},
        {10000, 10000, "1001~10000"},
        {10001, 50000, "10001+"},
        {50001, 50000, "10001+"},
    };
    for (const Case& c : cases) {
        const auto section =
            std::find_if(table.begin(), table.end(), [&c](const auto& e) { return e.first == c.section; });
        EXPECT_EQ(rewards.GetCurrReward(c.rank), section->second) << c.rank;
        EXPECT_EQ(rewards.GetCurrRankSection(c.rank), c.text) << c.rank;
    }
}

TEST_F(RewardDataModuleTest, TheClockStepsInRealTimeAndClampsAtTheEnd) {
    // The run's time scale must not speed the clock up or freeze it.
    engine::Time::setScale(0);
    Store(10000, 12500);
    Raise(Statue::Time_Not_Reward);
    EXPECT_EQ(rewards.CurrTime(), 11000) << "the first step is at once";
    EXPECT_EQ(rewards.EndTime(), 12500);
    RunSeconds(1.0);
    EXPECT_EQ(rewards.CurrTime(), 12000);
    EXPECT_TRUE(game::CoroutineManager::ContainsCoroutine(kSlot));
    // A full step would give 13000, past the end at 12500, so the clock stops at the end time and
    // its routine finishes.
    RunSeconds(1.0);
    EXPECT_EQ(rewards.CurrTime(), 12500);
    EXPECT_FALSE(game::CoroutineManager::ContainsCoroutine(kSlot));
    RunSeconds(2.0);
    EXPECT_EQ(rewards.CurrTime(), 12500);
}

TEST_F(RewardDataModuleTest, ALaterAnswerReloadsTheOneClockAndOtherStatesStopIt) {
    Store(0, 100000);
    Raise(Statue::Time_Not_Reward);
    RunSeconds(0.5);
    Store(50000, 100000);
    Raise(Statue::Time_Not_Reward);
    // A new routine would have taken its first step at once and shown 51000.
    EXPECT_EQ(rewards.CurrTime(), 50000) << "reloaded, not restarted";
    // With the 0.5 s from before this makes 1.1 s, enough for the first routine's next step. A
    // second routine would have added a step of its own.
    RunSeconds(0.6);
    EXPECT_EQ(rewards.CurrTime(), 51000) << "one routine steps";

    for (Statue state : {Statue::Time_Reward, Statue::Out_Time, Statue::Error}) {
        // The state before has stopped the clock, so it is started again; otherwise the next state
        // would have nothing to stop.
        Raise(Statue::Time_Not_Reward);
        const int64_t before = rewards.CurrTime();
        Raise(state);
        EXPECT_FALSE(game::CoroutineManager::ContainsCoroutine(kSlot));
        RunSeconds(2.0);
        EXPECT_EQ(rewards.CurrTime(), before) << static_cast<int>(state);
    }
}

TEST_F(RewardDataModuleTest, AStoredTimeThatIsNotANumberReadsAsZero) {
    game::EncodeConfig::SetConfigUnecode(Key::KEY_CURRENTTIME, "soon");
    game::EncodeConfig::SetConfigUnecode(Key::KEY_ENDTIME, "5000");
    Raise(Statue::Time_Not_Reward);
    // Zero plus the immediate first step; the end time of 5000 is far enough away not to clamp it.
    EXPECT_EQ(rewards.CurrTime(), 1000);
}

}  // namespace
