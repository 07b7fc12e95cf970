#pragma once
// The player's rendering quality (DeviceQualityChecker::Quality as 0, 1, 2),
// chosen on the settings screen and stored under "game_rendering_quality".
// The device check takes the stored choice once installed, and a new choice
// takes effect at once.

#include <string_view>

namespace game {

class DeviceQualityUtil {
public:
    static constexpr std::string_view Key = "game_rendering_quality";

    // The stored quality, else the device's tier.
    static int DefaultQuality();
    // The quality after the current one, going 0, 1, 2, 1, 0, 1, ...: up
    // until the highest, then down until the lowest.
    static int NextQuality();
    // Stores it and has the device check work the tier out again.
    static void SetDefaultQuality(int quality);

    // Upward again, as in a fresh process (tests).
    static void ResetForTests() { m_goingDown = false; }

private:
    static inline bool m_goingDown = false;
};

}  // namespace game
