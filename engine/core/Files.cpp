/*
 * Does file-system work through POSIX calls and std::filesystem, and turns failures into an Error
 * with a kind, the path and a message. Reads go through ReadWhole, which checks and reads one
 * descriptor; text and byte writes go through Replace, which fills a temporary file and renames it
 * over the target. Copying a file is a read followed by such a write, and Move falls back on Copy
 * and then Delete when a rename cannot cross file systems. The only state kept between calls is
 * the counter that tells temporary names apart.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace engine::fs {

namespace {
namespace stdfs = std::filesystem;

ErrorKind KindOf(int code) {
    switch (code) {
        case ENOENT:
            return ErrorKind::NotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return ErrorKind::AccessDenied;
        case ENOSPC:
        case EDQUOT:
            return ErrorKind::DiskFull;
        case ENOTDIR:
            return ErrorKind::NotADirectory;
        case EISDIR:
            return ErrorKind::IsADirectory;
        default:
            return ErrorKind::Other;
    }
}

Error MakeError(int code, const std::string& path, std::string_view doing) {
    ErrorKind kind = KindOf(code);
    // A full disk gets a fixed opening that callers can rely on, so the action and the system's
    // reason are left out of that message.
    std::string message = kind == ErrorKind::DiskFull
                              ? "Disk full. Path " + path
                              : std::string(doing) + " " + path + ": " + std::strerror(code);
    return {kind, path, message};
}

Error MakeError(const std::error_code& ec, const std::string& path, std::string_view doing) {
    // Only codes of these two categories are read as errno values; a code from another category
    // becomes EIO and so ends up as ErrorKind::Other.
    return MakeError(ec.category() == std::generic_category() || ec.category() == std::system_category()
                         ? ec.value()
                         : EIO,
                     path, doing);
}

// Whether the path is the folder or lies within it, compared name by name
// ("/data2" does not lie within "/data"; empty names, as a last slash
// leaves, are skipped).
bool LiesWithin(const stdfs::path& path, const stdfs::path& folder) {
    // Compares names as they are written, so callers resolve links and ".." first. For
    // "/data/logs" in "/data" the names "/" and "data" agree and the folder runs out, which gives
    // true; for "/data" in "/data/logs" the path runs out first, which gives false.
    auto inside = path.begin();
    for (const stdfs::path& name : folder) {
        if (name.empty()) continue;
        while (inside != path.end() && inside->empty()) ++inside;
        if (inside == path.end() || *inside != name) return false;
        ++inside;
    }
    return true;
}

// A pipe, device, socket or link where a regular file was wanted.
Error NotAFile(const std::string& path, std::string_view doing) {
    return {ErrorKind::NotAFile, path,
            std::string(doing) + " " + path + ": not a regular file (a pipe, device, socket or link)"};
}

// Reads the whole file through one descriptor, opened without waiting, so
// that a pipe is refused rather than waited on; anything but a regular file
// is refused. The file is read to the size fstat gives, into a buffer of that
// size: a file that changes while it is read gives at most that many bytes,
// fewer if it shrank; one that gives no size (those under /proc say 0) is
// read to its end.
template <class Buffer>
Result<Buffer> ReadWhole(const std::string& path, size_t most = SIZE_MAX) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return MakeError(errno, path, "cannot read");
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (known && S_ISDIR(info.st_mode)) return MakeError(EISDIR, path, "cannot read");
        return NotAFile(path, "cannot read");
    }
    // A 10000-byte file with a limit of 64 gives 64 here, so the loop below stops after the head.
    const size_t expected = std::min(static_cast<size_t>(info.st_size), most);
    Buffer buffer;
    buffer.resize(expected);
    size_t filled = 0;
    while (expected == 0 || filled < expected) {
        // Reached only when no size was given, since otherwise the loop ends once the buffer is
        // full. The buffer starts empty and grows to 65536 bytes, then to 196608, and so on until
        // read returns 0.
        if (filled == buffer.size()) buffer.resize(buffer.size() * 2 + 65536);
        ssize_t n = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Kept before close, which may overwrite errno.
            int code = errno;
            ::close(fd);
            return MakeError(code, path, "cannot read");
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    // Cuts off the part of the buffer that was never filled, after a file that shrank or the last
    // growth step.
    buffer.resize(filled);
    return buffer;
}

bool WriteAll(int fd, const uint8_t* data, size_t size, int* code) {
    // One write may take fewer bytes than it was given, so the loop moves on by what was taken; a
    // call interrupted by a signal is simply repeated.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *code = errno;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

Result<> Replace(const std::string& path, const uint8_t* data, size_t size) {
    static std::atomic<unsigned> counter{0};
    // Checked before anything is written, so a folder in the way is reported without leaving a
    // temporary file behind.
    if (IsDirectory(path)) return MakeError(EISDIR, path, "cannot write");
    // The temporary file lies beside the target, which keeps the rename within one folder. The
    // process id and the counter keep two processes, or two threads of one, from writing to the
    // same temporary name.
    std::string temporary = path + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return MakeError(errno, path, "cannot write");
    int code = 0;
    bool written = WriteAll(fd, data, size, &code);
    // Close can be the first call to report a failed write, so its result counts too. When writing
    // has already failed, the earlier code is kept as the real cause.
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        code = errno;
    }
    // Whichever step failed, the target has not been touched yet; only the temporary file needs
    // removing. The error names the target, the path the caller knows.
    if (!written) {
        ::unlink(temporary.c_str());
        return MakeError(code, path, "cannot write");
    }
    return {};
}

Result<> CopyFile(const stdfs::path& from, const stdfs::path& to) {
    // The whole file is held in memory between the read and the write, so a large file costs its
    // full size. The target is replaced only after the source was read without error.
    auto bytes = ReadBytes(from.string());
    if (!bytes) return bytes.error();
    return WriteBytes(to.string(), *bytes);
}

Result<> CopyTree(const stdfs::path& from, const stdfs::path& to) {
    std::error_code ec;
    stdfs::create_directories(to, ec);
    if (ec) return MakeError(ec, to.string(), "cannot create the folder");
    // The folder is listed in full and sorted before the first copy, so the copying goes in name
    // order rather than in the order the file system returns.
    std::vector<stdfs::directory_entry> entries;
    for (auto it = stdfs::directory_iterator(from, ec); !ec && it != stdfs::directory_iterator();
         it.increment(ec))
        entries.push_back(*it);
    if (ec) return MakeError(ec, from.string(), "cannot list");
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        auto target = to / entry.path().filename();
        // A link to a folder counts as a folder here, so what it leads to is copied rather than
        // the link. The first failure ends the copy and leaves the entries already copied in
        // place.
        auto result =
            entry.is_directory(ec) ? CopyTree(entry.path(), target) : CopyFile(entry.path(), target);
        if (!result) return result;
    }
    return {};
}

void ListInto(const stdfs::path& folder, std::string_view pattern, bool recursive,
              std::vector<std::string>& out, std::error_code& ec) {
    std::vector<stdfs::path> files, folders;
    for (auto it = stdfs::directory_iterator(folder, ec); !ec && it != stdfs::directory_iterator();
         it.increment(ec)) {
        // Kept apart from ec, which would end the listing: an entry whose type cannot be told is
        // treated as a file.
        std::error_code typeError;
        if (it->is_directory(typeError))
            folders.push_back(it->path());
        else if (WildcardMatch(pattern, it->path().filename().string()))
            files.push_back(it->path());
    }
    if (ec) return;
    // Files come before anything from the sub-folders: b.txt, a.txt and sub/0.txt are given as
    // a.txt, b.txt, sub/0.txt. The pattern is tested against file names only, so a sub-folder is
    // entered whatever its name.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) out.push_back(file.string());
    if (!recursive) return;
    std::sort(folders.begin(), folders.end());
    for (const auto& sub : folders) {
        ListInto(sub, pattern, true, out, ec);
        // out may already hold part of the listing at this point; List drops it and returns the
        // error.
        if (ec) return;
    }
}
}  // namespace

bool Exists(const std::string& path) {
    std::error_code ec;
    return stdfs::exists(path, ec);
}

bool IsFile(const std::string& path) {
    // stat itself: a std::filesystem::path would be built and split first,
    // and resource lookups ask this of every candidate file.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return stdfs::is_directory(path, ec);
}

Result<AppendTarget> OpenForAppend(const std::string& path) {
    AppendTarget target;
    struct stat info {};
    // lstat looks at the link itself, where stat would report on its target.
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        std::string aside = path + ".link";
        if (::rename(path.c_str(), aside.c_str()) != 0)
            return MakeError(errno, path, "cannot move aside the link");
        target.linkMovedTo = std::move(aside);
    }
    // Without a reader a pipe refuses a writer that will not wait (ENXIO); a
    // link made since the look above is not followed (ELOOP).
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int code = errno;
        if (code == ENXIO || code == ELOOP) return NotAFile(path, "cannot write");
        return MakeError(code, path, "cannot write");
    }
    // Asks the open descriptor rather than the path, so the answer is about the very file that
    // will be written, even if the path has changed since.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return NotAFile(path, "cannot write");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    target.fd = fd;
    return target;
}

bool StaysInside(const std::string& path, const std::string& folder) {
    std::error_code ec;
    // weakly_canonical resolves the part of a path that exists and keeps the rest by name, so a
    // file or folder not yet made can be judged too.
    const stdfs::path root = stdfs::weakly_canonical(stdfs::absolute(folder, ec), ec);
    if (ec || root.empty()) return false;
    // Only the parent is resolved. If "/data/logs" is a link to "/tmp/x", then "/data/logs/a.txt"
    // has the holder "/tmp/x", which is not within "/data".
    const stdfs::path holder = stdfs::weakly_canonical(stdfs::absolute(path, ec).parent_path(), ec);
    return !ec && LiesWithin(holder, root);
}

bool LeadsOutThroughALink(const std::string& path, const std::string& folder) {
    std::error_code ec;
    const stdfs::path root = stdfs::absolute(folder, ec).lexically_normal();
    const stdfs::path named = stdfs::absolute(path, ec).lexically_normal();
    // False does not mean that the path is inside: "/data/../etc/x" is normalised to "/etc/x",
    // which is outside "/data" by its names already, so no link is to blame and the answer is
    // false.
    return !ec && LiesWithin(named, root) && !StaysInside(path, folder);
}

std::string_view StripBom(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

Result<std::string> ReadText(const std::string& path) {
    auto text = ReadWhole<std::string>(path);
    if (!text) return text.error();
    std::string_view stripped = StripBom(*text);
    // With no mark removed the buffer is moved out without a copy. Otherwise the rest is copied,
    // since the view points into a buffer that ends with this function.
    if (stripped.size() == text->size()) return std::move(text).value();
    return std::string(stripped);
}

Result<std::vector<uint8_t>> ReadBytes(const std::string& path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

Result<std::vector<uint8_t>> ReadFileHead(const std::string& path, size_t most) {
    return ReadWhole<std::vector<uint8_t>>(path, most);
}

Result<> WriteText(const std::string& path, std::string_view text) {
    return Replace(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

Result<> WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
    return Replace(path, bytes.data(), bytes.size());
}

Result<> MakeDirectories(const std::string& path) {
    std::error_code ec;
    stdfs::create_directories(path, ec);
    if (ec) return MakeError(ec, path, "cannot create the folder");
    // Makes sure that success means a folder, or a link to one, stands at the path.
    if (!IsDirectory(path)) return MakeError(ENOTDIR, path, "cannot create the folder");
    return {};
}

Result<> Copy(const std::string& from, const std::string& to) {
    if (IsDirectory(from)) return CopyTree(from, to);
    return CopyFile(from, to);
}

Result<> Move(const std::string& from, const std::string& to) {
    if (!Exists(from)) return MakeError(ENOENT, from, "cannot move");
    if (::rename(from.c_str(), to.c_str()) == 0) return {};
    // Only EXDEV, a target on another file system, can be helped by copying; other failures are
    // returned as they are.
    if (errno != EXDEV) return MakeError(errno, from, "cannot move");
    // The source is deleted only after a complete copy, so a failed one loses nothing, though part
    // of a folder tree may remain at the target.
    if (auto copied = Copy(from, to); !copied) return copied;
    return Delete(from);
}

Result<> Delete(const std::string& path) {
    std::error_code ec;
    stdfs::remove_all(path, ec);
    if (ec && ec.value() != ENOENT) return MakeError(ec, path, "cannot delete");
    return {};
}

Result<std::vector<std::string>> List(const std::string& folder, std::string_view pattern, bool recursive) {
    std::vector<std::string> out;
    std::error_code ec;
    ListInto(folder, pattern, recursive, out, ec);
    if (ec) return MakeError(ec, folder, "cannot list");
    return out;
}

Result<std::vector<std::string>> ListFolders(const std::string& folder) {
    std::vector<stdfs::path> folders;
    std::error_code ec;
    for (auto it = stdfs::directory_iterator(folder, ec); !ec && it != stdfs::directory_iterator();
         it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) folders.push_back(it->path());
    }
    if (ec) return MakeError(ec, folder, "cannot list");
    std::sort(folders.begin(), folders.end());
    std::vector<std::string> out;
    for (const auto& sub : folders) out.push_back(sub.string());
    return out;
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    // Greedy match with one back-tracking point: linear for patterns with `*`.
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // Lets the last star take one more character and tries again from there. With "a*c"
            // and "abcc" the star first takes nothing, then "b"; the "c" that follows matches too
            // early, with a character left over, so the star takes "bc" and the last "c" ends the
            // match.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

Result<int64_t> Length(const std::string& path) {
    std::error_code ec;
    auto size = stdfs::file_size(path, ec);
    if (ec) return MakeError(ec, path, "cannot measure");
    return static_cast<int64_t>(size);
}

Result<int64_t> FreeBytes(const std::string& path) {
    stdfs::path probe = path.empty() ? "." : path;
    std::error_code ec;
    // Climbs to the nearest parent that exists, since statvfs needs an existing path:
    // "/data/new/file" is measured at "/data" when "new" is missing. The root is its own parent,
    // which ends the climb there.
    while (!stdfs::exists(probe, ec) && probe.has_parent_path() && probe.parent_path() != probe)
        probe = probe.parent_path();
    struct statvfs info {};
    if (::statvfs(probe.c_str(), &info) != 0) return MakeError(errno, path, "cannot measure free space of");
    // Blocks are counted in units of f_frsize: 1000 free blocks of 4096 bytes give 4096000. Both
    // factors are widened first, so the product is worked out in 64 bits.
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

}  // namespace engine::fs
