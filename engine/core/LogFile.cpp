#include "engine/core/LogFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

namespace {
std::string ErrnoText() {
    return errno ? std::string(std::strerror(errno)) : std::string("unknown error");
}
}  // namespace

LogFile::~LogFile() {
    Close();
}

void LogFile::Open(const std::string& folder, uintmax_t limit, Failure failure) {
    Close();
    m_limit = limit;
    m_failure = std::move(failure);
    if (folder.empty()) return;
    const std::filesystem::path logs = std::filesystem::path(folder) / "logs";
    m_path = logs / "engine.log";
    std::error_code ec;
    std::filesystem::create_directories(logs, ec);
    if (!std::filesystem::is_directory(logs)) {
        Fail(logs.string() + " is not a folder" + (ec ? " (" + ec.message() + ")" : std::string()));
        return;
    }
    const uintmax_t size = std::filesystem::file_size(m_path, ec);
    m_size = ec ? 0 : size;
    if (m_size >= m_limit) {
        Rotate();
        return;
    }
    errno = 0;
    m_out.open(m_path, std::ios::app | std::ios::binary);
    if (!m_out) Fail("cannot open " + m_path.string() + ": " + ErrnoText());
}

void LogFile::Close() {
    if (m_out.is_open()) {
        PutRepeats();
        m_out.close();
    }
    m_last.clear();
    m_repeats = 0;
}

void LogFile::Write(int frame, std::string_view line) {
    if (!m_out.is_open()) return;
    if (!m_last.empty() && line == m_last) {
        ++m_repeats;
        m_lastFrame = frame;
        return;
    }
    PutRepeats();
    m_last.assign(line);
    Put(frame, line);
}

void LogFile::Put(int frame, std::string_view line) {
    std::string text = "f" + std::to_string(frame) + " ";
    text.append(line);
    text += '\n';
    if (m_size > 0 && m_size + text.size() > m_limit) Rotate();
    if (!m_out.is_open()) return;
    errno = 0;
    m_out << text << std::flush;
    if (!m_out) {
        Fail("cannot write " + m_path.string() + ": " + ErrnoText());
        return;
    }
    m_size += text.size();
}

void LogFile::PutRepeats() {
    if (m_repeats == 0) return;
    const int repeats = m_repeats;
    m_repeats = 0;
    Put(m_lastFrame,
        "[Info] (the entry above came " + std::to_string(repeats) + " more times, the last at this frame)");
}

// The full file becomes engine.log.1; one that cannot move aside is
// started over, so the log stays bounded either way.
void LogFile::Rotate() {
    m_out.close();
    std::error_code ec;
    std::filesystem::path aside = m_path;
    aside += ".1";
    std::filesystem::rename(m_path, aside, ec);
    errno = 0;
    m_out.open(m_path, (ec ? std::ios::trunc : std::ios::app) | std::ios::out | std::ios::binary);
    m_size = 0;
    if (!m_out) Fail("cannot open " + m_path.string() + ": " + ErrnoText());
}

void LogFile::Fail(const std::string& reason) {
    m_out.close();
    m_repeats = 0;
    m_last.clear();
    if (auto failure = std::exchange(m_failure, nullptr)) failure(reason);
}

}  // namespace engine
