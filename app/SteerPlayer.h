#pragma once
// Plays a run from a steering file, as a finger would: once the run waits
// for its first press it presses the middle of the screen, then moves the
// finger so that the steering aims at each line's column from that line's
// time on (seconds of game time since the press). When the run is over it
// prints the outcome (finished or died, the row reached, score, gems and
// crowns) and quits.
//
// After the run it declines the continue offers (their close buttons),
// waits for the result screen, prints the buttons it shows
// and, when asked, taps one of them and prints where the game went: the
// next run set up (its world and small level) or the menu.
//
// The file: one "seconds column" pair a line (columns 0 to 4, times rising),
// with "#" starting a comment. A line "seconds pause" presses the back key at
// that time instead, which pauses the run, and the run then stays paused (a
// picture of the pause: give the run a frame count).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TraceHash.h"
#include "engine/core/Behaviour.h"

namespace app {

struct SteerStep {
    float seconds = 0;
    int column = 2;
    bool pause = false;  // presses the back key (pauses the run) instead of moving
};

// The steps of a steering file's text; none, with the reason, when a line
// is not a time and a column (or "pause"), a column lies outside 0 to 4 or
// the times fall.
std::optional<std::vector<SteerStep>> ParseSteering(const std::string& text, std::string* error);

// One run played by steering steps, a frame at a time: once the run waits
// for its first press it presses the middle of the screen, then aims the
// finger at each step's column from its time on, and when the run is over
// it lifts the finger and prints the outcome line. The steering player
// plays its one run with it, the road player every run a script steers.
// With traceHash, the outcome line is followed by the fingerprint of the
// rows the ball entered and the outcomes so far (TraceHash).
class Steering {
public:
    enum class Progress { Waiting, Rolling, Over };
    Steering() = default;
    Steering(std::vector<SteerStep> steps, bool trace, bool traceHash = false)
        : m_steps(std::move(steps)), m_trace(trace), m_traceHash(traceHash) {}
    // The frame's step; Over from the frame the run ended in on.
    Progress Step();
    Progress progress() const { return m_progress; }
    // Whether the run that ended reached the world's end (else it died).
    bool finished() const { return m_finished; }
    int row() const { return m_row; }

private:
    void EnterRow(int row);
    void Pause();
    void EndRun();
    std::vector<SteerStep> m_steps;
    bool m_trace = false;
    bool m_traceHash = false;
    TraceHash m_hash;
    Progress m_progress = Progress::Waiting;
    size_t m_next = 0;
    int m_lastRow = -1;
    int m_column = 2;
    bool m_finished = false;
    int m_row = 0;
    int m_quarter = 0;            // the quarter whose picture is due, 0: none
    bool m_paused = false;        // a pause step paused the run
    bool m_pauseKeyDown = false;  // its back key, up on the next frame
    float m_unstartedFor = 0;     // real seconds since a press that started no run
};

class SteerPlayer : public engine::Behaviour {
public:
    // Starts playing the steps (an object of its own, kept across scenes);
    // with trace, a line for every row the ball enters (row, x, seconds);
    // with traceHash, the run's fingerprint after its outcome line.
    // afterRun names the result screen's button to tap; empty: none.
    static void Install(std::vector<SteerStep> steps, bool trace = false, std::string afterRun = {},
                        bool traceHash = false);
    void Update() override;
    // A replay plays the same run every time: the random tiles and the crown
    // pool, which draw from the system's entropy in play, are seeded too.
    static void SeedRuns();

    // The finger's x, in pixels, at which the steering aims at x (the
    // inverse of the steering's own mapping).
    static float FingerFor(float x);
    // Declines one open continue offer by its close button, printing which;
    // false when none is open.
    static bool DeclineContinueOffer();
    // The outcome line printed at the end of the run.
    static std::string OutcomeText();
    // Prints where the run stands when the frames ran out before its end;
    // false when the run never started, its reason (the run was not set up,
    // or no press started it, and the screen in front) on the error output.
    static bool ReportUnfinished();
    static inline bool reported = false;
    // Called as the ball enters the row at a quarter (1), a half (2) and
    // three quarters (3) of a world with an end; none: nothing.
    static inline std::function<void(int quarter)> OnQuarterPassed;
    // Seconds of game time since the run's first press.
    static inline float seconds = 0;

    Steering m_steering;
    std::string m_afterRun;

private:
    enum class Phase { Steering, Result, AfterTap, OnMenu, Done };
    void OnResult();
    void OnAfterTap();
    void OnMenu();
    void Stop();
    float m_waited = 0;
    // The result screen that showed in the last frame of the result phase
    // (none before one opens): the settling is timed from its opening.
    const std::string* m_resultShown = nullptr;
    Phase m_phase = Phase::Steering;
};

}  // namespace app
