#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/ApplicationInfo.h"
#include "engine/PlayerPrefs.h"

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

// One get of a key among a few hundred, as screens read their settings.
static void BM_StoreRead(benchmark::State& state) {
    StoreFolder folder;
    for (int i = 0; i < 300; ++i)
        engine::PlayerPrefs::SetString("Key_" + std::to_string(i), "value " + std::to_string(i));
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetString("Key_150"));
}
BENCHMARK(BM_StoreRead);
