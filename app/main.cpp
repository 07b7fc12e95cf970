// The desktop launcher: parses the command line, picks the backend (a window
// when a display is present and --headless is not given) and runs the main
// loop.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "DesktopEffects.h"
#include "HeadlessPlayer.h"
#include "InputFile.h"
#include "LayoutWriter.h"
#include "Options.h"
#include "RoadPlayer.h"
#include "SoakPlayer.h"
#include "SteerPlayer.h"
#include "config/LocalModelManager.h"
#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/AudioMixer.h"
#include "framework/Singleton.h"
#include "launcher/GameApp.h"
#include "platform/Desktop.h"
#include "repository/ConfigManager.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "themes/MaterialManager.h"

namespace {
// Headless runs without --frames stop here unless the game quits first:
// ten simulated minutes at the default step.
constexpr int kDefaultHeadlessFrames = 36'000;
// A soak without --frames stops here unless it ends first: two simulated
// minutes a run.
constexpr int kSoakFramesPerRun = 7'200;
// Seconds a headless run stays on the main menu before it starts the world.
constexpr float kHeadlessMenuSeconds = 1.0f;

std::string ReachedState() {
    std::string scene = engine::SceneManager::activeSceneName();
    if (engine::Application::isQuitting())
        return "quit" + (scene.empty() ? "" : " (from scene " + scene + ")");
    std::string reached = scene.empty() ? "no scene" : "scene " + scene;
    if (const auto& state = game::GameApp::Instance().CurrentState())
        reached += ", state " + state->GetName();
    return reached;
}

// The build's own level package (tools/level_package) as the level
// repository's server: a file:// address of its folder, which the downloads
// read as they read a server's; none when the build has written no package.
std::optional<std::string> OwnLevelPackage() {
    const std::string folder = ROLLING_LEVEL_PACKAGE_DIR;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(folder + "/versionBase.maggic", ignored)) return std::nullopt;
    std::string address = "file://";
    for (unsigned char c : folder) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            address += static_cast<char>(c);
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 15];
        }
    }
    return address + "/";
}

// What the mixer put out (--audio-peak): its loudest sample, and the samples
// of the sum that reached full scale, which the limiter held below it.
void PrintAudioPeak() {
    const auto& meter = engine::Audio::meter();
    std::printf(
        "rollingbeat: audio peak %s over %s seconds, before the limiter %s with %lld samples at full scale\n",
        engine::text::FormatFixed(meter.peak, 4).c_str(),
        engine::text::FormatFixed(static_cast<double>(meter.frames) / engine::MeteringAudioDevice::kRate, 1)
            .c_str(),
        engine::text::FormatFixed(meter.inputPeak, 4).c_str(), static_cast<long long>(meter.overs));
    // And the clips the run played, each with how often.
    if (const auto* device = dynamic_cast<const engine::MeteringAudioDevice*>(&engine::Audio::device())) {
        std::string played;
        for (const auto& [clip, count] : device->plays())
            played += (played.empty() ? "" : ", ") + clip + " " + std::to_string(count);
        std::printf("rollingbeat: audio played %s\n", played.empty() ? "nothing" : played.c_str());
    }
}

int RunWindow(const app::Options& options, engine::sdl::Backend& window) {
    int frames = options.frames;
    if (!options.screenshot.empty() && frames < 0) frames = app::kScreenshotFrame;
    window.Run(frames);
    if (!options.screenshot.empty() && !window.screenshotWritten()) {
        std::fprintf(stderr, "rollingbeat: no screenshot written to %s\n", options.screenshot.c_str());
        return 1;
    }
    std::printf("rollingbeat: window run, %d frames, reached: %s\n", window.framesRun(),
                ReachedState().c_str());
    if (options.audioPeak) PrintAudioPeak();
    return 0;
}

int RunHeadless(const app::Options& options) {
    engine::headless::Backend backend(options.step > 0 ? options.step : engine::Time::kDefaultStep);
    int frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
    if (options.soak > 0 && options.frames < 0) frames = options.soak * kSoakFramesPerRun;
    // Without a card, the sound is mixed into nothing to be measured.
    if (options.audioPeak) engine::Audio::SetDevice(std::make_unique<engine::MeteringAudioDevice>());
    backend.Run(frames);
    std::printf("rollingbeat: headless run, %d frames, %s simulated seconds, reached: %s\n",
                backend.framesRun(), engine::text::FormatFixed(engine::Time::realtime(), 3).c_str(),
                ReachedState().c_str());
    if (options.audioPeak) PrintAudioPeak();
    return 0;
}

// The worlds of the menu's strip, as the content's level attribute table
// lists them: --world names one of these or none.
std::vector<int> ContentWorlds() {
    std::vector<int> worlds;
    for (const auto& row : game::Singleton<game::LocalModelManager>::GetSingleton()
                               .GetLevels_LevelAttributeModelInstance()
                               .GetAllElements())
        worlds.push_back(row.level);
    std::sort(worlds.begin(), worlds.end());
    return worlds;
}

std::string ListOf(const std::vector<int>& worlds) {
    std::string text;
    for (int world : worlds) text += (text.empty() ? "" : ", ") + std::to_string(world);
    return text.empty() ? "none" : text;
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

    // The saved settings, downloads and logs all live in the data folder, so
    // runs given folders of their own share no saved state.
    engine::Application::SetPersistentDataPath(options.dataDir);
    engine::Log::SetFileFolder(options.dataDir);
    // The console shows what went wrong; the stand-in's calls and the
    // developer lines are in the log file, and on the console too for a
    // developer.
    bool developer = options.verbose;
    if (options.developerNode) {
#if ROLLING_RELEASE
        engine::Log::Warning("--developer-node is ignored in release builds");
#else
        platform::Desktop::SetDeveloperNode(true);
        developer = true;
#endif
    }
    if (!developer) engine::Log::SetConsole(engine::LogSeverity::Warning, false);

    if (options.world > 0) {
        const std::vector<int> worlds = ContentWorlds();
        if (std::find(worlds.begin(), worlds.end(), options.world) == worlds.end()) {
            std::fprintf(stderr, "rollingbeat: --world %d: this build has no world %d (its worlds: %s)\n",
                         options.world, options.world, ListOf(worlds).c_str());
            return 2;
        }
    }

    // Read over the build's setting whenever the launcher reads its configuration.
    if (options.levelServer == app::kNoLevelServer)
        game::ConfigManager::m_httpBasePathOverride = "";
    else if (!options.levelServer.empty())
        game::ConfigManager::m_httpBasePathOverride = options.levelServer;
    else if (auto own = OwnLevelPackage())
        game::ConfigManager::m_httpBasePathOverride = *own;

    // The stand-in's settings file names the modes it knows.
    for (const auto& [option, setting, mode] : {std::tuple{"--ads", "ads.mode", options.adsMode},
                                                std::tuple{"--pay", "pay.mode", options.payMode}}) {
        if (mode.empty() || platform::Desktop::SetSetting(setting, mode)) continue;
        std::fprintf(stderr, "rollingbeat: %s %s: not a mode this build's stand-in takes (see --help)\n",
                     option, mode.c_str());
        return 2;
    }

    const char* display = std::getenv("DISPLAY");
    bool windowAsked = !options.headless && display && *display;
    engine::sdl::Backend window;
    engine::sdl::BackendOptions windowOptions;
    if (!options.screenshot.empty()) {
        windowOptions.screenshotFrame = options.frames > 0 ? options.frames : app::kScreenshotFrame;
        windowOptions.screenshotPath = options.screenshot;
        if (!options.layout.empty()) {
            app::TakeLayoutOfFrame(windowOptions.screenshotFrame);
            windowOptions.onScreenshot = [path = options.layout] { app::WriteTakenLayout(path); };
        }
    }
    if (options.step > 0) windowOptions.fixedStep = options.step;
    windowOptions.drawShotsOnly = !options.quarterShots.empty() || options.pictureOnly;
    if (options.windowWidth > 0) {
        windowOptions.width = options.windowWidth;
        windowOptions.height = options.windowHeight;
    }
    bool windowed = windowAsked && window.Open(windowOptions);
    if (windowAsked && !windowed) engine::Log::Warning("no window could be opened: running headless");
    if (!windowed && !options.screenshot.empty()) {
        std::fprintf(stderr, "rollingbeat: --screenshot needs a window, and %s\n",
                     windowAsked ? "none could be opened" : "no display is set (DISPLAY)");
        return 2;
    }
    if (windowed) app::InstallWindowEffects();
    // A window without a sound card mixes into nothing, to be measured.
    if (windowed && options.audioPeak && !engine::Audio::device().ReadsSamples())
        engine::Audio::SetDevice(std::make_unique<engine::MeteringAudioDevice>());
    // Headless, the screen the layout is made for.
    if (!windowed && options.windowWidth > 0)
        engine::Screen::SetResolution(options.windowWidth, options.windowHeight, false);

    // Headless runs list the screens as they open; having no player, they
    // start the menu's world by themselves after a moment, as a window run
    // does with --world.
    if (!windowed) {
        game::ViewModuleManager::OpenedListener = [](const std::string& name) {
            std::printf("rollingbeat: screen opened: %s\n", name.c_str());
        };
    }
    // A road script plays the menus itself; a soak enters its worlds by the
    // headless player it installs.
    if (options.soak > 0)
        app::SoakPlayer::Install(options.soak, options.seed);
    else if ((!windowed || options.world > 0) && options.script.empty())
        app::HeadlessPlayer::Install(kHeadlessMenuSeconds, std::max(1, options.world));
    if (!options.script.empty()) {
        std::string error;
        if (!app::RoadPlayer::Install(options.script, &error)) {
            std::fprintf(stderr, "rollingbeat: %s\n", error.c_str());
            return 2;
        }
    }
    if (!options.steer.empty()) {
        std::string error;
        const auto text = app::ReadInputFile(options.steer, "steering file", &error);
        if (!text) {
            std::fprintf(stderr, "rollingbeat: %s\n", error.c_str());
            return 2;
        }
        auto steps = app::ParseSteering(*text, &error);
        if (!steps) {
            std::fprintf(stderr, "rollingbeat: %s: %s\n", options.steer.c_str(), error.c_str());
            return 2;
        }
        app::SteerPlayer::Install(std::move(*steps), options.trace, options.afterRun, options.traceHash);
        if (windowed && !options.quarterShots.empty())
            app::SteerPlayer::OnQuarterPassed = [&window, prefix = options.quarterShots](int quarter) {
                const std::string path =
                    prefix + "-" + std::string(1, static_cast<char>('a' + quarter - 1)) + ".png";
                std::printf("rollingbeat: picture %s at row %d in colour set %d\n", path.c_str(),
                            game::GameManager::BallRowNum(), game::MaterialManager::GetCurrentBallIndex());
                std::fflush(stdout);
                // Half the window's size: the gallery keeps a light repository.
                window.RequestShot(path, 2);
            };
    }

    // The first scene is the launcher's: it installs the libraries, reads
    // the config tables (which the build writes into its generated resource
    // folder) and starts the game.
    engine::SceneManager::LoadScene(game::GameApp::RegisterLauncherScene());

    // Headless, the layout is of the last frame run.
    if (!windowed && !options.layout.empty())
        app::TakeLayoutOfFrame(options.frames >= 0 ? options.frames : kDefaultHeadlessFrames);
    const int result = windowed ? RunWindow(options, window) : RunHeadless(options);
    if (!windowed && !options.layout.empty()) app::WriteTakenLayout(options.layout);
    // A steered run that never started is a failure, whatever the frames.
    const bool steeredRunStarted = options.steer.empty() || app::SteerPlayer::ReportUnfinished();
    app::RoadPlayer::ReportUnfinished();
    if (options.soak > 0) app::SoakPlayer::ReportUnfinished();
    // A run that stopped without a quit leaves its scene to the end of the
    // process, but its routines' frames go now, while what they refer to is
    // still there.
    engine::StopEveryRoutine();
    // What was printed reaches its pipe even when a check at exit ends the
    // process without flushing.
    std::fflush(stdout);
    if (options.soak > 0 && app::SoakPlayer::failed()) return 1;
    if (!steeredRunStarted) return 1;
    return app::RoadPlayer::Failed() ? 1 : result;
}
