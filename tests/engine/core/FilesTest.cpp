#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "engine/core/Files.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(FilesTest, TextReadsDropTheByteOrderMarkAndWritesAddNone) {
    ::test::TempFolder folder;
    Put(folder / "bom.txt", "\xEF\xBB\xBFhello");
    auto text = fs::ReadText((folder / "bom.txt").string());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "hello");
    auto bytes = fs::ReadBytes((folder / "bom.txt").string());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 8u) << "bytes are the file as it is";

    ASSERT_TRUE(fs::WriteText((folder / "out.txt").string(), "\xe4\xb8\xad"));
    EXPECT_EQ(Read(folder / "out.txt"), "\xe4\xb8\xad");
    ASSERT_TRUE(fs::WriteText((folder / "out.txt").string(), "shorter"));
    EXPECT_EQ(Read(folder / "out.txt"), "shorter");
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        leftovers += entry.path().filename().string().find(".part-") != std::string::npos;
    EXPECT_EQ(leftovers, 0);
}

TEST(FilesTest, FailuresAreValuesWithKindAndPath) {
    ::test::TempFolder folder;
    Put(folder / "file", "x");
    struct Case {
        const char* name;
        fs::Error error;
        fs::ErrorKind kind;
    };
    const std::string missing = (folder / "missing.txt").string();
    const std::string noFolder = (folder / "no" / "such" / "file").string();
    const std::string underFile = (folder / "file" / "inside").string();
    const Case cases[] = {
        {"read missing", fs::ReadText(missing).error(), fs::ErrorKind::NotFound},
        {"bytes missing", fs::ReadBytes(missing).error(), fs::ErrorKind::NotFound},
        {"write without folder", fs::WriteText(noFolder, "x").error(), fs::ErrorKind::NotFound},
        {"folder under a file", fs::MakeDirectories(underFile).error(), fs::ErrorKind::NotADirectory},
        {"write over a folder", fs::WriteText(folder.str(), "x").error(), fs::ErrorKind::IsADirectory},
        {"length missing", fs::Length(missing).error(), fs::ErrorKind::NotFound},
        {"move missing", fs::Move(missing, noFolder).error(), fs::ErrorKind::NotFound},
        {"file bytes missing", fs::ReadFileBytes(missing).error(), fs::ErrorKind::NotFound},
        {"file bytes of a folder", fs::ReadFileBytes(folder.str()).error(), fs::ErrorKind::IsADirectory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.error.kind, c.kind);
        EXPECT_FALSE(c.error.path.empty());
        EXPECT_NE(c.error.message.find(c.error.path), std::string::npos) << c.error.message;
    }
    EXPECT_TRUE(fs::Delete(missing)) << "deleting what is not there is fine";
}

TEST(FilesTest, ReadsTakeTheWholeFileWhateverItsReportedSize) {
    ::test::TempFolder folder;
    const std::string big(200000, 'x');
    Put(folder / "big.bytes", big + "end");
    Put(folder / "empty.bytes", "");
    auto bytes = fs::ReadBytes((folder / "big.bytes").string());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), big.size() + 3);
    EXPECT_EQ(std::string(bytes->end() - 3, bytes->end()), "end");
    auto empty = fs::ReadFileBytes((folder / "empty.bytes").string());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    auto same = fs::ReadFileBytes((folder / "big.bytes").string());
    ASSERT_TRUE(same);
    EXPECT_TRUE(*same == *bytes);

    // Files under /proc report a size of 0 and still have contents.
    auto status = fs::ReadText("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);

    // A pipe is no regular file: refused at once, never waited on.
    const auto pipe = (folder / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(fs::ReadFileBytes(pipe).error().kind, fs::ErrorKind::NotFound);
}

TEST(FilesTest, CopyMoveAndDeleteWorkOnFilesAndTrees) {
    ::test::TempFolder folder;
    Put(folder / "a" / "one.txt", "1");
    Put(folder / "a" / "sub" / "two.txt", "2");
    Put(folder / "b" / "one.txt", "old");
    std::filesystem::permissions(folder / "a" / "sub" / "two.txt", std::filesystem::perms::owner_read);

    ASSERT_TRUE(fs::Copy((folder / "a").string(), (folder / "b").string()));
    EXPECT_EQ(Read(folder / "b" / "one.txt"), "1") << "a copy replaces the target file";
    EXPECT_EQ(Read(folder / "b" / "sub" / "two.txt"), "2");

    ASSERT_TRUE(fs::Move((folder / "b" / "one.txt").string(), (folder / "moved.txt").string()));
    EXPECT_FALSE(fs::Exists((folder / "b" / "one.txt").string()));
    EXPECT_EQ(Read(folder / "moved.txt"), "1");

    ASSERT_TRUE(fs::Delete((folder / "a").string())) << "a tree with read-only files goes too";
    EXPECT_FALSE(fs::Exists((folder / "a").string()));
    auto length = fs::Length((folder / "moved.txt").string());
    ASSERT_TRUE(length);
    EXPECT_EQ(*length, 1);
    auto free = fs::FreeBytes((folder / "not" / "yet").string());
    ASSERT_TRUE(free);
    EXPECT_GT(*free, 0);
}

TEST(FilesTest, WildcardListingIsSortedAndRecursesInNameOrder) {
    struct Match {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Match matches[] = {
        {"*", "", true},      {"*", "any.txt", true}, {"*.txt", "a.txt", true}, {"*.txt", "a.txt.bak", false},
        {"a?c", "abc", true}, {"a?c", "ac", false},   {"*a*b", "xaab", true},   {"*a*b", "xaba", false},
        {"A*", "abc", false}, {"**x", "x", true},     {"", "", true},           {"", "a", false},
    };
    for (const auto& m : matches)
        EXPECT_EQ(fs::WildcardMatch(m.pattern, m.name), m.matches) << m.pattern << " ~ " << m.name;

    ::test::TempFolder folder;
    for (const char* name : {"b.ab", "a.ab", "c.txt", "z/d.ab", "m/e.ab", "m/n/f.ab"})
        Put(folder / name, "x");
    auto flat = fs::List(folder.str(), "*.ab");
    ASSERT_TRUE(flat);
    EXPECT_EQ(*flat, (std::vector<std::string>{folder.str() + "/a.ab", folder.str() + "/b.ab"}));
    auto deep = fs::List(folder.str(), "*.ab", true);
    ASSERT_TRUE(deep);
    EXPECT_EQ(*deep, (std::vector<std::string>{folder.str() + "/a.ab", folder.str() + "/b.ab",
                                               folder.str() + "/m/e.ab", folder.str() + "/m/n/f.ab",
                                               folder.str() + "/z/d.ab"}));
    EXPECT_FALSE(fs::List((folder / "missing").string()));
    auto folders = fs::ListFolders(folder.str());
    ASSERT_TRUE(folders);
    EXPECT_EQ(*folders, (std::vector<std::string>{folder.str() + "/m", folder.str() + "/z"}));
    EXPECT_FALSE(fs::ListFolders((folder / "missing").string()));
}

}  // namespace
