#pragma once
// A file of the data folder that grows by appends and is kept to a size: a
// text that would take it past its limit first moves it to <name>.1,
// replacing the one before, and a new file starts, so the two take at most
// twice the limit on disk. It is opened as fs::OpenForAppend opens (never
// through a link, never waiting on a pipe, a regular file only). The first
// failure to open or write is told, with its reason, and the file is left
// closed after it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AppendFile {
public:
    using Failure = std::function<void(const std::string& reason)>;

    AppendFile() = default;
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Opens the file for appending (moving it aside first when it already
    // holds the limit or more); false, after telling `failure`, when it
    // cannot be opened.
    bool Open(std::filesystem::path path, uintmax_t limit, Failure failure);
    void Close();
    bool isOpen() const { return m_fd >= 0; }
    const std::filesystem::path& path() const { return m_path; }
    // Where a link found in the file's place at Open was moved; empty when none.
    const std::string& linkMovedTo() const { return m_linkMovedTo; }

    // Appends the text whole; false when the file is closed or the write
    // failed (told once).
    bool Append(std::string_view text);

private:
    bool Reopen(bool truncate);
    void Rotate();
    void Fail(const std::string& reason);

    std::filesystem::path m_path;
    int m_fd = -1;
    uintmax_t m_limit = 0;
    uintmax_t m_size = 0;
    std::string m_linkMovedTo;
    Failure m_failure;
};

}  // namespace engine
