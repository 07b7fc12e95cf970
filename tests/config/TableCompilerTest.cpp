/*
 * Tests the tool that turns JSON table sources into the game's binary files. Compile returns a
 * file name with its bytes, or an empty result and a message in `error`; the first test feeds such
 * bytes to a game model to show that both sides agree on the format. The last test compiles
 * nothing itself: it points the resource roots at the build's output and loads every registered
 * table from there.
 */
#include "TableCompiler.h"

#include "BuildPaths.h"
#include "ConfigTableFixture.h"
#include "config/LocalModelManager.h"
#include "engine/core/Log.h"

using namespace game;

using TableCompilerTest = test::ConfigTableFixture;

namespace {

// Wraps the rows in the header the compiler demands. The rows go in as raw JSON, so a test can
// pass none at all or something that is not an object.
std::string Source(std::string_view table, std::string_view rows) {
    return R"({"format": "config-table", "version": 1, "table": ")" + std::string(table) + R"(", "rows": [)" +
           std::string(rows) + "]}";
}

}  // namespace

TEST_F(TableCompilerTest, CompiledSourcesReadBackAsTheGameReadsThem) {
    std::string error;
    const auto result = tools::TableCompiler::Compile(
        Source("Language_logogramtable", R"({"id": 3, "notes": "", "typeid": 2, "logogram": "zh_cn",
                 "languageName": "简体中文", "logopath": "Logo/cn"})"),
        error);
    ASSERT_TRUE(result) << error;
    EXPECT_EQ(result->file, "Language_logogramtable");
    PutTable(result->file, result->bytes);
    Language_logogramtableModel model;
    const auto* row = model.GetElementById(3);
    ASSERT_NE(row, nullptr);
    // The column is called typeid in the source, which is a C++ keyword, so the field carries an
    // underscore.
    EXPECT_EQ(row->typeid_, 2);
    EXPECT_EQ(row->languageName, "简体中文");

    // A table's file need not bear the table's name, so callers have to store the bytes under
    // result->file. An empty row list is valid too.
    const auto shared = tools::TableCompiler::Compile(Source("Language_cntable", ""), error);
    ASSERT_TRUE(shared) << error;
    EXPECT_EQ(shared->file, "LanguageCn_languagetable");
}

TEST_F(TableCompilerTest, RefusesWhatTheFormatCannotHold) {
    const struct {
        std::string source;
        const char* error;
    } cases[] = {
        {"not json", "not a JSON object"},
        {R"({"format": "config-table", "version": 2, "table": "Prop_tokensproduct", "rows": []})",
         "version 1"},
        {R"({"format": "other", "version": 1, "table": "Prop_tokensproduct", "rows": []})", "config-table"},
        {Source("Prop_nothing", ""), "is not a config table"},
        {Source("Prop_tokensproduct", R"({"id": 1, "note": ""})"), "row 0 has no column count"},
        {Source("Prop_tokensproduct", R"({"id": 1, "note": "", "count": 2, "price": 3})"),
         "unknown column price"},
        {Source("Prop_tokensproduct", R"({"id": 4294967296, "note": "", "count": 2})"), "column id"},
        {Source("Prop_tokensproduct", R"({"id": 1, "note": 5, "count": 2})"), "column note"},
        {Source("Prop_tokensproduct", R"({"id": 1.5, "note": "", "count": 2})"), "column id"},
        {Source("Prop_tokensproduct", R"(7)"), "row 0 is not an object"},
        {Source("Prop_tokensproduct",
                R"({"id": 1, "note": ")" + std::string(40000, 'x') + R"(", "count": 2})"),
         "column note"},
    };
    // The id 4294967296 is 2^32 and would wrap to 0 in 32 bits, so it has to be refused and not
    // cut down. The 40,000-byte text is refused although its length would fit an unsigned 16-bit
    // field: the limit is lower than that.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(tools::TableCompiler::Compile(c.source, error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(TableCompilerTest, TheBuildCompilesEveryTableTheGameReadsWithTheFirstWorldsRows) {
    // The game's own folders: resources/, then the build's generated content.
    engine::Resources::SetRoots({ROLLING_RESOURCES_DIR, CONFIG_GENERATED_RESOURCES});
    // Tables kept from the earlier roots must go first, or they could stand in for the build's
    // own.
    ForgetTables();
    engine::test::LogCapture log;
    // A registry of its own, because the process-wide one keeps the models other tests made it
    // load. The log capture above is opened first so that errors during LoadAll are counted.
    LocalModelManager registry;
    registry.LoadAll();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0) << "every table is there";

    Levels_levelTableModel levels;
    ASSERT_NE(levels.GetElementById(1), nullptr);
    EXPECT_EQ(levels.GetElementById(1)->isbuild, 1) << "the first world ships with the game";
    EXPECT_EQ(levels.GetElementById(2)->crowns_type, 2);
    Levels_LevelAttributeModel cards;
    ASSERT_NE(cards.GetElementById(1), nullptr);
    EXPECT_EQ(cards.GetElementById(1)->level, 1) << "the first card is the first world";
    Levels_LevelListModel lists;
    ASSERT_NE(lists.GetElementById(1), nullptr);
    EXPECT_TRUE(std::string(lists.GetElementById(1)->levelNumber).starts_with("1-"))
        << "the first group starts with the first world";
    ASSERT_NE(lists.GetElementById(6), nullptr) << "six difficulty groups";
    EXPECT_EQ(lists.GetElementById(7), nullptr);
    ForgetTables();
}
