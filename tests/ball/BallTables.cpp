/*
 * Writes the role, item and message tables and three prefab templates into a temporary folder,
 * puts that folder first among the resource roots, and loads everything before the first test
 * runs. The environment registered at namespace scope drives this: its SetUp serialises what
 * BallTables::Rows returns, adds matching items, and then asks for the model instances. Files come
 * first, then the root, then the loads, since a table is read once per process. The remaining
 * helpers change or read the player's stored state for the tests.
 */
#include "tests/ball/BallTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ball/BallManager.h"
#include "config/ConfigTableWriter.h"
#include "config/LocalModelManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "repository/ResourcesManager.h"
#include "state/PropUtil.h"
#include "tests/support/TempFolder.h"

namespace test {

namespace {

using BallType = game::shared::BallManager::BallType;

// Builds one role row. The item id comes from BallTables::Item, the same call SetUp uses for the
// item table, so a role and its item agree. The spin is 1.5 for DefaultBall and 1 for the others.
game::Balls_ballsTable Row(BallType type, int sortid, const char* testkey, int testnum,
                           const char* levels = "-1", int testType = 1) {
    game::Balls_ballsTable row;
    row.id = static_cast<int>(type);
    row.path = BallTables::kBodyPath;
    row.rotationspeed = type == BallType::DefaultBall ? BallTables::kDefaultSpin : 1;
    row.testkey = testkey;
    row.testnum = testnum;
    row.test_type = testType;
    row.prop_id = BallTables::Item(type);
    row.sortid = sortid;
    row.level_num = levels;
    return row;
}

// A body with the six nodes a role binds: the quad under QuadGroup, the two
// polys under GeoGroup, and an empty FragmentsGroup.
constexpr const char* kBody = R"({
 "format": "tpl1",
 "root": {"id": 1, "name": "Role", "children": [
  {"id": 2, "name": "QuadGroup", "children": [{"id": 3, "name": "BallQuad"}]},
  {"id": 4, "name": "GeoGroup", "children": [{"id": 5, "name": "BallGeo_LowPoly"}, {"id": 6, "name": "BallGeo_HighPoly"}]},
  {"id": 7, "name": "FragmentsGroup"}
 ]}
})";

// The shape object and the snowman object, with their bodies and change
// effect nodes.
constexpr const char* kRoleMan = R"({
 "format": "tpl1",
 "root": {"id": 1, "name": "RoleMan", "children": [
  {"id": 2, "name": "role", "children": [
   {"id": 3, "name": "level_83_zhengfang"}, {"id": 4, "name": "level_83_sanjiao"}, {"id": 5, "name": "level_83_wubian"}]},
  {"id": 6, "name": "Tx_BallChange"}
 ]}
})";
// Node ids are unique within one template, not across them: this one counts from 1 again, as
// kRoleMan does.
constexpr const char* kSnowMan = R"({
 "format": "tpl1",
 "root": {"id": 1, "name": "SnowMan", "children": [
  {"id": 2, "name": "role", "children": [{"id": 3, "name": "level_33_xueren"}]},
  {"id": 4, "name": "Tx_BallChange"}
 ]}
})";

class BallTablesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Parent folders are made first because a file stream does not create them. The stream is
        // a temporary, so the file is flushed and closed before anything can load it.
        const auto put = [this](const std::string& file, const std::string& bytes) {
            std::filesystem::create_directories((folder / file).parent_path());
            std::ofstream(folder / file, std::ios::binary) << bytes;
        };
        // The row type names its own file through data_file. A failed ASSERT_TRUE leaves this
        // lambda, not SetUp.
        const auto table = [&put](const auto& rows) {
            const auto bytes = game::ConfigTableWriter::WriteTable(rows);
            ASSERT_TRUE(bytes);
            using Row = typename std::decay_t<decltype(rows)>::value_type;
            put("Base/ExcelData/" + std::string(Row::data_file) + ".bytes",
                std::string(bytes->begin(), bytes->end()));
        };
        table(BallTables::Rows());
        std::vector<game::Prop_prop> items;
        // The range is inclusive and covers role types that have no row, so an item can exist for
        // a role the role table lacks.
        for (int type = game::shared::BallManager::kFirstBallType;
             type <= game::shared::BallManager::kLastBallType; ++type) {
            game::Prop_prop item;
            item.id = BallTables::Item(static_cast<BallType>(type));
            item.key = "prop_role_" + std::to_string(item.id);
            item.back_up_key = item.key + "_seeded";
            items.push_back(item);
        }
        // Among the items written here, this is the one that sets a default count.
        game::Prop_prop lives;
        lives.id = 1;
        lives.key = "prop_ball";
        lives.back_up_key = "prop_ball_seeded";
        lives.default_num = 5;
        items.push_back(lives);
        table(items);
        // The message table has no rows but is still written, because its model is loaded below.
        table(std::vector<game::Balls_ballMessage>{});
        put(std::string(BallTables::kBodyPath) + ".tpl.json", kBody);
        put("Prefab/Balls/RoleMan.tpl.json", kRoleMan);
        put("Prefab/Balls/SnowMan.tpl.json", kSnowMan);

        // The folder stays a resource root: the shape modes drop their
        // templates from the cache and load them again.
        auto roots = engine::Resources::roots();
        // The existing roots stay in the list behind this folder, since SetRoots is given the
        // whole list.
        roots.insert(roots.begin(), folder.str());
        engine::Resources::SetRoots(roots);
        auto& tables = game::Singleton<game::LocalModelManager>::GetSingleton();
        tables.GetBalls_ballsTableModelInstance();
        tables.GetBalls_ballMessageModelInstance();
        tables.GetProp_propModelInstance();
        for (const char* path : {BallTables::kBodyPath, "Prefab/Balls/RoleMan", "Prefab/Balls/SnowMan"})
            ASSERT_TRUE(game::ResourcesManager::Load<engine::Template>(path)) << path;
    }

private:
    TempFolder folder;
};

// Registration happens during static initialisation, ahead of the test run. The framework owns the
// environment from then on, and the temporary folder lives as long as it does.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new BallTablesEnvironment);

}  // namespace

// The rows are not in sortid order: WystraBall (30) stands before ChidouBall (20), so a list that
// follows sortid differs from one that follows the table.
std::vector<game::Balls_ballsTable> BallTables::Rows() {
    return {
        Row(BallType::DefaultBall, 1, "", 0),
        Row(BallType::ShieldBall, 2, "TEST_SHIELD", 3),
        Row(BallType::Basketball, 3, "TEST_BASKET", 3, "12"),
        Row(BallType::EyeBall, 5, "TEST_EYE", 0, "14,15", game::BallManager::MergedTestType),
        Row(BallType::MechanicsBall, 6, "TEST_MECH", 2),
        Row(BallType::SnowBall, 7, "TEST_SNOW", 1),
        Row(BallType::FootBall, 11, "TEST_FOOT", 1),
        Row(BallType::WystraBall, 30, "TEST_WYSTRA", 1),
        Row(BallType::ChidouBall, 20, "", 0),
        Row(static_cast<BallType>(BallTables::kRowWithoutClass), 40, "", 0),
    };
}

// The inventory is keyed by item id, so the role is translated before it is added.
void BallTables::Own(BallType type) {
    game::PropUtil::AddBall(Item(type));
}

// The choice is stored as the role number in text, such as "5" for EyeBall.
std::string BallTables::Chosen() {
    return game::PlayerPrefences::GetString(
        game::EncodeConfig::KeyName(game::EncodeConfig::Key::KEY_CURRENT_USER_BALL), "");
}

}  // namespace test
