#pragma once
// The device's quality class, which decides screen effects and the richer
// theme lists. Until the device check answers, a device counts as not high.

namespace game {

class DeviceQualityChecker {
public:
    enum class Quality { Low, Medium, High };

    static bool QualityIsHigh() { return quality == Quality::High; }
    static Quality GetQuality() { return quality; }
    static void SetQuality(Quality newQuality) { quality = newQuality; }

private:
    static inline Quality quality = Quality::Medium;
};

}  // namespace game
