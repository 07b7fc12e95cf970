/*
 * Runs FileManager on a temporary folder and checks its three kinds of outcome: missing input that
 * is passed over quietly, the exact bytes and files that a success leaves, and failures that
 * throw. A failure also runs ExceptionManager::HandleHandler, which the fixture replaces with a
 * counter, so `handled` tells a quiet result from a reported one. The fixture prepares and reads
 * files with the standard library, so the checks don't lean on the code they test.
 */
#include "repository/FileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Steps.h"
#include "framework/ExceptionManager.h"
#include "platform/AndroidClass.h"
#include "platform/Desktop.h"
#include "tests/support/Hooks.h"
#include "tests/support/TempFolder.h"

using game::FileManager;

namespace {

class FileManagerTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        // The lambda points into this fixture, so it must not stay installed after the test.
        game::ExceptionManager::HandleHandler = [this] { ++handled; };
    }
    // The full-disk test stores an answer in platform::Desktop, outside the fixture, and it would
    // otherwise reach later tests.
    void TearDown() override { platform::Desktop::Reset(); }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    void Write(const std::string& name, const std::string& bytes) {
        // Lets a test name a file in nested folders without preparing them.
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test::TempFolder folder;
    int handled = 0;
};

TEST_F(FileManagerTest, MissingFilesReadAsNothingWithoutTheHandler) {
    EXPECT_EQ(FileManager::ReadAllText(Path("missing.txt")), "");
    // Bytes come back as a result that tests false, whereas a missing text is just an empty string
    // and looks like an empty file.
    EXPECT_FALSE(FileManager::ReadAllBytes(Path("missing.bin")));
    Write("bom.txt", "\xEF\xBB\xBFtext");
    EXPECT_EQ(FileManager::ReadAllText(Path("bom.txt")), "text");
    // The byte read keeps the mark that the text read drops: 3 bytes of mark and 4 of text make 7.
    EXPECT_EQ(FileManager::ReadAllBytes(Path("bom.txt"))->size(), 7u);
    // Missing paths delete nothing and report nothing.
    FileManager::DeleteFile(Path("missing.txt"));
    FileManager::DeleteFile({Path("a"), Path("b")});
    FileManager::DelectDirectory(Path("no-folder"));
    FileManager::CopyFile(Path("missing.txt"), Path("copy/missing.txt"));
    // The source is looked for before the target's folder is made, so a copy of nothing leaves no
    // empty folder. CopyDirectory behaves differently, as the next test shows.
    EXPECT_FALSE(std::filesystem::exists(folder / "copy"));
    EXPECT_EQ(handled, 0);
}

TEST_F(FileManagerTest, CopiesReplaceTheirTargetsAndCreateFolders) {
    Write("from/a.txt", "new a");
    Write("from/sub/b.txt", "new b");
    Write("to/a.txt", "old a");
    Write("to/kept.txt", "kept");
    // The source is merged into the target: files of the same name are replaced, subfolders are
    // added, and what only the target has stays.
    FileManager::CopyDirectory(Path("from"), Path("to"));
    EXPECT_EQ(Read("to/a.txt"), "new a");
    EXPECT_EQ(Read("to/sub/b.txt"), "new b");
    EXPECT_EQ(Read("to/kept.txt"), "kept");

    FileManager::CopyFile(Path("from/a.txt"), Path("deep/er/a.txt"));
    EXPECT_EQ(Read("deep/er/a.txt"), "new a");
    Write("from/a.txt", "newer a");
    // The target exists by now, so this covers overwriting, where the call before it covered
    // creating the folders.
    FileManager::CopyFile(Path("from/a.txt"), Path("deep/er/a.txt"));
    EXPECT_EQ(Read("deep/er/a.txt"), "newer a");

    // A missing source folder still makes the target.
    FileManager::CopyDirectory(Path("nothing"), Path("made"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "made"));
    EXPECT_EQ(handled, 0);
}

TEST_F(FileManagerTest, DeletingTakesTreesWithReadOnlyFilesAndFilesByPattern) {
    Write("tree/a.txt", "a");
    Write("tree/sub/b.txt", "b");
    // Takes away the write permission of one file deep in the tree; its folder keeps its own.
    std::filesystem::permissions(folder / "tree/sub/b.txt", std::filesystem::perms::owner_read);
    FileManager::DelectDirectory(Path("tree"));
    EXPECT_FALSE(std::filesystem::exists(folder / "tree"));

    Write("repo/a.ab.1.download", "x");
    Write("repo/a.ab", "keep");
    Write("repo/deep/b.png.7.download", "x");
    Write("repo/deep/b.png", "keep");
    // The search goes folder by folder, trying the patterns in their given order in each before it
    // enters subfolders. Nothing is merged: "a.ab.1.download" fits both patterns and is listed
    // twice.
    EXPECT_EQ(FileManager::GetFiles(Path("repo"), {"*.download", "a.*"}),
              (std::vector<std::string>{Path("repo/a.ab.1.download"), Path("repo/a.ab"),
                                        Path("repo/a.ab.1.download"), Path("repo/deep/b.png.7.download")}));
    FileManager::DeleteFiles(Path("repo"), {"*.download"});
    EXPECT_EQ(FileManager::GetFiles(Path("repo"), {"*"}),
              (std::vector<std::string>{Path("repo/a.ab"), Path("repo/deep/b.png")}));
    FileManager::DeleteFiles(Path("missing"), {"*"});
    EXPECT_EQ(handled, 0);
}

TEST_F(FileManagerTest, FailuresRunTheHandlerAndNameTheOperation) {
    const std::vector<uint8_t> bytes{1, 2, 3};
    // The parent folder doesn't exist. The write calls don't create it, so they fail on this path.
    const std::string noFolder = Path("no-folder/file.bin");
    struct Case {
        const char* prefix;
        std::function<void()> call;
    };
    // A plain file can't contain a folder, which makes creating "a-file/sub" fail.
    Write("a-file", "x");
    // Each entry pairs a call with the start of its message. The texts are compared letter by
    // letter, their spelling included, and the overloads of one name have different ones. The last
    // two calls fail because they are given a folder where a file is expected.
    const Case cases[] = {
        {"FileManager.WriteAllBytes(string path, byte[] bytes) ------>\n",
         [&] { FileManager::WriteAllBytes(noFolder, bytes); }},
        {"FileManager.WriteAllText(string path, string info) ------>\n",
         [&] { FileManager::WriteAllText(noFolder, "text"); }},
        {"FileManager.WriteAllText(string path, string info, Encoding encoding) ------>\n",
         [&] { FileManager::WriteAllText(noFolder, "text", game::TextEncoding::Utf16LittleEndian); }},
        {"FileManager.Save(string path, string info, Encoding enconding) ------>\n",
         [&] { FileManager::WriteAllBytes(noFolder, "text", game::TextEncoding::Utf8); }},
        {"FileManager.CreateDirectory ------>\n", [&] { FileManager::CreateDirectory(Path("a-file/sub")); }},
        {"FileManager.DeleteFile(string path) ------>\n", [&] { FileManager::DeleteFile(folder.str()); }},
        {"FileManager.ReadAllText ------>\n", [&] { FileManager::ReadAllText(folder.str()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        const int before = handled;
        const std::string message = test::ErrorOf(c.call);
        EXPECT_TRUE(message.starts_with(c.prefix)) << message;
        // Something must follow the prefix, so that the cause of the failure isn't lost.
        EXPECT_GT(message.size(), std::string_view(c.prefix).size());
        // Exactly one run for each failure: a call that passed its error through two reporting
        // layers would count twice.
        EXPECT_EQ(handled, before + 1);
    }
}

TEST_F(FileManagerTest, AFullDiskReportsTheFreeBytes) {
    // The file layer reports a full disk with the text "Disk full" in its
    // message, and that text is what the report looks for: a folder of that
    // name that does not exist makes a message holding it.
    platform::Desktop::SetAnswer(platform::AndroidClass::Publisher, "getPathMemory",
                                 platform::Answer{.returns = int64_t{1048576}});
    const std::string path = Path("Disk full/file.bin");
    const std::string message =
        test::ErrorOf([&] { FileManager::WriteAllBytes(path, std::vector<uint8_t>{1}); });
    // The number is the answer set above, placed between the arrow and the line break. Compare the
    // plain form "------>\n" in the test before.
    const std::string prefix = "FileManager.WriteAllBytes(string path, byte[] bytes) ------>1048576b    \n";
    EXPECT_TRUE(message.starts_with(prefix)) << message;
    EXPECT_NE(message.find(path), std::string::npos);
    EXPECT_EQ(handled, 1);

    // Reading has no disk-full form.
    std::filesystem::create_directories(folder / "Disk full");
    EXPECT_TRUE(test::ErrorOf([&] {
                    FileManager::ReadAllText(Path("Disk full"));
                }).starts_with("FileManager.ReadAllText ------>\n"));
}

TEST_F(FileManagerTest, TextWritesInAnEncodingPutItsMarkFirstAndReplaceTheFile) {
    using game::TextEncoding;
    // A, e acute, a CJK character and one beyond the 16-bit plane.
    const std::string text = "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
    struct Case {
        TextEncoding encoding;
        std::string bytes;
    };
    // Builds the string byte by byte because the UTF-16 and UTF-32 forms contain zeros, at which a
    // plain literal turned into a string would end.
    const auto bytes = [](std::initializer_list<int> values) {
        std::string out;
        for (int value : values) out += static_cast<char>(value);
        return out;
    };
    // The last character, U+1F600, needs a surrogate pair in UTF-16: 0x1F600 - 0x10000 = 0xF600,
    // whose upper ten bits 0x3D give D83D and whose lower ten bits 0x200 give DE00. Ascii and
    // Latin1 put one question mark for each character they lack, not for each byte, so four
    // characters stay four bytes.
    const Case cases[] = {
        {TextEncoding::Utf8, "\xEF\xBB\xBF" + text},
        {TextEncoding::Utf8WithoutMark, text},
        {TextEncoding::Utf16LittleEndian,
         bytes({0xFF, 0xFE, 'A', 0, 0xE9, 0, 0x2D, 0x4E, 0x3D, 0xD8, 0x00, 0xDE})},
        {TextEncoding::Utf16BigEndian,
         bytes({0xFE, 0xFF, 0, 'A', 0, 0xE9, 0x4E, 0x2D, 0xD8, 0x3D, 0xDE, 0x00})},
        {TextEncoding::Utf32LittleEndian,
         bytes({0xFF, 0xFE, 0, 0, 'A', 0, 0, 0, 0xE9, 0, 0, 0, 0x2D, 0x4E, 0, 0, 0x00, 0xF6, 0x01, 0})},
        {TextEncoding::Ascii, "A???"},
        {TextEncoding::Latin1, "A\xE9??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.encoding));
        // The old text has 24 bytes and the longest expected result 20, so a write that didn't cut
        // the file would leave a tail behind.
        Write("out.txt", "an older and longer text");
        FileManager::WriteAllText(Path("out.txt"), text, c.encoding);
        EXPECT_EQ(Read("out.txt"), c.bytes);
        Write("out.txt", "an older and longer text");
        // The text overload of WriteAllBytes must give the same bytes as WriteAllText. The file is
        // refilled first so that it can't pass on the earlier result.
        FileManager::WriteAllBytes(Path("out.txt"), text, c.encoding);
        EXPECT_EQ(Read("out.txt"), c.bytes);
    }
    // An ill-formed byte is written as U+FFFD.
    FileManager::WriteAllText(Path("out.txt"), "o\xFFk", TextEncoding::Utf16BigEndian);
    EXPECT_EQ(Read("out.txt"), bytes({0xFE, 0xFF, 0, 'o', 0xFF, 0xFD, 0, 'k'}));
    EXPECT_EQ(handled, 0);
}

TEST_F(FileManagerTest, TextHelpers) {
    EXPECT_EQ(FileManager::GetMD5String(FileManager::GetBytesByString("abc")),
              "900150983cd24fb0d6963f7d28e17f72");
    // The ill-formed byte becomes U+FFFD, which takes three bytes in UTF-8, so three bytes of
    // input give five of text.
    EXPECT_EQ(FileManager::GetStringByBytes(std::vector<uint8_t>{'o', 0xff, 'k'}), "o\xEF\xBF\xBDk");
    Write("sized", "12345");
    EXPECT_EQ(FileManager::GetLength(Path("sized")), 5);
    // Unlike the reads, asking for the length of a missing file throws, so callers can't take it
    // for an empty one.
    EXPECT_THROW(FileManager::GetLength(Path("missing")), std::runtime_error);
}

}  // namespace
