#pragma once
// The whole game headless, as the launcher runs it with --world 1 --steer
// World1.steer: its scene with every library, the menus and screens built,
// world 1 entered from the menu by the headless player and rolled by its
// steering file, at the fixed step. Started once per process, on first use;
// its state is the process's. Include it in the program's one source file.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchScene.h"
#include "HeadlessPlayer.h"
#include "SteerPlayer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/ApplicationInfo.h"
#include "launcher/GameApp.h"
#include "run/GameManager.h"

namespace bench {

// Frames played into the run before the first measurement: the rows ahead
// fill and the pools reach their size.
constexpr int kWarmUpFrames = 240;
// Frames the menus and the run's set-up may take before the run must roll.
constexpr int kStartFrames = 3000;

inline std::string TempFolder(const char* stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

struct HeadlessGame {
    std::string dataDir = TempFolder("rollingbeat-bench");
    std::unique_ptr<engine::headless::Backend> backend;
    bool rolling = false;
    int activeObjects = 0;

    // Frames played after the warm-up (and the count of the active objects)
    // before the game is handed over.
    static inline int leadIn = 0;

    explicit HeadlessGame(int extraWarmUp) {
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
        activeObjects = CountActiveObjects();
        for (int i = 0; i < extraWarmUp && !game::GameManager::GameOver; ++i) backend->Step();
        rolling = !game::GameManager::GameOver;
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Made on first use and never destroyed: the game's objects live until
    // the process ends.
    static HeadlessGame& Get() {
        if (!s_game) s_game = new HeadlessGame(leadIn);
        return *s_game;
    }
    // The data folder goes when the process ends (the game is never
    // destroyed). Nothing when no benchmark made the game.
    static void RemoveDataFolder() {
        engine::Log::SetFileFolder("");
        std::error_code error;
        if (s_game && !s_game->dataDir.empty()) std::filesystem::remove_all(s_game->dataDir, error);
    }

private:
    static inline HeadlessGame* s_game = nullptr;
};

}  // namespace bench
