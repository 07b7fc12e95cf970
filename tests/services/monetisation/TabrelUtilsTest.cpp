/*
 * Follows analytics rows from ReportTabrel to the bridge. A forced row is sent at once, while
 * another waits in a shared batch until the batch is full, the app pauses or quits, or Flush is
 * called. The tests read back what arrived through the recorded platform calls or through the
 * desktop's log file. NativeUtils::m_IsEnable gates the whole path, and the inventory joins it
 * through a handler set at installation.
 */
#include "services/monetisation/TabrelUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "MonetisationFixture.h"
#include "engine/core/Application.h"
#include "engine/io/ApplicationInfo.h"
#include "services/monetisation/TabrelTable.h"
#include "tests/support/Hooks.h"

namespace {

using game::TabrelUtils;
namespace TabrelTable = game::TabrelTable;

using TabrelUtilsTest = test::MonetisationFixture;

TEST_F(TabrelUtilsTest, ForcedRowsGoAtOnceAndTheOthersInBatches) {
    // Not forced, so this row only enters the batch and no platform call follows yet.
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHAREDATA, "scenes=3", false);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ROLE, "scenes=6&action=0", true);
    EXPECT_EQ(platform::Bridge::FormatArgs(platform::Desktop::calls().back().args),
              "\"orvanta_games_role\", \"scenes=6&action=0\", True");
    // The forced row overtakes the older waiting one and doesn't take it along.
    EXPECT_EQ(Rows(), std::vector<std::string>{"orvanta_games_role scenes=6&action=0"});
    EXPECT_EQ(TabrelUtils::WaitingRows(), 1u);

    // The twentieth waiting row hands the batch over, oldest first.
    for (int i = 1; i < static_cast<int>(TabrelUtils::kBatchRows); ++i)
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_PRIZELEVEL, "n=" + std::to_string(i), false);
    // One row was waiting and the loop adds 19 more, n=1 to n=19, which makes the batch of 20.
    // With the forced row sent earlier that is 21 rows in all.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1 + TabrelUtils::kBatchRows);
    EXPECT_EQ(rows[1], "orvanta_games_sharedata scenes=3");
    EXPECT_EQ(rows.back(), "orvanta_games_prizelevel n=19");
    // A batched row keeps its own force flag, so it arrives as False even though the whole batch
    // is sent at once.
    EXPECT_EQ(platform::Bridge::FormatArgs(platform::Desktop::calls().back().args),
              "\"orvanta_games_prizelevel\", \"n=19\", False");
    EXPECT_EQ(TabrelUtils::WaitingRows(), 0u);
}

TEST_F(TabrelUtilsTest, WaitingRowsAreHandedOverWhenTheAppPausesOrQuits) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_LEVELNUM, "a=1", false);
    // False means the app comes back to the front, which must not send the batch; only the pause
    // itself does.
    engine::ApplicationEvents::SendPause(false);
    EXPECT_TRUE(Rows().empty());
    engine::ApplicationEvents::SendPause(true);
    EXPECT_EQ(Rows(), std::vector<std::string>{"orvanta_games_levelnum a=1"});

    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_LEVELNUM, "a=2", false);
    engine::Application::Quit();
    tree.Frame();
    EXPECT_EQ(Rows().back(), "orvanta_games_levelnum a=2");
}

TEST_F(TabrelUtilsTest, NothingIsSentOrKeptWhileTheBridgeIsOff) {
    // This row is queued while the bridge is still on. It is gone by the Flush after the bridge
    // comes back, so turning the bridge off loses waiting rows as well as new ones.
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_LEVELNUM, "kept=0", false);
    game::NativeUtils::m_IsEnable = false;
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ROLE, "scenes=6", true);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ROLE, "scenes=7", false);
    TabrelUtils::ReportEvent(3);
    TabrelUtils::Flush();
    game::NativeUtils::m_IsEnable = true;
    TabrelUtils::Flush();
    EXPECT_TRUE(platform::Desktop::calls().empty());

    // The same event does arrive now, which shows that the switch was what held it back before.
    TabrelUtils::ReportEvent(3);
    EXPECT_EQ(CallsOf("Analytics"), std::vector<std::string>{"reportEvent(3)"});
}

TEST_F(TabrelUtilsTest, TheStandInWritesEveryRowToTheAnalyticsLog) {
    const auto log = std::filesystem::path(engine::Application::persistentDataPath()) / "analytics.log";
    // Rows of an earlier run would upset the count of two lines below, so the test starts without
    // the file.
    std::filesystem::remove(log);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=54&action=1&source=0", true);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_POPS, "popstate=\"14\"", false);
    // The second row isn't forced and would otherwise still be waiting when the file is read.
    TabrelUtils::Flush();

    std::ifstream file(log);
    std::vector<nlohmann::json> lines;
    // The log holds one JSON object per line, so each line is parsed separately.
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["table"], "orvanta_games_ads");
    EXPECT_EQ(lines[0]["row"], "scenes=54&action=1&source=0");
    EXPECT_EQ(lines[0]["force"], true);
    EXPECT_GT(lines[0]["t"].get<int64_t>(), 0);
    // The quotes inside the row come back unchanged, so the writer escapes them for JSON.
    EXPECT_EQ(lines[1]["row"], "popstate=\"14\"");
    EXPECT_EQ(lines[1]["force"], false);
    std::filesystem::remove(log);
}

TEST_F(TabrelUtilsTest, TheInventoryReportsThroughTheAnalyticsOnceInstalled) {
    // The handler may still be set from an earlier test. It is cleared first so that the check
    // after InstallServicesMonetisation proves that the installation sets it.
    game::PropUtil::ResetForTests();
    test::ResetHooks();
    EXPECT_FALSE(game::PropUtil::answers.ReportTabrelHandler);
    game::InstallServicesMonetisation();
    ASSERT_TRUE(game::PropUtil::answers.ReportTabrelHandler);
    // Forced, so the row can be read straight away without a Flush.
    game::PropUtil::answers.ReportTabrelHandler(TabrelTable::ORVANTA_GAMES_CHECKBUY, "scenes=1", true);
    EXPECT_EQ(Rows(), std::vector<std::string>{"orvanta_games_checkbuy scenes=1"});
}

// The names are plain constants, so no fixture is needed. They are spelled out in full because
// reported rows are filed under exactly these strings.
TEST(TabrelTableTest, TableNamesAreThePrefixAndTheLowerCaseSuffix) {
    EXPECT_EQ(TabrelTable::ORVANTA_GAMES_LEVELNUM2, "orvanta_games_levelnum2");
    EXPECT_EQ(TabrelTable::ORVANTA_GAMES_UNLOCKBONUS, "orvanta_games_unlockbonus");
    EXPECT_EQ(TabrelTable::ORVANTA_GAMES_SHEILDUSE, "orvanta_games_sheilduse");
}

}  // namespace
