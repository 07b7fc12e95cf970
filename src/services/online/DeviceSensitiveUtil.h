#pragma once
// The player's steering sensitivity, 0, 1 or 2, stored under
// "game_rendering_sensitive": a percentage of the ball's sideways speed that
// checkLogic writes as QvTest.buffTime.

#include <array>
#include <string_view>

namespace game {

class DeviceSensitiveUtil {
public:
    static constexpr std::string_view Key = "game_rendering_sensitive";
    // The percentage of each step; the middle one is the default.
    static constexpr std::array<int, 3> Percentages = {80, 100, 120};
    static constexpr int DefaultSensitive = 1;

    // The stored step, else the middle one.
    static int DefaultQuality();
    // 0 -> 1 -> 2 -> 0.
    static int NextQuality();
    static void SetDefaultSensitive(int sensitive);
    // QvTest.buffTime = the step's percentage / 100; a result at or below 0
    // is 1.
    static void checkLogic();
};

}  // namespace game
