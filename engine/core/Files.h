#pragma once
// File operations on real file-system paths (the persistent folder, the
// level repository, downloads). Every operation reports failure as a value,
// never by throwing: {kind, path, message}. A write that fails for lack of
// space has kind DiskFull and a message that begins "Disk full. Path ".
// Files are read only when they are regular files, opened without waiting:
// a pipe, device or socket in a file's place is refused (NotAFile) at once.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::fs {

enum class ErrorKind { NotFound, AccessDenied, DiskFull, NotADirectory, IsADirectory, NotAFile, Other };

struct Error {
    ErrorKind kind = ErrorKind::Other;
    std::string path;
    std::string message;
};

// A value or the error that stopped it.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}
    explicit operator bool() const { return m_state.index() == 0; }
    const T& value() const& { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }
    // The error; empty message when the operation succeeded.
    Error error() const { return *this ? Error{} : std::get<1>(m_state); }

private:
    std::variant<T, Error> m_state;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}
    explicit operator bool() const { return !m_error; }
    Error error() const { return m_error.value_or(Error{}); }

private:
    std::optional<Error> m_error;
};

bool Exists(const std::string& path);
bool IsFile(const std::string& path);
bool IsDirectory(const std::string& path);

// The whole file as UTF-8 text, a leading byte-order mark removed; of a
// regular file only: a folder is refused as IsADirectory, a pipe, device or
// socket as NotAFile, without reading or waiting on it.
Result<std::string> ReadText(const std::string& path);
Result<std::vector<uint8_t>> ReadBytes(const std::string& path);
// The first `most` bytes of a regular file (all of a shorter one), refused
// as ReadText refuses.
Result<std::vector<uint8_t>> ReadFileHead(const std::string& path, size_t most);

// Replaces the file (UTF-8, no byte-order mark). The folder must exist. The
// new contents go to a temporary file first, so a crash mid-write leaves
// either the old file or the new one, never half of one.
Result<> WriteText(const std::string& path, std::string_view text);
Result<> WriteBytes(const std::string& path, std::span<const uint8_t> bytes);

// Creates the folder and any missing parents; an existing folder is fine.
Result<> MakeDirectories(const std::string& path);
// Copies a file (replacing the target) or a folder tree (merging into it).
Result<> Copy(const std::string& from, const std::string& to);
// Renames, or copies and deletes across file systems; replaces a target file.
Result<> Move(const std::string& from, const std::string& to);
// Deletes a file or a folder with everything in it; a missing path is fine.
Result<> Delete(const std::string& path);

// Files directly in the folder whose names match the pattern (`*` any run,
// `?` one character, case-sensitive), sorted by name, as folder + "/" + name;
// with `recursive`, then those of each sub-folder in name order.
Result<std::vector<std::string>> List(const std::string& folder, std::string_view pattern = "*",
                                      bool recursive = false);
bool WildcardMatch(std::string_view pattern, std::string_view name);
// The sub-folders directly in the folder, sorted by name, as folder + "/" + name.
Result<std::vector<std::string>> ListFolders(const std::string& folder);

Result<int64_t> Length(const std::string& path);
// Free bytes available to the user on the storage that holds the path (or
// its nearest existing parent).
Result<int64_t> FreeBytes(const std::string& path);

// A file opened for appending (OpenForAppend): its descriptor, the caller's
// to close, and where a link found in its place went (empty when none).
struct AppendTarget {
    int fd = -1;
    std::string linkMovedTo;
};
// Opens the file for appending, making it when missing, as the logs of the
// data folder are opened: never through a link (a link in its place is
// moved aside to path + ".link", replacing one there before, and a fresh
// file made), never waiting on a pipe, and only when it is a regular file
// (NotAFile otherwise, IsADirectory for a folder).
Result<AppendTarget> OpenForAppend(const std::string& path);

// Whether writing or deleting the path stays inside the folder: the folder
// that holds the path, with every link on the way resolved, is the folder
// itself (links resolved too) or lies within it. The path's own last name
// may be a link: replacing or deleting it touches the link, not its target.
bool StaysInside(const std::string& path, const std::string& folder);
// Whether the path, by its names inside the folder (or the folder itself),
// leads out of it once its links are resolved (StaysInside is false).
bool LeadsOutThroughALink(const std::string& path, const std::string& folder);

// Drops a leading UTF-8 byte-order mark.
std::string_view StripBom(std::string_view text);

}  // namespace engine::fs
