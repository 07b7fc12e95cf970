/*
 * Sends each message to up to three places: the innermost test capture, stderr and a log file. The
 * severity helpers all end in Write, which stamps the entry with the current frame and builds the
 * line once for both text outputs. Captures, the quiet flag and the open file share one state,
 * which has no lock.
 */
#include "engine/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/Time.h"

namespace engine {

std::string_view ToString(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Info: return "Info";
        case LogSeverity::Warning: return "Warning";
        case LogSeverity::Error: return "Error";
        case LogSeverity::Exception: return "Exception";
    }
    // Reached only by a value outside the enumeration.
    return "Info";
}

namespace {
struct LogState {
    test::LogCapture* capture = nullptr;
    bool quiet = false;
    std::ofstream file;
};

LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

namespace test {
void RecordEntry(const LogEntry& entry) {
    if (auto* capture = State().capture) capture->m_entries.push_back(entry);
}

// Captures nest: each remembers the one before it and puts it back when destroyed, so they must
// end in reverse order of creation. Only the innermost receives entries.
LogCapture::LogCapture() : m_outer(State().capture) { State().capture = this; }
LogCapture::~LogCapture() { State().capture = m_outer; }

int LogCapture::Count(LogSeverity severity, std::string_view fragment) const {
    int count = 0;
    for (const auto& entry : m_entries)
        if (entry.severity == severity && entry.text.find(fragment) != std::string::npos) ++count;
    return count;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& entry : m_entries)
        if (entry.text.find(fragment) != std::string::npos) return true;
    return false;
}
}  // namespace test

namespace Log {
void Write(LogSeverity severity, std::string_view message, const LogContext& context) {
    LogEntry entry{severity, std::string(message), context.name, Time::frame()};
    auto& state = State();
    test::RecordEntry(entry);
    std::string line = "[" + std::string(ToString(severity)) + "] ";
    if (!entry.context.empty()) line += "(" + entry.context + ") ";
    line += entry.text;
    // A capture silences stderr just as quiet does; neither holds back the file.
    if (!state.quiet && !state.capture) std::fprintf(stderr, "%s\n", line.c_str());
    // Flushed on every line, so that a crash of the process does not lose the last messages.
    if (state.file.is_open()) state.file << "f" << entry.frame << " " << line << "\n" << std::flush;
}

void Info(std::string_view message, const LogContext& context) { Write(LogSeverity::Info, message, context); }
void Warning(std::string_view message, const LogContext& context) {
    Write(LogSeverity::Warning, message, context);
}
void Error(std::string_view message, const LogContext& context) { Write(LogSeverity::Error, message, context); }
void Exception(const std::exception& error, const LogContext& context) {
    Write(LogSeverity::Exception, error.what(), context);
}

void SetFileFolder(const std::string& folder) {
    auto& state = State();
    state.file.close();
    // An empty folder ends logging to a file.
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(folder) / "logs", ec);
    // Appends, so the log of earlier runs is kept. If opening fails, Write finds no open file and
    // skips it.
    state.file.open(std::filesystem::path(folder) / "logs" / "engine.log", std::ios::app);
}

void SetQuiet(bool quiet) { State().quiet = quiet; }
}  // namespace Log

}  // namespace engine
