/*
 * Forwards each message unchanged to the engine log at the matching level: info, warning or error.
 */
#include "numeric/NumericLog.h"

#include "engine/Log.h"

namespace game::NumericLog {

void Log(std::string_view message) {
    engine::Log::Info(message);
}
void LogWarning(std::string_view message) {
    engine::Log::Warning(message);
}
void LogError(std::string_view message) {
    engine::Log::Error(message);
}

}  // namespace game::NumericLog
