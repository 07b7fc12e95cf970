#pragma once
// The key-value store: ints, floats and texts under text keys, kept in one
// SQLite file, prefs.sqlite, in the persistent data folder.
//
// A key holds one kind of value. Setting another kind replaces it; getting a
// kind the key does not hold gives the default; HasKey ignores the kind.
// Floats are kept as their bit pattern and texts as bytes, so both come back
// exactly as set.
//
// Durability: every set or delete is its own committed transaction (WAL,
// synchronous NORMAL), so nothing set is lost when the process dies; the sets
// and deletes of a Group are one transaction, kept all or not at all. Save()
// (also run by Close) checkpoints the log into the database with synchronous
// FULL, which also survives a power loss.
//
// The store opens on first use. Nothing is written into a file before it is
// known to be ours. A database that cannot be read is moved aside
// (prefs.sqlite.corrupt-<time>, its logs beside it as they were) with a logged
// error and a fresh one started; a write-ahead log that is not the database's
// own is moved aside alone and the database kept. A store that can be read
// but not written (a read-only folder) is copied into memory, so its values
// show; a folder that cannot be written at all leaves an empty store in
// memory. Either way, what is set lasts only for this run (isKept() is false).
// A file or link in the store's place that is no regular file (a pipe, a
// device) is moved aside as an unreadable store is, never opened.
//
// A change the file refuses (a full disk, a failed write) is logged and
// counted (changesLost()): that change is lost, what was kept before stays,
// and later changes are tried as ever.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::PlayerPrefs {

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
// The text of a key into `out`, reusing its room (a caller that reads the same
// key again and again allocates nothing); false, and `out` emptied, when the
// key holds no text.
bool GetStringInto(std::string_view key, std::string& out);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

// Saves and closes the database; the next call opens it again, in the
// persistent folder of that moment. Run at quit, and by tests that move the
// persistent folder.
void Close();

// Where this process moved an unreadable store aside (the path it was given,
// its logs beside it), so that the player can be told what became of their
// settings; empty while no store was moved. A newer format than this build
// reads counts as unreadable. Does not open the store.
std::string MovedAsidePath();

// False when the store lives in memory only, so nothing set is kept past this
// run (its folder or file cannot be written). Opens the store.
bool isKept();

// How many sets, deletes and groups of them the file refused since the
// process started (a full disk, a failed write). Does not open the store.
int changesLost();

// While one lives, sets and deletes form one transaction: a process that dies
// before the outermost group ends keeps none of them, one that gets there
// keeps them all. Groups nest; reads inside a group see its changes. Save()
// inside a group runs when the group ends; Close() ends the transaction
// early, and the rest of the group is a transaction of its own.
class Group {
public:
    Group();
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
};

}  // namespace engine::PlayerPrefs
