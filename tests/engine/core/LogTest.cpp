/*
 * Checks the engine's log at both ends: the entries a LogCapture receives in memory, and the text
 * that reaches logs/engine.log on disk. The file tests share an order: make a TempFolder, start a
 * capture, point Log at the folder, write entries, then close the file with a second SetFileFolder
 * before reading it back, because a pending repeat count is written at the close. Log is reached
 * through static calls, so a file left open would carry over into the next test. Later tests spoil
 * the file's place with a folder, a pipe, a full disk or a link, and check what the log reports.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

using namespace engine;

TEST(LogTest, CaptureRecordsSeverityTextAndContext) {
    engine::test::LogCapture outer;
    {
        // The innermost capture takes the entries: the warning lands in `inner` and not in
        // `outer`, which is why `outer` holds just the exception at the end.
        engine::test::LogCapture inner;
        Log::Warning("<color=red>slow</color>", "Ball");
        ASSERT_EQ(inner.entries().size(), 1u);
        EXPECT_EQ(inner.entries()[0].severity, LogSeverity::Warning);
        EXPECT_EQ(inner.entries()[0].text, "<color=red>slow</color>");
        EXPECT_EQ(inner.entries()[0].context, "Ball");
    }
    Log::Exception(std::runtime_error("boom"));
    EXPECT_EQ(outer.Count(LogSeverity::Exception, "boom"), 1);
    EXPECT_EQ(outer.entries().size(), 1u);
}

TEST(LogTest, ExcerptEscapesOutsideBytesAndCutsThemShort) {
    struct Case {
        std::string bytes;
        size_t limit;
        std::string shown;
    };
    // The limit counts bytes of input, not characters shown: "ab" plus a three-byte character cut
    // at 4 keeps two bytes of that character, which no longer form valid UTF-8 and so are escaped
    // one by one. The third row passes its length, 8, because its leading zero byte would
    // otherwise end the string at once.
    const Case cases[] = {
        {"plain text 42", 80, "plain text 42"},
        {"a\\b\n\r\t", 80, "a\\\\b\\n\\r\\t"},
        {std::string("\0\x01\x1b[31m\x7f", 8), 80, "\\x00\\x01\\x1b[31m\\x7f"},
        {"\xe8\xa7\xa3\xe6\x9e\x90", 80, "\xe8\xa7\xa3\xe6\x9e\x90"},  // whole characters stay
        {"\xff\xfe\xc3(\xe8\xa7", 80, "\\xff\\xfe\\xc3(\\xe8\\xa7"},   // broken ones do not
        {"\xc0\xaf\xed\xa0\x80", 80, "\\xc0\\xaf\\xed\\xa0\\x80"},     // overlong, surrogate
        {"\xc2\x85|\xe2\x80\xae|\xef\xbb\xbf", 80, "\\xc2\\x85|\\xe2\\x80\\xae|\\xef\\xbb\\xbf"},
        {"abcdefgh", 3, "abc... (8 bytes)"},
        {"ab\xe8\xa7\xa3", 4, "ab\\xe8\\xa7... (5 bytes)"},  // a character cut in two
        {"", 80, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::Excerpt(c.bytes, c.limit), c.shown) << c.shown;
    // Each of these bytes is shown as four characters, so staying under 400 means the default
    // limit must be below 100 bytes however large the input is.
    const std::string huge(1 << 20, '\x01');
    EXPECT_LT(Log::Excerpt(huge).size(), 400u);
}

namespace {
// Reads the file back with everything up to the first space of each line dropped, so the expected
// text can start at "[Info]". A line without a space stays whole: find gives npos, and npos + 1
// wraps to 0.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find(' ') + 1));
    return lines;
}
}  // namespace

TEST(LogTest, TheFileWritesARunOfOneEntryOnceWithItsCount) {
    ::test::TempFolder folder;
    engine::test::LogCapture capture;
    Log::SetFileFolder(folder.str());
    for (int i = 0; i < 5; ++i) Log::Info("is the advert ready?", "Ads");
    Log::Warning("is the advert ready?", "Ads");  // another severity is another entry
    // The warning ended the first run, so this entry is written out again instead of being added
    // to the earlier count. It stands alone and gets no count line.
    Log::Info("is the advert ready?", "Ads");
    for (int i = 0; i < 3; ++i) Log::Info("again");
    Log::SetFileFolder("");  // the run at the end is counted as the file closes
    const std::vector<std::string> expected = {
        "[Info] (Ads) is the advert ready?",
        "[Info] (the entry above came 4 more times, the last at this frame)",
        "[Warning] (Ads) is the advert ready?",
        "[Info] (Ads) is the advert ready?",
        "[Info] again",
        "[Info] (the entry above came 2 more times, the last at this frame)",
    };
    EXPECT_EQ(Lines(folder / "logs/engine.log"), expected);
    // The count is 5 + 1 + 1 + 3 = 10: folding repeats concerns the file alone.
    EXPECT_EQ(capture.entries().size(), 10u) << "listeners and captures still get every entry";
}

TEST(LogTest, TheFileMovesAsideAtItsLimitKeepingTheOneBefore) {
    ::test::TempFolder folder;
    engine::test::LogCapture capture;
    const auto log = folder / "logs/engine.log";
    const auto aside = folder / "logs/engine.log.1";
    constexpr uintmax_t kLimit = 2000;
    Log::SetFileFolder(folder.str(), kLimit);
    // The number makes each text different, so no entries are folded into a count. Two hundred
    // lines of at least 46 characters come to over 9000 bytes, which forces several moves at a
    // limit of 2000.
    for (int i = 0; i < 200; ++i)
        Log::Info("line " + std::to_string(i) + " of the run, long enough to count");
    Log::SetFileFolder("");
    EXPECT_LE(std::filesystem::file_size(log), kLimit);
    EXPECT_LE(std::filesystem::file_size(aside), kLimit);
    // Guards against moving the file aside too early, when it is still far from its limit.
    EXPECT_GT(std::filesystem::file_size(aside), kLimit / 2);
    EXPECT_EQ(Lines(log).back(), "[Info] line 199 of the run, long enough to count");
    // Several moves have happened, yet just the log and one older file remain: each move replaces
    // the file set aside before.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "logs"), {}), 2);

    // A file left full by an earlier run moves aside as it opens.
    std::ofstream(log, std::ios::trunc) << std::string(kLimit, 'x');
    // The temporary stream above closed at the end of its statement, so the file already holds all
    // 2000 bytes when the log opens it.
    Log::SetFileFolder(folder.str(), kLimit);
    Log::Info("a new run");
    Log::SetFileFolder("");
    EXPECT_EQ(Lines(log), std::vector<std::string>{"[Info] a new run"});
    EXPECT_EQ(std::filesystem::file_size(aside), kLimit) << "the full file, as it was";
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0);
}

namespace {
// While it lives, no file of the process may grow (writes fail as on a full
// disk, with EFBIG instead of SIGXFSZ).
class NoFileGrows {
public:
    NoFileGrows() {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        // By default SIGXFSZ ends the process. It is ignored before the limit drops, so that a
        // write over the limit returns an error instead.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old limits keeps rlim_max as it was; lowering the hard limit too would
        // stop an unprivileged process from raising the soft one again.
        rlimit none = m_before;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    // Undoes the constructor in reverse: the limit goes back first, so the old signal action never
    // meets a limit of zero.
    ~NoFileGrows() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};
}  // namespace

TEST(LogTest, AFileThatCannotBeWrittenIsSaidOnceAndTheLogRunsOn) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& folder)> prepare;
        // When set, NoFileGrows is in force while the log opens, writes and closes.
        bool full = false;
    };
    const Case cases[] = {
        {"logs is a file", [](const auto& folder) { std::ofstream(folder / "logs") << "not a folder"; }},
        {"the log is a folder",
         [](const auto& folder) { std::filesystem::create_directories(folder / "logs/engine.log"); }},
        {"the log is a pipe, opened without waiting",
         [](const auto& folder) {
             std::filesystem::create_directories(folder / "logs");
             // Opening a pipe for writing normally waits for a reader. None comes here, so a log
             // that opened it that way would hang the test.
             ASSERT_EQ(::mkfifo((folder / "logs/engine.log").c_str(), 0600), 0);
         }},
        {"the disk is full", [](const auto&) {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::test::TempFolder folder;
        c.prepare(folder.path());
        engine::test::LogCapture capture;
        {
            // The optional applies the limit to the one case that needs it, and the inner scope
            // lifts it before the checks run and the folder is cleaned up.
            std::optional<NoFileGrows> full;
            if (c.full) full.emplace();
            Log::SetFileFolder(folder.str());
            for (int i = 0; i < 3; ++i) Log::Info("entry " + std::to_string(i));
            Log::SetFileFolder("");
        }
        // Three entries meet the same failure but it is reported once, and all three still reach
        // the capture.
        EXPECT_EQ(capture.Count(LogSeverity::Error, "the log file cannot be written"), 1);
        EXPECT_EQ(capture.Count(LogSeverity::Info, "entry "), 3);
    }
}

// The game writes only its own log: a link in the place of the log or of its
// folder is moved aside, never written through, and a fresh log starts.
TEST(LogTest, ALinkInTheLogsPlaceIsMovedAsideAndTheFileItNamesUntouched) {
    const struct {
        const char* linked;
        const char* target;  // in the folder outside
    } cases[] = {{"logs/engine.log", "theirs.log"}, {"logs", "dir"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linked);
        ::test::TempFolder folder, outside;
        std::ofstream(outside / "theirs.log") << "theirs\n";
        std::filesystem::create_directories(outside / "dir");
        std::ofstream(outside / "dir/engine.log") << "theirs\n";
        // For "logs/engine.log" this makes a real logs folder to hold the link; for "logs" the
        // parent is the temporary folder itself, which already exists.
        std::filesystem::create_directories((folder / c.linked).parent_path());
        std::filesystem::create_symlink(outside / c.target, folder / c.linked);
        engine::test::LogCapture capture;
        Log::SetFileFolder(folder.str());
        Log::Info("a new run");
        Log::SetFileFolder("");
        EXPECT_EQ(Lines(outside / "theirs.log"), std::vector<std::string>{"theirs"});
        EXPECT_EQ(Lines(outside / "dir/engine.log"), std::vector<std::string>{"theirs"});
        // The link keeps its name with ".link" added, such as logs.link, and is still a link: it
        // was renamed, not followed or copied.
        EXPECT_TRUE(std::filesystem::is_symlink(folder / (std::string(c.linked) + ".link")));
        EXPECT_FALSE(std::filesystem::is_symlink(folder / c.linked));
        const auto lines = Lines(folder / "logs/engine.log");
        // The fresh log opens with the notice about the move, ahead of the run's own entry.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("a link stood in the log's place and was moved aside"), std::string::npos);
        EXPECT_EQ(lines[1], "[Info] a new run");
        EXPECT_EQ(capture.Count(LogSeverity::Error), 0);
    }
}
