// Building a world's first 60 segments, as a run's board asks for them: every
// cell decided into a pooled tile, every tile shaped from its neighbours,
// linked and limited, and the post-passes (movers, risers, dangers) run, over
// a layout of plain ground with fragile strips, jumps, movers, riser squares,
// sliders, turrets and gaps. Beside it the floor: the same cells of the same
// segments placed as plain pooled objects on the track, each given a shape
// from the four neighbours it has, with no tile model, table or pass.
//
// The follow effect is off: its items are made once per root and reused, so
// a run in progress does not pay for them.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "BuildSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Debuger.h"
#include "framework/QvLogic.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "level_builder/LevelConstructor.h"
#include "numeric/Randomizer.h"
#include "persistence/SystemSafety.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/SmartBoard.h"

namespace {

using game::BufferManager;
using game::LevelConstructor;
using game::LevelLoader;

constexpr int kWorld = 12;
constexpr int kSegments = 60;
constexpr int kSegmentRows = 20;
constexpr int kBuckets = 30;
constexpr int kBucketRows = 100;
// Enough roots for the 60 segments, so no root is taken twice in a build.
constexpr int kRoots = kSegments * kSegmentRows * game::SmartBoard::Width;

// The value of a cell: plain ground, with features at fixed places.
int CellValue(int bucket, int row, int column) {
    const int cell = (row * 7 + column * 3 + bucket) % 40;
    if (row % kSegmentRows == kSegmentRows - 1 && column == 4 && row != kBucketRows - 1) return 182;
    if (column == 2 && row % 10 < 3) return 3;                            // a fragile strip
    if (row % 13 == 6) return column == 0 ? 122 : column == 4 ? 123 : 1;  // turrets
    if (row % 17 < 2 && column < 2) return 21;                            // a riser square
    if (row % 11 == 4) return column == 1 || column == 3 ? 27 : 1;        // sliders
    switch (cell) {
        case 0:
            return 2;
        case 1:
            return 61;
        case 2:
        case 3:
            return 0;
        default:
            return 1;
    }
}

std::string GeneratedLevelLayout() {
    std::string text = "[header]\nwidth=5\nheight=100\n\n[tilesets]\n\n";
    for (int bucket = 0; bucket < kBuckets; ++bucket) {
        if (bucket) text += "\n";
        text += "[layer]\ntype=" + std::to_string(bucket) + "\ndata=\n";
        for (int row = 0; row < kBucketRows; ++row) {
            for (int column = 0; column < 5; ++column)
                text += std::to_string(CellValue(bucket, row, column)) + ",";
            text += "\n";
        }
    }
    return text;
}

// The world's layouts read, and a Root pool of tiles made over a template
// made in code.
class World {
public:
    World()
        : m_path(std::filesystem::temp_directory_path() /
                 ("rollingbeat-buildbench-" + std::to_string(::getpid()))) {
        engine::Log::SetQuiet(true);
        game::Debuger::EnableLog = false;
        std::filesystem::create_directories(m_path / "Buckets");
        std::ofstream(m_path / "Buckets" / ("Level" + std::to_string(kWorld) + ".txt"), std::ios::binary)
            << game::SystemSafety::StringEncryptByDES(GeneratedLevelLayout(), game::BuildSettings::DES_KEY,
                                                      game::BuildSettings::DES_IV);
        std::ofstream(m_path / "Buckets" / ("End" + std::to_string(kWorld) + ".txt"), std::ios::binary)
            << "[header]\n[tilesets]\n[layer]\ndata=\n2,2,2,2,2,\n1,1,1,1,1,\n";
        m_previousRoots = engine::Resources::roots();
        engine::Resources::SetRoot(m_path.string());
        game::shared::GameManager::SetWorldNum(kWorld);
        game::shared::GameManager::WorldSmallNum = -1;
        game::LevelDesigner::InitWorldRhythms();
        LevelLoader::ReadLevelBuckets(false, 0);
        LevelLoader::LoadLevelBuckets(false, 0);
        game::QvLogic::Instance()->FOLLOW_ITEM_LOGIC = false;

        BufferManager::ResetForTests();
        BufferManager::Prefabs = std::make_unique<BufferManager::TemplateSet>();
        auto masters = engine::GameObject::Create("Masters");
        masters->SetActive(false);
        auto master = engine::GameObject::Create("Root", masters->transform());
        master->AddComponent<game::Tile>();
        (*BufferManager::Prefabs)[game::PrefabType::Root][game::PrefabName::Root] = master;
        const game::PrefabID id(game::PrefabType::Root, game::PrefabName::Root);
        auto pool = std::make_shared<BufferManager::GeoBuffer>(id, kRoots);
        // The Root pool is the only one: the common pool list is not read.
        BufferManager::SetGeoBuffers({});
        BufferManager::geoBuffers().add(game::PrefabName::Root, pool);
        pool->Fill();
    }
    ~World() {
        BufferManager::ResetForTests();
        LevelLoader::Clear();
        game::LevelDesigner::DropTables();
        engine::Resources::SetRoots(m_previousRoots);
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }

    // A new run: the first segment again, from the same seeds.
    static void StartRun() {
        game::Randomizer::SeedRandom(35);
        game::LevelDesigner::Reset();
        LevelLoader::Reset();
    }

private:
    std::filesystem::path m_path;
    std::vector<std::string> m_previousRoots;
};

void BM_BuildWorldSegments(benchmark::State& state) {
    World world;
    int tiles = 0;
    for (auto _ : state) {
        World::StartRun();
        float offset = 0;
        tiles = 0;
        for (int segment = 0; segment < kSegments; ++segment) {
            const auto data = LevelConstructor::CreateSegment(segment, offset);
            offset = data.EndPosition;
            for (int row = 0; row < data.TilesHigh; ++row)
                for (int column = 0; column < data.TilesWide; ++column)
                    tiles += bool(data.Segment.At(row, column));
            benchmark::DoNotOptimize(data.Segment.At(0, 0));
        }
        state.PauseTiming();
        BufferManager::Reclaim(true);
        engine::RunFrame(engine::Time::kDefaultStep);
        state.ResumeTiming();
    }
    state.counters["tiles"] = tiles;
    state.counters["ns_per_tile"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * tiles,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildWorldSegments)->Unit(benchmark::kMillisecond);

// The floor: the same segments' cells (read from the loader before timing),
// each non-empty one a pooled object placed on the track, then a shape from
// the neighbours present, as an index into a table of sixteen.
void BM_RefPlaceAndShapeCells(benchmark::State& state) {
    World world;
    World::StartRun();
    std::vector<std::vector<LevelLoader::Row>> segments;
    for (int segment = 0; segment < kSegments; ++segment) {
        LevelLoader::ChooseSegment(segment, 0, std::nullopt);
        segments.push_back(LevelLoader::ChosenSegmentTiles());
    }
    const auto& pool = BufferManager::geoBuffers().at(game::PrefabName::Root);
    std::vector<engine::Ref<engine::Transform>> roots(pool->StoredGeo()->begin(), pool->StoredGeo()->end());
    auto track = engine::GameObject::Create("_Track")->transform();
    auto holder = engine::GameObject::Create("_Holder")->transform();
    struct Cell {
        int value = 0;
        int shape = 0;
        engine::Transform* root = nullptr;
    };
    constexpr std::array<int, 16> kShapes = {14, 13, 13, 10, 13, 12, 10, 6, 13, 10, 12, 6, 10, 6, 6, 0};
    int tiles = 0;
    for (auto _ : state) {
        size_t nextRoot = 0;
        float offset = 0;
        tiles = 0;
        for (const auto& layout : segments) {
            const int rows = static_cast<int>(layout.size());
            std::vector<Cell> grid(static_cast<size_t>(rows) * 5);
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < 5; ++column) {
                    const int value =
                        layout[static_cast<size_t>(rows - 1 - row)][static_cast<size_t>(column)];
                    if (!value) continue;
                    Cell& cell = grid[static_cast<size_t>(row * 5 + column)];
                    cell.value = value;
                    cell.root = roots[nextRoot++ % roots.size()].get();
                    cell.root->SetParent(track, true);
                    cell.root->SetPosition(engine::Vector3(column + 0.5f, offset + row + 0.5f, 0.0f));
                    ++tiles;
                }
            const auto present = [&](int row, int column) {
                return row >= 0 && row < rows && column >= 0 && column < 5 &&
                       grid[static_cast<size_t>(row * 5 + column)].value != 0;
            };
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < 5; ++column) {
                    Cell& cell = grid[static_cast<size_t>(row * 5 + column)];
                    if (!cell.value) continue;
                    const int mask = present(row + 1, column) | present(row, column + 1) << 1 |
                                     present(row - 1, column) << 2 | present(row, column - 1) << 3;
                    cell.shape = kShapes[static_cast<size_t>(mask)];
                }
            benchmark::DoNotOptimize(grid.data());
            offset += static_cast<float>(rows);
        }
        state.PauseTiming();
        for (auto& root : roots) root->SetParent(holder, true);
        state.ResumeTiming();
    }
    state.counters["tiles"] = tiles;
    state.counters["ns_per_tile"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * tiles,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RefPlaceAndShapeCells)->Unit(benchmark::kMillisecond);

}  // namespace
