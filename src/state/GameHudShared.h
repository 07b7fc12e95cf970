#pragma once
// The shared half of the in-run display: the counters the flying pickup
// icons head for, which the HUD's set-up finds under its items panel, and the
// score manager's saves display and the granting of lives. The HUD itself
// is game::GameHud (run/GameHud.h).

#include <functional>

#include <functional>

#include "engine/core/Transform.h"

namespace game::shared {

class GameHud {
public:
    static inline engine::Ref<engine::Transform> crowns;
    static inline engine::Ref<engine::Transform> balls;
    static inline engine::Ref<engine::Transform> shields;
    // The run has just finished its world: the HUD's end set-up (ShowHud)
    // found the last stored percentage of the run's kind above 99. The
    // end-of-run router reads it.
    static inline bool worldJustCompleted = false;
    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct OutcomeAnswers {
        // The last stored percentage of the run's kind (weekly, small level or
        // world). The outcome answers once installed; without it none is stored.
        std::function<int()> LastRunPercentSource;
    };
    static inline OutcomeAnswers outcomeAnswers;

    // The saves display of the score manager: it shows nothing.
    static void SetSaves(int /*lives*/, float /*livesAsFloat*/) {}
    static void DisplaySmashedProgress(int score) {
        if (answers.DisplaySmashedProgressHandler) answers.DisplaySmashedProgressHandler(score);
    }
    // Set all at once by InstallRun() (run/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Writes the Smashed mode's score into the HUD. The HUD answers through
        // this handler once it is installed; without a HUD nothing shows.
        std::function<void(int score)> DisplaySmashedProgressHandler;
        // Adds n lives; the inventory and the purchase answer grant lives this
        // way. The HUD sets the handler (InstallRun), which also ends its
        // get-lives state; without it the lives manager adds them alone.
        std::function<void(int n)> AddBallsHandler;
    };
    static inline Answers answers;
    static void AddBalls(int n);
};

}  // namespace game::shared
