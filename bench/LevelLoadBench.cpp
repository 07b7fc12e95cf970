#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "BuildSettings.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "persistence/SystemSafety.h"
#include "run/GameManager.h"

namespace {

// A Level layout of 30 buckets of 100 rows each (3,000 rows), cut into
// segments of 20 rows by markers, with a stamp now and then.
std::string GeneratedLevelLayout() {
    std::string text = "[header]\nwidth=5\nheight=100\n\n[tilesets]\n\n";
    for (int bucket = 0; bucket < 30; ++bucket) {
        if (bucket) text += "\n";
        text += "[layer]\ntype=" + std::to_string(bucket) + "\ndata=\n";
        for (int row = 0; row < 100; ++row) {
            bool marker = row % 20 == 19 && row != 99;
            std::string first = row % 37 == 5 ? "222" : std::to_string(1 + (row * 7 + bucket) % 4);
            text += first + ",1,0,2," + (marker ? "182" : "1") + ",\n";
        }
    }
    return text;
}

std::string Enciphered() {
    static const std::string text = game::SystemSafety::StringEncryptByDES(
        GeneratedLevelLayout(), game::BuildSettings::DES_KEY, game::BuildSettings::DES_IV);
    return text;
}

// The world's layout files in a resources folder of their own.
class LayoutFolder {
public:
    LayoutFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("rollingbeat-levelbench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path / "Buckets");
        std::ofstream(m_path / "Buckets" / "Level30.txt", std::ios::binary) << Enciphered();
        std::ofstream(m_path / "Buckets" / "End30.txt", std::ios::binary)
            << "[header]\n[tilesets]\n[layer]\ndata=\n2,2,2,2,2,\n1,1,1,1,1,\n";
        m_previousRoot = engine::Resources::root();
        engine::Resources::SetRoot(m_path.string());
        engine::Log::SetQuiet(true);
        game::GameManager::WorldNum = 30;
        game::GameManager::WorldSmallNum = -1;
        game::LevelDesigner::InitWorldRhythms();
    }
    ~LayoutFolder() {
        game::LevelLoader::Clear();
        engine::Resources::SetRoot(m_previousRoot);
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }

private:
    std::filesystem::path m_path;
    std::string m_previousRoot;
};

}  // namespace

// Deciphering and parsing the whole Level file.
static void BM_DecipherAndParseLevel(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const std::string enciphered = Enciphered();
    for (auto _ : state) {
        std::string text = game::SystemSafety::StringDecryptByDES(enciphered, game::BuildSettings::DES_KEY,
                                                                  game::BuildSettings::DES_IV);
        game::LevelLoader::BucketGroup group(game::SegmentType::Level, std::move(text));
        benchmark::DoNotOptimize(group.Load());
    }
}
BENCHMARK(BM_DecipherAndParseLevel)->Unit(benchmark::kMillisecond);

// A level start of a world not read before: both files read from the
// resources, deciphered and parsed (the world's whole layout load).
static void BM_LevelStartLoad(benchmark::State& state) {
    LayoutFolder folder;
    for (auto _ : state) {
        game::LevelLoader::Clear();
        bool read = game::LevelLoader::ReadLevelBuckets(false, 0);
        bool parsed = game::LevelLoader::LoadLevelBuckets(false, 0);
        if (!read || !parsed || game::LevelLoader::buckets().at(game::SegmentType::Level)->Count() != 30) {
            state.SkipWithError("the generated layout did not load");
            break;
        }
    }
}
BENCHMARK(BM_LevelStartLoad)->Unit(benchmark::kMillisecond);

// One segment choice of a run, as the board asks for each new segment.
static void BM_ChooseSegment(benchmark::State& state) {
    LayoutFolder folder;
    game::LevelLoader::ReadLevelBuckets(false, 0);
    game::LevelLoader::LoadLevelBuckets(false, 0);
    int segments = 0;
    for (auto _ : state) {
        game::LevelLoader::ChooseSegment(++segments, 0.0f, std::nullopt);
        benchmark::DoNotOptimize(game::LevelLoader::ChosenSegmentIndex);
    }
}
BENCHMARK(BM_ChooseSegment);
