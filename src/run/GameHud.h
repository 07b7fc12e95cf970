#pragma once
// The in-run display drawn in the game scene. The counters the flying pickup
// icons head for are its shared half, shared::GameHud (state/GameHud.h).
//
// So far only the parts the level's build hands it and the calls of the
// build, the pre-run and the run's start are here, and they do nothing yet:
// the text meshes, the buttons, the count-downs and the tutorial join this
// class with the in-run HUD.

#include <map>

#include "engine/Transform.h"
#include "state/Ball.h"
#include "state/GameHud.h"

namespace game {

// The HUD's parts by name; the run hands it the five of the scene.
enum class HudPart {
    ScoreText = 5,
    PauseButton = 39,
    InGameAchieve = 54,
    InGameAchieveDia = 55,
    scoreSmashed = 56,
};

class GameHud : public shared::GameHud {
public:
    using Parts = std::map<HudPart, engine::Ref<engine::Transform>>;

    static void Initialize(const Parts& /*hudParts*/, engine::Ref<shared::Ball> /*ball*/) {}
    static void HideHud() {}
    static void ActiveMainUI(bool /*active*/) {}
    static void ShowGetLives() {}
    static void ShowTutorial() {}
    static void OnGameplayStart() {}
    static void DisplayProgress(int /*percentage*/, float /*progress*/) {}
    static void DisplayDia(int /*gems*/) {}
    static void HidePause() {}
    static void OnGameplayEnd() {}
    // The end state: whether the run has just finished its world.
    static void ShowHud() { worldJustCompleted = LastRunPercentSource && LastRunPercentSource() > 99; }
    static void DisplaySmashedProgress(int /*score*/) {}
    static void DisplayCrowns(int /*crown*/) {}
    static void DisplayBalls(int /*ball*/) {}
    static void DisplayShields(int /*shield*/) {}
    static void RewardForVideo(bool /*rewardEarned*/) {}
    // Whether a press hit a HUD button that ends the game; the pause button
    // is handled inside. No button ends the game.
    static bool CheckButtons(bool& gameOverButtonPressed) {
        gameOverButtonPressed = false;
        return false;
    }
};

}  // namespace game
