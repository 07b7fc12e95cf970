#pragma once
// The log's file, logs/engine.log of a folder: kept to a size (past it the
// file becomes engine.log.1, replacing the one before, and a new one
// starts), a run of one entry written once and then counted, and a file
// that cannot be written reported once and then left alone. The file and
// its folder are never opened through a link: a link in their place is
// moved aside (AppendFile) and a fresh one made.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/AppendFile.h"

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
    bool isOpen() const { return m_file.isOpen(); }
    // The links found in the place of the folder or the file at Open and
    // where they went, for the log to say; empty when none.
    const std::string& linksMoved() const { return m_linksMoved; }

    // `line` is the entry without its frame: an entry equal to the one
    // before is counted, not written, and the count is written before the
    // next other entry or when the file closes.
    void Write(int frame, std::string_view line);

private:
    void Put(int frame, std::string_view line);
    void PutRepeats();

    AppendFile m_file;
    std::string m_linksMoved;
    std::string m_last;
    int m_repeats = 0;
    int m_lastFrame = 0;
};

}  // namespace engine
