// The desktop's crash reporter: a process that crashes leaves a crash log in
// its data folder and still ends by its signal.

#include "platform/CrashReporter.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"

namespace {

namespace CrashReporter = platform::CrashReporter;

// A folder of the test's own, the same in the crashing child whichever way
// the death test makes it.
std::filesystem::path CrashFolder(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / ("crash_reporter_" + name);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The crashing child: logs, enables the reporter, logs more, crashes.
[[noreturn]] void LogAndCrash(const std::filesystem::path& folder, void (*crash)()) {
    // No core file from the crash the test makes on purpose.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    engine::Log::SetQuiet(true);
    engine::Application::SetPersistentDataPath(folder.string());
    engine::Log::Info("before the reporter");
    CrashReporter::EnableExceptionHandler();
    CrashReporter::SetAutoReportLevel(engine::LogSeverity::Exception);
    engine::Log::Exception(std::runtime_error("an early exception"), "Tile");
    for (int i = 0; i < CrashReporter::LastLineCount + 6; ++i) engine::Log::Info("line " + std::to_string(i));
    engine::Log::Error(std::string(CrashReporter::LineBytes + 100, 'x'));
    crash();
    std::_Exit(0);
}

void BadAccess() {
    volatile uintptr_t address = 8;
    *reinterpret_cast<volatile int*>(address) = 1;
}
// A signal sent rather than caused (the sanitizers catch an integer
// division by zero before the processor does).
void RaiseBusError() {
    std::raise(SIGBUS);
}
void Abort() {
    std::abort();
}

TEST(CrashReporterDeathTest, AFatalSignalLeavesTheLastLinesAndABacktraceThenEndsTheProcessByIt) {
    struct Case {
        const char* name;
        int signal;
        void (*crash)();
    };
    const Case cases[] = {
        {"SIGSEGV", SIGSEGV, BadAccess}, {"SIGBUS", SIGBUS, RaiseBusError}, {"SIGABRT", SIGABRT, Abort}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = CrashFolder(c.name);
        std::filesystem::remove_all(folder);
        EXPECT_EXIT(LogAndCrash(folder, c.crash), ::testing::KilledBySignal(c.signal), "");

        const std::string log = ReadFile(folder / CrashReporter::CrashLogName);
        EXPECT_EQ(log.rfind("=== Fatal signal " + std::to_string(c.signal) + " (" + c.name + ")\n", 0), 0u)
            << log;
        const size_t last = log.find("Last log lines:\n"), reported = log.find("Reported:\n"),
                     backtrace = log.find("Backtrace:\n");
        ASSERT_NE(last, std::string::npos);
        ASSERT_NE(reported, std::string::npos);
        ASSERT_NE(backtrace, std::string::npos);
        EXPECT_TRUE(last < reported && reported < backtrace);
        const std::string lastLines = log.substr(last, reported - last);
        // The last 64 lines: the first seven of the 71 kept are gone.
        EXPECT_EQ(lastLines.find("before the reporter"), std::string::npos);
        EXPECT_EQ(lastLines.find("] line 6\n"), std::string::npos);
        EXPECT_NE(lastLines.find("[Info] line 7\n"), std::string::npos);
        EXPECT_NE(lastLines.find("[Info] line 69\n"), std::string::npos);
        EXPECT_NE(lastLines.find("[Error] " + std::string(CrashReporter::LineBytes - 12, 'x')),
                  std::string::npos);
        EXPECT_EQ(lastLines.find(std::string(CrashReporter::LineBytes, 'x')), std::string::npos)
            << "a long line is cut";
        // The exception fell out of the last lines but was reported.
        EXPECT_NE(log.substr(reported, backtrace - reported).find("[Exception] (Tile) an early exception"),
                  std::string::npos);
        EXPECT_GT(log.size(), backtrace + std::string("Backtrace:\n").size() + 1) << "a frame at least";
        std::filesystem::remove_all(folder);
    }
}

TEST(CrashReporterTest, TheCrashLogLiesInTheDataFolderAsItWasWhenEnabled) {
    EXPECT_EQ(CrashReporter::CrashLogPath(), "");
    const std::string folder = engine::Application::persistentDataPath();
    CrashReporter::EnableExceptionHandler();
    EXPECT_EQ(CrashReporter::CrashLogPath(), (std::filesystem::path(folder) / "crash.log").string());
    EXPECT_FALSE(std::filesystem::exists(CrashReporter::CrashLogPath()))
        << "nothing is written before a crash";
    CrashReporter::ResetForTests();
    EXPECT_EQ(CrashReporter::CrashLogPath(), "");
}

}  // namespace
