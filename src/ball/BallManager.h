#pragma once
// The registry of roles (registered as "BallDataModule"): the role types are
// its shared half (state/BallManager.h). This half holds the rules by which a
// role the player does not own may be tried for a number of runs, and the
// role lists the role screens show: the Balls rows by sortid without the two
// highest, the fragment rows by unlocknum without the first, and the level
// map of the roles offered for a trial in their levels.

#include <map>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "state/BallManager.h"

namespace game {

class BallManager : public shared::BallManager {
public:
    // Whether a role may be used.
    enum class BallTestType { OWN = 1, CAN_TEST = 2, NOT_TEST = 3, NOT_TEST_MERGE = 4 };
    // The test_type of a role whose used-up trial leads to the merged offer.
    static constexpr int MergedTestType = 3;

    // ---- the lists (built on first use from the loaded tables, then kept) ----
    static const std::vector<Balls_ballsTable>& GetBallsSortetList();
    static const std::vector<Balls_ballMessage>& GetBallsFragSortetList();
    // Level number -> role type, both as decimal text.
    static const std::map<std::string, std::string, std::less<>>& GetLevel2BallDic();
    // The same from given rows: sorted stably by (sortid, id) without the two
    // highest (none left from fewer than three rows); by (unlocknum, id)
    // without the first; every level of every row's comma-separated
    // level_num but "-1" (a level listed twice keeps its first role).
    static std::vector<Balls_ballsTable> SortBalls(std::vector<Balls_ballsTable> rows);
    static std::vector<Balls_ballMessage> SortFragments(std::vector<Balls_ballMessage> rows);
    static std::map<std::string, std::string, std::less<>> Level2BallDicOf(const std::vector<Balls_ballsTable>& rows);

    // ---- the trial rules ----
    // The first role of the sorted list the player owns; 1 when none.
    static int GetNewestBallId();
    // The role the player has chosen: the stored choice, else GetNewestBallId.
    static int ChosenBallId();
    static BallTestType IsCanTestBall(BallType type);
    static BallTestType IsCanTestBall(const Balls_ballsTable& row);
    // Counts one trial death: the counter goes up while it stays below
    // testnum, else it becomes testnum + 1 and a role the player does not own
    // is no longer the chosen one.
    static void RecordTestBallNumber(BallType type);
    static void RecordTestBallNumber(const Balls_ballsTable& row);
    // A role to recommend for a trial: the first of the sorted list with
    // trials left that the player neither owns nor has chosen; none (false,
    // type DefaultBall) while the chosen role is itself worn on trial.
    static bool CanAnyRoleBeTried(BallType& type);
    // The role's trial death counter; 0 when none is stored.
    static int TestCounter(const Balls_ballsTable& row);

    // The Balls row of a role type; none when the table lacks it.
    static const Balls_ballsTable* RowOf(BallType type);
};

}  // namespace game
