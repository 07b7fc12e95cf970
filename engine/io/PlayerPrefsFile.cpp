#include "engine/io/PlayerPrefsFile.h"

#include <chrono>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"

namespace engine::PlayerPrefs::prefs_detail {

namespace {
namespace stdfs = std::filesystem;

// The file's own format mark: application id "RBKV" and schema version 1.
// A file with another mark is not ours (or is newer) and is moved aside.
constexpr int kApplicationId = 0x52424B56;
constexpr int kSchemaVersion = 1;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

constexpr const char* kLogSuffixes[] = {"-wal", "-shm"};

// The first column of the first row a statement gives; none with the
// failure in `problem`. The statement is finished before this returns.
template <class T, class Column>
std::optional<T> FirstValue(sqlite3* db, const char* sql, Problem* problem, Column&& column) {
    Statement statement(db, sql);
    if (!statement) {
        problem->Take(db, sqlite3_errcode(db));
        return std::nullopt;
    }
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_DONE) {
        *problem = {SQLITE_ERROR, std::string("no answer to ") + sql};
        return std::nullopt;
    }
    if (rc != SQLITE_ROW) {
        problem->Take(db, rc);
        return std::nullopt;
    }
    return column(statement.get());
}

std::optional<int64_t> PragmaInt(sqlite3* db, const char* sql, Problem* problem) {
    return FirstValue<int64_t>(db, sql, problem, [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
}

std::optional<std::string> PragmaText(sqlite3* db, const char* sql, Problem* problem) {
    return FirstValue<std::string>(db, sql, problem, [](sqlite3_stmt* s) {
        const unsigned char* text = sqlite3_column_text(s, 0);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    });
}

enum class OpenResult { Ready, NotOurs, Failed };

OpenResult Fail(const Problem& problem, std::string* why) {
    *why = problem.message;
    return IsCorruption(problem.code) ? OpenResult::NotOurs : OpenResult::Failed;
}

// Checks that the database is ours: our mark, our table, an intact page
// structure. An empty database becomes ours only when `mayCreate` (the file
// was empty before it was opened): one that looks empty because of a log
// beside it is not. Reads only, unless it creates.
OpenResult CheckOurs(sqlite3* db, bool mayCreate, std::string* why) {
    sqlite3_busy_timeout(db, 2000);
    Problem problem;
    auto id = PragmaInt(db, "PRAGMA application_id", &problem);
    if (!id) return Fail(problem, why);
    auto version = PragmaInt(db, "PRAGMA user_version", &problem);
    if (!version) return Fail(problem, why);
    auto tables = PragmaInt(db, "SELECT count(*) FROM sqlite_schema", &problem);
    if (!tables) return Fail(problem, why);

    if (*id == 0 && *version == 0 && *tables == 0 && mayCreate) {
        // A new store is ours from the start and holds nothing yet: it is
        // switched to logging ahead and made without syncing the disk (the
        // set-up after sets the syncs the settings are kept with). A crash
        // meanwhile leaves an empty or damaged file, made again at the next
        // start, as a damaged store is.
        if (problem = Exec(db, "PRAGMA synchronous=OFF"); !problem.ok()) return Fail(problem, why);
        auto mode = PragmaText(db, "PRAGMA journal_mode=WAL", &problem);
        if (!mode) return Fail(problem, why);
        std::string create = "BEGIN;PRAGMA application_id=" + std::to_string(kApplicationId) +
                             ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";" + kCreateTable +
                             ";COMMIT";
        if (problem = Exec(db, create.c_str()); !problem.ok()) return Fail(problem, why);
    } else if (*id != kApplicationId || *version != kSchemaVersion) {
        *why = "not a settings store of format version " + std::to_string(kSchemaVersion) +
               " (application id " + std::to_string(*id) + ", version " + std::to_string(*version) + ")";
        return OpenResult::NotOurs;
    } else {
        auto columns = PragmaInt(
            db, "SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'kind', 'value')",
            &problem);
        if (!columns) return Fail(problem, why);
        if (*columns != 3) {
            *why = "a settings store without its table";
            return OpenResult::NotOurs;
        }
    }

    auto verdict = PragmaText(db, "PRAGMA quick_check", &problem);
    if (!verdict) return Fail(problem, why);
    if (*verdict != "ok") {
        *why = "integrity check failed: " + *verdict;
        return OpenResult::NotOurs;
    }
    return OpenResult::Ready;
}

// Write-ahead logging, set only once the file is known to be ours.
OpenResult SetUpLogging(sqlite3* db, std::string* why) {
    Problem problem;
    auto mode = PragmaText(db, "PRAGMA journal_mode=WAL", &problem);
    if (!mode) return Fail(problem, why);
    if (*mode != "wal") {
        *why = "the database refused write-ahead logging (journal mode " + *mode + ")";
        return OpenResult::Failed;
    }
    if (problem = Exec(db, "PRAGMA synchronous=NORMAL"); !problem.ok()) return Fail(problem, why);
    return OpenResult::Ready;
}

bool PrepareStatements(Store& store, std::string* why) {
    store.set = Statement(store.db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    if (store.set) store.get = Statement(store.db, "SELECT kind, value FROM prefs WHERE key = ?1");
    if (store.get) store.has = Statement(store.db, "SELECT 1 FROM prefs WHERE key = ?1");
    if (store.has) store.remove = Statement(store.db, "DELETE FROM prefs WHERE key = ?1");
    if (store.remove) store.removeAll = Statement(store.db, "DELETE FROM prefs");
    if (store.removeAll) return true;
    if (why) *why = sqlite3_errmsg(store.db);
    return false;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return stdfs::exists(path, ec);
}

// Something that is there but is neither a regular file nor a folder: a
// pipe (which SQLite would wait on for ever), a device or a socket, or a
// link to one.
bool IsNoRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

bool HasLog(const std::string& path) {
    for (const char* suffix : kLogSuffixes)
        if (Exists(path + suffix)) return true;
    return false;
}

// Opens a connection that copies no log into the file when it closes.
OpenResult Connect(Store& store, const std::string& path, std::string* why) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &store.db, flags, nullptr);
    if (rc != SQLITE_OK) {
        *why = store.db ? sqlite3_errmsg(store.db) : sqlite3_errstr(rc);
        store.Shut(false);
        return OpenResult::Failed;
    }
    sqlite3_db_config(store.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(store.db, "main") == 1) {
        *why = "the file cannot be written";
        store.Shut(false);
        return OpenResult::Failed;
    }
    return OpenResult::Ready;
}

// Connects, checks and sets up; a connection that did not reach Ready is shut
// without touching the file.
OpenResult Attempt(Store& store, const std::string& path, std::string* why) {
    std::error_code ec;
    const auto size = stdfs::file_size(path, ec);
    const bool wasEmpty = ec || size == 0;
    bool logFound[std::size(kLogSuffixes)];
    for (size_t i = 0; i < std::size(kLogSuffixes); ++i) logFound[i] = Exists(path + kLogSuffixes[i]);
    OpenResult result = Connect(store, path, why);
    if (result == OpenResult::Ready) result = CheckOurs(store.db, wasEmpty, why);
    if (result == OpenResult::Ready) result = SetUpLogging(store.db, why);
    // A store whose table has other columns is damaged too.
    if (result == OpenResult::Ready && !PrepareStatements(store, why)) {
        *why = "its table is not the store's: " + *why;
        result = OpenResult::NotOurs;
    }
    if (result != OpenResult::Ready) {
        store.Shut(false);
        // Logs this connection made are its own, and empty of anything kept.
        for (size_t i = 0; i < std::size(kLogSuffixes); ++i)
            if (!logFound[i]) stdfs::remove(path + kLogSuffixes[i], ec);
        return result;
    }
    // Ours: closing checkpoints the log into it again.
    sqlite3_db_config(store.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return result;
}

// Escapes a path for a file: URI.
std::string UriPath(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char digits[] = "0123456789abcdef";
            uri += '%';
            uri += digits[static_cast<unsigned char>(c) >> 4];
            uri += digits[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri;
}

// A read-only connection to a file that is ours. The file is read as it
// stands; when its logs can be neither read nor made (a folder that cannot be
// written), it is read as a file that never changes.
sqlite3* OpenForReading(const std::string& path) {
    const std::string sources[] = {UriPath(path), UriPath(path) + "?immutable=1"};
    for (const std::string& source : sources) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(source.c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        std::string why;
        OpenResult result = rc == SQLITE_OK ? CheckOurs(db, false, &why) : OpenResult::Failed;
        if (result == OpenResult::Ready) return db;
        sqlite3_close(db);
        if (result == OpenResult::NotOurs) return nullptr;
    }
    return nullptr;
}

bool CopyRows(sqlite3* from, Store& to) {
    Statement rows(from, "SELECT key, kind, value FROM prefs");
    if (!rows || !Exec(to.db, "BEGIN").ok()) return false;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* insert = to.set.Fresh();
        for (int column = 0; column < 3; ++column)
            sqlite3_bind_value(insert, column + 1, sqlite3_column_value(rows.get(), column));
        if (sqlite3_step(insert) != SQLITE_DONE) rc = SQLITE_ERROR;
        sqlite3_reset(insert);
        if (rc != SQLITE_ROW) break;
    }
    const bool copied = rc == SQLITE_DONE;
    Exec(to.db, copied ? "COMMIT" : "ROLLBACK");
    return copied;
}
}  // namespace

void Store::Shut(bool checkpoint) {
    set = {};
    get = {};
    has = {};
    remove = {};
    removeAll = {};
    if (db) {
        if (!checkpoint) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
    }
    db = nullptr;
    inMemory = false;
    inTransaction = false;
}

std::string DatabasePath() {
    return Application::persistentDataPath() + "/prefs.sqlite";
}

bool IsCorruption(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

Problem Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    Problem problem;
    problem.code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (!problem.ok()) problem.message = message ? message : sqlite3_errstr(problem.code);
    sqlite3_free(message);
    return problem;
}

std::string AsideName(const std::string& path) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string target = path + ".corrupt-" + std::to_string(stamp);
    for (int count = 1;; ++count) {
        bool taken = Exists(target);
        for (const char* suffix : kLogSuffixes) taken = taken || Exists(target + suffix);
        if (!taken) return target;
        target = path + ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(count);
    }
}

// Keeps the files for inspection; a file that cannot be moved stays where it is.
bool MoveAside(const std::string& path, const std::string& target, Aside what) {
    std::string suffixes[] = {"", kLogSuffixes[0], kLogSuffixes[1]};
    bool moved = true;
    for (const std::string& suffix : suffixes) {
        if (suffix.empty() && what == kLogsOnly) continue;
        stdfs::path from = path + suffix;
        std::error_code ec;
        if (!stdfs::exists(from, ec)) continue;
        stdfs::rename(from, target + suffix, ec);
        if (ec) {
            Log::Error("PlayerPrefs: cannot move " + from.string() + " aside (" + ec.message() + ")");
            moved = false;
        }
    }
    if (!moved) return false;
    if (what == kLogsOnly) {
        Log::Error("PlayerPrefs: the write-ahead log beside the settings store was moved to " + target +
                   "-wal");
    } else {
        Log::Error("PlayerPrefs: the unreadable settings store was moved to " + target);
        MovedAside() = target;
    }
    return true;
}

std::string& MovedAside() {
    static std::string target;
    return target;
}

bool OpenFile(Store& store, const std::string& path, std::string* why) {
    std::error_code ec;
    stdfs::create_directories(stdfs::path(path).parent_path(), ec);
    if (IsNoRegularFile(path)) {
        Log::Error("PlayerPrefs: " + path + " cannot be read (not a regular file: a pipe, device or socket)");
        if (!MoveAside(path, AsideName(path), kFileAndLogs)) {
            *why = "not a regular file";
            return false;
        }
        Log::Info("PlayerPrefs: starting a fresh store at " + path);
    }
    // SQLite drops a log beside an empty file; it cannot be the file's own.
    const auto size = stdfs::file_size(path, ec);
    if ((ec || size == 0) && HasLog(path)) MoveAside(path, AsideName(path), kLogsOnly);
    OpenResult result = Attempt(store, path, why);
    if (result != OpenResult::NotOurs) return result == OpenResult::Ready;

    Log::Error("PlayerPrefs: " + path + " cannot be read (" + *why + ")");
    const std::string target = AsideName(path);
    // A log beside the file may be what is not ours: the file alone is tried
    // before it goes aside too, so the two stay together under one name.
    if (HasLog(path)) {
        if (!MoveAside(path, target, kLogsOnly)) return false;
        result = Attempt(store, path, why);
        if (result != OpenResult::NotOurs) return result == OpenResult::Ready;
    }
    if (!MoveAside(path, target, kFileAndLogs)) return false;
    Log::Info("PlayerPrefs: starting a fresh store at " + path);
    return Attempt(store, path, why) == OpenResult::Ready;
}

bool OpenCopy(Store& store, const std::string& path) {
    if (!Exists(path) || IsNoRegularFile(path)) return false;
    sqlite3* file = OpenForReading(path);
    if (!file) return false;
    OpenInMemory(store);
    const bool copied = CopyRows(file, store);
    sqlite3_close(file);
    if (!copied) store.Shut(false);
    return copied;
}

void OpenInMemory(Store& store) {
    sqlite3_open_v2(":memory:", &store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Exec(store.db, kCreateTable);
    PrepareStatements(store, nullptr);
    store.inMemory = true;
}

}  // namespace engine::PlayerPrefs::prefs_detail
