#pragma once
// The device's rendering quality, one of three tiers, which decides screen
// effects, the richer theme lists and the light pickup explosions. The tier
// is worked out on first use and kept: a debug override, else the player's
// stored choice, else High when the system memory is above
// androidHighQualityMemoryMinimum megabytes, else Pour. A new stored choice
// refreshes it (DeviceQualityUtil::SetDefaultQuality), so the change applies
// without a restart; a new memory minimum from the server applies at the
// next start.
//
// The override and the stored choice live above this library; they answer
// through the sources below, each of which reads as "none" while unset.

#include <functional>
#include <optional>

namespace game {

class DeviceQualityChecker {
public:
    enum class Quality { Pour = 0, Low = 1, High = 2 };

    // Megabytes; the server configuration's "Android_HighQualityMemoryMinimum".
    static inline int androidHighQualityMemoryMinimum = 1024;

    static Quality GetDeviceQuality();
    static bool QualityIsNotPour() { return GetDeviceQuality() != Quality::Pour; }
    static bool QualityIsPour() { return GetDeviceQuality() == Quality::Pour; }
    static bool QualityIsLow() { return GetDeviceQuality() == Quality::Low; }
    static bool QualityIsHigh() { return GetDeviceQuality() == Quality::High; }
    // Video adverts, unless the server says poor devices show none and this
    // is one.
    static bool CanShowVideoAdsOnDevice();
    // The pixel width is the smaller side of the screen; the physical width
    // (inches) is that over the dots per inch, or -1 (and false) when the
    // screen reports no dots per inch.
    static bool CanGetPhysicalScreenWidth(float& screenPhysicalWidth, float& screenPixelWidth);
    // A tablet: with the size check, a physical width above 3 inches;
    // without it, a screen whose sides differ by less than 10 : 7.
    static bool IsPad(bool checkSize);

    // The tier is worked out again at its next use.
    static void RefreshQuality() { s_quality.reset(); }
    // Keeps this tier (tests).
    static void SetQuality(Quality quality) { s_quality = quality; }

    // The player's stored choice (DeviceQualityUtil). Unset: none.
    // Set by InstallServicesOnline().
    static inline std::function<std::optional<Quality>()> StoredQualitySource;
    // Set all at once by InstallRun() (run/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // GameManager.DebugQuality. Unset: no override.
        std::function<std::optional<Quality>()> DebugQualitySource;
        // GameManager.DontShowVideosPoorQualityDevice. Unset: false.
        std::function<bool()> DontShowVideosPoorQualityDeviceSource;
    };
    static inline Answers answers;
    // The system memory in megabytes. Unset: engine::Application::systemMemoryMB().
    static inline std::function<int()> SystemMemorySource;

private:
    static inline std::optional<Quality> s_quality;
};

}  // namespace game
