#pragma once
// The tests of the shared run state and of the outcome share one item table
// and one level table: the config registry reads each table once per
// process, so every test of a program puts the same rows. Each test starts
// from an empty store and from the inventory, profile and counters as a fresh
// process has them.

#include <vector>

#include "engine/PlayerPrefs.h"
#include "persistence/PersistantSecured.h"
#include "state/ScoreManager.h"
#include "tests/config/ConfigTableFixture.h"

namespace test {

class StateFixture : public ConfigTableFixture {
protected:
    // Level ids with a level table row: level 2 and the reward level 55 have
    // their own leaderboard.
    static constexpr int kLevelFiveGems = 1;
    static constexpr int kLeaderboardLevel = 2;
    static constexpr int kRewardLevel = 55;

    void SetUp() override {
        ConfigTableFixture::SetUp();
        engine::PlayerPrefs::DeleteAll();
        ResetProcessState();
        PutRows(LevelRows());
        PutRows(ItemRows());
        PutRows(TextRows());
    }
    void TearDown() override {
        ResetProcessState();
        engine::PlayerPrefs::DeleteAll();
        ConfigTableFixture::TearDown();
    }

    virtual void ResetProcessState() { game::ScoreManager::ResetForTests(); }

    // A guarded value as an earlier version or process left it.
    static void StoreGuarded(const std::string& key, int value) {
        game::PersistantSecured::Int stored(key, 0);
        stored.Set(value);
    }

    static std::vector<game::Levels_levelTable> LevelRows() {
        auto row = [](int id, int diamonds, int singleLeaderboard) {
            game::Levels_levelTable level;
            level.id = id;
            level.diamonds = diamonds;
            level.single_leaderboard = singleLeaderboard;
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

    static std::vector<game::Prop_prop> ItemRows() {
        auto row = [](int id, const char* key, int defaultNum) {
            game::Prop_prop item;
            item.id = id;
            item.key = key;
            item.back_up_key = std::string(key) + "_seeded";
            item.default_num = defaultNum;
            return item;
        };
        return {row(15, "prop_color_ball", 0)};
    }
};

}  // namespace test
