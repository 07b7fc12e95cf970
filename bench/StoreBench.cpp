// The key-value store's writes and reads, and its floor: the same write
// statement with the same settings on SQLite directly.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/io/ApplicationInfo.h"
#include "engine/io/PlayerPrefs.h"

namespace {

// The store in a fresh folder of its own for one benchmark, removed after.
class StoreFolder {
public:
    StoreFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("rollingbeat-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
        engine::PlayerPrefs::Close();
        engine::Application::SetPersistentDataPath(m_path.string());
    }
    ~StoreFolder() {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace

// One set: a committed transaction of its own, as every persisted value of
// the game writes through on each change.
static void BM_StoreWrite(benchmark::State& state) {
    StoreFolder folder;
    int32_t value = 0;
    for (auto _ : state) engine::PlayerPrefs::SetInt("lives_recharge_start", ++value);
}
BENCHMARK(BM_StoreWrite);

// The floor of one set: the store's own settings (write-ahead log, normal
// syncing, a busy timeout), table and statement, stepped in autocommit.
static void BM_RefSqliteWrite(benchmark::State& state) {
    StoreFolder folder;
    sqlite3* db = nullptr;
    const std::string file = (folder.path() / "reference.db").string();
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* set = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &set,
                       nullptr);
    const std::string key = "lives_recharge_start";
    int32_t value = 0;
    for (auto _ : state) {
        sqlite3_bind_text(set, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(set, 2, 0);
        sqlite3_bind_int(set, 3, ++value);
        if (sqlite3_step(set) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        sqlite3_reset(set);
    }
    sqlite3_finalize(set);
    sqlite3_close(db);
}
BENCHMARK(BM_RefSqliteWrite);

// One get of a key among a few hundred, as screens read their settings.
static void BM_StoreRead(benchmark::State& state) {
    StoreFolder folder;
    for (int i = 0; i < 300; ++i)
        engine::PlayerPrefs::SetString("Key_" + std::to_string(i), "value " + std::to_string(i));
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetString("Key_150"));
}
BENCHMARK(BM_StoreRead);
