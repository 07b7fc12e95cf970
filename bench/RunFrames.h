#pragma once
// What the benchmarks of the game's whole frame share: the measured frames
// of a run in steady state, with their heap allocations, and the floor's
// frames over as many idle objects. Include it in the program's one source
// file (it brings the counting allocator).

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchScene.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "run/GameManager.h"

namespace bench {

// Times `frame` once per iteration, counting the heap allocations it makes
// (allocs_per_frame); the run must still be rolling at the end, unless these
// are its last frames (`endsRun`).
template <class Frame>
void MeasureRunFrames(benchmark::State& state, int activeObjects, Frame&& frame, bool endsRun = false) {
    allocationCount = 0;
    for (auto _ : state) {
        countingAllocations = true;
        frame();
        countingAllocations = false;
    }
    PerFrame(state);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocationCount) / static_cast<double>(state.iterations());
    state.counters["active_objects"] = activeObjects;
    state.counters["rows"] = game::GameManager::BallRowNum();
    if (game::GameManager::GameOver && !endsRun) state.SkipWithError("the run ended during the measurement");
}

// The floor: the engine frame over `activeObjects` active objects, each
// with a behaviour that does nothing, in a scene of their own.
inline void MeasureEmptyFrames(benchmark::State& state, int activeObjects) {
    engine::test::TreeBuilder tree;
    MakeIdleObjects(activeObjects);
    engine::RunFrame(engine::Time::kDefaultStep);
    for (auto _ : state) engine::RunFrame(engine::Time::kDefaultStep);
    PerFrame(state);
    state.counters["active_objects"] = activeObjects;
}

}  // namespace bench
