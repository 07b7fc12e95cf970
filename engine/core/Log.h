#pragma once
// The engine log: four severities, an optional context (the name of the scene
// object a message is about) and raw text, colour tags kept. The default sink
// writes to stderr and, once a folder is set, to logs/engine.log. Gating is
// the game's: everything that reaches here is written to the file. Developer
// lines (the game's own diagnostics, the phone-side stand-in's calls) are
// entries like any other that the console may leave out.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogSeverity { Info, Warning, Error, Exception };

std::string_view ToString(LogSeverity severity);

// What a message is about. Built from a name, or from any handle whose target
// has a `name` (Ref<GameObject>, Ref<Component>), which reads as empty when dead.
struct LogContext {
    std::string name;
    LogContext() = default;
    LogContext(std::string_view n) : name(n) {}
    LogContext(const char* n) : name(n ? n : "") {}
    template <class Handle>
    requires requires(const Handle& h) { h.get(); }
    LogContext(const Handle& handle) {
        if (auto* target = handle.get()) name = ContextName(*target);
    }

private:
    template <class T>
    static std::string ContextName(const T& target) {
        if constexpr (requires { target.name; })
            return std::string(target.name);
        else
            return std::string(target.gameObjectName());
    }
};

struct LogEntry {
    LogSeverity severity;
    std::string text;
    std::string context;
    int frame;
    bool developer = false;
};

namespace Log {
void Info(std::string_view message, const LogContext& context = {});
void Warning(std::string_view message, const LogContext& context = {});
void Error(std::string_view message, const LogContext& context = {});
void Exception(const std::exception& error, const LogContext& context = {});
void Write(LogSeverity severity, std::string_view message, const LogContext& context = {});
// A developer line: written as Write writes, shown on the console only where
// SetConsole lets developer lines through.
void Developer(LogSeverity severity, std::string_view message, const LogContext& context = {});

// Also writes every entry to <folder>/logs/engine.log; an empty folder stops
// it. Past `limitBytes` (4 MiB unless given) the file becomes engine.log.1,
// replacing the one before, and a new one starts; an entry equal to the one
// before is counted, and the count written after the run of them. A file
// that cannot be opened or written is said once, as an error, and left.
void SetFileFolder(const std::string& folder);
void SetFileFolder(const std::string& folder, uintmax_t limitBytes);
// Silences stderr (the file and captures still get everything).
void SetQuiet(bool quiet);
// Told every entry after it is written, with the line the file gets; one
// listener at a time, an empty function removes it.
void SetListener(std::function<void(const LogEntry& entry, std::string_view line)> listener);
// What stderr shows: entries of `least` severity or above, developer lines
// only with `developer`. The default shows everything.
void SetConsole(LogSeverity least, bool developer);

// Bytes from outside (a damaged file, a server's reply) as they may stand in
// a log line: printable text and whole UTF-8 characters as they are, a
// backslash doubled, line breaks and tabs as \n \r \t, any other byte as
// \xNN; past `limit` bytes of input the rest is left out and
// "... (N bytes)" names the whole length.
std::string Excerpt(std::string_view bytes, size_t limit = 80);
}  // namespace Log

namespace test {
// Records every entry written while it lives; captures nest, the innermost
// one records. While any capture lives, stderr stays quiet.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return m_entries; }
    // Entries of that severity whose text contains the fragment.
    int Count(LogSeverity severity, std::string_view fragment = {}) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { m_entries.clear(); }

private:
    friend void RecordEntry(const LogEntry& entry);
    std::vector<LogEntry> m_entries;
    LogCapture* m_outer;
};
}  // namespace test

}  // namespace engine
