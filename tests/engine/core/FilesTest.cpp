/*
 * Checks the fs functions against real files in temporary folders. Put and Read go through the
 * standard library instead of fs, so the tests set up and inspect the disk independently of the
 * code they check. Results are tested as booleans before their value is used, while failures are
 * read through error(), which carries a kind, a path and a message. Several tests rely on POSIX
 * pipes, symbolic links and /proc, so they need a Linux-like system.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Gives an empty string for a file that cannot be opened, so comparing with "" does not prove that
// the file exists.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Makes the parent folders first, since ofstream creates none. The temporary stream closes at the
// end of the statement, so the text is in the file before the caller goes on.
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
    // The mark's 3 bytes and the 5 of "hello" make 8.
    EXPECT_EQ(bytes->size(), 8u) << "bytes are the file as it is";

    ASSERT_TRUE(fs::WriteText((folder / "out.txt").string(), "\xe4\xb8\xad"));
    EXPECT_EQ(Read(folder / "out.txt"), "\xe4\xb8\xad");
    ASSERT_TRUE(fs::WriteText((folder / "out.txt").string(), "shorter"));
    EXPECT_EQ(Read(folder / "out.txt"), "shorter");
    int leftovers = 0;
    // A name containing ".part-" would be a temporary file that a finished write left behind.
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
    // The calls run while the table is being built, so every failure has already happened when the
    // loop starts.
    const Case cases[] = {
        {"read missing", fs::ReadText(missing).error(), fs::ErrorKind::NotFound},
        {"bytes missing", fs::ReadBytes(missing).error(), fs::ErrorKind::NotFound},
        {"write without folder", fs::WriteText(noFolder, "x").error(), fs::ErrorKind::NotFound},
        {"folder under a file", fs::MakeDirectories(underFile).error(), fs::ErrorKind::NotADirectory},
        {"write over a folder", fs::WriteText(folder.str(), "x").error(), fs::ErrorKind::IsADirectory},
        {"length missing", fs::Length(missing).error(), fs::ErrorKind::NotFound},
        {"move missing", fs::Move(missing, noFolder).error(), fs::ErrorKind::NotFound},
        {"bytes of a folder", fs::ReadBytes(folder.str()).error(), fs::ErrorKind::IsADirectory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.error.kind, c.kind);
        EXPECT_FALSE(c.error.path.empty());
        // The message has to name the path, so that a log line makes sense on its own.
        EXPECT_NE(c.error.message.find(c.error.path), std::string::npos) << c.error.message;
    }
    EXPECT_TRUE(fs::Delete(missing)) << "deleting what is not there is fine";
}

TEST(FilesTest, ReadsTakeTheWholeFileWhateverItsReportedSize) {
    ::test::TempFolder folder;
    const std::string big(200000, 'x');
    // The marker at the end shows up a read that stops early, which a run of equal characters
    // would hide.
    Put(folder / "big.bytes", big + "end");
    Put(folder / "empty.bytes", "");
    auto bytes = fs::ReadBytes((folder / "big.bytes").string());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), big.size() + 3);
    EXPECT_EQ(std::string(bytes->end() - 3, bytes->end()), "end");
    auto empty = fs::ReadBytes((folder / "empty.bytes").string());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    // Files under /proc report a size of 0 and still have contents.
    auto status = fs::ReadText("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);

    // A pipe or a device is no regular file: refused at once, never waited on.
    const auto pipe = (folder / "pipe").string();
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test;
    // /dev/zero would never reach an end.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        const fs::Error text = fs::ReadText(path).error(), bytes = fs::ReadBytes(path).error();
        EXPECT_EQ(text.kind, fs::ErrorKind::NotAFile);
        EXPECT_EQ(bytes.kind, fs::ErrorKind::NotAFile);
        EXPECT_EQ(text.message,
                  "cannot read " + path + ": not a regular file (a pipe, device, socket or link)");
    }
}

// A file opened for appending is written in place and never through a link:
// a link is moved aside and a fresh file made; a pipe (with a reader or
// without) and a folder are refused at once.
TEST(FilesTest, AppendingOpensRegularFilesOnlyAndNeverThroughALink) {
    ::test::TempFolder folder, outside;
    Put(outside / "theirs.txt", "theirs");
    Put(folder / "kept.log", "old\n");
    std::filesystem::create_symlink(outside / "theirs.txt", folder / "linked.log");
    std::filesystem::create_directories(folder / "folder.log");
    ASSERT_EQ(::mkfifo((folder / "pipe.log").c_str(), 0600), 0);
    // The caller owns the descriptor that OpenForAppend returns. It is closed here, so in the
    // returned result only linkMovedTo and the error are still of use.
    const auto append = [](const std::filesystem::path& path) -> fs::Result<fs::AppendTarget> {
        auto opened = fs::OpenForAppend(path.string());
        if (opened) {
            EXPECT_EQ(::write(opened->fd, "new\n", 4), 4);
            ::close(opened->fd);
        }
        return opened;
    };

    auto kept = append(folder / "kept.log");
    ASSERT_TRUE(kept) << kept.error().message;
    EXPECT_EQ(Read(folder / "kept.log"), "old\nnew\n");
    // linkMovedTo stays empty unless a link had to be moved out of the way.
    EXPECT_TRUE(kept->linkMovedTo.empty());

    auto linked = append(folder / "linked.log");
    ASSERT_TRUE(linked) << linked.error().message;
    EXPECT_EQ(Read(outside / "theirs.txt"), "theirs") << "the file the link named is untouched";
    // The link keeps its own name with ".link" added, and the old name then holds a new regular
    // file with just the appended line.
    EXPECT_EQ(linked->linkMovedTo, (folder / "linked.log.link").string());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "linked.log.link"));
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "linked.log"));
    EXPECT_EQ(Read(folder / "linked.log"), "new\n");

    EXPECT_EQ(append(folder / "pipe.log").error().kind, fs::ErrorKind::NotAFile) << "no reader";
    // O_NONBLOCK lets this open return without a writer. With a reader present, opening the pipe
    // for writing would succeed, so the refusal has to come from the file's type and not from a
    // failed open.
    const int reader = ::open((folder / "pipe.log").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(append(folder / "pipe.log").error().kind, fs::ErrorKind::NotAFile) << "a reader waiting";
    ::close(reader);
    EXPECT_EQ(append(folder / "folder.log").error().kind, fs::ErrorKind::IsADirectory);
}

// A path stays inside a folder when the folder that holds it, links
// resolved, lies within the folder: a link to a folder outside leads out, a
// link as the last name does not (deleting it deletes the link).
TEST(FilesTest, StaysInsideResolvesTheLinksOnTheWay) {
    ::test::TempFolder folder, outside;
    Put(outside / "music" / "theirs.ab", "x");
    std::filesystem::create_directories(folder / "data" / "own");
    std::filesystem::create_directories(folder / "data2");
    std::filesystem::create_symlink(outside / "music", folder / "data" / "away");
    std::filesystem::create_symlink(folder / "data" / "own", folder / "data" / "near");
    std::filesystem::create_symlink(outside / "music" / "theirs.ab", folder / "data" / "link.ab");
    const std::string data = (folder / "data").string();
    // The near and away links differ only in where they lead. data2 begins with the same letters
    // as data, so comparing plain string prefixes would wrongly accept it. The folder itself is
    // not inside, because the folder that holds it lies outside.
    const struct {
        const char* name;
        std::string path;
        bool inside;
    } cases[] = {
        {"a file of the folder", data + "/own/file.ab", true},
        {"not made yet", data + "/new/deeper/file.ab", true},
        {"through a link to a folder within", data + "/near/file.ab", true},
        {"the last name a link", data + "/link.ab", true},
        {"through a link to a folder outside", data + "/away/theirs.ab", false},
        {"up and out by name", data + "/own/../../data2/file.ab", false},
        {"a folder beside with a longer name", (folder / "data2" / "file.ab").string(), false},
        {"the folder itself", data, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::StaysInside(c.path, data), c.inside) << c.path;
        // A trailing slash on the folder must not change the answer.
        EXPECT_EQ(fs::StaysInside(c.path, data + "/"), c.inside) << "with a slash after the folder";
    }
}

TEST(FilesTest, CopyMoveAndDeleteWorkOnFilesAndTrees) {
    ::test::TempFolder folder;
    Put(folder / "a" / "one.txt", "1");
    Put(folder / "a" / "sub" / "two.txt", "2");
    Put(folder / "b" / "one.txt", "old");
    // Set before the copy, so both copying and deleting meet a read-only file.
    std::filesystem::permissions(folder / "a" / "sub" / "two.txt", std::filesystem::perms::owner_read);

    // The target folder already exists: the copy merges into it, replacing one.txt and adding sub.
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
    // Neither folder of this path exists, yet the free space of the disk is still reported.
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
    // A star matches any run of characters, even an empty one, while a question mark needs exactly
    // one. Case counts, and the whole name must match: "*a*b" takes "xaab" but not "xaba", which
    // goes on after its b. An empty pattern matches only an empty name.
    const Match matches[] = {
        {"*", "", true},      {"*", "any.txt", true}, {"*.txt", "a.txt", true}, {"*.txt", "a.txt.bak", false},
        {"a?c", "abc", true}, {"a?c", "ac", false},   {"*a*b", "xaab", true},   {"*a*b", "xaba", false},
        {"A*", "abc", false}, {"**x", "x", true},     {"", "", true},           {"", "a", false},
    };
    for (const auto& m : matches)
        EXPECT_EQ(fs::WildcardMatch(m.pattern, m.name), m.matches) << m.pattern << " ~ " << m.name;

    ::test::TempFolder folder;
    // Made out of order, so that a sorted listing cannot come from creation order.
    for (const char* name : {"b.ab", "a.ab", "c.txt", "z/d.ab", "m/e.ab", "m/n/f.ab"})
        Put(folder / name, "x");
    auto flat = fs::List(folder.str(), "*.ab");
    ASSERT_TRUE(flat);
    // Without the recursive flag the matches in z and m are left out, and each result carries the
    // folder's path in front.
    EXPECT_EQ(*flat, (std::vector<std::string>{folder.str() + "/a.ab", folder.str() + "/b.ab"}));
    auto deep = fs::List(folder.str(), "*.ab", true);
    ASSERT_TRUE(deep);
    EXPECT_EQ(*deep, (std::vector<std::string>{folder.str() + "/a.ab", folder.str() + "/b.ab",
                                               folder.str() + "/m/e.ab", folder.str() + "/m/n/f.ab",
                                               folder.str() + "/z/d.ab"}));
    // A missing folder is an error, not an empty list.
    EXPECT_FALSE(fs::List((folder / "missing").string()));
    auto folders = fs::ListFolders(folder.str());
    ASSERT_TRUE(folders);
    // Only direct subfolders are listed, so m/n does not appear.
    EXPECT_EQ(*folders, (std::vector<std::string>{folder.str() + "/m", folder.str() + "/z"}));
    EXPECT_FALSE(fs::ListFolders((folder / "missing").string()));
}

}  // namespace
