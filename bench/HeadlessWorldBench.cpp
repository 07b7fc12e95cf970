// The whole game headless, as the launcher runs it: its scene with every
// library, the menus and screens built, world 1 entered from the menu by the
// headless player and rolled by its steering file, the HUD and the screens
// that stay closed as in play, at the fixed step.
//
// BM_HeadlessWorldFrame times a frame of that run in steady state and counts
// its heap allocations (allocs_per_frame); its floor, BM_RefEmptyFrame, is
// the engine frame over as many active objects whose behaviours do nothing.
// BM_HeadlessWorld plays the whole world in the game program itself, from
// its start to the run's end, and reports the simulated seconds per wall
// second (sim_per_wall_second) and per second of the game's CPU time
// (sim_per_cpu_second: the figure a loaded machine moves least).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "HeadlessPlayer.h"
#include "RunFrames.h"
#include "SteerPlayer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/ApplicationInfo.h"
#include "launcher/GameApp.h"
#include "run/GameManager.h"

namespace {

// The CPU time (user and system) of the ended child processes so far.
double ChildCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Frames measured in one repetition: ten seconds of the run. World 1 rolls
// for about 87 seconds with its steering file, so a few repetitions fit.
constexpr int kFrames = 600;
// Frames played into the run before the first measurement: the rows ahead
// fill and the pools reach their size.
constexpr int kWarmUpFrames = 240;
// Frames the menus and the run's set-up may take before the run must roll.
constexpr int kStartFrames = 3000;

std::string TempFolder(const char* stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// The game, started once per process as the launcher starts it headless
// with --world 1 --steer World1.steer: its state is the process's.
struct HeadlessGame {
    std::string dataDir = TempFolder("rollingbeat-bench");
    std::unique_ptr<engine::headless::Backend> backend;
    bool rolling = false;
    int activeObjects = 0;

    HeadlessGame() {
        engine::Application::SetPersistentDataPath(dataDir);
        engine::Log::SetFileFolder(dataDir);
        engine::Log::SetConsole(engine::LogSeverity::Warning, false);
        const auto text = engine::fs::ReadText(ROLLING_BENCH_STEERING);
        auto steps = text ? app::ParseSteering(*text, nullptr) : std::nullopt;
        if (!steps) return;
        app::HeadlessPlayer::Install(1.0f, 1);
        app::SteerPlayer::Install(std::move(*steps));
        engine::SceneManager::LoadScene(game::GameApp::RegisterLauncherScene());
        backend = std::make_unique<engine::headless::Backend>(engine::Time::kDefaultStep);
        for (int i = 0; i < kStartFrames && !game::GameManager::GameStarted; ++i) backend->Step();
        if (!game::GameManager::GameStarted) return;
        for (int i = 0; i < kWarmUpFrames; ++i) backend->Step();
        rolling = !game::GameManager::GameOver;
        activeObjects = bench::CountActiveObjects();
    }
    // The data folder goes when the process ends: the game is never
    // destroyed (the process exits with it still running).
    static void RemoveDataFolder() {
        engine::Log::SetFileFolder("");
        std::error_code error;
        if (!Get().dataDir.empty()) std::filesystem::remove_all(Get().dataDir, error);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Never destroyed: the game's objects live until the process ends.
    static HeadlessGame& Get() {
        static auto* game = new HeadlessGame;
        return *game;
    }
};

void BM_HeadlessWorldFrame(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::Get();
    if (!game.rolling) {
        state.SkipWithError("world 1's run did not start");
        return;
    }
    bench::MeasureRunFrames(state, game.activeObjects, [&] { game.backend->Step(); });
}
BENCHMARK(BM_HeadlessWorldFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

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

// The floor's object count is the game's, counted in a child process: the
// game's scene, once built, stays in this one.
int main(int argc, char** argv) {
    if (std::getenv("ROLLING_BENCH_COUNT")) {
        const int objects = HeadlessGame::Get().activeObjects;
        HeadlessGame::RemoveDataFolder();
        std::fflush(stdout);
        std::fprintf(stderr, "%d\n", objects);
        std::_Exit(0);
    }
    benchmark::Initialize(&argc, argv);
    int objects = 0;
    const std::string count = std::string("ROLLING_BENCH_COUNT=1 '") + argv[0] + "' 2>&1 >/dev/null";
    if (FILE* child = popen(count.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, child)) objects = std::atoi(line);
        pclose(child);
    }
    if (objects > 0)
        benchmark::RegisterBenchmark("BM_RefEmptyFrame", BM_RefEmptyFrame)
            ->Arg(objects)
            ->Iterations(3000)
            ->Unit(benchmark::kMicrosecond);
    else
        std::fprintf(stderr, "the game's scene could not be counted: no floor\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    HeadlessGame::RemoveDataFolder();
    return 0;
}
