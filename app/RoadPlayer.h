#pragma once
// Plays a road script (RoadScript.h) as a player would, a step at a time,
// from the start of the game: waits for screens, taps their buttons, touches
// and drags the screen through the input feed (so the UI toolkit's own hit
// test decides what is under the finger), presses the back key, plays runs
// by steering files, checks their outcome, reports what the player keeps
// and closes the game. Every screen that opens is listed by the launcher.
//
// A step that cannot be done ends the script with
// "rollingbeat: script line N: ..." and the game closes; Failed() then
// tells the launcher to exit with an error. So does a script whose frames
// ran out, or whose game closed, before its last step.

#include <string>
#include <vector>

#include "RoadScript.h"
#include "SteerPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/InputField.h"

namespace app {

class RoadPlayer : public engine::Behaviour {
public:
    // Reads the script and every steering file it names (from the script's
    // folder) and starts playing it (an object of its own, kept across
    // scenes). False, with the reason, when a file cannot be read or is wrong.
    static bool Install(const std::string& scriptPath, std::string* error);
    void Update() override;
    void OnApplicationQuit() override;

    // The script failed (or was left unfinished, once ReportUnfinished ran).
    static bool Failed() { return failed; }
    // After the main loop: a script not played to its end fails, naming
    // the step it stood at.
    static void ReportUnfinished();

    // The longest a steered run may take to wait for its first press.
    static constexpr float kRunWaitSeconds = 60;

private:
    // Runs the current step's frame; true once the step is done.
    bool Run(const RoadStep& step);
    bool RunSteer(const RoadStep& step);
    bool RunExpect(const RoadStep& step);
    void Fail(const RoadStep& step, const std::string& message);
    void Finish();

    std::vector<RoadStep> m_steps;
    // The steering of each steer step, by step index (empty for the others).
    std::vector<std::vector<SteerStep>> m_steerings;
    size_t m_index = 0;
    int m_frame = 0;                     // frames the current step has run
    float m_elapsed = 0;                 // real seconds the current step has run
    Steering m_steering;                 // the run of the current steer step
    engine::Ref<ui::Input> m_typedInto;  // the field of the current type step
    bool m_steered = false;              // a run was steered to its end
    bool m_finished = false;
    int m_row = 0;
    bool m_done = false;

    static inline bool installed = false;
    static inline bool failed = false;
    static inline bool done = false;
    // The step under way, for the report of an unfinished script.
    static inline int pendingLine = 0;
    static inline std::string pendingCommand;
};

}  // namespace app
