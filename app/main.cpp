// The desktop launcher: parses the command line, picks the backend and runs
// the main loop.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Options.h"
#include "engine/ApplicationInfo.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "engine/Time.h"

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
    bool headless = options.headless || !display || !*display;
    engine::Log::SetFileFolder(options.dataDir);
    engine::Application::SetPersistentDataPath(options.dataDir);

    // Until the window backend lands every run is headless with a fixed step.
    int frames = options.frames >= 0 ? options.frames : 600;
    for (int i = 0; i < frames; ++i) engine::TimeControl::BeginFrame(engine::Time::kDefaultStep);

    std::printf("rollingbeat: %s run, %d frames, %s simulated seconds, reached: empty scene\n",
                headless ? "headless" : "window", engine::Time::frame(),
                engine::text::FormatFloat(engine::Time::time()).c_str());
    engine::PlayerPrefs::Close();
    return 0;
}
