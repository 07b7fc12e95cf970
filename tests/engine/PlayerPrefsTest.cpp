/*
 * Checks a key-value settings store kept in an SQLite file, prefs.sqlite, in the persistent data
 * folder. The fixture points the store at a temporary folder, and the store opens its file on the
 * first call after a close. The tests therefore close and read again to tell what reached the disk
 * from what was only held in memory. The first ones cover kinds, defaults and exact values; the
 * later ones kill a process after a write, spoil the file or block the folder, and check what the
 * store falls back to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/ApplicationInfo.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Closing comes first so that the next call opens a file in this test's folder instead of
        // going on with a connection left from earlier.
        PlayerPrefs::Close();
        Application::SetPersistentDataPath(folder.str());
    }
    void TearDown() override {
        // The folder member is destroyed after TearDown, so the connection to the file inside it
        // must be closed here.
        PlayerPrefs::Close();
        Application::SetPersistentDataPath("");
    }
    std::filesystem::path database() const { return folder / "prefs.sqlite"; }
    // Matches by prefix because files moved aside get differing endings. Subfolders are not
    // searched.
    int FilesStartingWith(const std::string& prefix) const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with(prefix)) ++count;
        return count;
    }

    ::test::TempFolder folder;
};

TEST_F(PlayerPrefsTest, AKeyHoldsOneKindAndOtherKindsReadTheirDefault) {
    enum Kind { Int, Float, Text };
    struct Case {
        Kind set;
        int32_t expectInt;
        float expectFloat;
        std::string expectText;
    };
    // The getters below are called with the defaults -7, -1.5f and "def", so a row shows the
    // stored value in one column and defaults in the other two. The text "42" read as an integer
    // gives -7: nothing is converted between kinds.
    const Case cases[] = {
        {Int, 42, -1.5f, "def"},
        {Float, -7, 2.25f, "def"},
        {Text, -7, -1.5f, "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.set));
        // Each case first stores another kind under the key: the new set replaces it.
        PlayerPrefs::SetString("key", "old");
        PlayerPrefs::SetInt("key", 9);
        if (c.set == Int) PlayerPrefs::SetInt("key", 42);
        if (c.set == Float) PlayerPrefs::SetFloat("key", 2.25f);
        if (c.set == Text) PlayerPrefs::SetString("key", "42");
        EXPECT_TRUE(PlayerPrefs::HasKey("key"));
        EXPECT_EQ(PlayerPrefs::GetInt("key", -7), c.expectInt);
        EXPECT_EQ(PlayerPrefs::GetFloat("key", -1.5f), c.expectFloat);
        EXPECT_EQ(PlayerPrefs::GetString("key", "def"), c.expectText);
    }
}

TEST_F(PlayerPrefsTest, AbsentKeysGiveDefaultsAndDeletesRemove) {
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "x"), "x");

    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "");
    EXPECT_TRUE(PlayerPrefs::HasKey("b")) << "an empty text is a value";
    EXPECT_EQ(PlayerPrefs::GetString("b", "x"), "");
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ValuesComeBackBitForBitAfterReopening) {
    // Floats are given and compared as bit patterns. Compared as floats, a NaN would differ even
    // from itself, and a -0 that came back as +0 would go unnoticed.
    const uint32_t floatBits[] = {std::bit_cast<uint32_t>(0.1f),
                                  0x80000000u /* -0 */,
                                  0x00000001u /* smallest subnormal */,
                                  0x7f7fffffu /* max */,
                                  0x7f800000u /* +inf */,
                                  0xff800000u /* -inf */,
                                  0x7fc00001u /* NaN, payload */,
                                  0xffbfffffu /* signalling NaN */};
    // The text with a nul inside needs its length, 3 + 1 + 6 = 10, because a plain literal would
    // end at the nul. The text with the quote would break any statement it was pasted into.
    const std::string texts[] = {"",
                                 "plain",
                                 std::string("nul\0inside", 10),
                                 "\xef\xbb\xbf\xe4\xb8\xad\xe6\x96\x87",
                                 "'; DROP TABLE prefs; --",
                                 std::string(100000, 'x'),
                                 "\xff\xfe not utf-8"};
    const int32_t ints[] = {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};

    for (size_t i = 0; i < std::size(floatBits); ++i)
        PlayerPrefs::SetFloat("f" + std::to_string(i), std::bit_cast<float>(floatBits[i]));
    for (size_t i = 0; i < std::size(texts); ++i) PlayerPrefs::SetString("t" + std::to_string(i), texts[i]);
    for (size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::SetInt("i" + std::to_string(i), ints[i]);
    PlayerPrefs::SetInt("'; DROP TABLE prefs; --", 5);
    PlayerPrefs::SetInt(std::string("k\0ey", 4), 6);
    // Without this close the reads below could be answered by the connection that wrote the
    // values, and would say nothing about the file.
    PlayerPrefs::Close();

    // The defaults passed in these loops (3.0f, "default" and 3) are not among the stored values,
    // so a lost value cannot pass as a correct one.
    for (size_t i = 0; i < std::size(floatBits); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("f" + std::to_string(i), 3.0f)), floatBits[i])
            << i;
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("t" + std::to_string(i), "default"), texts[i]) << i;
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("i" + std::to_string(i), 3), ints[i]);
    EXPECT_EQ(PlayerPrefs::GetInt("'; DROP TABLE prefs; --"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt(std::string("k\0ey", 4)), 6);
    EXPECT_FALSE(PlayerPrefs::HasKey("k")) << "keys are compared whole";
}

TEST_F(PlayerPrefsTest, AValueSetRightBeforeTheProcessIsKilledSurvives) {
    PlayerPrefs::SetInt("before", 1);
    PlayerPrefs::Close();  // no connection may cross the fork

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // SIGKILL cannot be caught, so the child runs no destructors, no exit handlers and no Close or
    // Save. Whatever the parent finds later must have been written by the set calls themselves.
    // The _exit is reached only if the signal did not end the process, and it keeps the child from
    // running on into the rest of the test.
    if (child == 0) {
        PlayerPrefs::SetInt("before", 2);
        PlayerPrefs::SetString("last", "written");
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that left through _exit(0) would not have shown anything about a sudden death, so
    // the test stops unless the signal ended it.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The parent opens the file anew here. Reading 2 and not the 1 it stored itself shows that the
    // child's write replaced the old value on disk.
    EXPECT_EQ(PlayerPrefs::GetInt("before"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("last"), "written");
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    // Three kinds of damage: 5000 bytes that are no database, a file cut to 50 bytes, which is
    // shorter than SQLite's 100-byte header, and a page of 4096 bytes with the right first 16
    // bytes and zeros after them.
    const Case cases[] = {
        {"garbage",
         [](const std::filesystem::path& path) {
             std::ofstream(path, std::ios::binary) << std::string(5000, '\x5a');
         }},
        {"truncated header",
         [](const std::filesystem::path& path) { std::filesystem::resize_file(path, 50); }},
        {"another program's database",
         [](const std::filesystem::path& path) {
             std::filesystem::remove(path);
             // The side files belong to the database just removed; left in place, they could mix
             // its contents into the file written next.
             std::filesystem::remove(path.string() + "-wal");
             std::filesystem::remove(path.string() + "-shm");
             std::ofstream(path, std::ios::binary)
                 << std::string("SQLite format 3\0", 16) << std::string(4096 - 16, '\0');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt("kept", 1);
        PlayerPrefs::Close();
        // Earlier cases leave their moved files in the same folder, so only a rise in the count
        // tells whether this case added one.
        int asideBefore = FilesStartingWith("prefs.sqlite.corrupt-");
        c.spoil(database());

        // The capture must start before HasKey, since that call is the one that opens the spoilt
        // file, moves it and logs the error.
        engine::test::LogCapture log;
        EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
        EXPECT_GE(log.Count(LogSeverity::Error, "PlayerPrefs"), 1);
        EXPECT_TRUE(log.Contains("moved to")) << "the old file is kept for inspection";
        EXPECT_GT(FilesStartingWith("prefs.sqlite.corrupt-"), asideBefore);

        PlayerPrefs::SetInt("fresh", 3);
        PlayerPrefs::Close();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 3) << "the fresh store is a real file";
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Close();
    }
    EXPECT_EQ(FilesStartingWith("prefs.sqlite.corrupt-"), 3) << "each spoilt file kept under a name of its own";
}

namespace {
// Writes a database file with the given statements (sqlite's own defaults:
// a rollback journal, no mark).
void MakeDatabase(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it. The statements below
    // are checked with EXPECT so that the database is closed even when they fail.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Reads the raw bytes, with no skipping of whitespace and no line-end conversion. A file that
// cannot be opened gives an empty string.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

// A file that is not ours is moved aside exactly as it was; one with our
// mark but not our table is damaged and replaced by a fresh file; no aside
// file ever replaces another.
TEST_F(PlayerPrefsTest, FilesThatAreNotAStoreAreKeptAsTheyWere) {
    // The mark lives in the database header, so it can be present with no table at all. The third
    // file even has a table named prefs, but with other columns, which shows that neither the mark
    // nor the table name is enough to accept a file.
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"another program's database", "CREATE TABLE scores(name TEXT, points INTEGER);"
                                       "INSERT INTO scores VALUES('a', 1)"},
        {"our mark without a table", "PRAGMA application_id=1380076374; PRAGMA user_version=1"},
        {"our mark on another table",
         "PRAGMA application_id=1380076374; PRAGMA user_version=1; CREATE TABLE prefs(other TEXT)"},
        {"our mark, a table of another name",
         "PRAGMA application_id=1380076374; PRAGMA user_version=1; CREATE TABLE misc(x)"},
    };
    std::set<std::string> aside;  // the files moved aside so far
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store still has its file open from the previous case, and must let go of it before
        // the file is removed and replaced.
        PlayerPrefs::Close();
        std::filesystem::remove(database());
        MakeDatabase(database(), c.sql);
        // Read before SetInt, because that call opens the store and moves this file away.
        const std::string original = Bytes(database());

        engine::test::LogCapture log;
        PlayerPrefs::SetInt("value", 7);
        EXPECT_TRUE(log.Contains("moved to"));
        EXPECT_FALSE(log.Contains("settings last only until the game quits"));
        PlayerPrefs::Close();
        EXPECT_EQ(PlayerPrefs::GetInt("value"), 7) << "the fresh store is a file";

        // One new file moved aside, whether in the same second as the last
        // or not, and it is the original unchanged.
        std::vector<std::filesystem::path> added;
        // Only names not seen in earlier cases are added. If a moved file had replaced an older
        // one, its name would already be in the set, the list would stay empty and the size check
        // would fail.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite.corrupt-") && aside.insert(name).second) added.push_back(entry);
        }
        ASSERT_EQ(added.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
        EXPECT_TRUE(Bytes(added[0]) == original);
    }
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeWrittenLeavesAStoreInMemory) {
    // A regular file stands where a parent folder is needed, so the data folder cannot be created
    // whatever rights the test runs with.
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    Application::SetPersistentDataPath((folder / "blocker" / "data").string());
    engine::test::LogCapture log;
    PlayerPrefs::SetInt("k", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
    PlayerPrefs::Save();
    // The set, the get and the save together log the failure once: the store in memory stays in
    // use and the open is not reported again for each call.
    EXPECT_EQ(log.Count(LogSeverity::Error, "cannot open"), 1);
}

}  // namespace
