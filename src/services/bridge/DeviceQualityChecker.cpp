/*
 * Sorts the device into high or poor quality, and judges from that whether videos may show and
 * from the screen whether it is a pad. Replaceable sources come before the engine's own memory
 * figure.
 */
#include "services/bridge/DeviceQualityChecker.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/io/ApplicationInfo.h"

namespace game {

namespace {
constexpr float kPadInches = 3.0f;
constexpr float kPadAspect = 0.7f;
}  // namespace

DeviceQualityChecker::Quality DeviceQualityChecker::GetDeviceQuality() {
    // The first answer is kept, so sources set afterwards change nothing while s_quality holds a
    // value.
    if (s_quality) return *s_quality;
    std::optional<Quality> quality = answers.DebugQualitySource ? answers.DebugQualitySource() : std::nullopt;
    if (!quality && StoredQualitySource) quality = StoredQualitySource();
    if (!quality) {
        const int memory = SystemMemorySource ? SystemMemorySource() : engine::Application::systemMemoryMB();
        // Strictly more memory is needed: a device exactly at the minimum counts as poor.
        quality = memory > androidHighQualityMemoryMinimum ? Quality::High : Quality::Pour;
    }
    s_quality = quality;
    return *quality;
}

bool DeviceQualityChecker::CanShowVideoAdsOnDevice() {
    const bool poorShowNone =
        answers.DontShowVideosPoorQualityDeviceSource && answers.DontShowVideosPoorQualityDeviceSource();
    // Videos are withheld only when the source says so and the device is poor; without a source
    // they show.
    return !(poorShowNone && QualityIsPour());
}

bool DeviceQualityChecker::CanGetPhysicalScreenWidth(float& screenPhysicalWidth, float& screenPixelWidth) {
    screenPixelWidth = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    const float dpi = engine::Screen::dpi();
    // A dpi of 0 means unknown; returning here avoids dividing by it, and IsPad(true) then answers
    // false.
    if (dpi == 0.0f) {
        screenPhysicalWidth = -1.0f;
        return false;
    }
    screenPhysicalWidth = screenPixelWidth / dpi;
    return true;
}

bool DeviceQualityChecker::IsPad(bool checkSize) {
    if (checkSize) {
        float physical = 0.0f;
        float pixels = 0.0f;
        return CanGetPhysicalScreenWidth(physical, pixels) && physical > kPadInches;
    }
    const int shorter = std::min(engine::Screen::width(), engine::Screen::height());
    const int longer = std::max(engine::Screen::width(), engine::Screen::height());
    // A 1536 by 2048 screen gives 0.75 and is a pad, 1080 by 1920 gives 0.56 and is not. Testing
    // longer first avoids dividing by zero.
    return longer > 0 && static_cast<float>(shorter) / static_cast<float>(longer) >= kPadAspect;
}

}  // namespace game
