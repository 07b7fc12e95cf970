#include "services/monetisation/TabrelUtils.h"

#include <gtest/gtest.h>

#include "platform/Desktop.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/Install.h"
#include "services/monetisation/TabrelTable.h"
#include "state/PropUtil.h"

using namespace game;

TEST(TabrelUtilsTest, RowsGoToTheAnalyticsSideOnceInstalled) {
    platform::Desktop::Reset();
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ROLE, "scenes=6&action=0", true);
    ASSERT_EQ(platform::Desktop::calls().size(), 1u);
    const auto& call = platform::Desktop::calls().back();
    EXPECT_EQ(call.cls, "Analytics");
    EXPECT_EQ(call.method, "reportTabrel");
    EXPECT_EQ(platform::Bridge::FormatArgs(call.args), "\"orvanta_games_role\", \"scenes=6&action=0\", True");

    NativeUtils::m_IsEnable = false;
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ROLE, "scenes=6", false);
    NativeUtils::m_IsEnable = true;
    EXPECT_EQ(platform::Desktop::calls().size(), 1u);

    // The inventory reports through the analytics once installed.
    PropUtil::ResetForTests();
    EXPECT_FALSE(PropUtil::ReportTabrelHandler);
    InstallServicesMonetisation();
    ASSERT_TRUE(PropUtil::ReportTabrelHandler);
    PropUtil::ReportTabrelHandler(TabrelTable::ORVANTA_GAMES_CHECKBUY, "scenes=1", true);
    EXPECT_EQ(platform::Desktop::calls().back().method, "reportTabrel");
    PropUtil::ResetForTests();
    platform::Desktop::Reset();
}
