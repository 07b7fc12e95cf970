/*
 * Tests extracting, listing and creating zip archives through files in a temporary folder. The
 * helpers write archives with libzip and then patch header bytes in the finished file to get
 * archives that libzip would not write by itself: names without their Unicode flag and sizes that
 * do not match the data. Extraction reports trouble by exceptions, so the tests check the message
 * and also what is left on disk. The default code page is shared by the whole process, so the
 * fixture resets it around each test.
 */
#include "repository/Zip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Steps.h"
#include "tests/support/TempFolder.h"

using game::Zip;

namespace {

struct Entry {
    std::string name;  // ending in "/" for a folder entry
    std::string data;
};

// Rewrites the archive's file with `patch(header, local)` applied at every
// local and central header signature that has more than `reach` bytes after it.
template <class Patch>
void PatchHeaders(const std::string& path, size_t reach, Patch&& patch) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (size_t at = 0; at + reach < bytes.size(); ++at) {
        // A central header has one more two-byte field near its start than a local one, so the
        // fields patched here lie two bytes further on; the flag tells the patch which offsets to
        // use.
        const bool local = bytes.compare(at, 4, "PK\x03\x04") == 0;
        if (local || bytes.compare(at, 4, "PK\x01\x02") == 0) patch(bytes.data() + at, local);
    }
    // The length is unchanged, so the offsets stored inside the archive stay valid.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Clears the Unicode flag (bit 11 of the general purpose flags) of every
// local and central header: the names stay the same bytes, as many zip
// tools write UTF-8 names without saying so.
void ClearUnicodeFlags(const std::string& path) {
    // The flags are a little-endian pair at offset 6, or 8 in a central header. Bit 11 is
    // therefore bit 3 of the second byte, mask 0x08 at offset 7 or 9.
    PatchHeaders(path, 10, [](char* header, bool local) { header[local ? 7 : 9] &= ~0x08; });
}

// An archive of the entries in their order. With unicodeFlag false the names
// are stored without the Unicode flag.
bool WriteArchive(const std::string& path, const std::vector<Entry>& entries, bool unicodeFlag = true) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    const zip_flags_t flags = ZIP_FL_ENC_UTF_8;
    bool ok = true;
    for (const Entry& entry : entries) {
        if (entry.name.ends_with('/')) {
            // The call stands before "&& ok", so the entry is still added after an earlier
            // failure, and that failure is not forgotten.
            ok = zip_dir_add(archive, entry.name.c_str(), flags) >= 0 && ok;
            continue;
        }
        // The source only points at the entry's data, which libzip reads when the archive is
        // closed; the entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        if (!source || zip_file_add(archive, entry.name.c_str(), source, flags) < 0) {
            // The archive takes over the source only when adding succeeds; otherwise it still
            // belongs to this function.
            zip_source_free(source);
            ok = false;
        }
    }
    ok = zip_close(archive) == 0 && ok;
    // Can only happen after the close, which is what writes the file to disk.
    if (ok && !unicodeFlag) ClearUnicodeFlags(path);
    return ok;
}

// Rewrites the uncompressed size every local and central header gives
// (a one-entry archive's), so that the data no longer matches it.
void DeclareSize(const std::string& path, uint32_t size) {
    PatchHeaders(path, 28, [size](char* header, bool local) {
        // The size is stored lowest byte first: 100000 is 0x000186A0 and is written as A0 86 01
        // 00.
        for (size_t i = 0; i < 4; ++i)
            header[(local ? 22 : 24) + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    });
}

class ZipTest : public ::testing::Test {
protected:
    void SetUp() override { Zip::SetDefaultCodePage(Zip::CodePageIbm437); }
    void TearDown() override { Zip::SetDefaultCodePage(Zip::CodePageIbm437); }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    std::string Read(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test::TempFolder folder;
};

TEST_F(ZipTest, MissingArchivesRaiseTheirFixedMessages) {
    // The two kinds of missing archive have their own exception type and exact text; a file that
    // exists but is no archive fails later, under the general prefix.
    try {
        Zip::UnZip("", Path("out/"));
        FAIL();
    } catch (const Zip::FileNotFoundException& e) {
        EXPECT_STREQ(e.what(), "压缩文件不不能为空！");
    }
    const std::string missing = Path("missing.zip");
    try {
        Zip::UnZip(missing, Path("out/"));
        FAIL();
    } catch (const Zip::FileNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "压缩文件: " + missing + " 不存在!");
    }
    std::ofstream(folder / "broken.zip") << "not a zip";
    EXPECT_TRUE(test::ErrorOf([&] {
                    Zip::UnZip(Path("broken.zip"), Path("out/"));
                }).starts_with("ZIp.Unzip ---->\n"));
}

TEST_F(ZipTest, EntriesBecomeTheTreeTheyName) {
    std::filesystem::create_directories(folder / "out/Repositorys");
    std::ofstream(folder / "out/Repositorys/old.txt") << "old";
    // This file is not in the archive and must survive, while old.txt beside it is overwritten.
    std::ofstream(folder / "out/Repositorys/kept.txt") << "kept";
    const std::string big(5000, 'x');  // more than one piece
    ASSERT_TRUE(WriteArchive(Path("a.zip"), {{"Repositorys/", ""},
                                             {"Repositorys/ANDROID/Resources/", ""},
                                             {"Repositorys/old.txt", "new"},
                                             {"Repositorys\\ANDROID\\win.txt", "backslashes"},
                                             {"Repositorys/ANDROID/Resources/big.ab", big},
                                             {"top.txt", "top"}}));
    EXPECT_TRUE(Zip::UnZip(Path("a.zip"), Path("out/")));
    EXPECT_EQ(Read("out/Repositorys/old.txt"), "new");
    EXPECT_EQ(Read("out/Repositorys/kept.txt"), "kept");
    // A backslash in an entry's name separates folders too, so the file lands below ANDROID and
    // not under a name containing backslashes.
    EXPECT_EQ(Read("out/Repositorys/ANDROID/win.txt"), "backslashes");
    EXPECT_EQ(Read("out/Repositorys/ANDROID/Resources/big.ab"), big);
    EXPECT_EQ(Read("out/top.txt"), "top");

    // Without a target the archive is extracted beside itself; a target
    // without its final "/" still receives the entries inside it.
    ASSERT_TRUE(WriteArchive(Path("next/b.zip"), {{"b.txt", "b"}}));
    EXPECT_TRUE(Zip::UnZip(Path("next/b.zip"), ""));
    EXPECT_EQ(Read("next/b.txt"), "b");
    EXPECT_TRUE(Zip::UnZip(Path("next/b.zip"), Path("plain")));
    EXPECT_EQ(Read("plain/b.txt"), "b");
    // This is the name that would result from simply joining "plain" and "b.txt".
    EXPECT_FALSE(std::filesystem::exists(folder / "plainb.txt"));
}

TEST_F(ZipTest, NamesWithoutTheFlagAreReadInTheDefaultCodePage) {
    const std::string name = "Repositorys/世界/café.png";
    // The same bytes read as IBM 437: e acute's two bytes are two box-drawing
    // and sign characters, and so on.
    const std::string ibm437 = "Repositorys/\u03A3\u2555\u00FB\u03C4\u00F2\u00EE/caf\u251C\u2310.png";
    struct Case {
        int codePage;
        bool flag;
        std::string read;
    };
    // The code page matters only when the flag is absent, so just the last case reads a different
    // name.
    const Case cases[] = {{Zip::CodePageUtf8, true, name},
                          {Zip::CodePageUtf8, false, name},
                          {Zip::CodePageIbm437, true, name},
                          {Zip::CodePageIbm437, false, ibm437}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + (c.flag ? " with the flag" : " without it"));
        Zip::SetDefaultCodePage(c.codePage);
        ASSERT_TRUE(WriteArchive(Path("names.zip"), {{name, "picture"}}, c.flag));
        // The first three cases extract to the same name, so a file left from the case before
        // could hide a failure.
        std::filesystem::remove_all(folder / "out");
        EXPECT_TRUE(Zip::UnZip(Path("names.zip"), Path("out/")));
        EXPECT_EQ(Read("out/" + c.read), "picture");
        // The listing has to decode names in the same way as the extraction, or a caller could not
        // match one to the other.
        EXPECT_EQ(Zip::Entries(Path("names.zip")).at(0).name, c.read);
    }
    // The last case left IBM 437 set, so that is the value a refused change must leave in place.
    Zip::SetDefaultCodePage(936);
    EXPECT_EQ(Zip::DefaultCodePage(), Zip::CodePageIbm437) << "an unknown code page is refused";
}

// Covers climbing with "..", directly and after a folder, an absolute path, backslashes and a
// drive letter. An escaping entry is not skipped: it ends the whole extraction.
TEST_F(ZipTest, EntriesThatWouldLeaveTheFolderFailTheExtraction) {
    const std::string absolute = Path("absolute.txt");
    for (const std::string& hostile :
         {std::string("../outside.txt"), std::string("Repositorys/../../outside.txt"), absolute,
          std::string("..\\outside.txt"), std::string("C:/outside.txt")}) {
        SCOPED_TRACE(hostile);
        // The bad entry stands between two good ones to show both what was written before it and
        // that nothing follows.
        ASSERT_TRUE(
            WriteArchive(Path("bad.zip"), {{"first.txt", "first"}, {hostile, "evil"}, {"last.txt", "last"}}));
        std::filesystem::remove_all(folder / "box");
        // The target lies two folders deep, so that an escape still lands in the test's own
        // folder, where it can be looked for: from box/inner, "../outside.txt" would become
        // box/outside.txt.
        const std::string message = test::ErrorOf([&] { Zip::UnZip(Path("bad.zip"), Path("box/inner/")); });
        EXPECT_TRUE(message.starts_with("ZIp.Unzip ---->\n")) << message;
        // What came before stays; nothing lands outside, nothing after is read.
        EXPECT_EQ(Read("box/inner/first.txt"), "first");
        EXPECT_FALSE(std::filesystem::exists(folder / "box/inner/last.txt"));
        EXPECT_FALSE(std::filesystem::exists(folder / "box/outside.txt"));
        EXPECT_FALSE(std::filesystem::exists(folder / "outside.txt"));
        EXPECT_FALSE(std::filesystem::exists(absolute));
    }
}

TEST_F(ZipTest, AnEntryWhoseDataDisagreesWithItsDeclaredSizeFailsTheExtraction) {
    // 64 KiB of one letter deflates to a few hundred bytes.
    const std::string inflated(65536, 'a');
    // The real size is 65536, so the two values cover data that runs past its declared size and
    // data that ends before it.
    for (uint32_t declared : {10u, 100000u}) {
        SCOPED_TRACE(declared);
        ASSERT_TRUE(WriteArchive(Path("bomb.zip"), {{"flag.png", inflated}}));
        DeclareSize(Path("bomb.zip"), declared);
        // Proves that the patch took hold before the extraction is judged, and that the listing
        // gives the declared size without inflating the data.
        ASSERT_EQ(Zip::Entries(Path("bomb.zip")).at(0).size, declared);
        std::filesystem::remove_all(folder / "out");
        const std::string message = test::ErrorOf([&] { Zip::UnZip(Path("bomb.zip"), Path("out/")); });
        EXPECT_TRUE(message.starts_with("ZIp.Unzip ---->\n")) << message;
        // The data may already have been partly written when the mismatch shows, so the file has
        // to be removed again.
        EXPECT_FALSE(std::filesystem::exists(folder / "out/flag.png"))
            << "the refused entry is not left behind";
    }
}

TEST_F(ZipTest, EntriesAreListedAsDeclaredWithoutExtracting) {
    ASSERT_TRUE(
        WriteArchive(Path("flags.zip"), {{"flags/", ""}, {"flags\\CN.png", "12345"}, {"link", "CN.png"}}));
    {
        // Mark the last entry a Unix symbolic link, as an archiver records one.
        zip_t* archive = zip_open(Path("flags.zip").c_str(), 0, nullptr);
        ASSERT_NE(archive, nullptr);
        // Index 2 is the entry "link". Unix keeps the file mode in the upper 16 bits of the
        // attributes; octal 0120000 marks a symbolic link and 0777 is its permissions.
        ASSERT_EQ(zip_file_set_external_attributes(archive, 2, 0, ZIP_OPSYS_UNIX, (0120777u << 16)), 0);
        // The attribute reaches the file only with this close, so it has to come before the
        // listing.
        ASSERT_EQ(zip_close(archive), 0);
    }
    const auto entries = Zip::Entries(Path("flags.zip"));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "flags/");
    // The name was stored with a backslash; the listing gives it with the slash that extraction
    // would use.
    EXPECT_EQ(entries[1].name, "flags/CN.png");
    EXPECT_EQ(entries[1].size, 5u);
    EXPECT_FALSE(entries[1].isLink);
    EXPECT_TRUE(entries[2].isLink);
    EXPECT_FALSE(std::filesystem::exists(folder / "flags"));

    std::ofstream(folder / "broken.zip", std::ios::binary) << "not an archive";
    // Unlike an empty archive, an unreadable or missing one raises an error, so an empty list
    // cannot be mistaken for it.
    EXPECT_FALSE(test::ErrorOf([&] { Zip::Entries(Path("broken.zip")); }).empty());
    EXPECT_FALSE(test::ErrorOf([&] { Zip::Entries(Path("missing.zip")); }).empty());
}

TEST_F(ZipTest, CreatedArchivesExtractToTheSameTree) {
    std::filesystem::create_directories(folder / "src/Repositorys/ANDROID");
    std::ofstream(folder / "src/Repositorys/a.txt") << "a";
    std::ofstream(folder / "src/Repositorys/ANDROID/b.txt") << "b";
    ASSERT_TRUE(Zip::CreatZip(Path("src/Repositorys"), Path("tree.mz")));
    ASSERT_TRUE(Zip::UnZip(Path("tree.mz"), Path("copy/")));
    // Packing a folder this way keeps its own name as the top level, unlike ZipNo below.
    EXPECT_EQ(Read("copy/Repositorys/a.txt"), "a");
    EXPECT_EQ(Read("copy/Repositorys/ANDROID/b.txt"), "b");

    // The folder's own files under their bare names.
    ASSERT_TRUE(Zip::ZipNo(Path("src/Repositorys"), Path("flat.zip")));
    ASSERT_TRUE(Zip::UnZip(Path("flat.zip"), Path("flat/")));
    EXPECT_EQ(Read("flat/a.txt"), "a");
    EXPECT_EQ(Read("flat/ANDROID/b.txt"), "b");

    // One file, by default beside itself; a password enciphers it.
    ASSERT_TRUE(Zip::CreatZip(Path("src/Repositorys/a.txt"), "", " secret "));
    int error = 0;
    // Without a target name, the archive gets the source's full name with ".zip" added.
    zip_t* archive = zip_open(Path("src/Repositorys/a.txt.zip").c_str(), ZIP_RDONLY, &error);
    ASSERT_TRUE(archive);
    EXPECT_STREQ(zip_get_name(archive, 0, 0), "a.txt");
    // Opening without a password has to fail, which shows that the entry really is enciphered.
    EXPECT_FALSE(zip_fopen_index(archive, 0, 0));
    zip_file_t* entry = zip_fopen_index_encrypted(archive, 0, 0, "secret");
    ASSERT_TRUE(entry);
    // The second, zeroed character ends the string after the one byte read.
    char text[2] = {};
    EXPECT_EQ(zip_fread(entry, text, 1), 1);
    EXPECT_STREQ(text, "a");
    zip_fclose(entry);
    // Closes the archive without writing anything back; the entry must be closed before it.
    zip_discard(archive);

    // A missing source makes these three return false, while ZipFile below raises an exception
    // that names the path.
    EXPECT_FALSE(Zip::CreatZip(Path("nothing"), ""));
    EXPECT_FALSE(Zip::ZipFileDictory(Path("nothing"), "", ""));
    EXPECT_FALSE(Zip::ZipNo(Path("nothing"), ""));
    try {
        Zip::ZipFile(Path("nothing"), "", "");
        FAIL();
    } catch (const Zip::FileNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "指定要压缩的文件: " + Path("nothing") + " 不存在!");
    }
}

}  // namespace
