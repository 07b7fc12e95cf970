#pragma once
// A road script: what a player does from the start of the game, one command
// a line, for the road player to do in order. "#" starts a comment; the
// first command names the format, "road 1". Screen names are the names the
// screens are registered under, objects the names in a screen's template,
// positions pixels from the bottom-left corner of the screen, times real
// seconds.
//
//   road 1                      the format and its version
//   wait SCREEN [SECONDS]       until the screen is open (default 30 s);
//                               the script fails when it does not open
//   tap SCREEN OBJECT           a tap on an object of the open screen
//   touch X Y                   a finger's tap at a position of the screen
//   drag X1 Y1 X2 Y2 [SECONDS]  a finger pressed at the first position,
//                               moved to the second over the time (0.3 s),
//                               lifted there
//   type TEXT                   types the text (the rest of the line, any
//                               script) into the selected text field, as
//                               a keyboard does: \b is Backspace, \n
//                               Return, \\ a backslash; the script fails
//                               when no field is selected (tap it first);
//                               it prints what the field then holds
//   back                        the back key
//   sleep SECONDS               nothing for a while
//   later SECONDS               the wall clock moves on by whole seconds at
//                               once, as though the player came back that
//                               much later (the unlock video's ten minutes,
//                               a reward window's six hours); frames and
//                               the run do not move
//   clock DATE TIME             the wall clock set to that local time
//                               ("2020-02-10 12:00:00", years 2000 to
//                               2099), as though the player's device had
//                               that date: a dated offer or a week of the
//                               competition met at its time
//   steer FILE                  plays the run by a steering file (its path
//                               from the script's folder) to its end
//   expect finished|died [ROW]  the outcome of the last run steered
//   report                      prints what the player keeps: each world's
//                               record, lives and items, the settings,
//                               the leaderboard name
//   close                       closes the game, as closing its window does
//   see SCREEN TEXT             until a shown label of the open screen
//                               holds the text (the rest of the line,
//                               spaces and all; a price, an amount, a
//                               toast's words), at most 5 s; the script
//                               fails naming what its labels show
//   open SCREEN                 opens a screen by its name, as the game's
//                               code does, with the data the game would
//                               hand it there (GalleryOpen.h; developer
//                               builds: the screens' gallery)

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace app {

struct RoadStep {
    enum class Kind {
        Wait,
        Tap,
        Touch,
        Drag,
        Type,
        Back,
        Sleep,
        Later,
        Clock,
        Steer,
        Expect,
        Report,
        Close,
        Open,
        See
    };
    Kind kind = Kind::Sleep;
    int line = 0;            // the script line, from 1
    std::string screen;      // wait, tap, open, see
    std::string object;      // tap
    std::string file;        // steer: the path as written
    std::string text;        // type: what it types, escapes read; clock: the time as written; see
    engine::Vector2 from;    // touch, drag
    engine::Vector2 to;      // drag
    float seconds = 0;       // wait: the time limit; drag: its length; sleep; later
    bool finished = true;    // expect: finished (else died)
    std::optional<int> row;  // expect: the row the run ended on
    int64_t localTicks = 0;  // clock: the local time, in ticks of 100 ns since 0001-01-01
};

// The command word of a step's kind ("wait", "tap", ...).
const char* CommandName(RoadStep::Kind kind);

// The default time limit of a wait and length of a drag, and the time a
// see waits for its text.
inline constexpr float kRoadWaitSeconds = 30;
inline constexpr float kRoadSeeSeconds = 5;
inline constexpr float kRoadDragSeconds = 0.3f;

// The steps of a script's text; none, with "line N: the reason", when a
// line is no command of the table above, its arguments are wrong or
// missing, or the text does not start with the format line.
std::optional<std::vector<RoadStep>> ParseRoadScript(const std::string& text, std::string* error);

}  // namespace app
