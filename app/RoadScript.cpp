/*
 * Reads a road script's text into a list of steps, or into one error that names the line. Each
 * line loses its comment and is split into words; after the format line, a table of commands gives
 * the line's kind and the number of arguments it takes, and its values are then checked. The first
 * bad line ends the parse, so a caller gets the full list or none. RoadPlayer relies on the ranges
 * checked here and does not test them again.
 */
#include "RoadScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "engine/core/Text.h"
#include "framework/DateTime.h"

namespace app {

namespace {

// Serves the error messages only. The parser compares the two words itself, so a new version has
// to change both places.
constexpr const char* kFormatLine = "road 1";
// The longest a wait, a drag or a sleep may take: a script that asks for
// more is mistyped (a frame count, milliseconds).
constexpr float kLongestSeconds = 600;
// The longest the clock may be moved on at once: thirty days.
constexpr float kLongestLater = 30 * 24 * 3600;

// The counts leave out the command word. For type and see they apply after the rest of the line
// has been joined into one argument.
struct Command {
    RoadStep::Kind kind;
    size_t least, most;  // the arguments it takes
    const char* usage;
};

// Built at the first call and then shared. Each kind has one name here, which lets CommandName
// search the table backwards. A new command needs its row here, its case in StepOf and its case in
// RoadPlayer::Run.
const std::map<std::string, Command, std::less<>>& Commands() {
    using Kind = RoadStep::Kind;
    static const std::map<std::string, Command, std::less<>> commands = {
        {"wait", {Kind::Wait, 1, 2, "wait SCREEN [SECONDS]"}},
        {"tap", {Kind::Tap, 2, 2, "tap SCREEN OBJECT"}},
        {"touch", {Kind::Touch, 2, 2, "touch X Y"}},
        {"drag", {Kind::Drag, 4, 5, "drag X1 Y1 X2 Y2 [SECONDS]"}},
        {"type", {Kind::Type, 1, 1, "type TEXT"}},
        {"back", {Kind::Back, 0, 0, "back"}},
        {"sleep", {Kind::Sleep, 1, 1, "sleep SECONDS"}},
        {"later", {Kind::Later, 1, 1, "later SECONDS"}},
        {"clock", {Kind::Clock, 2, 2, "clock YYYY-MM-DD HH:MM:SS"}},
        {"steer", {Kind::Steer, 1, 1, "steer FILE"}},
        {"expect", {Kind::Expect, 1, 2, "expect finished|died [ROW]"}},
        {"report", {Kind::Report, 0, 0, "report"}},
        {"close", {Kind::Close, 0, 0, "close"}},
        {"open", {Kind::Open, 1, 1, "open SCREEN"}},
        {"see", {Kind::See, 2, 2, "see SCREEN TEXT"}},
    };
    return commands;
}

// 0 is allowed, for a wait or a sleep that takes no time; a drag refuses it for itself. A NaN
// would pass both range tests, so isfinite has to catch it.
std::optional<float> Seconds(const std::string& text) {
    const auto value = engine::text::ParseFloat(text);
    if (!value || !std::isfinite(*value) || *value < 0 || *value > kLongestSeconds) return std::nullopt;
    return value;
}

std::optional<float> Pixel(const std::string& text) {
    const auto value = engine::text::ParseFloat(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The ticks since 0001-01-01 00:00:00 of "YYYY-MM-DD" and "HH:MM:SS" in
// the years 2000 to 2099; none for another form or a field out of range.
std::optional<int64_t> ClockTicks(const std::string& date, const std::string& time) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The tail is read only when something follows the last field, and sscanf then returns 4
    // instead of 3. "2024-1-005" has the right ten characters, yet gives day 00 and the tail 5,
    // and is refused.
    if (date.size() != 10 || time.size() != 8 ||
        std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3 ||
        std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &hour, &minute, &second, &tail) != 3 || year < 2000 ||
        year > 2099)
        return std::nullopt;
    const auto when = game::DateTime::FromParts(year, month, day, hour, minute, second);
    if (!when) return std::nullopt;
    return when->ticks;
}

// The typing a type line gives: its text with \b (Backspace), \n (Return)
// and \\ (a backslash) read; none for another backslash.
std::optional<std::string> Typed(std::string_view text) {
    std::string typed;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            typed += text[i];
            continue;
        }
        // A backslash at the very end has no next character; the zero put in its place matches no
        // escape, so the line is refused.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next == 'b')
            typed += '\b';
        else if (next == 'n')
            typed += '\n';
        else if (next == '\\')
            typed += '\\';
        else
            return std::nullopt;
        // Steps over the escape's second character: ab\bc is five characters in the script and
        // types four keys: a, b, Backspace and c.
        ++i;
    }
    return typed;
}

// The step of one command line; the reason in error when it is wrong.
std::optional<RoadStep> StepOf(const std::vector<std::string>& words, std::string& error) {
    const auto command = Commands().find(words[0]);
    if (command == Commands().end()) {
        error = "no command \"" + words[0] + "\"";
        return std::nullopt;
    }
    const Command& form = command->second;
    const std::vector<std::string> args(words.begin() + 1, words.end());
    // The counts are settled here, so the cases below read their required arguments without a test
    // and check the size only before an optional one.
    if (args.size() < form.least || args.size() > form.most) {
        error = std::string("it takes ") + form.usage;
        return std::nullopt;
    }
    RoadStep step;
    step.kind = form.kind;
    using Kind = RoadStep::Kind;
    switch (form.kind) {
        case Kind::Wait:
            step.screen = args[0];
            step.seconds = kRoadWaitSeconds;
            if (args.size() > 1) {
                const auto seconds = Seconds(args[1]);
                if (!seconds) {
                    error = "a wait's limit is seconds from 0 to 600";
                    return std::nullopt;
                }
                step.seconds = *seconds;
            }
            break;
        case Kind::Tap:
            step.screen = args[0];
            step.object = args[1];
            break;
        case Kind::Open:
            step.screen = args[0];
            break;
        case Kind::See:
            step.screen = args[0];
            step.text = args[1];
            // A see line cannot give a limit of its own, since all further words belong to the
            // text it looks for.
            step.seconds = kRoadSeeSeconds;
            break;
        case Kind::Touch:
        case Kind::Drag: {
            std::optional<float> xy[4];
            // A touch fills the first two positions, a drag all four. The others stay empty and
            // must not be read, which is why step.to is set for a drag only.
            const size_t count = form.kind == Kind::Touch ? 2 : 4;
            for (size_t i = 0; i < count; ++i) {
                xy[i] = Pixel(args[i]);
                if (!xy[i]) {
                    error = "\"" + args[i] + "\" is not a position in pixels";
                    return std::nullopt;
                }
            }
            step.from = engine::Vector2(*xy[0], *xy[1]);
            if (form.kind == Kind::Drag) {
                step.to = engine::Vector2(*xy[2], *xy[3]);
                step.seconds = kRoadDragSeconds;
                if (args.size() > 4) {
                    const auto seconds = Seconds(args[4]);
                    // RoadPlayer divides by this length, so 0 is refused here although Seconds
                    // lets it pass.
                    if (!seconds || *seconds <= 0) {
                        error = "a drag's length is seconds above 0, at most 600";
                        return std::nullopt;
                    }
                    step.seconds = *seconds;
                }
            }
            break;
        }
        case Kind::Sleep: {
            const auto seconds = Seconds(args[0]);
            if (!seconds) {
                error = "a sleep is seconds from 0 to 600";
                return std::nullopt;
            }
            step.seconds = *seconds;
            break;
        }
        case Kind::Later: {
            // Not read with Seconds, whose limit of 600 is far below the thirty days allowed here.
            const auto seconds = engine::text::ParseFloat(args[0]);
            if (!seconds || !std::isfinite(*seconds) || *seconds <= 0 || *seconds > kLongestLater) {
                error = "a later is seconds above 0, at most thirty days (2592000)";
                return std::nullopt;
            }
            // RoadPlayer casts the value to an integer: 1.7 becomes 2 here, where the cast alone
            // would cut it to 1.
            step.seconds = std::round(*seconds);
            break;
        }
        case Kind::Clock: {
            const auto ticks = ClockTicks(args[0], args[1]);
            if (!ticks) {
                error = "a clock is a local time YYYY-MM-DD HH:MM:SS in the years 2000 to 2099";
                return std::nullopt;
            }
            step.localTicks = *ticks;
            step.text = args[0] + " " + args[1];
            break;
        }
        case Kind::Steer:
            step.file = args[0];
            break;
        case Kind::Expect:
            if (args[0] != "finished" && args[0] != "died") {
                error = std::string("it takes ") + form.usage;
                return std::nullopt;
            }
            step.finished = args[0] == "finished";
            if (args.size() > 1) {
                const auto row = engine::text::ParseInt(args[1]);
                if (!row || *row < 0) {
                    error = "\"" + args[1] + "\" is not a row";
                    return std::nullopt;
                }
                // Stays empty when the line gives no row, which RunExpect takes as any row.
                step.row = *row;
            }
            break;
        case Kind::Type: {
            const auto typed = Typed(args[0]);
            if (!typed) {
                error = "a type line's escapes are \\b, \\n and \\\\";
                return std::nullopt;
            }
            step.text = *typed;
            break;
        }
        case Kind::Back:
        case Kind::Report:
        case Kind::Close:
            break;
    }
    return step;
}

}  // namespace

// The pointer belongs to the static table, so it stays valid after the return and the caller must
// not free it.
const char* CommandName(RoadStep::Kind kind) {
    for (const auto& [name, command] : Commands())
        if (command.kind == kind) return name.c_str();
    return "";
}

std::optional<std::vector<RoadStep>> ParseRoadScript(const std::string& text, std::string* error) {
    std::vector<RoadStep> steps;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool formatSeen = false;
    auto fail = [&](const std::string& reason) {
        if (error) *error = "line " + std::to_string(number) + ": " + reason;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the numbers match those an editor
        // shows.
        ++number;
        // Cut before anything else reads the line, so a # cannot be part of the text of a type or
        // see line either.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        if (words.empty()) continue;
        // What a type line types is the rest of the line, spaces and all.
        if (formatSeen && words[0] == "type" && words.size() > 1) {
            // The first "type" in the line is the command itself, so the search starts right after
            // it. In "type  hello world", with two spaces, start is 6 and end is 16, which gives
            // the 11 characters "hello world".
            const size_t start = line.find_first_not_of(" \t", line.find("type") + 4);
            // The word split takes a \r for a space, but the raw line keeps it when the file has
            // Windows line ends, so it has to be trimmed here.
            const size_t end = line.find_last_not_of(" \t\r");
            words = {"type", line.substr(start, end + 1 - start)};
        }
        // What a see line looks for is the rest of the line after its screen.
        if (formatSeen && words[0] == "see" && words.size() > 2) {
            // Searching after "see" finds the screen's own word. In "see Home Level 3" the screen
            // is at 4 and the text starts at 9, which gives "Level 3" as one argument with its
            // inner space kept.
            const size_t screen = line.find(words[1], line.find("see") + 3);
            const size_t start = line.find_first_not_of(" \t", screen + words[1].size());
            const size_t end = line.find_last_not_of(" \t\r");
            words = {"see", words[1], line.substr(start, end + 1 - start)};
        }
        if (!formatSeen) {
            // Words are compared and not the raw line, so extra spaces or a comment beside the
            // format do no harm.
            if (words.size() != 2 || words[0] != "road")
                return fail(std::string("not a road script: it starts with \"") + kFormatLine + "\"");
            if (words[1] != "1")
                return fail("road script version " + words[1] + " is not known (this reads 1)");
            formatSeen = true;
            continue;
        }
        std::string reason;
        auto step = StepOf(words, reason);
        if (!step) return fail(reason);
        step->line = number;
        steps.push_back(std::move(*step));
    }
    if (!formatSeen) {
        number = std::max(number, 1);
        return fail(std::string("not a road script: it starts with \"") + kFormatLine + "\"");
    }
    // Empty when the script has only its format line; RoadPlayer then finishes in its first
    // Update.
    return steps;
}

}  // namespace app
