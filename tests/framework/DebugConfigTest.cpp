/*
 * Tests the static debug switches and the item grant of DebugConfig. The fixture calls
 * ResetForTests before and after a test body, so a changed switch does not leak into the next
 * test, and it routes the prize answer into a local list. A test then calls DebugConfig and
 * compares either the switches or the collected texts.
 */
#include "framework/DebugConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Debuger.h"
#include "services/bridge/NativeUtils.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"

using game::DebugConfig;
using game::NativeUtils;

namespace {

class DebugConfigTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        DebugConfig::ResetForTests();
        // The handler receives a view, so the text is copied into a string that outlasts the call.
        NativeUtils::answers.sendPrizeHandler = [this](std::string_view text) { prizes.emplace_back(text); };
    }
    void TearDown() override { DebugConfig::ResetForTests(); }

    std::vector<std::string> prizes;
    test::LogGate gate{false};
};

}  // namespace

TEST_F(DebugConfigTest, EverySwitchStartsOffAndTheBuildCountsAsARelease) {
    EXPECT_TRUE(DebugConfig::IsRelease);
    EXPECT_FALSE(DebugConfig::DebugLog());
    EXPECT_FALSE(DebugConfig::NotDeath());
    EXPECT_FALSE(DebugConfig::LevelUnlock());
    EXPECT_FALSE(DebugConfig::DebugDeath100());
    EXPECT_FALSE(DebugConfig::DisableInterstitial());
    EXPECT_FALSE(DebugConfig::DebugTimeScale());
    EXPECT_FALSE(DebugConfig::RoleDebug);
}

TEST_F(DebugConfigTest, TheLogSwitchWritesTheLoggingGate) {
    DebugConfig::SetDebugLog(true);
    EXPECT_TRUE(game::Debuger::EnableLog);
    DebugConfig::SetDebugLog(false);
    EXPECT_FALSE(game::Debuger::EnableLog);
    EXPECT_FALSE(DebugConfig::DebugLog());
}

TEST_F(DebugConfigTest, ApplyPropsGivesTheItemThroughThePrizeAnswer) {
    EXPECT_TRUE(DebugConfig::ApplyProps("5", "3"));
    EXPECT_TRUE(DebugConfig::ApplyProps("", "3"));
    EXPECT_TRUE(DebugConfig::ApplyProps("5", ""));
    // Only the first call, with both texts filled, sends a prize: "5" and "3" become "-1|5|3". An
    // empty text in either place still returns true but sends nothing.
    EXPECT_EQ(prizes, (std::vector<std::string>{"-1|5|3"}));
}

TEST_F(DebugConfigTest, ApplyPropsRefusesTextsThatAreNotWholeNumbers) {
    EXPECT_FALSE(DebugConfig::ApplyProps("-", "3"));
    EXPECT_FALSE(DebugConfig::ApplyProps("5", "2.5"));
    EXPECT_TRUE(prizes.empty());
}
