#pragma once
// The three settings the settings screen cycles (rendering quality, steering
// sensitivity, visual mode) are each one of the values 0, 1 and 2 stored as
// an int under their own key. A stored value outside them reads as none,
// with an error line, and the setting's default applies.

#include <optional>
#include <string_view>

namespace game::DeviceSettings {

inline constexpr int kLowest = 0;
inline constexpr int kHighest = 2;

std::optional<int> Stored(std::string_view key);
// Stores the value; one outside 0 to 2 is refused with an error line and
// false.
bool Store(std::string_view key, int value);
// 0 -> 1 -> 2 -> 0.
inline int Next(int value) {
    return value >= kHighest || value < kLowest ? kLowest : value + 1;
}

}  // namespace game::DeviceSettings
