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
// synchronous NORMAL), so nothing set is lost when the process dies. Save()
// (also run by Close) checkpoints the log into the database with synchronous
// FULL, which also survives a power loss.
//
// The store opens on first use. A database that cannot be read is moved aside
// (prefs.sqlite.corrupt-<time>) with a logged error and a fresh one started;
// a folder that cannot be written leaves a store in memory for this run.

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

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

// Saves and closes the database; the next call opens it again, in the
// persistent folder of that moment. Run at quit, and by tests that move the
// persistent folder.
void Close();

}  // namespace engine::PlayerPrefs
