/*
 * Stores typed settings by key in an SQLite file that is opened on first use. Setters and getters
 * go through Run, which fetches the shared store from Open, runs a prepared statement and, if the
 * file proves corrupt, moves it aside and tries once more. Opening checks the file before trusting
 * it and falls back to a database in memory when no file can be used. A write is committed at
 * once; Save forces it to disk, and Close, also connected to the application's shutdown, saves and
 * then frees the connection.
 */
#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "engine/Application.h"
#include "engine/ApplicationInfo.h"
#include "engine/Log.h"

namespace engine::PlayerPrefs {

namespace {
namespace stdfs = std::filesystem;

// The file's own format mark: application id "RBKV" and schema version 1.
// A file with another mark is not ours (or is newer) and is moved aside.
constexpr int kApplicationId = 0x52424B56;
// Raising this makes every existing file count as not ours, so it would be moved aside and not
// upgraded.
constexpr int kSchemaVersion = 1;

// The value column has no declared type, so SQLite keeps integers and blobs exactly as they were
// bound.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// Kinds as stored in the `kind` column; part of the file format.
enum class Kind : int { Int = 0, Float = 1, Text = 2 };

// Owns one prepared statement. A failed prepare leaves it null, which the bool conversion reports.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Swaps the handles, so the temporary on the right finalizes the old statement when it dies;
    // assigning {} therefore frees it.
    Statement& operator=(Statement&& other) noexcept {
        std::swap(m_stmt, other.m_stmt);
        return *this;
    }
    explicit operator bool() const { return m_stmt != nullptr; }
    sqlite3_stmt* get() const { return m_stmt; }
    // Clears the previous run's state and bindings before a new one.
    sqlite3_stmt* Fresh() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        return m_stmt;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

struct Store {
    sqlite3* db = nullptr;
    bool inMemory = false;
    Statement set, get, has, remove, removeAll;

    ~Store() { Shut(); }

    // The statements go first: sqlite3_close refuses with SQLITE_BUSY while any is still alive,
    // and the file would stay open. Calling this on a closed store does no harm.
    void Shut() {
        set = {};
        get = {};
        has = {};
        remove = {};
        removeAll = {};
        if (db) sqlite3_close(db);
        db = nullptr;
        inMemory = false;
    }
};

Store& State() {
    static Store store;
    return store;
}

std::string DatabasePath() {
    return Application::persistentDataPath() + "/prefs.sqlite";
}

bool IsCorruption(int code) {
    // Extended result codes keep the primary code in the low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Runs statements that return no rows; the first failure's code, else SQLITE_OK.
int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The first column of the first row a statement gives; none with the
// failure's code in `code`. The statement is finished before this returns.
template <class T, class Column>
std::optional<T> FirstValue(sqlite3* db, const char* sql, int* code, Column&& column) {
    // Finalized on every return path, so no finished check keeps a read open on the file.
    Statement statement(db, sql);
    if (!statement) {
        *code = sqlite3_errcode(db);
        return std::nullopt;
    }
    int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) {
        *code = rc;
        return std::nullopt;
    }
    return column(statement.get());
}

std::optional<int64_t> PragmaInt(sqlite3* db, const char* sql, int* code) {
    return FirstValue<int64_t>(db, sql, code, [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
}

std::optional<std::string> PragmaText(sqlite3* db, const char* sql, int* code) {
    return FirstValue<std::string>(db, sql, code, [](sqlite3_stmt* s) {
        // SQLite gives a null pointer for a NULL column, and a std::string must not be built from
        // one.
        const unsigned char* text = sqlite3_column_text(s, 0);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    });
}

enum class OpenResult { Ready, NotOurs, Failed };

// Checks the file, then sets the connection up: our mark (or an empty file,
// which becomes ours), our table, an intact page structure, and only then
// write-ahead logging, so a file that is not ours is left exactly as it was.
// `why` says what went wrong for the log.
OpenResult Prepare(sqlite3* db, std::string* why) {
    // Only corruption makes the file NotOurs and so lets OpenFile move it. Other errors, such as a
    // lock that does not clear, give Failed and leave the file in place.
    auto fail = [&](int code) {
        *why = sqlite3_errstr(code);
        if (const char* message = sqlite3_errmsg(db)) *why += std::string(": ") + message;
        return IsCorruption(code) ? OpenResult::NotOurs : OpenResult::Failed;
    };
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    int code = SQLITE_OK;
    // Opening does not read the file yet, so one that is no database at all is first noticed here.
    auto id = PragmaInt(db, "PRAGMA application_id", &code);
    if (!id) return fail(code);
    auto version = PragmaInt(db, "PRAGMA user_version", &code);
    if (!version) return fail(code);
    auto tables = PragmaInt(db, "SELECT count(*) FROM sqlite_schema", &code);
    if (!tables) return fail(code);

    // All three must be zero for a new file. An unmarked database that already has tables belongs
    // to something else and is turned away by the next branch.
    if (*id == 0 && *version == 0 && *tables == 0) {
        // Mark and table are written in one transaction, so an interrupted start leaves either an
        // empty file or a complete store, not a marked file without its table.
        std::string create = "BEGIN;PRAGMA application_id=" + std::to_string(kApplicationId) +
                             ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";" + kCreateTable +
                             ";COMMIT";
        if (int rc = Exec(db, create.c_str()); rc != SQLITE_OK) return fail(rc);
    } else if (*id != kApplicationId || *version != kSchemaVersion) {
        *why = "not a settings store of format version " + std::to_string(kSchemaVersion) +
               " (application id " + std::to_string(*id) + ", version " + std::to_string(*version) + ")";
        return OpenResult::NotOurs;
    } else {
        auto columns = PragmaInt(
            db, "SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'kind', 'value')", &code);
        if (!columns) return fail(code);
        // Counts only the three known names, so further columns do not fail here, but a missing
        // table or column does.
        if (*columns != 3) {
            *why = "a settings store without its table";
            return OpenResult::NotOurs;
        }
    }

    auto verdict = PragmaText(db, "PRAGMA quick_check", &code);
    if (!verdict) return fail(code);
    // quick_check answers with the single row "ok", or with rows of problems, of which the first
    // goes into the log.
    if (*verdict != "ok") {
        *why = "integrity check failed: " + *verdict;
        return OpenResult::NotOurs;
    }
    auto mode = PragmaText(db, "PRAGMA journal_mode=WAL", &code);
    if (!mode) return fail(code);
    if (*mode != "wal") {
        *why = "the database refused write-ahead logging (journal mode " + *mode + ")";
        return OpenResult::Failed;
    }
    // With write-ahead logging, NORMAL does not sync on each commit, which keeps single writes
    // quick; Save raises the level when it matters.
    if (int rc = Exec(db, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return fail(rc);
    return OpenResult::Ready;
}

// Keeps the unreadable file (and its log) for inspection under a name no
// file has yet: a second one moved aside in the same second gets a count.
// A file that cannot be moved stays where it is.
bool MoveAside(const std::string& path) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The log files must move along with the database: the -wal file can hold commits not yet in
    // the main file, and one left behind would sit beside the fresh store under its name.
    const char* const suffixes[] = {"", "-wal", "-shm"};
    std::error_code ec;
    std::string target = path + ".corrupt-" + std::to_string(stamp);
    for (int count = 1;; ++count) {
        bool taken = false;
        for (const char* suffix : suffixes) taken = taken || stdfs::exists(target + suffix, ec);
        if (!taken) break;
        // With stamp 100 the names tried are .corrupt-100, .corrupt-100-1, .corrupt-100-2 and so
        // on. A name counts as taken if any of its three files exists.
        target = path + ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(count);
    }
    bool moved = true;
    for (const char* suffix : suffixes) {
        stdfs::path from = path + suffix;
        // The -wal and -shm files are often absent, which is no failure.
        if (!stdfs::exists(from, ec)) continue;
        stdfs::rename(from, target + suffix, ec);
        if (ec) {
            Log::Error("PlayerPrefs: cannot move " + from.string() + " aside (" + ec.message() + ")");
            moved = false;
        }
    }
    if (moved) Log::Error("PlayerPrefs: the unreadable settings store was moved to " + target);
    return moved;
}

// Preparing also checks the table's columns, since SQLite resolves their names here; one failure
// fails the whole set.
bool PrepareStatements(Store& store) {
    store.set = Statement(store.db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    store.get = Statement(store.db, "SELECT kind, value FROM prefs WHERE key = ?1");
    store.has = Statement(store.db, "SELECT 1 FROM prefs WHERE key = ?1");
    store.remove = Statement(store.db, "DELETE FROM prefs WHERE key = ?1");
    store.removeAll = Statement(store.db, "DELETE FROM prefs");
    return store.set && store.get && store.has && store.remove && store.removeAll;
}

bool OpenFile(Store& store, const std::string& path, std::string* why) {
    // NOMUTEX means SQLite does not serialize calls on this connection, so two threads must not
    // use the store at the same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &store.db, flags, nullptr);
    if (rc != SQLITE_OK) {
        *why = sqlite3_errstr(rc);
        // SQLite usually hands out a connection even when opening fails, and it still has to be
        // closed.
        store.Shut();
        return false;
    }
    OpenResult result = Prepare(store.db, why);
    // A store whose table has other columns is damaged too.
    if (result == OpenResult::Ready && !PrepareStatements(store)) {
        *why = std::string("its table is not the store's: ") + sqlite3_errmsg(store.db);
        result = OpenResult::NotOurs;
    }
    if (result == OpenResult::NotOurs) {
        // Closed before the move, so the file is not renamed under an open connection.
        store.Shut();
        Log::Error("PlayerPrefs: " + path + " cannot be read (" + *why + "); starting a fresh store");
        if (!MoveAside(path)) return false;
        rc = sqlite3_open_v2(path.c_str(), &store.db, flags, nullptr);
        // The fresh file gets one try: any result but Ready now ends in failure, so a bad disk
        // cannot cause an endless round of moves.
        result = rc == SQLITE_OK ? Prepare(store.db, why) : OpenResult::Failed;
        if (result == OpenResult::Ready && !PrepareStatements(store)) result = OpenResult::Failed;
    }
    if (result != OpenResult::Ready) {
        if (why->empty() && store.db) *why = sqlite3_errmsg(store.db);
        store.Shut();
        return false;
    }
    return true;
}

// A memory database starts empty, so the table must be created before the statements can be
// prepared. The inMemory flag then keeps Save and the corruption handling away from files.
void OpenInMemory(Store& store) {
    sqlite3_open_v2(":memory:", &store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Exec(store.db, kCreateTable);
    PrepareStatements(store);
    store.inMemory = true;
}

// Returns the open store, or opens it at the current data path. A folder set while the store is
// open takes effect only after Close.
Store& Open() {
    Store& store = State();
    if (store.db) return store;
    // Quitting saves with a full checkpoint and closes the file.
    static const bool closesAtQuit = (Application::shutdown.Connect([] { Close(); }), true);
    (void)closesAtQuit;
    std::string path = DatabasePath();
    std::error_code ec;
    // The error is not checked here: if the folder is missing, opening the file fails and reports
    // the reason.
    stdfs::create_directories(stdfs::path(path).parent_path(), ec);
    std::string why;
    if (!OpenFile(store, path, &why)) {
        Log::Error("PlayerPrefs: cannot open " + path + " (" + why +
                   "); settings last only until the game quits");
        OpenInMemory(store);
    }
    return store;
}

// Runs one statement against the open store. A store found corrupt while in
// use is moved aside and the statement runs once more on the fresh one.
template <class Fn>
auto Run(const char* what, Fn&& fn) -> decltype(fn(std::declval<Store&>(), std::declval<int&>())) {
    // Attempt 0 may recover from corruption; attempt 1 returns whatever it gets, so the loop ends
    // after two runs at most.
    for (int attempt = 0;; ++attempt) {
        Store& store = Open();
        int code = SQLITE_OK;
        auto result = fn(store, code);
        // A step reports success as ROW or DONE, not as SQLITE_OK.
        if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return result;
        Log::Error(std::string("PlayerPrefs: ") + what + " failed: " + sqlite3_errmsg(store.db));
        if (!IsCorruption(code) || store.inMemory || attempt > 0) return result;
        // Shut clears db, so the next pass through Open creates a new file. If the move failed,
        // OpenInMemory sets db instead and Open returns that store.
        store.Shut();
        if (!MoveAside(DatabasePath())) {
            Log::Error("PlayerPrefs: settings last only until the game quits");
            OpenInMemory(store);
        }
    }
}

// Stores one row per key. The statement replaces an existing row, so writing a key with another
// kind changes its kind too. bindValue fills parameter 3 and may run twice if the store had to be
// replaced.
void Write(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue) {
    Run("writing a key", [&](Store& store, int& code) {
        sqlite3_stmt* stmt = store.set.Fresh();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 2, static_cast<int>(kind));
        bindValue(stmt);
        code = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        // Run has to return something; writers ignore it.
        return 0;
    });
}

// Steps the lookup of a key; the row (kind, value) is valid until the next reset.
template <class T, class Reader>
T Read(std::string_view key, Kind kind, T defaultValue, Reader&& read) {
    return Run("reading", [&](Store& store, int& code) -> T {
        sqlite3_stmt* stmt = store.get.Fresh();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        code = sqlite3_step(stmt);
        T value = defaultValue;
        // A key stored as another kind reads as missing: after SetInt("volume", 3),
        // GetFloat("volume", 0.5f) gives 0.5.
        if (code == SQLITE_ROW && sqlite3_column_int(stmt, 0) == static_cast<int>(kind)) value = read(stmt);
        // The value must be copied out by now, because the reset invalidates the column memory. It
        // also ends the read, which could otherwise hold back a checkpoint.
        sqlite3_reset(stmt);
        return value;
    });
}

int RunKeyStatement(Statement Store::*which, std::string_view key, const char* what) {
    return Run(what, [&](Store& store, int& code) {
        // Looked up through the member pointer on each attempt, so a retry uses the new store's
        // statement and not a finalized one.
        sqlite3_stmt* stmt = (store.*which).Fresh();
        // Deleting everything takes no parameter, so there is nothing to bind.
        if (which != &Store::removeAll)
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        code = sqlite3_step(stmt);
        // 1 only when the statement gave a row, which of these three only the lookup can do.
        int row = code == SQLITE_ROW;
        sqlite3_reset(stmt);
        return row;
    });
}
}  // namespace

void SetInt(std::string_view key, int32_t value) {
    Write(key, Kind::Int, [&](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 3, value); });
}

void SetFloat(std::string_view key, float value) {
    // Stored as its bit pattern, so every float comes back exactly, NaN included. 64 bits are
    // bound because the unsigned pattern may not fit 32 signed ones: -1.0f is 0xBF800000, or
    // 3212836864.
    auto bits = std::bit_cast<uint32_t>(value);
    Write(key, Kind::Float, [&](sqlite3_stmt* stmt) { sqlite3_bind_int64(stmt, 3, bits); });
}

void SetString(std::string_view key, std::string_view value) {
    Write(key, Kind::Text, [&](sqlite3_stmt* stmt) {
        // Bound as bytes with a length, so text with embedded zero bytes survives.
        sqlite3_bind_blob(stmt, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

int32_t GetInt(std::string_view key, int32_t defaultValue) {
    return Read<int32_t>(key, Kind::Int, defaultValue, [](sqlite3_stmt* stmt) {
        return static_cast<int32_t>(sqlite3_column_int(stmt, 1));
    });
}

float GetFloat(std::string_view key, float defaultValue) {
    return Read<float>(key, Kind::Float, defaultValue, [](sqlite3_stmt* stmt) {
        return std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(stmt, 1)));
    });
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(key, Kind::Text, std::string(defaultValue), [](sqlite3_stmt* stmt) {
        const void* data = sqlite3_column_blob(stmt, 1);
        int size = sqlite3_column_bytes(stmt, 1);
        // SQLite returns a null pointer for an empty blob, so a stored empty string comes back
        // empty and not as the default.
        return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
    });
}

bool HasKey(std::string_view key) {
    return RunKeyStatement(&Store::has, key, "looking up a key") != 0;
}
void DeleteKey(std::string_view key) {
    RunKeyStatement(&Store::remove, key, "deleting a key");
}
void DeleteAll() {
    RunKeyStatement(&Store::removeAll, {}, "deleting every key");
}

// Writes are already committed; this makes them last through a power loss by copying the log into
// the main file with full syncing. A store in memory has nothing to save.
void Save() {
    Store& store = Open();
    if (store.inMemory) return;
    int rc = Exec(store.db, "PRAGMA synchronous=FULL");
    if (rc == SQLITE_OK) rc = Exec(store.db, "PRAGMA wal_checkpoint(FULL)");
    // Put back after a failure as well, or every later write would pay for a full sync.
    Exec(store.db, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) Log::Error(std::string("PlayerPrefs: saving failed: ") + sqlite3_errmsg(store.db));
}

void Close() {
    Store& store = State();
    // Asks State and not Open, so closing an unused store does not create a file.
    if (!store.db) return;
    // Must come before Shut: Save calls Open, which would open a closed store again.
    Save();
    store.Shut();
}

}  // namespace engine::PlayerPrefs
