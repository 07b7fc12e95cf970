/*
 * Checks a key-value store kept in an SQLite file: what it returns, what survives a killed
 * process, and what happens when the file is spoilt, foreign, full, locked or read-only. The store
 * opens on first use and PlayerPrefs::Close() ends that use, so a test that changes the file
 * closes first, and the next call finds the change. Several tests look from outside, by the bytes
 * of the files, by a second SQLite connection or from a forked child, because the store's own
 * answers could come from memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/PlayerPrefsFile.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A store left open would go on using its old file, so it is closed before the path
        // changes; the next call then opens one in this test's folder.
        PlayerPrefs::Close();
        Application::SetPersistentDataPath(folder.str());
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the database is closed while its
        // folder still exists.
        PlayerPrefs::Close();
        Application::SetPersistentDataPath("");
    }
    std::filesystem::path database() const { return folder / "prefs.sqlite"; }
    // Counts by prefix because a file moved aside gets a further part after it, which differs from
    // one file to the next.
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
    // Getters are called with the defaults -7, -1.5 and "def", so each row shows the stored value
    // in one column and defaults in the others. The text "42" is not read as the number 42.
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
    // HasKey must tell a stored empty text from an absent key, for which GetString gives the
    // caller's default.
    EXPECT_TRUE(PlayerPrefs::HasKey("b")) << "an empty text is a value";
    EXPECT_EQ(PlayerPrefs::GetString("b", "x"), "");
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ValuesComeBackBitForBitAfterReopening) {
    // Given as bit patterns, since a NaN never equals itself and -0 equals 0: a comparison of
    // floats could not tell whether the sign or the NaN payload came back.
    const uint32_t floatBits[] = {std::bit_cast<uint32_t>(0.1f),
                                  0x80000000u /* -0 */,
                                  0x00000001u /* smallest subnormal */,
                                  0x7f7fffffu /* max */,
                                  0x7f800000u /* +inf */,
                                  0xff800000u /* -inf */,
                                  0x7fc00001u /* NaN, payload */,
                                  0xffbfffffu /* signalling NaN */};
    // The nul case carries its length, 10, because a plain literal would end at the nul. The last
    // text is not valid UTF-8 and must come back as the same bytes.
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
    // A key holding SQL text is only a key: it must neither run nor disturb the table.
    PlayerPrefs::SetInt("'; DROP TABLE prefs; --", 5);
    PlayerPrefs::SetInt(std::string("k\0ey", 4), 6);
    // Closing here makes the reads below come from the file and not from anything held in memory.
    PlayerPrefs::Close();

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
    // SIGKILL ends the child with no destructor and no Close(), so the values survive only if each
    // set had already been committed.
    if (child == 0) {
        PlayerPrefs::SetInt("before", 2);
        PlayerPrefs::SetString("last", "written");
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child died by the signal. A child that got past it, or failed earlier,
    // would make the checks below prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(PlayerPrefs::GetInt("before"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("last"), "written");
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    // Three ways to spoil the file: bytes with no SQLite header, a file cut to 50 bytes where the
    // header takes 100, and a valid first line followed by zeros up to 4096 bytes. The magic
    // string is given with its length of 16 because it ends in a nul.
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
             // The side files go as well, so that nothing left in a log can bring the old content
             // back.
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
        // Files moved aside in earlier cases are still in the folder, so the count is compared
        // with this one and not with zero.
        int asideBefore = FilesStartingWith("prefs.sqlite.corrupt-");
        c.spoil(database());

        engine::test::LogCapture log;
        // This first use after the spoiling opens the file, finds the damage, moves it aside and
        // starts the fresh store, so the logged lines below all come from it.
        EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
        // Two errors, the problem and where the file went; the fresh start
        // is information.
        EXPECT_EQ(log.Count(LogSeverity::Error, "PlayerPrefs"), 2);
        EXPECT_EQ(log.Count(LogSeverity::Error, "cannot be read"), 1);
        EXPECT_EQ(log.Count(LogSeverity::Error, "moved to"), 1) << "the old file is kept for inspection";
        EXPECT_EQ(log.Count(LogSeverity::Info, "starting a fresh store"), 1);
        EXPECT_GT(FilesStartingWith("prefs.sqlite.corrupt-"), asideBefore);
        EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::MovedAsidePath())) << "the player can be told where";

        PlayerPrefs::SetInt("fresh", 3);
        // Closing and reading again shows that the fresh store was written to disk and is not just
        // held in memory.
        PlayerPrefs::Close();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 3) << "the fresh store is a real file";
        // Leaves an empty, healthy store for the next case to fill and spoil.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Close();
    }
    EXPECT_EQ(FilesStartingWith("prefs.sqlite.corrupt-"), 3)
        << "each spoilt file kept under a name of its own";
}

namespace {
// Writes a database file with the given statements (sqlite's own defaults:
// a rollback journal, no mark).
void MakeDatabase(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // ASSERT leaves only the function it stands in and needs one that returns void, so a failure
    // here does not stop the calling test by itself.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

// A file that is not ours is moved aside exactly as it was; one with our
// mark but not our table is damaged and replaced by a fresh file; no aside
// file ever replaces another.
TEST_F(PlayerPrefsTest, FilesThatAreNotAStoreAreKeptAsTheyWere) {
    // Each row is a healthy SQLite file that the store must still refuse. Judging by the rows,
    // application_id is the mark and user_version the version: the last row has the mark and a
    // table called prefs but version 2, so it too is set aside and not written to.
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"another program's database",
         "CREATE TABLE scores(name TEXT, points INTEGER);"
         "INSERT INTO scores VALUES('a', 1)"},
        {"our mark without a table", "PRAGMA application_id=1380076374; PRAGMA user_version=1"},
        {"our mark on another table",
         "PRAGMA application_id=1380076374; PRAGMA user_version=1; CREATE TABLE prefs(other TEXT)"},
        {"our mark, a table of another name",
         "PRAGMA application_id=1380076374; PRAGMA user_version=1; CREATE TABLE misc(x)"},
        {"a newer store",
         "PRAGMA application_id=1380076374; PRAGMA user_version=2;"
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"},
    };
    std::set<std::string> aside;  // the files moved aside so far
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Close();
        // Removes the fresh store that the case before left behind, so that MakeDatabase starts
        // from nothing.
        std::filesystem::remove(database());
        MakeDatabase(database(), c.sql);
        // Taken before the store touches the file, so that any later write to it would show in the
        // comparison.
        const std::string original = Bytes(database());

        engine::test::LogCapture log;
        PlayerPrefs::SetInt("value", 7);
        EXPECT_TRUE(log.Contains("moved to"));
        // A store held in memory would also return the value, so the log must show that this was
        // not the outcome.
        EXPECT_FALSE(log.Contains("settings last only until the game quits"));
        PlayerPrefs::Close();
        EXPECT_EQ(PlayerPrefs::GetInt("value"), 7) << "the fresh store is a file";

        // One new file moved aside, whether in the same second as the last
        // or not, and it is the original unchanged.
        std::vector<std::filesystem::path> added;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::string name = entry.path().filename().string();
            // The insert is reached only for names with the prefix, and its second member is true
            // only for a name not seen before. If a new aside file had replaced an older one of
            // the same name, nothing would be added and the count below would be 0.
            if (name.starts_with("prefs.sqlite.corrupt-") && aside.insert(name).second)
                added.push_back(entry);
        }
        ASSERT_EQ(added.size(), 1u);
        EXPECT_TRUE(Bytes(added[0]) == original);
        EXPECT_EQ(std::filesystem::path(PlayerPrefs::MovedAsidePath()), added[0]);
    }
}

namespace {
// Leaves beside `path` the write-ahead log of another database, with frames
// not yet copied into it (its page 1 and its table).
void MakeForeignLog(const std::filesystem::path& folder, const std::filesystem::path& path) {
    const std::filesystem::path other = folder / "other.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    // By default the last connection to close copies the log into the database and deletes it,
    // which would leave nothing to place beside the other file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; CREATE TABLE scores(name TEXT, points INTEGER);"
                           "INSERT INTO scores VALUES('other', 99)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    std::filesystem::copy_file(other.string() + "-wal", path.string() + "-wal",
                               std::filesystem::copy_options::overwrite_existing);
    // Only the copied log stays; the database it belongs to is removed with its side files.
    std::filesystem::remove(other);
    std::filesystem::remove(other.string() + "-wal");
    std::filesystem::remove(other.string() + "-shm");
}
}  // namespace

// A log that is not the store's own never reaches the store's file: the file
// is used as it was, and the log is kept aside untouched.
TEST_F(PlayerPrefsTest, AForeignLogBesideAGoodStoreIsSetAsideAndTheStoreKept) {
    PlayerPrefs::SetInt("progress", 100);
    PlayerPrefs::Close();
    // The store is closed at this point, so these bytes hold the value 100 with nothing waiting in
    // a log.
    const std::string good = Bytes(database());
    MakeForeignLog(folder.path(), database());
    const std::string log = Bytes(database().string() + "-wal");

    engine::test::LogCapture capture;
    // This read opens the store with the foreign log beside it. Replaying the log would put the
    // scores table's pages over the store's own.
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 100);
    EXPECT_TRUE(capture.Contains("moved to"));
    // Compared before anything is set, so that any difference could come only from the opening.
    EXPECT_TRUE(Bytes(database()) == good) << "nothing was written into the store";
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) aside.push_back(entry);
    ASSERT_EQ(aside.size(), 1u) << "only the log is moved aside";
    EXPECT_TRUE(aside[0].string().ends_with("-wal"));
    EXPECT_TRUE(Bytes(aside[0]) == log);

    // The store has to go on working after the log is gone, with the old value and the new one
    // both kept.
    PlayerPrefs::SetInt("after", 1);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("progress"), 100);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
}

// A store that is not ours with a log beside it goes aside with its log, both
// as they were: the log is never copied into the file first.
TEST_F(PlayerPrefsTest, AForeignStoreGoesAsideWithItsLogUntouched) {
    MakeDatabase(database(), "CREATE TABLE scores(name TEXT, points INTEGER)");
    const std::string original = Bytes(database());
    MakeForeignLog(folder.path(), database());
    const std::string log = Bytes(database().string() + "-wal");

    // The set opens the foreign file, which is refused, and then writes into the fresh store that
    // takes its place.
    PlayerPrefs::SetInt("value", 7);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("value"), 7);
    std::string asideFile, asideLog;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // The suffix tells the two apart: the name ending in -wal is the log, and the other is the
        // database.
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("prefs.sqlite.corrupt-")) continue;
        (name.ends_with("-wal") ? asideLog : asideFile) = Bytes(entry);
    }
    EXPECT_TRUE(asideFile == original);
    EXPECT_TRUE(asideLog == log);
}

namespace {
// The committed value of a key as another connection sees it; -1 when absent.
int CommittedInt(const std::filesystem::path& path, const char* key) {
    sqlite3* db = nullptr;
    // A connection of its own sees committed data only, so a change still inside the store's open
    // transaction reads as the old value.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    int value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}
}  // namespace

TEST_F(PlayerPrefsTest, TheChangesOfAGroupAreKeptTogether) {
    PlayerPrefs::SetInt("value", 1);
    PlayerPrefs::SetInt("check", 1);
    {
        // The group ends when this object leaves its scope, and its changes are committed then.
        PlayerPrefs::Group group;
        PlayerPrefs::SetInt("value", 2);
        {
            // The inner group ends first, with the outer one still open. Its end must commit
            // nothing: the checks below still find 1 in the file while the store itself reads 2.
            PlayerPrefs::Group inner;
            PlayerPrefs::SetInt("check", 2);
        }
        EXPECT_EQ(PlayerPrefs::GetInt("check"), 2) << "the group reads its own changes";
        EXPECT_EQ(CommittedInt(database(), "value"), 1) << "nothing is kept before the outermost group ends";
        EXPECT_EQ(CommittedInt(database(), "check"), 1);
        // Called while the group is open; the group's changes must still be there when the group
        // ends after it.
        PlayerPrefs::Save();
    }
    EXPECT_EQ(CommittedInt(database(), "value"), 2);
    EXPECT_EQ(CommittedInt(database(), "check"), 2);

    // A process killed inside a group keeps none of its changes.
    PlayerPrefs::Close();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child is killed before the group's destructor can run, so the file must still hold 2
        // and 2 and not one new value beside one old.
        PlayerPrefs::Group group;
        PlayerPrefs::SetInt("value", 3);
        PlayerPrefs::SetInt("check", 3);
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(PlayerPrefs::GetInt("value"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("check"), 2);
}

// A save that cannot checkpoint (another writer holds the log) says so, with
// the reason SQLite gave for that very call.
// A pipe in the store's place is never opened (SQLite would wait on it for
// ever): it goes aside as an unreadable store does, and a fresh store starts.
TEST_F(PlayerPrefsTest, APipeInTheStoresPlaceIsMovedAsideNotWaitedOn) {
    // No store has been opened in this test yet, so the pipe is what the first use finds under the
    // store's name.
    ASSERT_EQ(::mkfifo(database().c_str(), 0600), 0);
    engine::test::LogCapture log;
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    // A store in memory would return 3 as well; isKept() tells that the value went to a file.
    EXPECT_TRUE(PlayerPrefs::isKept());
    const std::string aside = PlayerPrefs::MovedAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(std::filesystem::is_fifo(aside)) << "the pipe, as it was";
    // The fresh store stands under the usual name, while the pipe has been renamed and not
    // deleted.
    EXPECT_TRUE(std::filesystem::is_regular_file(database()));
    EXPECT_EQ(log.Count(LogSeverity::Error, "not a regular file"), 1);
}

// A change the file refuses, as a full disk refuses it, is logged and
// counted; what was kept before stays, and once there is room again the
// changes are kept as ever.
TEST_F(PlayerPrefsTest, AChangeAFullDiskRefusesIsCountedAndWhatWasKeptStays) {
    PlayerPrefs::SetInt("kept", 1);
    // The page limit belongs to a connection and is not stored in the file, so it has to be set on
    // the store's own.
    sqlite3* db = PlayerPrefs::prefs_detail::Connection();
    // SQLite does not lower this limit below the present size, so asking for 1 page fixes the file
    // at the size it has: what is stored stays readable and growth is refused.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    // The counter is not reset here, so the test looks at how far it rises.
    const int before = PlayerPrefs::changesLost();
    engine::test::LogCapture log;
    PlayerPrefs::SetString("big", std::string(100000, 'x'));
    {
        PlayerPrefs::Group group;
        PlayerPrefs::SetString("bigger", std::string(200000, 'y'));
    }
    // One for "big", one for "bigger" and one for the group that could not be kept whole. The log
    // has two lines with the text below, one for each set.
    EXPECT_EQ(PlayerPrefs::changesLost(), before + 3) << "the set, the set in a group and the group";
    EXPECT_EQ(log.Count(LogSeverity::Error, "writing a key failed: database or disk is full"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("big"));

    // The same connection gets its room back without being reopened.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA max_page_count = 1073741823", nullptr, nullptr, nullptr), SQLITE_OK);
    PlayerPrefs::SetString("big", std::string(100000, 'x'));
    // Closed before reading, so the 100000 bytes come from the file; the successful set must leave
    // the counter alone.
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetString("big").size(), 100000u);
    EXPECT_EQ(PlayerPrefs::changesLost(), before + 3);
}

TEST_F(PlayerPrefsTest, ASaveThatFailsSaysWhy) {
    PlayerPrefs::SetInt("value", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(database().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and the open transaction holds it, so the
    // store's save meets a busy log.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 0, 1)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    engine::test::LogCapture log;
    PlayerPrefs::Save();
    EXPECT_EQ(log.Count(LogSeverity::Error, "saving failed: database is locked"), 1);
    // "not an error" is SQLite's message for success. It would appear if the reason were asked for
    // after another call had replaced the failed one's.
    EXPECT_FALSE(log.Contains("not an error"));
    // Drops the inserted row and releases the lock, so that the store can be closed normally
    // afterwards.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

namespace {
// Runs `body` in a child process for which `folder` cannot be written, and
// gives its exit code: the folder is made read-only, and a superuser (who
// writes anywhere) runs the child as another user. With `ownFiles` the
// files in it belong to that user.
int InReadOnlyFolder(const std::filesystem::path& folder, bool ownFiles, const std::function<int()>& body) {
    constexpr uid_t kOther = 65534;
    // File permissions do not hold back a superuser, so in that case the child must change its
    // user for the read-only folder to mean anything.
    const bool superuser = ::geteuid() == 0;
    if (superuser && ownFiles) {
        // Ownership is changed before the write permission goes, and in the parent, which still
        // has the right to do it.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (::chown(entry.path().c_str(), kOther, kOther) != 0) return 100;
        if (::chown(folder.c_str(), kOther, kOther) != 0) return 100;
    }
    // Without write permission on the folder no file can be created in it, which also rules out a
    // new log or shared memory file beside the database.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write,
                                 std::filesystem::perm_options::remove);
    pid_t child = ::fork();
    if (child == 0) {
        // The group is changed first: once the user id is given up, the process may no longer
        // change its group.
        if (superuser && (::setgid(kOther) != 0 || ::setuid(kOther) != 0)) ::_exit(101);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Write permission comes back before the caller goes on, since it opens the store again and
    // the folder has to be deleted at the end.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    // Gives the files back to the superuser so that the next case starts with the same owner as
    // the first.
    if (superuser && ownFiles) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            [[maybe_unused]] int ignored = ::chown(entry.path().c_str(), 0, 0);
        [[maybe_unused]] int ignored = ::chown(folder.c_str(), 0, 0);
    }
    // The body's own result is its exit code. 100 means that ownership could not be changed, 101
    // that the user could not be, and 200 that the child did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}
}  // namespace

// A store in a folder that cannot be written is read, its values shown, and
// what is set lasts for the run: one error says so, and the file is left as
// it was.
TEST_F(PlayerPrefsTest, AStoreThatCannotBeWrittenIsReadAndKeptInMemory) {
    const struct {
        const char* name;
        bool ownFiles;
        bool logLeft;  // the last value is still in the log (the game was killed)
    } cases[] = {
        {"another user's file", false, false},
        {"the player's own file", true, false},
        {"the last value only in the log", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left, so that each case starts from the same two values.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("progress", 100);
        PlayerPrefs::SetString("name", "player");
        PlayerPrefs::Close();
        if (c.logLeft) {
            // The child commits 101 and is killed before it can close. The value then stands in
            // the log and the database file still has 100, which is the state this case needs.
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                PlayerPrefs::SetInt("progress", 101);
                ::kill(::getpid(), SIGKILL);
            }
            ::waitpid(child, nullptr, 0);
            ASSERT_TRUE(std::filesystem::exists(database().string() + "-wal"));
        }
        // Where the log is left, its newer value must be shown although the log cannot be copied
        // into the file.
        const int expected = c.logLeft ? 101 : 100;
        // Read after any child has ended, so the later comparison covers only what the read-only
        // run did.
        const std::string before = Bytes(database());

        // The body runs in a child, where a failed EXPECT would not reach this process, so each
        // check sets a bit of the exit code. A result of 5 is 1 + 4: the wrong value, and a store
        // that claims to be kept.
        int failed = InReadOnlyFolder(folder.path(), c.ownFiles, [&] {
            engine::test::LogCapture log;
            int result = 0;
            if (PlayerPrefs::GetInt("progress") != expected) result |= 1;
            if (PlayerPrefs::GetString("name") != "player") result |= 2;
            if (PlayerPrefs::isKept()) result |= 4;
            // The set must hold for the rest of the run even though it cannot reach the file, and
            // the save after it must not add a second error.
            PlayerPrefs::SetInt("progress", 5);
            PlayerPrefs::Save();
            if (PlayerPrefs::GetInt("progress") != 5) result |= 8;
            PlayerPrefs::Close();
            if (log.Count(LogSeverity::Error, "PlayerPrefs") != 1 || !log.Contains("cannot be written"))
                result |= 16;
            return result;
        });
        EXPECT_EQ(failed, 0) << "1: value, 2: text, 4: said to be kept, 8: set, 16: the error";
        EXPECT_TRUE(Bytes(database()) == before);
        // With the folder writable again, the parent sees the old value and not the child's 5.
        EXPECT_EQ(PlayerPrefs::GetInt("progress"), expected);
        EXPECT_TRUE(PlayerPrefs::isKept());
    }
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeWrittenLeavesAStoreInMemory) {
    // A path that runs through a regular file cannot be made into a folder, whoever runs the test,
    // so no permissions need changing.
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    Application::SetPersistentDataPath((folder / "blocker" / "data").string());
    engine::test::LogCapture log;
    PlayerPrefs::SetInt("k", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
    PlayerPrefs::Save();
    // One error for the set, the read and the save together: the failed opening is reported once
    // and the store then lives in memory.
    EXPECT_EQ(log.Count(LogSeverity::Error, "cannot open"), 1);
    EXPECT_FALSE(PlayerPrefs::isKept());
}

}  // namespace
