#pragma once
// The launcher's command line.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    int frames = -1;  // stop after this many frames; -1 runs until quit
    double step = 0;  // headless raw interval in seconds; 0 is the default 1/60
    std::string dataDir;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
// The user's data folder: $XDG_DATA_HOME/rollingbeat or ~/.local/share/rollingbeat.
std::string DefaultDataDir();

}  // namespace app
