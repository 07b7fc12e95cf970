// The track's pools and board over a world's object set: filling every pool
// of world 1 (the common list and the world's list of the built-in pool
// lists, 72 rings and 2,683 copies), and streaming 2,000 rows through the
// board as a run does (a segment added whenever the leading row is not on
// the board, the leading row's tiles dressed with a ground and now and then
// an addition taken from the pools, the oldest segment dropped behind the
// ball, its tiles giving their pieces back). Each sits beside its floor: the
// same copies made with no pools around them, and the same rows dressed from
// plain rings of objects with no board, bookkeeping or checks.
//
// Heap allocations are counted while rows stream: those of the board and the
// pools (allocs_per_row, which must be 0 once the pools are full) apart from
// those of the stand-in segment builder, whose grids are the segments
// themselves (segment_allocs_per_row).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleSystem.h"
#include "framework/Debuger.h"
#include "framework/QvLogic.h"
#include "framework/QvTest.h"
#include "numeric/EnumUtils.h"
#include "state/GameManagerShared.h"
#include "state/TileShared.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/SmartBoard.h"

namespace {

using game::BufferManager;
using game::PrefabID;
using game::PrefabName;
using game::PrefabType;
using game::SmartBoard;

constexpr int kRows = 2000;
constexpr int kWorld = 1;

// The tile model's part the pools and the board see: a dressed tile gives its
// ground and addition back when its segment leaves the board.
class BenchTile : public game::shared::Tile {
public:
    engine::Ref<engine::Transform> ground;
    PrefabID groundId;
    engine::Ref<engine::Transform> addition;
    PrefabID additionId;

    bool ResetTile() override {
        if (ground) BufferManager::GiveGeo(ground, groundId);
        if (addition) BufferManager::GiveGeo(addition, additionId);
        ground = {};
        addition = {};
        return game::shared::Tile::ResetTile();
    }
};

}  // namespace

ENGINE_COMPONENT(BenchTile, "BenchTile") {}

namespace {

const PrefabName kGrounds[] = {PrefabName::TileX, PrefabName::TileT, PrefabName::TileI,
                               PrefabName::TileD, PrefabName::TileO, PrefabName::TileL};

// World 1's pools: the common list, then the world's.
BufferManager::GeoBufferSet WorldPools() {
    BufferManager::GeoBufferSet set = BufferManager::GetLevelBufferByLevel(0);
    for (auto& [name, pool] : BufferManager::GetLevelBufferByLevel(kWorld)) set.add(name, pool);
    return set;
}

// A world's object set over templates made in code, one per pooled name.
class World {
public:
    World() {
        engine::Log::SetQuiet(true);
        game::Debuger::EnableLog = false;
        BufferManager::ResetForTests();
        game::QvTest::ResetForTests();
        game::QvLogic::ResetForTests();
        game::shared::GameManager::SetWorldNum(kWorld);
        BufferManager::Prefabs = std::make_unique<BufferManager::TemplateSet>();
        auto masters = engine::GameObject::Create("Masters");
        masters->SetActive(false);
        for (const auto& [name, pool] : WorldPools()) {
            auto master =
                engine::GameObject::Create(game::EnumUtils::ToString(name, false), masters->transform());
            engine::GameObject::Create("mesh", master->transform());
            switch (pool->Type.prefabType) {
                case PrefabType::Root:
                    master->AddComponent<BenchTile>();
                    break;
                case PrefabType::Particles:
                    engine::GameObject::Create("Particle", master->transform())
                        ->AddComponent<engine::ParticleEmitter>();
                    break;
                case PrefabType::Enemy:
                case PrefabType::Pickup:
                    engine::GameObject::Create("anim", master->transform());
                    engine::GameObject::Create("part1", master->transform());
                    break;
                default:
                    break;
            }
            (*BufferManager::Prefabs)[pool->Type.prefabType][name] = master;
        }
        BufferManager::SetGeoBuffers(WorldPools());
    }
    ~World() {
        BufferManager::ResetForTests();
        SmartBoard::CreateSegmentSource = nullptr;
    }

    // Destroys every copy and makes the set again, unfilled.
    static void EmptyPools() {
        for (auto& [name, pool] : BufferManager::geoBuffers()) pool->Reset();
        BufferManager::SetGeoBuffers(WorldPools());
        engine::RunFrame(engine::Time::kDefaultStep);
    }

private:
    engine::test::TreeBuilder tree;
};

int Copies() {
    int copies = 0;
    for (const auto& [name, pool] : BufferManager::geoBuffers()) copies += pool->Size;
    return copies;
}

void BM_FillWorldPools(benchmark::State& state) {
    World world;
    const int copies = Copies();
    for (auto _ : state) {
        BufferManager::Initialize();
        state.PauseTiming();
        World::EmptyPools();
        state.ResumeTiming();
    }
    state.counters["copies"] = copies;
    state.counters["ns_per_copy"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * copies,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FillWorldPools)->Unit(benchmark::kMillisecond);

// The floor: the same copies of the same templates, each hung under one
// holder, with no rings, counters or part caches.
void BM_RefFillCopies(benchmark::State& state) {
    World world;
    auto holder = engine::GameObject::Create("Holder")->transform();
    std::vector<engine::Ref<engine::GameObject>> made;
    const int copies = Copies();
    made.reserve(static_cast<size_t>(copies));
    for (auto _ : state) {
        for (const auto& [name, pool] : BufferManager::geoBuffers()) {
            const auto& master = BufferManager::Prefabs->at(pool->Type.prefabType).at(name);
            for (int i = 0; i < pool->Size; ++i) {
                auto copy = engine::Instantiate(master);
                copy->transform()->SetParent(holder, true);
                made.push_back(copy);
            }
        }
        state.PauseTiming();
        for (auto& copy : made) engine::Destroy(copy);
        made.clear();
        engine::RunFrame(engine::Time::kDefaultStep);
        state.ResumeTiming();
    }
    state.counters["copies"] = copies;
    state.counters["ns_per_copy"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * copies,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RefFillCopies)->Unit(benchmark::kMillisecond);

// The stand-in segment builder: segments of 10 and 12 rows, a tile root from
// the pools in every cell, placed on the track.
long g_segmentAllocations = 0;
engine::Ref<engine::Transform> g_track;

game::SegmentData BuildSegment(int number, float offset, std::optional<game::SegmentType>) {
    const int rows = number % 2 ? 12 : 10;
    game::SegmentData data;
    // The grid is the segment itself: counted apart from the board's and the
    // pools' work.
    const long before = bench::allocationCount;
    data.Segment = game::SegmentGrid(rows, SmartBoard::Width);
    g_segmentAllocations += bench::allocationCount - before;
    bench::allocationCount = before;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < SmartBoard::Width; ++column) {
            auto root = BufferManager::GetGeo(PrefabType::Root, PrefabName::Root);
            root->SetParent(g_track, true);
            root->SetPosition(engine::Vector3(column + 0.5f, offset + row + 0.5f, 0.0f));
            auto tile = root->gameObject()->GetComponent<BenchTile>();
            tile->IsInUse = true;
            data.Segment.At(row, column) = tile;
        }
    data.Number = number;
    data.TilesHigh = rows;
    data.TilesWide = SmartBoard::Width;
    return data;
}

// What the row display does for the leading row, as far as the pools are
// concerned: each tile not yet dressed takes its ground, and some an
// addition.
void DressRow(SmartBoard& board, int row) {
    for (int column = 0; column < SmartBoard::Width; ++column) {
        auto* tile = static_cast<BenchTile*>(board.Item(row, column).get());
        if (!tile || tile->ground) continue;
        const int cell = row * SmartBoard::Width + column;
        tile->groundId = PrefabID(PrefabType::Ground, kGrounds[cell % std::size(kGrounds)]);
        tile->ground = BufferManager::GetGeo(tile->groundId, false);
        tile->ground->SetParent(tile->transform(), false);
        tile->ground->SetLocalPosition(engine::Vector3::zero());
        if (cell % 29 == 3)
            tile->additionId = PrefabID(PrefabType::Pickup, PrefabName::PickupBig);
        else if (cell % 11 == 5)
            tile->additionId = PrefabID(PrefabType::Enemy, PrefabName::Riser);
        else
            continue;
        tile->addition = BufferManager::GetGeo(tile->additionId, false);
        tile->addition->SetParent(tile->transform(), false);
        tile->addition->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.5f));
    }
}

// One run of kRows rows; with `count` the allocations of the rows (not the
// run's window, made once per run) are counted.
void StreamRun(SmartBoard& board, bool count) {
    board.Reset();
    bench::countingAllocations = count;
    for (int row = 0; row < kRows; ++row) {
        game::shared::Ball::TilePosition.y = row;
        const int leading = row + BufferManager::RowsToBufferAhead;
        if (board.IsRowInvalid(leading)) board.AddSegment();
        DressRow(board, leading);
        board.UpdateCurrentSegment(row);
    }
    bench::countingAllocations = false;
}

void BM_StreamRows(benchmark::State& state) {
    World world;
    BufferManager::Initialize();
    g_track = engine::GameObject::Create("_World")->transform();
    SmartBoard::CreateSegmentSource = BuildSegment;
    SmartBoard board;
    // Runs first until one allocates nothing: every ring has come round and
    // every list of children (the engine's, of each copy) has grown to what
    // the rows ask of it.
    for (int warmUp = 0; warmUp < 50; ++warmUp) {
        bench::allocationCount = 0;
        g_segmentAllocations = 0;
        StreamRun(board, true);
        if (bench::allocationCount == 0) break;
    }
    bench::allocationCount = 0;
    g_segmentAllocations = 0;
    for (auto _ : state) StreamRun(board, true);
    const double rows = static_cast<double>(state.iterations()) * kRows;
    state.counters["ns_per_row"] =
        benchmark::Counter(rows, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_row"] = static_cast<double>(bench::allocationCount) / rows;
    state.counters["segment_allocs_per_row"] = static_cast<double>(g_segmentAllocations) / rows;
}
BENCHMARK(BM_StreamRows)->Unit(benchmark::kMillisecond);

// The floor: the same rows dressed from plain rings of objects made ahead,
// the same parenting and placing, the dropped rows' pieces hung back under
// one holder; no board, no lookups, no counts, no checks.
void BM_RefStreamRows(benchmark::State& state) {
    World world;
    auto holder = engine::GameObject::Create("Holder")->transform();
    auto track = engine::GameObject::Create("_World")->transform();
    auto ring = [&](int size) {
        std::vector<engine::Ref<engine::Transform>> made;
        for (int i = 0; i < size; ++i)
            made.push_back(engine::GameObject::Create("Copy", holder)->transform());
        return made;
    };
    const auto roots = ring(650), grounds = ring(600), pickups = ring(10), risers = ring(41);
    size_t nextRoot = 0, nextGround = 0, nextPickup = 0, nextRiser = 0;
    std::vector<engine::Ref<engine::Transform>> rowRoots(static_cast<size_t>(SmartBoard::Width));
    std::vector<std::vector<engine::Ref<engine::Transform>>> shown(64);
    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row) {
            const int leading = row + BufferManager::RowsToBufferAhead;
            auto& pieces = shown[static_cast<size_t>(leading) % shown.size()];
            for (int column = 0; column < SmartBoard::Width; ++column) {
                auto root = roots[nextRoot++ % roots.size()];
                root->SetParent(track, true);
                root->SetPosition(engine::Vector3(column + 0.5f, leading + 0.5f, 0.0f));
                auto ground = grounds[nextGround++ % grounds.size()];
                ground->SetParent(root, false);
                ground->SetLocalPosition(engine::Vector3::zero());
                pieces.push_back(ground);
                const int cell = leading * SmartBoard::Width + column;
                if (cell % 29 != 3 && cell % 11 != 5) continue;
                auto addition = cell % 29 == 3 ? pickups[nextPickup++ % pickups.size()]
                                               : risers[nextRiser++ % risers.size()];
                addition->SetParent(root, false);
                addition->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.5f));
                pieces.push_back(addition);
            }
            // The row four behind the ball gives its pieces back.
            if (row >= 4) {
                auto& behind = shown[static_cast<size_t>(row - 4) % shown.size()];
                for (auto& piece : behind) piece->SetParent(holder, true);
                behind.clear();
            }
        }
        for (auto& pieces : shown) {
            for (auto& piece : pieces) piece->SetParent(holder, true);
            pieces.clear();
        }
    }
    state.counters["ns_per_row"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RefStreamRows)->Unit(benchmark::kMillisecond);

}  // namespace
