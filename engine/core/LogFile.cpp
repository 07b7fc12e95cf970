/*
 * Writes log lines to a file under a folder's logs directory and folds runs of equal lines into a
 * count. Write either counts a line or puts it out, and PutRepeats settles a pending count before
 * a different line or on Close. Open closes first, so a count stays with the file it belongs to.
 */
#include "engine/core/LogFile.h"

#include <system_error>
#include <utility>

namespace engine {

LogFile::~LogFile() {
    Close();
}

void LogFile::Open(const std::string& folder, uintmax_t limit, Failure failure) {
    Close();
    m_linksMoved.clear();
    if (folder.empty()) return;
    const std::filesystem::path logs = std::filesystem::path(folder) / "logs";
    std::error_code ec;
    // This comes before create_directories, which would accept a link to a folder as the folder
    // itself.
    if (std::filesystem::is_symlink(logs, ec)) {
        std::filesystem::path aside = logs;
        aside += ".link";
        std::filesystem::rename(logs, aside, ec);
        if (ec) {
            if (failure) failure("cannot move aside the link " + logs.string() + ": " + ec.message());
            return;
        }
        m_linksMoved = logs.string() + " (a link, now " + aside.string() + ")";
    }
    std::filesystem::create_directories(logs, ec);
    // What now stands at the path decides; ec only adds detail to the reason.
    if (std::filesystem::is_symlink(logs) || !std::filesystem::is_directory(logs)) {
        if (failure)
            failure(logs.string() + " is not a folder" + (ec ? " (" + ec.message() + ")" : std::string()));
        return;
    }
    if (!m_file.Open(logs / "engine.log", limit, std::move(failure))) return;
    if (!m_file.linkMovedTo().empty())
        m_linksMoved += (m_linksMoved.empty() ? "" : ", ") + m_file.path().string() + " (a link, now " +
                        m_file.linkMovedTo() + ")";
}

void LogFile::Close() {
    if (m_file.isOpen()) {
        PutRepeats();
        m_file.Close();
    }
    m_last.clear();
    m_repeats = 0;
}

void LogFile::Write(int frame, std::string_view line) {
    if (!m_file.isOpen()) return;
    // An empty m_last means nothing has been written yet, so empty lines are never folded.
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
    m_file.Append(text);
}

void LogFile::PutRepeats() {
    if (m_repeats == 0) return;
    // Five equal lines in a row leave one written line and a count of 4.
    const int repeats = m_repeats;
    m_repeats = 0;
    Put(m_lastFrame,
        "[Info] (the entry above came " + std::to_string(repeats) + " more times, the last at this frame)");
}

}  // namespace engine
