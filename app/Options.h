#pragma once
// The launcher's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    int frames = -1;                        // stop after this many frames; -1 runs until quit
    double step = 0;                        // headless raw interval in seconds; 0 is the default 1/60
    int windowWidth = 0, windowHeight = 0;  // the window's size; 0: the backend's portrait default
    std::string dataDir;
    std::string screenshot;      // PNG of the last frame run (--frames, default kScreenshotFrame)
    bool developerNode = false;  // non-release builds: the platform's developer switch on
    bool verbose = false;        // the console shows the whole log, not only warnings and errors
    std::string adsMode;         // the advert stand-in's "ads.mode"; empty keeps its default
    std::string payMode;         // the pay stand-in's "pay.mode"; empty keeps its default
    int world = 0;               // enter this world from the menu at once; 0 leaves the menu to the player
    std::string steer;           // a steering file to play the run by (enters world 1 unless --world)
    bool trace = false;          // with --steer: a line for every row the ball enters
    bool traceHash = false;      // with --steer: the run's fingerprint after its outcome line
    bool audioPeak = false;      // after the run: the loudest sample the mixer put out
    std::string quarterShots;    // with --steer in a window: pictures <this>-a/b/c.png at 1/4, 1/2, 3/4
    std::string afterRun;        // with --steer: the result screen's button to tap once it shows
    std::string script;          // a road script to play from the start (no automatic world entry)
    std::string levelServer;     // the level repository's resource server (base address, ending in "/"),
                                 // kNoLevelServer for none, empty for the build's own package
    int soak = 0;                // play this many runs at random, back to back; 0: none
    uint32_t seed = 1;           // with --soak: the seed of its draws
    std::string layout;          // the widgets of the pictured frame (headless: the last), as JSON
    bool pictureOnly = false;    // with --screenshot and --step: only the pictured frame is drawn
};

// The sides --window (and its older name --window-size) takes, in pixels.
inline constexpr int kMinWindowSide = 64;
inline constexpr int kMaxWindowSide = 8192;

// --level-server's word for no server at all.
inline constexpr std::string_view kNoLevelServer = "none";

// The frame a screenshot shows when --frames is not given: one second in.
inline constexpr int kScreenshotFrame = 60;

struct ParseResult {
    std::optional<Options> options;
    std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
// The user's data folder: $XDG_DATA_HOME/rollingbeat or ~/.local/share/rollingbeat.
std::string DefaultDataDir();

}  // namespace app
