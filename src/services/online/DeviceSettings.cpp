/*
 * Guards the stored settings in both directions, so callers can use a returned value as an index
 * or enum without checking it again.
 */
#include "services/online/DeviceSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "persistence/PlayerPrefences.h"

namespace game::DeviceSettings {

std::optional<int> Stored(std::string_view key) {
    if (!PlayerPrefences::HasKey(key)) return std::nullopt;
    // The fallback of -1 lies outside the accepted range, so if GetInt returns it the setting
    // counts as none.
    const int value = PlayerPrefences::GetInt(key, -1);
    if (value >= kLowest && value <= kHighest) return value;
    engine::Log::Error("DeviceSettings: the stored " + std::string(key) + " " + std::to_string(value) +
                       " is none of 0, 1 and 2; the default applies");
    return std::nullopt;
}

bool Store(std::string_view key, int value) {
    if (value < kLowest || value > kHighest) {
        engine::Log::Error("DeviceSettings: " + std::string(key) + " " + std::to_string(value) +
                           " is none of 0, 1 and 2; not stored");
        return false;
    }
    PlayerPrefences::SetInt(key, value);
    return true;
}

}  // namespace game::DeviceSettings
