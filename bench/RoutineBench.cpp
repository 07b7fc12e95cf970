// 100,000 routines waiting on NextFrame: the routine stage's cost per routine
// per frame (readiness check plus one coroutine resumption).

#include <benchmark/benchmark.h>

#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/TreeBuilder.h"

namespace {
struct Host : engine::Behaviour {};

engine::Routine Tick(int& counter) {
    while (true) {
        co_await engine::NextFrame{};
        ++counter;
    }
}

void BM_RoutinesOnNextFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::test::TreeBuilder tree;
    int counter = 0;
    // A thousand hosts with a hundred routines each.
    for (int h = 0; h < count / 100; ++h) {
        auto host = engine::GameObject::Create("Host")->AddComponent<Host>();
        for (int i = 0; i < 100; ++i) host->StartRoutine(Tick(counter));
    }
    for (auto _ : state) engine::RunFrame(engine::Time::kDefaultStep);
    benchmark::DoNotOptimize(counter);
    state.counters["ns_per_routine_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
}  // namespace

BENCHMARK(BM_RoutinesOnNextFrame)->Arg(100'000)->Unit(benchmark::kMillisecond);
