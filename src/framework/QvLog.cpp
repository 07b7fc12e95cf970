/*
 * Formats the framework's log lines and sends them to the developer log at error severity. The Log
 * overloads and both bug calls end in the text overload, which asks the Android side on every call
 * whether to write. LogOfTitle bypasses that check.
 */
#include "framework/QvLog.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/StringBuffer.h"
#include "services/bridge/QvAndroid.h"

namespace game {

// A value outside the enumeration writes as its number.
std::string ToString(BugType bt) {
    switch (bt) {
        case BugType::GameNoOver:
            return "GameNoOver";
    }
    return std::to_string(static_cast<int>(bt));
}

void QvLog::Log(std::string_view str) {
    if (!QvAndroid::isShowQvNode()) return;
    engine::Log::Developer(engine::LogSeverity::Error, std::string("qv velkan : ").append(str));
}

void QvLog::Log(const StringBuffer& sb) {
    // The message is fetched before the gate is checked, even when nothing gets written.
    Log(sb.getMessage());
}

// C++ failures carry no stack text: their message stands in for it.
void QvLog::Log(const std::exception& e) {
    Log(std::string_view(e.what()));
}

void QvLog::LogOfTitle(std::string_view title, std::string_view str) {
    std::string line = "qv log " + StringBuffer::GetColorStringOfTitle(title);
    line.append(str).append(" : ").append(engine::text::FormatFloat(engine::Time::time()));
    engine::Log::Developer(engine::LogSeverity::Error, line);
}

void QvLog::LogBug(BugType bt, std::string_view str) {
    // GameNoOver with "x" is written as "qv velkan : GameNoOver : x".
    Log(ToString(bt).append(" : ").append(str));
}

void QvLog::LogBugGameOver(std::string_view str) {
    LogBug(BugType::GameNoOver, str);
}

}  // namespace game
