#pragma once
// Config table tests put their table files into a temporary resources folder
// and read them with fresh models; every table path is dropped from the
// resource caches, and every model from the registry, around each test so no
// test sees another's file.

#include <string>

#include "config/ConfigTableWriter.h"
#include "config/ConfigTables.h"
#include "config/LocalModelManager.h"
#include "framework/Singleton.h"
#include "tests/repository/ResourceFolder.h"
#include "tests/support/LogGate.h"

namespace test {

class ConfigTableFixture : public ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        ForgetTables();
    }
    void TearDown() override {
        ForgetTables();
        ResourceFolder::TearDown();
    }
    static void ForgetTables() {
#define CONFIG_FORGET_TABLE(Row, file) game::ResourcesManager::Unload({"Base/ExcelData/" file});
        CONFIG_TABLES(CONFIG_FORGET_TABLE)
#undef CONFIG_FORGET_TABLE
        engine::Resources::UnloadUnusedAssets();
        game::Singleton<game::LocalModelManager>::GetSingleton().ResetForTests();
    }

    void PutTable(std::string_view file, const game::LocalBean::Bytes& bytes) {
        Put("Base/ExcelData/" + std::string(file) + ".bytes", std::string(bytes.begin(), bytes.end()));
    }
    template <class Row>
    void PutRows(const std::vector<Row>& rows) {
        auto bytes = game::ConfigTableWriter::WriteTable(rows);
        ASSERT_TRUE(bytes);
        PutTable(Row::data_file, *bytes);
    }

    // An item row whose seeding marker is its key + "_seeded".
    static game::Prop_prop ItemRow(int id, const std::string& key, int defaultNum = 0) {
        game::Prop_prop item;
        item.id = id;
        item.key = key;
        item.back_up_key = key + "_seeded";
        item.default_num = defaultNum;
        return item;
    }

    LogGate logGate;
};

}  // namespace test
