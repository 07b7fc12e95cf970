#pragma once
// The log's file, logs/engine.log of a folder: kept to a size (past it the
// file becomes engine.log.1, replacing the one before, and a new one
// starts), a run of one entry written once and then counted, and a file
// that cannot be written reported once and then left alone.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class LogFile {
public:
    // What the file holds at most before it moves aside: together with the
    // one moved aside, the log takes twice this on disk.
    static constexpr uintmax_t kDefaultLimit = uintmax_t{4} << 20;

    // Told once, with the reason, when the file cannot be opened or written;
    // the file is closed by then.
    using Failure = std::function<void(const std::string& reason)>;

    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Opens <folder>/logs/engine.log for appending (moving it aside first
    // when it is already past the limit); an empty folder only closes.
    void Open(const std::string& folder, uintmax_t limit, Failure failure);
    void Close();
    bool isOpen() const { return m_out.is_open(); }

    // `line` is the entry without its frame: an entry equal to the one
    // before is counted, not written, and the count is written before the
    // next other entry or when the file closes.
    void Write(int frame, std::string_view line);

private:
    void Put(int frame, std::string_view line);
    void PutRepeats();
    void Rotate();
    void Fail(const std::string& reason);

    std::filesystem::path m_path;
    std::ofstream m_out;
    uintmax_t m_limit = kDefaultLimit;
    uintmax_t m_size = 0;
    Failure m_failure;
    std::string m_last;
    int m_repeats = 0;
    int m_lastFrame = 0;
};

}  // namespace engine
