#include <benchmark/benchmark.h>

#include "engine/core/Random.h"

// One draw of the shared random source: the track draws several per row.
static void BM_SharedRandomValue(benchmark::State& state) {
    engine::Random::Seed(35);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Random::value());
}
BENCHMARK(BM_SharedRandomValue);
