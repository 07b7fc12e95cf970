// The frame loop with 10,000 behaviours doing trivial work: the cost of the
// life-cycle dispatch per behaviour per frame (Start checks, Update,
// LateUpdate, the routine and destruction stages with nothing to do),
// beside its floor: the same two virtual calls on 10,000 heap objects
// walked through a vector.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"

namespace {
struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += engine::Time::delta(); }
    void LateUpdate() override { benchmark::DoNotOptimize(angle); }
};

void PerBehaviourFrame(benchmark::State& state, int count) {
    state.counters["ns_per_behaviour_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::test::TreeBuilder tree;
    // A hundred roots of a hundred children each, like a level's tiles.
    for (int r = 0; r < count / 100; ++r) {
        auto root = engine::GameObject::Create("Row" + std::to_string(r));
        for (int c = 0; c < 100; ++c)
            engine::GameObject::Create("Tile", root->transform())->AddComponent<Spinner>();
    }
    engine::RunFrame(engine::Time::kDefaultStep);  // the Starts
    for (auto _ : state) engine::RunFrame(engine::Time::kDefaultStep);
    PerBehaviourFrame(state, count);
}

// The floor: what any frame must do to call Update and LateUpdate on each
// behaviour, with no life cycle around them.
struct Ticker {
    virtual ~Ticker() = default;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
};
struct PlainSpinner : Ticker {
    float angle = 0;
    void Update() override { angle += engine::Time::delta(); }
    void LateUpdate() override { benchmark::DoNotOptimize(angle); }
};

void BM_RefVirtualDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Ticker>> objects;
    for (int i = 0; i < count; ++i) objects.push_back(std::make_unique<PlainSpinner>());
    for (auto _ : state) {
        for (auto& object : objects) object->Update();
        for (auto& object : objects) object->LateUpdate();
    }
    PerBehaviourFrame(state, count);
}
}  // namespace

BENCHMARK(BM_FrameLoop)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefVirtualDispatch)->Arg(10'000)->Unit(benchmark::kMicrosecond);
