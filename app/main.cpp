// The desktop launcher: parses the command line, picks the backend and runs
// the main loop.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Options.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/backend/headless/HeadlessBackend.h"

namespace {
// Headless runs without --frames stop here unless the game quits first:
// ten simulated minutes at the default step.
constexpr int kDefaultHeadlessFrames = 36'000;

std::string ReachedState() {
    std::string scene = engine::SceneManager::activeSceneName();
    if (engine::Application::isQuitting())
        return "quit" + (scene.empty() ? "" : " (from scene " + scene + ")");
    return scene.empty() ? "no scene" : "scene " + scene;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "rollingbeat: %s\n%s", parsed.error.c_str(), app::UsageText().c_str());
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::printf("%s", app::UsageText().c_str());
        return 0;
    }
    if (options.version) {
        std::printf("rollingbeat %s\n", ROLLING_VERSION);
        return 0;
    }

    const char* display = std::getenv("DISPLAY");
    bool windowAsked = !options.headless && display && *display;
    engine::Log::SetFileFolder(options.dataDir);
    if (windowAsked) engine::Log::Info("no window backend in this build: running headless");

    // Until the game's launcher exists the first scene is an empty one.
    engine::SceneManager::AddScene("Empty", [] {});
    engine::SceneManager::LoadScene(0);

    engine::headless::Backend backend(options.step > 0 ? options.step : engine::Time::kDefaultStep);
    int frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
    backend.Run(frames);

    std::printf("rollingbeat: headless run, %d frames, %s simulated seconds, reached: %s\n",
                backend.framesRun(), engine::text::FormatFixed(engine::Time::realtime(), 3).c_str(),
                ReachedState().c_str());
    return 0;
}
