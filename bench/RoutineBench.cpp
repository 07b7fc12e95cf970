// 100,000 routines waiting on NextFrame: the routine stage's cost per routine
// per frame (readiness check plus one coroutine resumption), beside its
// floor: as many bare C++20 coroutines resumed once each.

#include <benchmark/benchmark.h>

#include <coroutine>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace {
struct Host : engine::Behaviour {};

engine::Routine Tick(int& counter) {
    while (true) {
        co_await engine::NextFrame{};
        ++counter;
    }
}

void PerRoutineFrame(benchmark::State& state, int count) {
    state.counters["ns_per_routine_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
    PerRoutineFrame(state, count);
}

// The smallest coroutine type: suspended at the start and at each await,
// resumed and destroyed by hand.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Bare BareTick(int& counter) {
    while (true) {
        co_await std::suspend_always{};
        ++counter;
    }
}

void BM_RefRawCoroutineResume(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    int counter = 0;
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < count; ++i) {
        handles.push_back(BareTick(counter).handle);
        handles.back().resume();  // to its first await, as a started routine
    }
    for (auto _ : state)
        for (auto handle : handles) handle.resume();
    benchmark::DoNotOptimize(counter);
    for (auto handle : handles) handle.destroy();
    PerRoutineFrame(state, count);
}
}  // namespace

BENCHMARK(BM_RoutinesOnNextFrame)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefRawCoroutineResume)->Arg(100'000)->Unit(benchmark::kMillisecond);
