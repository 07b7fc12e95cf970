// The whole game headless, as the launcher runs it: its scene with every
// library, the menus and screens built, world 1 entered from the menu by the
// headless player and rolled by its steering file, the HUD and the screens
// that stay closed as in play, at the fixed step.
//
// BM_HeadlessWorldFrame times the frames of that run and counts their heap
// allocations (allocs_per_frame): its five repetitions are the run's five
// fifths in turn, from the rows ahead filled to the frame the run ends in, so
// that they take in the portal's animation and the world's end. Its floor,
// BM_RefEmptyFrame, is the engine frame over as many active objects whose
// behaviours do nothing.
// BM_HeadlessWorld plays the whole world in the game program itself, from
// its start to the run's end, and reports the simulated seconds per wall
// second (sim_per_wall_second) and per second of the game's CPU time
// (sim_per_cpu_second: the figure a loaded machine moves least).
//
// The game's own lines (the headless players print what they do) go to the
// standard error: the standard output carries the benchmarks' report alone,
// in any format and with any filter.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "HeadlessGame.h"
#include "ReportAlone.h"
#include "RunFrames.h"
#include "run/GameManager.h"

namespace {

// The CPU time (user and system) of the ended child processes so far.
double ChildCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The run's frames are measured in this many repetitions, each the next
// part of the run; world 1 rolls for about 87 seconds with its steering file.
constexpr int kParts = 5;
// Frames the longest run may take after the start.
constexpr int kLongestRun = 60 * 60 * 5;

using bench::HeadlessGame;
using bench::TempFolder;

void BM_HeadlessWorldFrame(benchmark::State& state) {
    static int part = 0;
    HeadlessGame& game = HeadlessGame::Get();
    if (!game.rolling) {
        state.SkipWithError("world 1's run did not start");
        return;
    }
    if (game::GameManager::GameOver) {
        state.SkipWithError("the run has ended: it is measured in five parts");
        return;
    }
    ++part;
    bench::MeasureRunFrames(
        state, game.activeObjects, [&] { game.backend->Step(); }, part == kParts);
    state.counters["part"] = part;
}

// The floor: the engine frame over as many active objects as the game's
// scene holds, each with a behaviour that does nothing. It runs in a
// process of its own (the game's scene is this one's for good).
void BM_RefEmptyFrame(benchmark::State& state) {
    bench::MeasureEmptyFrames(state, static_cast<int>(state.range(0)));
}

// The whole world: the game program from its start to the end of world 1's
// run, each repetition a process of its own with a fresh data folder.
void BM_HeadlessWorld(benchmark::State& state) {
    double simulated = 0, wall = 0, cpu = 0;
    for (auto _ : state) {
        const std::string dataDir = TempFolder("rollingbeat-bench-world");
        const std::string command = std::string("'") + ROLLING_BENCH_GAME +
                                    "' --headless --world 1 --steer '" + ROLLING_BENCH_STEERING +
                                    "' --frames 9000 --data-dir '" + dataDir + "' 2>/dev/null";
        const auto start = std::chrono::steady_clock::now();
        const double cpuBefore = ChildCpuSeconds();
        FILE* out = popen(command.c_str(), "r");
        if (!out) {
            state.SkipWithError("the game did not start");
            return;
        }
        char line[512];
        double seconds = -1;
        while (std::fgets(line, sizeof line, out)) {
            const std::string text = line;
            const size_t at = text.find(" frames, ");
            if (text.rfind("rollingbeat: headless run, ", 0) == 0 && at != std::string::npos)
                seconds = std::atof(text.c_str() + at + 9);
        }
        const int status = pclose(out);
        const double cpuSpent = ChildCpuSeconds() - cpuBefore;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::error_code error;
        std::filesystem::remove_all(dataDir, error);
        if (status != 0 || seconds <= 0) {
            state.SkipWithError("the game's run failed");
            return;
        }
        simulated += seconds;
        wall += elapsed;
        cpu += cpuSpent;
        state.SetIterationTime(elapsed);
    }
    state.counters["sim_per_wall_second"] = wall > 0 ? simulated / wall : 0;
    state.counters["sim_per_cpu_second"] = cpu > 0 ? simulated / cpu : 0;
    state.counters["simulated_seconds"] = simulated / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessWorld)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The floor's object count is the game's and the run's length is its own,
// both found in a child process that plays the run to its end: the game's
// scene, once built, stays in this one.
int main(int argc, char** argv) {
    if (std::getenv("ROLLING_BENCH_COUNT")) {
        HeadlessGame& game = HeadlessGame::Get();
        int frames = 0;
        while (game.rolling && !game::GameManager::GameOver && frames < kLongestRun) {
            game.backend->Step();
            ++frames;
        }
        HeadlessGame::RemoveDataFolder();
        std::fflush(stdout);
        std::fprintf(stderr, "%d %d\n", game.activeObjects, game::GameManager::GameOver ? frames : 0);
        std::_Exit(0);
    }
    benchmark::Initialize(&argc, argv);
    int objects = 0, runFrames = 0;
    const std::string count = std::string("ROLLING_BENCH_COUNT=1 '") + argv[0] + "' 2>&1 >/dev/null";
    if (FILE* child = popen(count.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, child)) std::sscanf(line, "%d %d", &objects, &runFrames);
        pclose(child);
    }
    // The measured frames start after the warm-up and the frames the split
    // leaves over, and the last part ends with the run.
    runFrames -= 1;
    if (runFrames >= kParts) {
        HeadlessGame::leadIn = runFrames % kParts;
        benchmark::RegisterBenchmark("BM_HeadlessWorldFrame", BM_HeadlessWorldFrame)
            ->Iterations(runFrames / kParts)
            ->Repetitions(kParts)
            ->Unit(benchmark::kMicrosecond);
    } else {
        std::fprintf(stderr, "world 1's run could not be played to its end: no frame benchmark\n");
    }
    if (objects > 0)
        benchmark::RegisterBenchmark("BM_RefEmptyFrame", BM_RefEmptyFrame)
            ->Arg(objects)
            ->Iterations(3000)
            ->Unit(benchmark::kMicrosecond);
    else
        std::fprintf(stderr, "the game's scene could not be counted: no floor\n");
    {
        const bench::ReportAlone report;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    HeadlessGame::RemoveDataFolder();
    return 0;
}
