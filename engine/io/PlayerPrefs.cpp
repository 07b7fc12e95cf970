#include "engine/io/PlayerPrefs.h"

#include <sqlite3.h>

#include <bit>
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/PlayerPrefsFile.h"

namespace engine::PlayerPrefs {

namespace {
using namespace prefs_detail;

// Kinds as stored in the `kind` column; part of the file format.
enum class Kind : int { Int = 0, Float = 1, Text = 2 };

Store& PlayerPrefsGlobals() {
    static Store store;
    return store;
}

// Open groups; they outlive a connection that is replaced while they run.
int& GroupDepth() {
    static int depth = 0;
    return depth;
}

// Changes the file refused, in this process.
int& ChangesLost() {
    static int lost = 0;
    return lost;
}

// Starts the group's transaction on a connection that has none yet.
void Begin(Store& store) {
    if (store.inTransaction || !store.db) return;
    Problem problem = Exec(store.db, "BEGIN IMMEDIATE");
    if (!problem.ok()) {
        Log::Error("PlayerPrefs: starting a group of changes failed: " + problem.message);
        return;
    }
    store.inTransaction = true;
}

void Checkpoint(Store& store);

void Commit(Store& store) {
    if (!store.inTransaction) return;
    store.inTransaction = false;
    Problem problem = Exec(store.db, "COMMIT");
    if (!problem.ok()) {
        Log::Error("PlayerPrefs: keeping a group of changes failed: " + problem.message);
        Exec(store.db, "ROLLBACK");
        ++ChangesLost();
    }
    if (std::exchange(store.saveAfterGroup, false)) Checkpoint(store);
}

Store& Open() {
    Store& store = PlayerPrefsGlobals();
    if (store.db) return store;
    // Quitting saves with a full checkpoint and closes the file.
    static const bool closesAtQuit = (Application::shutdown.Connect([] { Close(); }), true);
    (void)closesAtQuit;
    std::string path = DatabasePath();
    std::string why;
    if (!OpenFile(store, path, &why)) {
        if (OpenCopy(store, path)) {
            Log::Error("PlayerPrefs: " + path + " cannot be written (" + why +
                       "); its settings are read, and changes last only until the game quits");
        } else {
            Log::Error("PlayerPrefs: cannot open " + path + " (" + why +
                       "); settings last only until the game quits");
            OpenInMemory(store);
        }
    }
    if (GroupDepth() > 0) Begin(store);
    return store;
}

// Steps a statement; a failure's code and message go to `problem` at once.
int Step(const Store& store, sqlite3_stmt* stmt, Problem& problem) {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) problem.Take(store.db, rc);
    return rc;
}

enum class Does { Read, Change };

// Runs one statement against the open store. A store found corrupt while in
// use is moved aside and the statement runs once more on the fresh one; a
// change that fails otherwise is counted as lost.
template <class Fn>
auto Run(const char* what, Does does, Fn&& fn)
    -> decltype(fn(std::declval<Store&>(), std::declval<Problem&>())) {
    for (int attempt = 0;; ++attempt) {
        Store& store = Open();
        Problem problem;
        auto result = fn(store, problem);
        if (problem.ok()) return result;
        Log::Error(std::string("PlayerPrefs: ") + what + " failed: " + problem.message);
        const bool retried = IsCorruption(problem.code) && !store.inMemory && attempt == 0;
        if (!retried && does == Does::Change) ++ChangesLost();
        if (!retried) return result;
        // Damaged under us: kept for inspection as it is, the log not copied in.
        store.Shut(false);
        std::string path = DatabasePath();
        if (!MoveAside(path, AsideName(path), kFileAndLogs)) {
            Log::Error("PlayerPrefs: settings last only until the game quits");
            OpenInMemory(store);
        }
    }
}

void Write(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue) {
    Run("writing a key", Does::Change, [&](Store& store, Problem& problem) {
        sqlite3_stmt* stmt = store.set.Fresh();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 2, static_cast<int>(kind));
        bindValue(stmt);
        Step(store, stmt, problem);
        sqlite3_reset(stmt);
        return 0;
    });
}

// Steps the lookup of a key; the row (kind, value) is valid until the next reset.
template <class T, class Reader>
T Read(std::string_view key, Kind kind, T defaultValue, Reader&& read) {
    return Run("reading", Does::Read, [&](Store& store, Problem& problem) -> T {
        sqlite3_stmt* stmt = store.get.Fresh();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        T value = defaultValue;
        if (Step(store, stmt, problem) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == static_cast<int>(kind))
            value = read(stmt);
        sqlite3_reset(stmt);
        return value;
    });
}

int RunKeyStatement(Statement Store::*which, std::string_view key, const char* what) {
    const Does does = which == &Store::has ? Does::Read : Does::Change;
    return Run(what, does, [&](Store& store, Problem& problem) {
        sqlite3_stmt* stmt = (store.*which).Fresh();
        if (which != &Store::removeAll)
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        int row = Step(store, stmt, problem) == SQLITE_ROW;
        sqlite3_reset(stmt);
        return row;
    });
}

// Copies the log into the file with synchronous FULL. A writer elsewhere that
// keeps the log busy makes the save fail, and says so.
void Checkpoint(Store& store) {
    Problem problem = Exec(store.db, "PRAGMA synchronous=FULL");
    if (problem.ok()) {
        int rc = sqlite3_wal_checkpoint_v2(store.db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
        if (rc != SQLITE_OK) problem.Take(store.db, rc);
    }
    Exec(store.db, "PRAGMA synchronous=NORMAL");
    if (!problem.ok()) Log::Error("PlayerPrefs: saving failed: " + problem.message);
}
}  // namespace

void SetInt(std::string_view key, int32_t value) {
    Write(key, Kind::Int, [&](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 3, value); });
}

void SetFloat(std::string_view key, float value) {
    auto bits = std::bit_cast<uint32_t>(value);
    Write(key, Kind::Float, [&](sqlite3_stmt* stmt) { sqlite3_bind_int64(stmt, 3, bits); });
}

void SetString(std::string_view key, std::string_view value) {
    Write(key, Kind::Text, [&](sqlite3_stmt* stmt) {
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
        return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
    });
}

bool GetStringInto(std::string_view key, std::string& out) {
    out.clear();
    return Read<bool>(key, Kind::Text, false, [&](sqlite3_stmt* stmt) {
        const void* data = sqlite3_column_blob(stmt, 1);
        const int size = sqlite3_column_bytes(stmt, 1);
        if (data) out.assign(static_cast<const char*>(data), static_cast<size_t>(size));
        return true;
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

void Save() {
    Store& store = Open();
    if (store.inMemory) return;
    // A checkpoint cannot run beside an open group; it runs when the group ends.
    if (store.inTransaction) {
        store.saveAfterGroup = true;
        return;
    }
    Checkpoint(store);
}

void Close() {
    Store& store = PlayerPrefsGlobals();
    if (!store.db) return;
    Commit(store);
    Save();
    store.Shut(true);
}

std::string MovedAsidePath() {
    return prefs_detail::MovedAside();
}

bool isKept() {
    return !Open().inMemory;
}

int changesLost() {
    return ChangesLost();
}

namespace prefs_detail {
sqlite3* Connection() {
    return Open().db;
}
}  // namespace prefs_detail

Group::Group() {
    ++GroupDepth();
    Begin(Open());
}

Group::~Group() {
    if (--GroupDepth() == 0) Commit(PlayerPrefsGlobals());
}

}  // namespace engine::PlayerPrefs
