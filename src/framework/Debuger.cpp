#include "framework/Debuger.h"

namespace game {

// The switch is read at every call, so a change takes effect on the next line.
void Debuger::Log(std::string_view message, const engine::LogContext& context) {
    if (EnableLog) engine::Log::Developer(engine::LogSeverity::Info, message, context);
}

void Debuger::LogWarning(std::string_view message, const engine::LogContext& context) {
    if (EnableLog) engine::Log::Developer(engine::LogSeverity::Warning, message, context);
}

void Debuger::LogError(std::string_view message, const engine::LogContext& context) {
    if (EnableLog) engine::Log::Developer(engine::LogSeverity::Error, message, context);
}

}  // namespace game
