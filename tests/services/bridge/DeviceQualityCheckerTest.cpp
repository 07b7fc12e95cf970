/*
 * Checks how a device's quality tier is chosen, how long it is kept, and what follows from it for
 * videos, along with the screen measures behind tablet detection. The inputs are replaceable
 * static sources for a debug override, a stored choice, the memory size and the server's answers.
 * The tier is worked out on the first read after RefreshQuality and then kept, so a test that
 * changes a source has to refresh before it reads.
 */
#include "services/bridge/DeviceQualityChecker.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "tests/support/Hooks.h"

using namespace game;
using Quality = DeviceQualityChecker::Quality;

namespace {

// The tier, the memory minimum and the screen are static and outlive a test. Clearing them on both
// sides keeps a tier left by another test from deciding a case here, and the reverse.
class DeviceQualityCheckerTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        DeviceQualityChecker::androidHighQualityMemoryMinimum = 1024;
        DeviceQualityChecker::RefreshQuality();
        engine::Screen::Reset();
    }
};

}  // namespace

// The debug override wins over the stored choice, and that over the memory: with 512 in memory and
// Pour stored, an override of High still gives High. Without either, memory has to exceed the
// minimum of 1024, so 1025 is High and 1024 itself is Pour.
TEST_F(DeviceQualityCheckerTest, TheTierComesFromTheOverrideTheChoiceOrTheMemoryAndIsKept) {
    struct Case {
        std::optional<Quality> debug, stored;
        int memory;
        Quality expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 2048, Quality::High},
        {std::nullopt, std::nullopt, 1025, Quality::High},
        {std::nullopt, std::nullopt, 1024, Quality::Pour},
        {std::nullopt, Quality::Low, 4096, Quality::Low},
        {std::nullopt, Quality::Pour, 4096, Quality::Pour},
        {Quality::High, Quality::Pour, 512, Quality::High},
    };
    for (const Case& c : cases) {
        // The sources capture by reference and must be replaced before anything reads the tier
        // once the loop is over; the lines after the loop do that.
        DeviceQualityChecker::answers.DebugQualitySource = [&] { return c.debug; };
        DeviceQualityChecker::StoredQualitySource = [&] { return c.stored; };
        int memory = c.memory;
        DeviceQualityChecker::SystemMemorySource = [&] { return memory; };
        DeviceQualityChecker::RefreshQuality();
        EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), c.expected) << c.memory;
        EXPECT_EQ(DeviceQualityChecker::QualityIsPour(), c.expected == Quality::Pour);
        EXPECT_EQ(DeviceQualityChecker::QualityIsNotPour(), c.expected != Quality::Pour);
        EXPECT_EQ(DeviceQualityChecker::QualityIsLow(), c.expected == Quality::Low);
        EXPECT_EQ(DeviceQualityChecker::QualityIsHigh(), c.expected == Quality::High);
        // Kept until refreshed, whatever the device says meanwhile.
        memory = c.memory > 1024 ? 0 : 8192;
        EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), c.expected);
    }
    // Drops the kept tier without computing a new one, which is why the sources and the minimum
    // set below still count for the next read.
    DeviceQualityChecker::RefreshQuality();
    test::RestoreDefault(DeviceQualityChecker::answers, &DeviceQualityChecker::Answers::DebugQualitySource);
    test::RestoreDefault(DeviceQualityChecker::StoredQualitySource);
    DeviceQualityChecker::SystemMemorySource = [] { return 1500; };
    // 1500 would be High against 1024 but does not exceed 2048, so the tier turns to Pour.
    DeviceQualityChecker::androidHighQualityMemoryMinimum = 2048;
    EXPECT_TRUE(DeviceQualityChecker::QualityIsPour()) << "the server's minimum counts";
}

TEST_F(DeviceQualityCheckerTest, PoorDevicesShowVideosUnlessTheServerSaysNo) {
    for (bool dontShow : {false, true})
        for (Quality quality : {Quality::Pour, Quality::Low, Quality::High}) {
            DeviceQualityChecker::answers.DontShowVideosPoorQualityDeviceSource = [=] { return dontShow; };
            // Sets the tier directly, so no source needs replacing. Of the six combinations just
            // one forbids videos: the server's refusal together with Pour.
            DeviceQualityChecker::SetQuality(quality);
            EXPECT_EQ(DeviceQualityChecker::CanShowVideoAdsOnDevice(),
                      !(dontShow && quality == Quality::Pour));
        }
}

TEST_F(DeviceQualityCheckerTest, ScreenWidthAndTablets) {
    struct Case {
        int width, height;
        float dpi;
        bool measured;
        float physical, pixels;
        bool padBySize, padByShape;
    };
    // The width is the shorter side whichever way the screen is held: 2048 by 1536 gives 1536
    // pixels. Divided by the dpi, 720 / 160 is 4.5, a tablet by size, and 1080 / 400 is 2.7, which
    // is not. By shape just the 4:3 screen counts. A dpi of 0 cannot be divided by, so the
    // physical width is -1 while the pixels are still reported.
    const Case cases[] = {
        {720, 1280, 160, true, 4.5f, 720, true, false},
        {1080, 2340, 400, true, 2.7f, 1080, false, false},
        {2048, 1536, 264, true, 1536.0f / 264, 1536, true, true},
        {1080, 1920, 0, false, -1, 1080, false, false},
    };
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height, false);
        engine::Screen::setDpi(c.dpi);
        // Starting at 0 shows that the call writes both values even when it returns false, -1
        // being the mark for an unmeasured width.
        float physical = 0, pixels = 0;
        EXPECT_EQ(DeviceQualityChecker::CanGetPhysicalScreenWidth(physical, pixels), c.measured) << c.width;
        EXPECT_FLOAT_EQ(physical, c.physical);
        EXPECT_FLOAT_EQ(pixels, c.pixels);
        EXPECT_EQ(DeviceQualityChecker::IsPad(true), c.padBySize) << c.width;
        EXPECT_EQ(DeviceQualityChecker::IsPad(false), c.padByShape) << c.width;
    }
}
