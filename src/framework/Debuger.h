#pragma once
// The logging gate of the game core and the collection library: three
// forwarding calls that write nothing unless EnableLog is on. The launcher
// turns it on only where the Android side allows the developer node, and the
// debug panel's log switch writes it too. No prefix is added here; the
// engine's log stamps time and severity itself.

#include <string_view>

#include "engine/core/Log.h"

namespace game {

class Debuger {
public:
    static inline bool EnableLog = false;

    static void Log(std::string_view message, const engine::LogContext& context = {});
    static void LogWarning(std::string_view message, const engine::LogContext& context = {});
    static void LogError(std::string_view message, const engine::LogContext& context = {});
};

}  // namespace game
