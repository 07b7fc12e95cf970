#pragma once
// The player's visual mode, 0, 1 or 2, stored under "game_rendering_visual";
// checkLogic writes it as QvTest.visualType.

#include <string_view>

namespace game {

class DeviceVisualUtil {
public:
    static constexpr std::string_view Key = "game_rendering_visual";
    static constexpr int DefaultVisual = 1;

    // The stored mode, else 1.
    static int DefaultQuality();
    // 0 -> 1 -> 2 -> 0.
    static int NextQuality();
    static void SetDefaultVisual(int visual);
    static void checkLogic();
};

}  // namespace game
