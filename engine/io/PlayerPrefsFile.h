#pragma once
// The key-value store's file: opening it, the checks that it is ours, moving
// a file that is not aside, and the copies in memory used when it cannot be
// written. Engine internal (PlayerPrefs.cpp).
//
// Nothing is written into a file before it is known to be ours: connections
// open with checkpoint-on-close off, so a write-ahead log beside the file
// (which SQLite reads as part of the database) is never copied into it while
// the pair is still being checked.

#include <sqlite3.h>

#include <string>
#include <utility>

namespace engine::PlayerPrefs::prefs_detail {

// What went wrong in a call to SQLite: its code and the connection's message,
// read at once, before another call can replace the message.
struct Problem {
    int code = SQLITE_OK;
    std::string message;

    bool ok() const { return code == SQLITE_OK; }
    void Take(sqlite3* db, int rc) {
        code = rc;
        message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
};

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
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
    bool inMemory = false;       // nothing set is kept past this run
    bool inTransaction = false;  // a group's transaction is open
    bool saveAfterGroup = false;
    Statement set, get, has, remove, removeAll;

    ~Store() { Shut(true); }
    // Closes the connection; without `checkpoint` the write-ahead log is left
    // as it is, not copied into the file.
    void Shut(bool checkpoint);
};

// The files a move aside takes: the database and its logs, or its logs only.
enum Aside { kFileAndLogs, kLogsOnly };

std::string DatabasePath();
bool IsCorruption(int code);
// Runs statements that return no rows.
Problem Exec(sqlite3* db, const char* sql);

// Opens the file read-write, checked and set up; false with the reason in
// `why` when it cannot be used so. A file or log that is not ours is moved
// aside first, and a fresh store started.
bool OpenFile(Store& store, const std::string& path, std::string* why);
// A copy in memory of a store that can be read but not written; false when
// there is none to read.
bool OpenCopy(Store& store, const std::string& path);
// An empty store in memory.
void OpenInMemory(Store& store);

// A name for files moved aside that no file has yet.
std::string AsideName(const std::string& path);
// Moves the database's files to `target` (with their suffixes), untouched.
// A database moved (not its logs alone) is remembered in MovedAside.
bool MoveAside(const std::string& path, const std::string& target, Aside what);
// Where this process last moved an unreadable store; empty while none was.
std::string& MovedAside();

// The open store's connection, opening it first (tests bound its size with
// max_page_count, as a full disk bounds it).
sqlite3* Connection();

}  // namespace engine::PlayerPrefs::prefs_detail
