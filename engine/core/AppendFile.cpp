/*
 * Holds one descriptor on a growing file and counts the bytes itself, asking the system for the
 * size only on opening. Open and Rotate both go through Reopen, and failures end in Fail, which
 * closes the file; callers therefore check isOpen after a rotation.
 */
#include "engine/core/AppendFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace engine {

AppendFile::~AppendFile() {
    Close();
}

bool AppendFile::Open(std::filesystem::path path, uintmax_t limit, Failure failure) {
    Close();
    m_path = std::move(path);
    m_limit = limit;
    m_failure = std::move(failure);
    m_linkMovedTo.clear();
    if (!Reopen(false)) return false;
    if (m_size >= m_limit) Rotate();
    return isOpen();
}

void AppendFile::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool AppendFile::Append(std::string_view text) {
    if (!isOpen()) return false;
    // With a limit of 100 and 90 bytes held, 10 more still fit but 20 rotate first. An empty file
    // takes a text of any length, since rotating would make no room.
    if (m_size > 0 && m_size + text.size() > m_limit) Rotate();
    while (isOpen() && !text.empty()) {
        const ssize_t n = ::write(m_fd, text.data(), text.size());
        // A signal came before anything was written, so the write is tried again; a partial write
        // goes on with the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int code = n < 0 ? errno : EIO;
            Fail("cannot write " + m_path.string() + ": " + std::strerror(code));
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
        m_size += static_cast<uintmax_t>(n);
    }
    return isOpen();
}

// Opens the file at m_path and learns its size; a link first found in its
// place is remembered.
bool AppendFile::Reopen(bool truncate) {
    Close();
    auto opened = fs::OpenForAppend(m_path.string());
    if (!opened) {
        Fail(opened.error().message);
        return false;
    }
    m_fd = opened->fd;
    // Keeps the first link found, so reopening after a rotation does not overwrite it.
    if (m_linkMovedTo.empty()) m_linkMovedTo = opened->linkMovedTo;
    if (truncate && ::ftruncate(m_fd, 0) != 0) {
        Fail("cannot start " + m_path.string() + " afresh: " + std::strerror(errno));
        return false;
    }
    struct stat info {};
    m_size = ::fstat(m_fd, &info) == 0 ? static_cast<uintmax_t>(info.st_size) : 0;
    return true;
}

// The full file becomes <name>.1; one that cannot move aside is started
// over, so the file stays bounded either way.
void AppendFile::Rotate() {
    Close();
    std::filesystem::path aside = m_path;
    aside += ".1";
    std::error_code ec;
    std::filesystem::rename(m_path, aside, ec);
    // A failed rename leaves the full file in place, so it is emptied.
    Reopen(static_cast<bool>(ec));
}

void AppendFile::Fail(const std::string& reason) {
    Close();
    // Taken out before the call, so it runs once at most per Open.
    if (auto failure = std::exchange(m_failure, nullptr)) failure(reason);
}

}  // namespace engine
