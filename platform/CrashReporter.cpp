#include "platform/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/io/ApplicationInfo.h"

namespace platform::CrashReporter {

namespace {

constexpr std::array<int, 5> kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kBacktraceFrames = 64;
constexpr size_t kPathBytes = 4096;
// Room to run the handler on when the crash is a stack overflow.
constexpr size_t kAlternateStackBytes = 64 * 1024;

// Lines kept in a ring, each in a buffer of its own. The log writes them on
// the main thread; the handler only reads them.
template <int Count>
struct LineRing {
    std::array<std::array<char, LineBytes>, Count> lines{};
    std::array<size_t, Count> sizes{};
    std::atomic<unsigned> written{0};

    void Add(std::string_view line) {
        const unsigned at = written.load(std::memory_order_relaxed) % Count;
        const size_t size = std::min(line.size(), size_t(LineBytes));
        std::memcpy(lines[at].data(), line.data(), size);
        sizes[at] = size;
        written.store(written.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }
    void Clear() { written.store(0, std::memory_order_release); }
};

LineRing<LastLineCount> g_lastLines;
LineRing<ReportedCount> g_reported;
std::optional<engine::LogSeverity> g_reportLevel;
char g_path[kPathBytes] = {};
bool g_enabled = false;
std::array<struct sigaction, kFatalSignals.size()> g_earlier{};
alignas(16) char g_alternateStack[kAlternateStackBytes];

// ---- inside the handler: only async-signal-safe calls ----

void Put(int fd, const char* text, size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd, text, size);
        if (done <= 0) return;
        text += done;
        size -= static_cast<size_t>(done);
    }
}
void Put(int fd, const char* text) {
    Put(fd, text, std::strlen(text));
}
void PutNumber(int fd, int number) {
    char digits[16];
    int at = sizeof digits;
    unsigned value = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    do {
        digits[--at] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && at > 1);
    if (number < 0) digits[--at] = '-';
    Put(fd, digits + at, sizeof digits - static_cast<size_t>(at));
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "signal";
    }
}

template <int Count>
void PutLines(int fd, const char* title, const LineRing<Count>& ring) {
    const unsigned written = ring.written.load(std::memory_order_acquire);
    Put(fd, title);
    const unsigned kept = std::min(written, unsigned(Count));
    for (unsigned i = written - kept; i != written; ++i) {
        const unsigned at = i % Count;
        Put(fd, ring.lines[at].data(), ring.sizes[at]);
        Put(fd, "\n");
    }
}

void OnFatalSignal(int signal) {
    const int fd = ::open(g_path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        Put(fd, "=== Fatal signal ");
        PutNumber(fd, signal);
        Put(fd, " (");
        Put(fd, SignalName(signal));
        Put(fd, ")\n");
        PutLines(fd, "Last log lines:\n", g_lastLines);
        if (g_reported.written.load(std::memory_order_acquire) > 0) PutLines(fd, "Reported:\n", g_reported);
        Put(fd, "Backtrace:\n");
        void* frames[kBacktraceFrames];
        backtrace_symbols_fd(frames, backtrace(frames, kBacktraceFrames), fd);
        Put(fd, "\n");
        ::close(fd);
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    // Delivered under the default handler as soon as this handler returns.
    raise(signal);
}

// ---- outside the handler ----

void KeepLine(const engine::LogEntry& entry, std::string_view line) {
    g_lastLines.Add(line);
    if (g_reportLevel && entry.severity >= *g_reportLevel) g_reported.Add(line);
}

}  // namespace

void EnableExceptionHandler() {
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (folder / CrashLogName).string();
    const size_t size = std::min(path.size(), kPathBytes - 1);
    std::memcpy(g_path, path.data(), size);
    g_path[size] = '\0';
    if (g_enabled) return;
    g_enabled = true;

    // The first backtrace loads what it needs; a crash must find it loaded.
    void* frames[1];
    backtrace(frames, 1);
    stack_t alternate{};
    alternate.ss_sp = g_alternateStack;
    alternate.ss_size = sizeof g_alternateStack;
    sigaltstack(&alternate, nullptr);
    struct sigaction handler {};
    handler.sa_handler = OnFatalSignal;
    handler.sa_flags = SA_ONSTACK;
    sigemptyset(&handler.sa_mask);
    for (size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &handler, &g_earlier[i]);
    engine::Log::SetListener(KeepLine);
}

void SetAutoReportLevel(std::optional<engine::LogSeverity> level) {
    g_reportLevel = level;
}

std::string CrashLogPath() {
    return g_enabled ? std::string(g_path) : std::string();
}

void ResetForTests() {
    if (g_enabled) {
        for (size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &g_earlier[i], nullptr);
        engine::Log::SetListener(nullptr);
    }
    g_enabled = false;
    g_path[0] = '\0';
    g_reportLevel.reset();
    g_lastLines.Clear();
    g_reported.Clear();
}

}  // namespace platform::CrashReporter
