/*
 * Turns the launcher's arguments into one Options value, or into an error message with no options
 * at all. A single pass from left to right fills the fields and refuses a bad value at once, so
 * the first mistake is the one reported. Rules between options are checked after the pass, which
 * lets the arguments come in any order. Those checks read an empty string, world 0, soak 0 or step
 * 0 as "not given", and the pass refuses these values when a user types them.
 */
#include "Options.h"

#include <cctype>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "UsageText.h"
#include "engine/core/Text.h"

namespace app {

namespace {
bool IsServerAddress(const std::string& text) {
    // Only this copy is lowered: a scheme in capitals is accepted, and the address itself keeps
    // its case.
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The length of the scheme, 7 or 8, or 0 when neither matches. The text must be longer than
    // that, so a scheme with no host after it is refused.
    const size_t scheme = lower.starts_with("http://") ? 7 : lower.starts_with("https://") ? 8 : 0;
    return scheme > 0 && text.size() > scheme && text.find_first_of(" \"\n") == std::string::npos;
}
// A side of "WxH": decimal digits only, from kMinWindowSide to kMaxWindowSide.
std::optional<int> ParseSide(std::string_view text) {
    // Refuses signs, spaces and an empty side before ParseInt sees them. Five digits are enough
    // for 8192 and keep the number at 99999 at most.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto side = engine::text::ParseInt(text);
    if (!side || *side < kMinWindowSide || *side > kMaxWindowSide) return std::nullopt;
    return side;
}

// "WxH" with a lower-case x between the two sides, nothing around them.
std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
    // Splits at the first x: "540x960" gives 540 and 960. A second x lands in the height, where
    // ParseSide refuses it, as it refuses the empty height of "540x".
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, x));
    const auto height = ParseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}
}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options options;
    // The seed's default of 1 is also a value the user may give, so only this flag tells whether
    // --seed was there.
    bool seedGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps i onto the next argument and takes it whatever it looks like, so the loop does not
        // read it as an option: "--frames -5" hands "-5" to the number check. With nothing left it
        // returns none and i stays put.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--frames") {
            auto text = value();
            // A missing value and one that is no number both become none here, so one message
            // covers both. The other options that take a number work the same way.
            auto frames = text ? engine::text::ParseInt(*text) : std::nullopt;
            if (!frames || *frames < 0) return {std::nullopt, "--frames needs a whole number of frames"};
            options.frames = *frames;
        } else if (arg == "--step") {
            auto text = value();
            auto step = text ? engine::text::ParseDouble(*text) : std::nullopt;
            // Written as "not above 0" so that a NaN is refused too, since it is never above 0.
            if (!step || !(*step > 0) || *step > 1)
                return {std::nullopt, "--step needs seconds per frame, above 0 and at most 1"};
            options.step = *step;
        } else if (arg == "--window" || arg == "--window-size") {
            // --window-size is the same option under its older name.
            auto text = value();
            auto size = text ? ParseSize(*text) : std::nullopt;
            if (!size)
                return {std::nullopt, arg + " needs WIDTHxHEIGHT in pixels, each side from " +
                                          std::to_string(kMinWindowSide) + " to " +
                                          std::to_string(kMaxWindowSide) + ", such as 540x960"};
            std::tie(options.windowWidth, options.windowHeight) = *size;
        } else if (arg == "--quarter-shots") {
            auto text = value();
            if (!text || text->empty())
                return {std::nullopt, "--quarter-shots needs the pictures' path prefix"};
            options.quarterShots = *text;
        } else if (arg == "--picture-only") {
            options.pictureOnly = true;
        } else if (arg == "--data-dir") {
            auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--data-dir needs a folder"};
            options.dataDir = *text;
        } else if (arg == "--screenshot") {
            auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--screenshot needs a file name"};
            options.screenshot = *text;
        } else if (arg == "--world") {
            auto text = value();
            auto world = text ? engine::text::ParseInt(*text) : std::nullopt;
            if (!world || *world < 1) return {std::nullopt, "--world needs a world number from 1"};
            options.world = *world;
        } else if (arg == "--steer") {
            auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--steer needs a steering file"};
            options.steer = *text;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--trace-hash") {
            options.traceHash = true;
        } else if (arg == "--audio-peak") {
            options.audioPeak = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--after-run") {
            auto text = value();
            if (!text || text->empty())
                return {std::nullopt, "--after-run needs a button of the result screen"};
            options.afterRun = *text;
        } else if (arg == "--script") {
            auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--script needs a road script"};
            options.script = *text;
        } else if (arg == "--level-server") {
            auto text = value();
            // The word for no server is tested first, because the address check would refuse it. A
            // missing value does not equal it and falls to the error. An address gets a final
            // slash unless it has one, so later code can append to it directly; the word is kept
            // bare.
            if (text == kNoLevelServer)
                options.levelServer = *text;
            else if (!text || !IsServerAddress(*text))
                return {std::nullopt, "--level-server needs an http or https address, or none"};
            else
                options.levelServer = text->ends_with('/') ? *text : *text + "/";
        } else if (arg == "--soak") {
            auto text = value();
            auto runs = text ? engine::text::ParseInt(*text) : std::nullopt;
            if (!runs || *runs < 1) return {std::nullopt, "--soak needs a number of runs from 1"};
            options.soak = *runs;
        } else if (arg == "--seed") {
            auto text = value();
            auto seed = text ? engine::text::ParseInt(*text) : std::nullopt;
            if (!seed || *seed < 0) return {std::nullopt, "--seed needs a whole number from 0"};
            options.seed = static_cast<uint32_t>(*seed);
            seedGiven = true;
        } else if (arg == "--layout") {
            auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--layout needs a file name"};
            options.layout = *text;
        } else if (arg == "--developer-node") {
            options.developerNode = true;
        } else if (arg == "--ads" || arg == "--pay") {
            auto text = value();
            if (!text || text->empty()) return {std::nullopt, arg + " needs a mode"};
            (arg == "--ads" ? options.adsMode : options.payMode) = *text;
        } else {
            return {std::nullopt, "unknown option: " + arg};
        }
    }
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (!options.script.empty() && (!options.steer.empty() || options.world > 0))
        return {std::nullopt, "--script plays the whole road: its own steer steps, no --steer or --world"};
    // A steering file with no world plays world 1. The pass refuses "--world 0", so 0 can only
    // mean that no world was named.
    if (!options.steer.empty() && options.world == 0) options.world = 1;
    if (!options.afterRun.empty() && options.steer.empty())
        return {std::nullopt, "--after-run needs --steer"};
    if (options.traceHash && options.steer.empty()) return {std::nullopt, "--trace-hash needs --steer"};
    if (seedGiven && options.soak == 0) return {std::nullopt, "--seed needs --soak"};
    if (options.soak > 0 && (!options.steer.empty() || !options.script.empty() || options.world > 0))
        return {std::nullopt, "--soak chooses its own worlds and steering"};
    // Only an explicit 0 is refused: without --frames the field is -1 and passes.
    if (!options.screenshot.empty() && options.frames == 0)
        return {std::nullopt, "--screenshot needs at least one frame"};
    if (!options.screenshot.empty() && options.headless)
        return {std::nullopt,
                "--screenshot needs a window: it is a picture of the window, not of --headless"};
    // Measured frame times would follow the drawing's speed: the undrawn
    // frames would run the game on at another pace than the drawn ones.
    if (options.pictureOnly && (options.screenshot.empty() || options.step == 0))
        return {std::nullopt, "--picture-only needs --screenshot and --step"};
    if (!options.quarterShots.empty() && (options.steer.empty() || options.headless))
        return {std::nullopt, "--quarter-shots needs --steer and a window"};
    // An empty error goes with filled options. --help and --version come this far as well, so they
    // do not excuse a mistake elsewhere on the command line.
    return {options, ""};
}

std::string UsageText() {
    return kUsageText;
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the folder would be
    // "/rollingbeat", at the root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/rollingbeat";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/rollingbeat";
    // With neither variable the folder is relative, so it depends on the directory the game is
    // started from.
    return ".rollingbeat";
}

}  // namespace app
