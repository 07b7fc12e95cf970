/*
 * Reads a whole file by opening it, checking the open descriptor, then filling one buffer until
 * the end of the file or the limit is passed. Each refusal goes through one lambda that sets the
 * message and returns no value.
 */
#include "InputFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {
// The limit as the error names it: whole mebibytes where it is one.
std::string LimitText(size_t limit) {
    constexpr size_t kMiB = size_t{1} << 20;
    // 1048576 gives "1 MiB" and 1536 gives "1536 bytes"; the first test keeps 0 from reading "0
    // MiB".
    if (limit >= kMiB && limit % kMiB == 0) return std::to_string(limit / kMiB) + " MiB";
    return std::to_string(limit) + " bytes";
}
}  // namespace

std::optional<std::string> ReadInputFile(const std::string& path, const std::string& what, std::string* error,
                                         size_t limit) {
    auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (error) *error = reason;
        return std::nullopt;
    };
    // Opened without waiting, so that a pipe is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail("cannot read the " + what + " " + path + ": " + std::strerror(errno));
    struct stat info {};
    // Asking the descriptor rather than the path means the file checked is the one read.
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail("cannot read the " + what + " " + path + ": " +
                    (known && S_ISDIR(info.st_mode) ? "it is a folder"
                                                    : "it is not a regular file (a pipe, device or socket)"));
    }
    // The spare byte tells a file of exactly `limit` bytes from a longer one.
    std::string text(limit + 1, '\0');
    size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, since close may change errno.
            const int code = errno;
            ::close(fd);
            return fail("cannot read the " + what + " " + path + ": " + std::strerror(code));
        }
        // A short read is not the end; only 0 is.
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    if (filled > limit) return fail("the " + what + " " + path + " is larger than " + LimitText(limit));
    text.resize(filled);
    // Dropped after the size check, so the mark's three bytes count towards the limit.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

}  // namespace app
