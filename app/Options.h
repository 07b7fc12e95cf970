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
