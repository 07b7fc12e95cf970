#pragma once
// The tests of the shared run state and of the outcome share one item table,
// one level table and the count-down words: the config registry reads each
// table once per process, so every test of a program puts the same rows.
// Each test starts from an empty store and from the inventory, lives, profile
// and counters as a fresh process has them.

#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/PersistantSecured.h"
#include "platform/Desktop.h"
#include "state/LivesManager.h"
#include "state/PlayerProfiler.h"
#include "state/PropUtil.h"
#include "state/SmallLevelDataModuleShared.h"
#include "tests/config/ConfigTableFixture.h"
#include "tests/support/EventLog.h"
#include "tests/support/Hooks.h"

namespace test {

class StateFixture : public ConfigTableFixture {
protected:
    test::HookReset hookReset;
    // Level ids with a level table row: level 2 and the reward level 55 have
    // their own leaderboard.
    static constexpr int kLevelFiveGems = 1;
    static constexpr int kLeaderboardLevel = 2;
    static constexpr int kRewardLevel = 55;
    // An instant to fix the clock at.
    static constexpr int64_t kNow = 638'000'000'000'000'000;
    static constexpr int64_t kSecond = engine::DateTime::TicksPerSecond;

    void SetUp() override {
        ConfigTableFixture::SetUp();
        engine::PlayerPrefs::DeleteAll();
        platform::Desktop::Reset();
        ResetProcessState();
        PutRows(LevelRows());
        PutRows(ItemRows());
        PutRows(TextRows());
    }
    void TearDown() override {
        ResetProcessState();
        engine::ClockControl::UseSystem();
        platform::Desktop::Reset();
        engine::PlayerPrefs::DeleteAll();
        ConfigTableFixture::TearDown();
    }

    virtual void ResetProcessState() {
        game::PropUtil::ResetForTests();
        game::PlayerProfiler::ResetForTests();
        game::LivesManager::ResetForTests();
        game::shared::SmallLevelDataModule::mMaxCaiBall = 5;
    }

    // A guarded value as an earlier version or process left it.
    static void StoreGuarded(const std::string& key, int value) {
        game::PersistantSecured::Int stored(key, 0);
        stored.Set(value);
    }

    using EventLog = test::EventLog;

    // Level 3 shows crowns.
    static std::vector<game::Levels_levelTable> LevelRows() {
        auto row = [](int id, int diamonds, int singleLeaderboard) {
            game::Levels_levelTable level;
            level.id = id;
            level.diamonds = diamonds;
            level.single_leaderboard = singleLeaderboard;
            level.crowns = id == 3 ? 3 : 0;
            return level;
        };
        return {row(kLevelFiveGems, 5, 0), row(kLeaderboardLevel, 3, 1), row(3, 4, 0),
                row(kRewardLevel, 4, 1)};
    }

    // The minute and second words of the count-down texts.
    static std::vector<game::Language_languagetable> TextRows() {
        auto row = [](int id, const char* chinese, const char* english) {
            game::Language_languagetable text;
            text.id = id;
            text.chinesesimplified = chinese;
            text.english = english;
            return text;
        };
        return {row(35, "分钟", "minutes"), row(36, "秒", "seconds")};
    }

    // Item rows: lives, premium, shields, keys, the timed items, colour
    // balls, levitates, a role, role fragments and an item whose starting
    // count is below 0.
    static std::vector<game::Prop_prop> ItemRows() {
        const auto row = ItemRow;
        return {row(1, "prop_ball", 5),        row(2, "prop_infinite", 1),   row(3, "prop_shield", 9),
                row(4, "prop_key", 2),         row(5, "prop_fuhuo", -3),     row(6, "prop_super_heart", 0),
                row(8, "prop_revive_2h", 0),   row(9, "prop_revive_24h", 0), row(10, "prop_ball_24h", 0),
                row(15, "prop_color_ball", 0), row(16, "prop_levitate", 9),  row(102, "prop_role_102", 0),
                row(1014, "prop_role_frag", 4)};
    }
};

}  // namespace test
