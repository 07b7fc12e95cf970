/*
 * Builds files and a pipe in a temporary folder, then runs ReadInputFile over a table of paths
 * with a limit of 100 bytes. Refused rows must give no text and an error holding both the expected
 * words and the path. A last call leaves the limit out to check the default one.
 */
#include "InputFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/stat.h>

#include "tests/support/TempFolder.h"

namespace app {
namespace {

// A file named on the command line is read up to its limit; a longer one, a
// pipe, a device and a folder are refused at once with a line naming them.
TEST(InputFileTest, ReadsUpToTheLimitAndRefusesMore) {
    ::test::TempFolder folder;
    // Each temporary stream closes at the end of its statement, so the bytes are on disk before
    // any read.
    std::ofstream(folder / "at.steer", std::ios::binary) << std::string(100, 'a');
    std::ofstream(folder / "past.steer", std::ios::binary) << std::string(101, 'a');
    // Three mark bytes plus 97 letters make exactly 100, so the mark takes up part of the limit.
    std::ofstream(folder / "marked.steer", std::ios::binary) << "\xEF\xBB\xBF" + std::string(97, 'b');
    // Nothing opens the pipe for writing, so a plain blocking open for reading would hang the
    // test.
    ASSERT_EQ(::mkfifo((folder / "pipe.steer").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string path;
        const char* error;  // empty: read
    } cases[] = {
        {"at the limit", (folder / "at.steer").string(), ""},
        {"the byte-order mark counted and dropped", (folder / "marked.steer").string(), ""},
        {"one byte past it", (folder / "past.steer").string(), "is larger than 100 bytes"},
        {"a pipe, never waited on", (folder / "pipe.steer").string(), "it is not a regular file"},
        {"a device without end", "/dev/zero", "the steering file /dev/zero: it is not a regular file"},
        {"missing", (folder / "missing.steer").string(), "cannot read the steering file"},
        {"a folder", folder.str(), "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto text = ReadInputFile(c.path, "steering file", &error, 100);
        if (*c.error == '\0') {
            ASSERT_TRUE(text) << error;
            // The 97 letters match only if the three mark bytes were dropped.
            EXPECT_TRUE(*text == std::string(100, 'a') || *text == std::string(97, 'b'));
            continue;
        }
        EXPECT_FALSE(text);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    std::string error;
    // 1,048,577 bytes, one more than 1 MiB.
    std::ofstream(folder / "long.road", std::ios::binary) << std::string((size_t{1} << 20) + 1, 'a');
    EXPECT_FALSE(ReadInputFile((folder / "long.road").string(), "road script", &error));
    EXPECT_EQ(error, "the road script " + (folder / "long.road").string() + " is larger than 1 MiB");
}

}  // namespace
}  // namespace app
