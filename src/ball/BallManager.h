#pragma once
// The registry of roles (registered as "BallDataModule"): the role types are
// its shared half (state/BallManagerShared.h). This half creates the role object
// and its body for the ball, decides which role the ball wears in a run, holds
// the rules by which a role the player does not own may be tried for a number
// of runs, and the role lists the role screens show: the Balls rows by sortid
// without the two highest, the fragment rows by unlocknum without the first,
// and the level map of the roles offered for a trial in their levels.
//
// As a data module it stores the role chosen in a role screen (event 48,
// then the ball is set up again with it) and counts a trial death (event 49).

#include <map>
#include <string>
#include <vector>

#include "ball/BallWithLevel.h"
#include "config/ConfigTables.h"
#include "engine/core/GameObject.h"
#include "screen_registry/DataModule.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/BallManagerShared.h"

namespace game {

class Ball;
class BallBase;
class DisplayBall;
class DisplayBallMono;

class BallManager : public shared::BallManager, public DataModule {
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
    static std::map<std::string, std::string, std::less<>> Level2BallDicOf(
        const std::vector<Balls_ballsTable>& rows);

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

    // ---- creation ----
    // One role of that type for the ball: the role object on the ball's
    // object, its body instantiated from the row's path under the ball's
    // DisplayGroup, its BallData attached. A type without a role class or a
    // row is logged and DefaultBall is made instead (without a row of its
    // own it has no body); none only without a ball.
    static engine::Ref<BallBase> CreateBall(BallType type, DeviceQualityChecker::Quality quality,
                                            engine::Ref<Ball> ball);
    // The run's role (RunBallType), stored in m_currentBallType and created.
    static engine::Ref<BallBase> CreateBall(DeviceQualityChecker::Quality quality, engine::Ref<Ball> ball);
    // The role the ball wears in this run: the chosen one; the trial role of
    // the current world the first time one of its levels is played (stored
    // as the choice only when owned or with trials left); DefaultBall in the
    // climbing tower; ChidouBall in the weekly competition.
    static BallType RunBallType();
    // The showcase model of the role inside the screen component, under its
    // group and held by it; none for a type without a model (ChidouBall, a
    // type outside 1..13) or without a body.
    static DisplayBall* CreateBall(BallType type, DeviceQualityChecker::Quality quality,
                                   DisplayBallMono& mono);
    // The chosen role's model; m_currentBallType becomes that role.
    static DisplayBall* CreateBall(DeviceQualityChecker::Quality quality, DisplayBallMono& mono);
    // Whether a type has a role class.
    static bool HasRoleClass(BallType type);

    // ---- the level trial roles already given (KEY_BALL_TAG) ----
    static BallWithLevel& GetBallInItsLevel();
    static void StoreBallInItsLevel();

    // A role picked in a role screen or the HUD: worn (event 48 with the type
    // as an int) when owned or
    // with trials left; else the shop opens, located at the roles (event 50,
    // 1156) unless the role's trial leads to the merged offer.
    static void ChangeUseSwitchBall(BallType ballType);
    // The shop's place of the roles, the payload of event 50.
    static constexpr int ShopRolesLocation = 1156;

    // ---- the data module ----
    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    // 48 with a role type (as an int or a BallType): stored as the choice, then the
    // run's ball is set up again with it. 49 with an int type: one trial death
    // of that role (14 is ignored). Without a payload nothing happens.
    void HandleEvent(const EventObject& event) override;

    // Forgets the level trial record read from the store.
    static void ResetForTests();
};

}  // namespace game
