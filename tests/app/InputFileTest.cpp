#include "InputFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace app {
namespace {

// A file named on the command line is read up to its limit; a longer one, a
// device that never ends and a folder are refused with a line naming them.
TEST(InputFileTest, ReadsUpToTheLimitAndRefusesMore) {
    ::test::TempFolder folder;
    std::ofstream(folder / "at.steer", std::ios::binary) << std::string(100, 'a');
    std::ofstream(folder / "past.steer", std::ios::binary) << std::string(101, 'a');
    std::ofstream(folder / "marked.steer", std::ios::binary) << "\xEF\xBB\xBF" + std::string(97, 'b');
    const struct {
        const char* name;
        std::string path;
        const char* error;  // empty: read
    } cases[] = {
        {"at the limit", (folder / "at.steer").string(), ""},
        {"the byte-order mark counted and dropped", (folder / "marked.steer").string(), ""},
        {"one byte past it", (folder / "past.steer").string(), "is larger than 100 bytes"},
        {"a device without end", "/dev/zero", "the steering file /dev/zero is larger than 100 bytes"},
        {"missing", (folder / "missing.steer").string(), "cannot read the steering file"},
        {"a folder", folder.str(), "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto text = ReadInputFile(c.path, "steering file", &error, 100);
        if (*c.error == '\0') {
            ASSERT_TRUE(text) << error;
            EXPECT_TRUE(*text == std::string(100, 'a') || *text == std::string(97, 'b'));
            continue;
        }
        EXPECT_FALSE(text);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(ReadInputFile("/dev/zero", "road script", &error));
    EXPECT_EQ(error, "the road script /dev/zero is larger than 1 MiB");
}

}  // namespace
}  // namespace app
