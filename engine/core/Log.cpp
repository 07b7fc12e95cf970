/*
 * Turns log calls into LogEntry values and passes each one to the sinks that want it. The severity
 * functions go through Write, and both Write and Developer end in WriteEntry, which serves the
 * test capture, stderr, the log file and the listener in that order. One LogState holds the sinks
 * and their settings, which the Set functions change. Excerpt stands apart from this path and
 * turns raw bytes into printable text for a message.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/LogFile.h"
#include "engine/core/Time.h"

namespace engine {

std::string_view ToString(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Info:
            return "Info";
        case LogSeverity::Warning:
            return "Warning";
        case LogSeverity::Error:
            return "Error";
        case LogSeverity::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumerators.
    return "Info";
}

namespace {
struct LogState {
    test::LogCapture* capture = nullptr;
    bool quiet = false;
    LogSeverity consoleLeast = LogSeverity::Info;
    bool consoleDeveloper = true;
    LogFile file;
    std::function<void(const LogEntry&, std::string_view)> listener;
};

// The state is built on first use, so code that logs while other statics are being initialised
// finds it ready.
LogState& LogGlobals() {
    static LogState state;
    return state;
}
}  // namespace

namespace test {
// LogCapture names this function a friend, which is how it reaches m_entries.
void RecordEntry(const LogEntry& entry) {
    if (auto* capture = LogGlobals().capture) capture->m_entries.push_back(entry);
}

// Captures form a stack linked through m_outer. They must end in the reverse order of their
// creation, because the destructor puts back whatever was current when its capture began.
LogCapture::LogCapture() : m_outer(LogGlobals().capture) {
    LogGlobals().capture = this;
}
LogCapture::~LogCapture() {
    LogGlobals().capture = m_outer;
}

// An empty fragment is found in every text, so the default argument counts all entries of the
// severity.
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

namespace {
void WriteEntry(const LogEntry& entry) {
    auto& state = LogGlobals();
    test::RecordEntry(entry);
    // The severity comparison relies on the enumerators being declared from least to most severe.
    const bool console = !state.quiet && !state.capture && entry.severity >= state.consoleLeast &&
                         (state.consoleDeveloper || !entry.developer);
    // The line is put together only when some sink will take it; a capture has its entry already.
    if (!console && !state.file.isOpen() && !state.listener) return;
    std::string line = "[" + std::string(ToString(entry.severity)) + "] ";
    if (!entry.context.empty()) line += "(" + entry.context + ") ";
    line += entry.text;
    if (console) std::fprintf(stderr, "%s\n", line.c_str());
    // The file gets the frame apart from the line so that it can recognise a repeated line in a
    // later frame. The listener gets both joined: an error "stuck" about Door in frame 12 reads
    // "f12 [Error] (Door) stuck".
    if (state.file.isOpen()) state.file.Write(entry.frame, line);
    if (state.listener) state.listener(entry, "f" + std::to_string(entry.frame) + " " + line);
}
}  // namespace

namespace Log {
void Write(LogSeverity severity, std::string_view message, const LogContext& context) {
    WriteEntry(LogEntry{severity, std::string(message), context.name, Time::frame()});
}

void Developer(LogSeverity severity, std::string_view message, const LogContext& context) {
    WriteEntry(LogEntry{severity, std::string(message), context.name, Time::frame(), true});
}

void Info(std::string_view message, const LogContext& context) {
    Write(LogSeverity::Info, message, context);
}
void Warning(std::string_view message, const LogContext& context) {
    Write(LogSeverity::Warning, message, context);
}
void Error(std::string_view message, const LogContext& context) {
    Write(LogSeverity::Error, message, context);
}
void Exception(const std::exception& error, const LogContext& context) {
    Write(LogSeverity::Exception, error.what(), context);
}

namespace {
// The length of the well-formed UTF-8 character of two to four bytes at the
// start of `bytes`, 0 when there is none (overlong forms and surrogates
// included) or when it is one a log reader would not see as it is: a C1
// control, a line or paragraph separator, a direction override or isolate,
// a byte-order mark.
size_t ShownUtf8Length(std::string_view bytes) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    // These bounds apply to the second byte only. They are narrowed after E0 and F0 to refuse
    // overlong forms, after ED to refuse surrogates, and after F4 to refuse codes above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could only start overlong forms, so the two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    // The shifted mask keeps the payload bits of the lead, such as 0x0F for a length of 3. The
    // bytes E2 82 AC give 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (i > 1 && (byte(i) < 0x80 || byte(i) > 0xBF)) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // No code below 0x80 gets this far, so the first test covers just 0x80 to 0x9F.
    const bool hidden = code <= 0x9F || (code >= 0x2028 && code <= 0x202E) ||
                        (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
    return hidden ? 0 : length;
}
}  // namespace

// The limit counts input bytes, not output: an escaped byte takes up to four characters, so the
// result can be longer than the limit.
std::string Excerpt(std::string_view bytes, size_t limit) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::string_view shown = bytes.substr(0, std::min(limit, bytes.size()));
    std::string out;
    out.reserve(shown.size() + 16);
    for (size_t i = 0; i < shown.size();) {
        const auto c = static_cast<unsigned char>(shown[i]);
        // When no whole character starts here, only this one byte is escaped and the next is
        // examined afresh. A two-byte character C3 A9 cut after its first byte comes out as \xc3.
        if (c >= 0x80) {
            // A character cut by the limit is escaped like a broken one.
            if (const size_t length = ShownUtf8Length(shown.substr(i))) {
                out.append(shown.substr(i, length));
                i += length;
                continue;
            }
        }
        ++i;
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c >= 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        else
            out.append({'\\', 'x', kHex[c >> 4], kHex[c & 15]});
    }
    if (shown.size() < bytes.size()) out += "... (" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

void SetFileFolder(const std::string& folder) {
    SetFileFolder(folder, LogFile::kDefaultLimit);
}

void SetFileFolder(const std::string& folder, uintmax_t limitBytes) {
    // Said once, and the game runs on: the console and the listener still
    // get every entry.
    LogFile& file = LogGlobals().file;
    // The callback logs through Error and so enters WriteEntry again. That works because the file
    // is closed before the callback runs, and the nested entry then passes it by.
    file.Open(folder, limitBytes, [](const std::string& reason) {
        Error("Log: the log file cannot be written (" + reason + "); the game runs on without it");
    });
    // Asked after Open, so that the warning also lands in the new file if it could be opened.
    if (!file.linksMoved().empty())
        Warning("Log: a link stood in the log's place and was moved aside, the log written afresh: " +
                file.linksMoved());
}

void SetQuiet(bool quiet) {
    LogGlobals().quiet = quiet;
}

void SetListener(std::function<void(const LogEntry&, std::string_view)> listener) {
    LogGlobals().listener = std::move(listener);
}

void SetConsole(LogSeverity least, bool developer) {
    LogGlobals().consoleLeast = least;
    LogGlobals().consoleDeveloper = developer;
}
}  // namespace Log

}  // namespace engine
