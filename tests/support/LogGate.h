#pragma once
// The game's logging gate (Debuger::EnableLog) for tests. LogGate sets it
// while it lives and puts back what it found, so no test leaves it changed
// for the next one; OpenLog opens it and records the engine's log as well,
// so a test can read the lines of the code it calls.

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/Debuger.h"

namespace test {

class LogGate {
public:
    explicit LogGate(bool open = true) { game::Debuger::EnableLog = open; }
    ~LogGate() { game::Debuger::EnableLog = m_saved; }
    LogGate(const LogGate&) = delete;
    LogGate& operator=(const LogGate&) = delete;

private:
    bool m_saved = game::Debuger::EnableLog;
};

class OpenLog : public engine::test::LogCapture {
public:
    int Errors(std::string_view fragment = {}) const { return Count(engine::LogSeverity::Error, fragment); }
    int Warnings(std::string_view fragment = {}) const {
        return Count(engine::LogSeverity::Warning, fragment);
    }
    std::string LastText() const { return entries().empty() ? std::string() : entries().back().text; }

private:
    LogGate m_gate;
};

}  // namespace test
