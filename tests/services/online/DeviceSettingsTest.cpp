/*
 * Steps through the quality, sensitivity and visual settings the way repeated taps would, and
 * checks both the stored value and its effect. Each helper offers a next value and a setter that
 * stores it. Quality then acts at once, while the other two are pushed into the shared QvTest
 * object by checkLogic.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OnlineFixture.h"
#include "engine/core/Log.h"
#include "framework/QvTest.h"
#include "persistence/PlayerPrefences.h"
#include "services/online/DeviceSensitiveUtil.h"
#include "services/online/DeviceVisualUtil.h"

using namespace game;
using engine::LogSeverity;
using Quality = DeviceQualityChecker::Quality;

namespace {
using DeviceSettingsTest = test::OnlineFixture;
}

TEST_F(DeviceSettingsTest, QualityCyclesUpAndDownAndAppliesAtOnce) {
    // 512 stands for a weak device, which makes tier 0 the default while nothing is stored.
    DeviceQualityChecker::SystemMemorySource = [] { return 512; };
    EXPECT_EQ(DeviceQualityUtil::DefaultQuality(), 0) << "a poor device without a choice";
    std::vector<int> shown;
    for (int tap = 0; tap < 5; ++tap) {
        const int next = DeviceQualityUtil::NextQuality();
        DeviceQualityUtil::SetDefaultQuality(next);
        shown.push_back(DeviceQualityUtil::DefaultQuality());
        EXPECT_EQ(static_cast<int>(DeviceQualityChecker::GetDeviceQuality()), next) << "no restart needed";
    }
    // The tiers go up and down without wrapping: from 0 to 1 and 2, then back over 1 to 0 and up
    // again. The next tier therefore depends on the direction as well as on the current value.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 1, 0, 1}));
    EXPECT_EQ(PlayerPrefences::GetInt("game_rendering_quality"), 1);

    // A stored value outside the tiers is no choice.
    engine::test::LogCapture log;
    PlayerPrefences::SetInt("game_rendering_quality", 7);
    // The 7 was written behind the checker's back, so it has to read the setting again. It then
    // falls back to the device's own tier.
    DeviceQualityChecker::RefreshQuality();
    EXPECT_EQ(DeviceQualityUtil::DefaultQuality(), 0);
    DeviceQualityUtil::SetDefaultQuality(3);
    // The refused 3 isn't written, so the stored 7 stays as it was.
    EXPECT_EQ(PlayerPrefences::GetInt("game_rendering_quality"), 7);
    EXPECT_GE(log.Count(LogSeverity::Error, "none of 0, 1 and 2"), 2);
}

TEST_F(DeviceSettingsTest, SensitivityAndVisualModeCycleAndApply) {
    auto test = QvTest::Instance();
    ASSERT_TRUE(test);
    EXPECT_EQ(DeviceSensitiveUtil::DefaultQuality(), 1);
    EXPECT_EQ(DeviceVisualUtil::DefaultQuality(), 1);
    DeviceSensitiveUtil::checkLogic();
    DeviceVisualUtil::checkLogic();
    EXPECT_FLOAT_EQ(test->buffTime, 1.0f);
    EXPECT_EQ(test->visualType, 1);

    std::vector<float> buffTimes;
    std::vector<int> visuals;
    for (int tap = 0; tap < 3; ++tap) {
        DeviceSensitiveUtil::SetDefaultSensitive(DeviceSensitiveUtil::NextQuality());
        DeviceSensitiveUtil::checkLogic();
        buffTimes.push_back(test->buffTime);
        DeviceVisualUtil::SetDefaultVisual(DeviceVisualUtil::NextQuality());
        DeviceVisualUtil::checkLogic();
        visuals.push_back(test->visualType);
    }
    // Unlike quality, these two wrap around. From the default 1 the taps give 2, 0 and 1, which
    // for sensitivity means 1.2, 0.8 and 1.0.
    EXPECT_EQ(buffTimes, (std::vector<float>{1.2f, 0.8f, 1.0f}));
    EXPECT_EQ(visuals, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(PlayerPrefences::GetInt("game_rendering_sensitive"), 1);
    EXPECT_EQ(PlayerPrefences::GetInt("game_rendering_visual"), 1);
}
