// The role registry's lists and trial rules.

#include "ball/BallManager.h"

#include <algorithm>
#include <optional>

#include "config/LocalModelManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "state/PropUtil.h"

namespace game {

namespace {

// Rows dropped from the end of the sorted role list and from the start of
// the sorted fragment list.
constexpr size_t HiddenBallRows = 2;
constexpr size_t HiddenFragmentRows = 1;
constexpr std::string_view NoLevel = "-1";

std::string CurrentUserBallKey() {
    return EncodeConfig::KeyName(EncodeConfig::Key::KEY_CURRENT_USER_BALL);
}

LocalModelManager& Tables() {
    return Singleton<LocalModelManager>::GetSingleton();
}

}  // namespace

std::vector<Balls_ballsTable> BallManager::SortBalls(std::vector<Balls_ballsTable> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        // The id breaks ties between equal sortid values, so which two rows end up last and are
        // dropped does not depend on the table's order.
        return a.sortid != b.sortid ? a.sortid < b.sortid : a.id < b.id;
    });
    // Besides avoiding an empty result without a message, this keeps the unsigned subtraction
    // below from wrapping around for 0 or 1 rows.
    if (rows.size() < HiddenBallRows + 1) {
        engine::Log::Error("BallManager: the Balls table has " + std::to_string(rows.size()) +
                           " rows, fewer than the list needs; the role list is empty");
        return {};
    }
    rows.resize(rows.size() - HiddenBallRows);
    return rows;
}

std::vector<Balls_ballMessage> BallManager::SortFragments(std::vector<Balls_ballMessage> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.unlocknum != b.unlocknum ? a.unlocknum < b.unlocknum : a.id < b.id;
    });
    if (rows.size() < HiddenFragmentRows + 1) {
        engine::Log::Error(
            "BallManager: the fragment table has no rows past the first; the fragment list is empty");
        return {};
    }
    // Rows with unlocknum 0, 5 and 10 leave 5 and 10. The check above guarantees that there is a
    // row to erase.
    rows.erase(rows.begin(), rows.begin() + HiddenFragmentRows);
    return rows;
}

std::map<std::string, std::string, std::less<>> BallManager::Level2BallDicOf(
    const std::vector<Balls_ballsTable>& rows) {
    std::map<std::string, std::string, std::less<>> levels;
    for (const auto& row : rows) {
        // The whole cell is compared, so this skips a role without levels but not a "-1" inside a
        // longer list.
        if (row.level_num == NoLevel) continue;
        for (const auto level : engine::text::Split(row.level_num, ',')) {
            if (level.empty()) continue;
            // A role 5 with "3,7" adds 3 -> 5 and 7 -> 5. emplace leaves an existing entry alone,
            // so for a level named twice the role that comes earlier in the given rows wins.
            const auto [it, added] = levels.emplace(std::string(level), std::to_string(row.id));
            if (!added)
                engine::Log::Warning("BallManager: level " + it->first + " offers roles " + it->second +
                                     " and " + std::to_string(row.id) + "; the first is kept");
        }
    }
    return levels;
}

const std::vector<Balls_ballsTable>& BallManager::GetBallsSortetList() {
    // The list is fixed by the first call, so the tables have to be loaded before it. A list built
    // too early would stay short or empty for the rest of the process.
    static const std::vector<Balls_ballsTable> list =
        SortBalls(Tables().GetBalls_ballsTableModelInstance().GetAllElements());
    return list;
}

const std::vector<Balls_ballMessage>& BallManager::GetBallsFragSortetList() {
    static const std::vector<Balls_ballMessage> list =
        SortFragments(Tables().GetBalls_ballMessageModelInstance().GetAllElements());
    return list;
}

const std::map<std::string, std::string, std::less<>>& BallManager::GetLevel2BallDic() {
    // Built from the shortened role list, so the levels of the two dropped rows do not appear in
    // the map.
    static const auto levels = Level2BallDicOf(GetBallsSortetList());
    return levels;
}

const Balls_ballsTable* BallManager::RowOf(BallType type) {
    return Tables().GetBalls_ballsTableModelInstance().GetElementById(static_cast<int32_t>(type));
}

int BallManager::GetNewestBallId() {
    // The list ascends by sortid, so the owned role with the lowest sortid is returned. The two
    // dropped rows are not considered, even when owned.
    for (const auto& row : GetBallsSortetList())
        if (PropUtil::HasBall(row.prop_id)) return row.id;
    return static_cast<int>(BallType::DefaultBall);
}

int BallManager::ChosenBallId() {
    const auto stored = PlayerPrefences::GetString(CurrentUserBallKey(), "");
    // The stored role is returned without an ownership test, which is how a role worn on trial can
    // be the chosen one. Missing or unreadable text falls through to the owned roles.
    if (const auto id = engine::text::ParseInt(stored)) return *id;
    return GetNewestBallId();
}

int BallManager::TestCounter(const Balls_ballsTable& row) {
    if (row.testkey.empty()) return 0;
    return engine::text::ParseInt(PlayerPrefences::GetString(row.testkey, "0")).value_or(0);
}

BallManager::BallTestType BallManager::IsCanTestBall(const Balls_ballsTable& row) {
    const auto type = static_cast<BallType>(row.id);
    if (IsBuiltInRole(type) || PropUtil::getPropCount(row.prop_id) > 0) return BallTestType::OWN;
    // With testnum 3 a counter from 0 to 3 still allows a trial and 4 does not.
    // RecordTestBallNumber relies on this when it stores testnum + 1 as the mark of a used-up
    // trial.
    if (TestCounter(row) <= row.testnum) return BallTestType::CAN_TEST;
    return row.test_type == MergedTestType ? BallTestType::NOT_TEST_MERGE : BallTestType::NOT_TEST;
}

BallManager::BallTestType BallManager::IsCanTestBall(BallType type) {
    // Built-in roles are answered before the lookup, so they need no row in the table.
    if (IsBuiltInRole(type)) return BallTestType::OWN;
    const auto row = RowOf(type);
    if (!row) {
        engine::Log::Error("BallManager: no Balls row for role " + std::to_string(static_cast<int>(type)) +
                           "; it cannot be tried");
        return BallTestType::NOT_TEST;
    }
    return IsCanTestBall(*row);
}

void BallManager::RecordTestBallNumber(const Balls_ballsTable& row) {
    if (row.testkey.empty()) {
        engine::Log::Error("BallManager: role " + std::to_string(row.id) +
                           " has no trial key; the death is not counted");
        return;
    }
    const int c = TestCounter(row) + 1;
    // With testnum 3 the first two deaths store 1 and 2. The third makes c equal to 3 and stores
    // 4, which ends the trial. Later deaths store 4 again, so the counter does not grow further.
    if (c < row.testnum) {
        PlayerPrefences::SetString(row.testkey, std::to_string(c));
        return;
    }
    PlayerPrefences::SetString(row.testkey, std::to_string(row.testnum + 1));
    // ChosenBallId does not test ownership, so the stored choice itself has to be replaced once
    // the trial is over.
    if (!PropUtil::HasBall(row.prop_id))
        PlayerPrefences::SetString(CurrentUserBallKey(), std::to_string(GetNewestBallId()));
}

bool BallManager::CanAnyRoleBeTried(BallType& type) {
    // Set before any return, so the caller finds DefaultBall in it whenever the result is false.
    type = BallType::DefaultBall;
    const int chosen = ChosenBallId();
    const int chosenItem = ItemIdOf(static_cast<BallType>(chosen));
    // The default role passes without an ownership test. Any other chosen role that is not owned
    // is being worn on trial, and then no second one is offered.
    if (chosen != static_cast<int>(BallType::DefaultBall) && !PropUtil::HasBall(chosenItem)) return false;
    for (const auto& row : GetBallsSortetList()) {
        if (TestCounter(row) > row.testnum || PropUtil::HasBall(row.prop_id) || row.prop_id == chosenItem)
            continue;
        // Turns an item id back into a role type, which requires item ids to run in step with the
        // role numbers. If the default role's item were 100, item 104 would give 104 - 100 + 1 =
        // 5.
        type = static_cast<BallType>(row.prop_id - ItemIdOf(BallType::DefaultBall) + 1);
        return true;
    }
    return false;
}

void BallManager::RecordTestBallNumber(BallType type) {
    const auto row = RowOf(type);
    if (!row) {
        engine::Log::Error("BallManager: no Balls row for role " + std::to_string(static_cast<int>(type)) +
                           "; the trial death is not counted");
        return;
    }
    RecordTestBallNumber(*row);
}

}  // namespace game
