#pragma once
// Plays many runs back to back in one process, steered at random, to shake
// out faults that only long play meets. A seeded generator chooses each
// run's world and its steering (a new column every fraction of a second,
// so most runs end within seconds and a few go far), so the same seed plays
// the same runs. Each run is played by a Steering of the steering player
// and ends by death or at the world's end; a controls tutorial over its
// start is dismissed, its continue offers are declined, and its main result
// screen's way on is taken: the play button when the next run is of the same
// world, else the way back to the menu, where the headless player enters
// the next world by its card.
//
// It prints a line per run (world, outcome, row, seconds), then a summary
// and the stored values that a later opening of the store must still hold,
// and quits. A run that is not set up, does not start or end, or finds no
// way on (an offer that stays however often it is taken, frames that run
// out) stops the soak with a line that says where, and failed() turns true.

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "HeadlessPlayer.h"
#include "SteerPlayer.h"
#include "engine/core/Behaviour.h"

namespace app {

class SoakPlayer : public engine::Behaviour {
public:
    // The settings keys (plain texts) whose values the soak prints at its
    // end, for a check of the store after it.
    static constexpr const char* kStoredKeys[] = {"KEY_ENTER_LEVEL_NUM_PER_DAY"};

    // Starts playing the runs (an object of its own, kept across scenes),
    // with a headless player that enters each run's world from the menu.
    static void Install(int runs, uint32_t seed);
    void Update() override;
    static bool failed() { return s_failed; }
    // When the frames ran out before the soak ended: a stop line naming the
    // screen in front, and failed() turns true.
    static void ReportUnfinished();

private:
    enum class Phase { Playing, Result, AfterTap, Done };
    struct Outcome {
        int world = 0;
        bool finished = false;
        int row = 0;
    };

    int DrawWorld();
    // The next run's steering, drawn whole before it starts.
    std::vector<SteerStep> DrawSteering();
    void StartRun();
    void OnPlaying();
    void OnResult();
    void OnAfterTap();
    void EndRun();
    void Fail(const std::string& why);
    void Stop();
    void PrintSummary() const;

    // Taps an offer of a failed tower run that leads on; stops the soak
    // when the same one was taken too often on one way to the result.
    bool TakeTowerOffer();

    static inline bool s_failed = false;
    static inline engine::Ref<SoakPlayer> s_playing;
    std::mt19937 m_random;
    int m_runs = 0;
    engine::Ref<HeadlessPlayer> m_headless;
    std::vector<Outcome> m_outcomes;
    Phase m_phase = Phase::Playing;
    int m_world = 1;
    std::vector<SteerStep> m_steps;
    Steering m_steering;
    float m_waited = 0;
    float m_pressedFor = 0;
    int m_videos = 0;
    // Taps of each tower offer since the run ended.
    std::map<std::string, int> m_offerTaps;
};

}  // namespace app
