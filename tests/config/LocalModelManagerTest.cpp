/*
 * Checks the registry of table models, and the table files beneath it, with rows the fixture's
 * PutRows writes. One test asks the process-wide registry for two tables and shows that a model is
 * built at its first request and then kept, even when rows turn up later. The other makes up one
 * row for each type in CONFIG_TABLES and reads it back through a fresh ConfigTableModel, so models
 * the registry already holds play no part in it.
 */
#include "config/LocalModelManager.h"

#include "ConfigTableFixture.h"
#include "framework/Singleton.h"

using namespace game;

using LocalModelManagerTest = test::ConfigTableFixture;

TEST_F(LocalModelManagerTest, ModelsAreMadeOnceAndKeptAsLoaded) {
    Prop_prop item;
    item.id = 15;
    item.key = "prop_15_count";
    item.default_num = 3;
    PutRows(std::vector<Prop_prop>{item});

    auto& registry = Singleton<LocalModelManager>::GetSingleton();
    auto& items = registry.GetProp_propModelInstance();
    EXPECT_EQ(&items, &registry.GetProp_propModelInstance());
    ASSERT_NE(items.GetElementById(15), nullptr);
    EXPECT_EQ(items.GetElementById(15)->key, "prop_15_count");
    EXPECT_EQ(items.GetElementById(16), nullptr);

    // A table missing at its first request stays empty: it is not read again.
    auto& unlocks = registry.GetProp_unlockModelInstance();
    EXPECT_TRUE(unlocks.GetAllElements().empty());
    PutRows(std::vector<Prop_unlock>(1));
    EXPECT_TRUE(registry.GetProp_unlockModelInstance().GetAllElements().empty());
}

TEST_F(LocalModelManagerTest, EveryTableRoundTripsThroughItsFile) {
    // Each table written by the compiler's writer reads back field for field.
    int tables = 0;
    auto check = [&](auto sample) {
        using Row = decltype(sample);
        int n = 0;
        sample.VisitFields([&](std::string_view, auto& field) {
            using Kind = std::decay_t<decltype(field)>;
            // Counting from 1 gives each column its own number: the second holds "text 2" or 6,
            // the third "text 3" or 9. Integer or text columns read in the wrong order therefore
            // fail the comparison.
            ++n;
            if constexpr (std::is_same_v<Kind, game::TableText>)
                field = "text " + std::to_string(n);
            else
                field = static_cast<Kind>(n * 3);
        });
        PutRows(std::vector<Row>{sample});
        ConfigTableModel<Row> model;
        // A failed ASSERT leaves only this lambda, before the table is counted, so the total at
        // the end then falls short as well.
        ASSERT_EQ(model.GetAllElements().size(), 1u) << Row::data_file;
        int i = 0;
        model.GetAllElements()[0].VisitFields([&](std::string_view column, const auto& field) {
            using Kind = std::decay_t<decltype(field)>;
            ++i;
            if constexpr (std::is_same_v<Kind, game::TableText>)
                EXPECT_EQ(field, "text " + std::to_string(i)) << Row::data_file << "." << column;
            else
                EXPECT_EQ(field, static_cast<Kind>(i * 3)) << Row::data_file << "." << column;
        });
        ++tables;
    };
#define CONFIG_CHECK_TABLE(Row, file) check(Row{});
    CONFIG_TABLES(CONFIG_CHECK_TABLE)
#undef CONFIG_CHECK_TABLE
    EXPECT_EQ(tables, 20);
}
