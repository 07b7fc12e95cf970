#pragma once
// The one place the numeric library writes its messages. Every text of the
// library goes through these three, so the logging gate of the game core
// applies to all of them at once.

#include <string_view>

namespace game::NumericLog {

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace game::NumericLog
