#include <gtest/gtest.h>

#include "platform/Desktop.h"
#include "services/bridge/CloudUtils.h"
#include "services/bridge/NativeUtils.h"

using namespace game;

namespace {
class BridgeCallsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Desktop::Reset(); }
    void TearDown() override {
        NativeUtils::m_IsEnable = true;
        platform::Desktop::Reset();
    }
};
}  // namespace

TEST_F(BridgeCallsTest, TheInitialBallCountIsTheRemoteValueOrFifteen) {
    // The shipped answers give the default passed along.
    EXPECT_EQ(CloudUtils::getInitBallNum(), 15);
    const auto& call = platform::Desktop::calls().back();
    EXPECT_EQ(call.method, "getIntValue");
    EXPECT_EQ(platform::Bridge::FormatArgs(call.args),
              "3, \"section_probability\", \"key_init_ball_num\", 15");

    platform::Desktop::SetAnswer("Publisher", "getIntValue", {.returns = int64_t{20}});
    EXPECT_EQ(CloudUtils::getInitBallNum(), 20);
    NativeUtils::m_IsEnable = false;
    EXPECT_EQ(CloudUtils::getInitBallNum(), 15);
}

TEST_F(BridgeCallsTest, AttributionEventsGoToTheAnalyticsSideWhileTheBridgeIsOn) {
    NativeUtils::reportAppsflyer("af_get_key", "{}");
    ASSERT_EQ(platform::Desktop::calls().size(), 1u);
    const auto& call = platform::Desktop::calls().back();
    EXPECT_EQ(call.cls, "Analytics");
    EXPECT_EQ(call.method, "appsflyerTrackEvent");
    EXPECT_EQ(platform::Bridge::FormatArgs(call.args), "\"af_get_key\", \"{}\"");

    NativeUtils::m_IsEnable = false;
    NativeUtils::reportAppsflyer("af_get_key", "{}");
    EXPECT_EQ(platform::Desktop::calls().size(), 1u);
}
