#pragma once
// The score of a world's music track, made from the world's design data: a
// beat on every BeatLength-th row of the track (the rows where beat-driven
// obstacles begin their cycles), timed by the ball's speed along the world,
// and one section per colour theme along it. The track starts with the run,
// when the ball stands on its starting row, and covers the world's goal
// length and a short stretch after it.

#include <optional>
#include <string>
#include <vector>

namespace tools::music {

// The run's global time scale: the ball moves in game time, the music plays
// in real time.
inline constexpr double kRunTimeScale = 1.25;
// The row the ball stands on when the run, and the music, start.
inline constexpr int kStartRow = 2;
inline constexpr int kBeatsPerBar = 4;
// Beats played after the bar that holds the goal row (the world's end
// stretch), and the seconds the last chord rings after the last beat.
inline constexpr int kTailBeats = 8;
inline constexpr double kReleaseSeconds = 2.5;

struct Section {
    int firstBeat = 0;  // a bar's first beat
    int themeNumber = 0;
};

struct Score {
    int world = 0;
    float beatLength = 0;           // rows per beat
    std::vector<double> beats;      // seconds into the track of every beat, ascending
    int goalBeat = 0;               // the first beat at or past the world's goal row
    std::vector<Section> sections;  // by first beat, the first at beat 0
    double length = 0;              // seconds: the last beat plus the release

    // Seconds into the track of a fractional beat (between two beats, in
    // proportion).
    double TimeOfBeat(double beat) const;
};

// Seconds of real time from the start of the run until the ball reaches the
// row, by the world's speed per row (the speed the run gives the ball on
// each row).
double SecondsToRow(int world, double row);

// The score of a world (1-based); none, with the reason, for a world the
// design has no record, goal length or beat for.
std::optional<Score> ScoreOf(int world, std::string& error);

}  // namespace tools::music
