#pragma once
// The role and item tables every test of the ball reads, and the role body
// they name. The config registry reads a table once per process, so one
// environment puts them before the first test and loads them (with the role
// body and the shape and snowman objects); its folder stays a resource root.
// Each test starts from an empty store.
//
// The items: the lives (1) and each role's. The roles: DefaultBall 1, ShieldBall 2 (a row without a role
// class), Basketball 3 (the trial role of world 12), EyeBall 5 (no trial deaths, merged offer, the trial role
// of worlds 14 and 15), MechanicsBall 6 (two trial deaths), SnowBall 7, Football 11, and two rows the list
// hides: WystraBall 12 and ChidouBall 14, and a row 15 of no role type. MummyBall 4 and NanguaBall 13 have no
// row.

#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "state/BallManagerShared.h"

namespace test {

struct BallTables {
    static constexpr const char* kBodyPath = "Prefab/Balls/Role";
    static constexpr float kDefaultSpin = 1.5f;
    static constexpr int kBasketballLevel = 12;
    static constexpr int kEyeLevel = 14;
    // A row whose id is no role type.
    static constexpr int kRowWithoutClass = 15;

    static std::vector<game::Balls_ballsTable> Rows();
    // The role's item id in the inventory.
    static int Item(game::shared::BallManager::BallType type) {
        return game::shared::BallManager::ItemIdOf(type);
    }
    // The player now owns the role.
    static void Own(game::shared::BallManager::BallType type);
    // The stored chosen role ("" when none).
    static std::string Chosen();
};

}  // namespace test
