#pragma once
// The in-run display drawn in the game scene with text meshes and scene
// nodes (not the screen framework's widgets): the progress percentage, the
// weekly run score, the panel of items collected in the run (crowns, lives,
// shields, each with an icon that flies from the ball to its counter), the
// gem panel and the pause button. It also keeps the HUD state of the run,
// which drives the unpause count-down, the get-lives clock and the tutorial
// cool-down, and it holds the lives rewards (video, recharge, purchase) and
// the start-up recharge check. The screens around a run (pause view, prompt,
// get-lives screen, results) call into it. All its state is class-wide.
//
// The counters the flying pickup icons head for and the granting of lives
// that lower libraries ask for are its shared half, shared::GameHud
// (state/GameHudShared.h).
//
// The item counters exist only in worlds with random crowns; every display
// skips a text mesh that is missing.

#include <functional>
#include <map>
#include <memory>

#include "collections/SmartDict.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Renderer.h"
#include "scene_helpers/ButtonUtils.h"
#include "scene_helpers/ClockUtils.h"
#include "state/BallShared.h"
#include "state/GameHudShared.h"

namespace game {

// The HUD's parts by name, the keys of the scene's HUD map; the run fills
// ScoreText, PauseButton, InGameAchieve, InGameAchieveDia and scoreSmashed.
enum class HudPart {
    Background = 0,
    GameplayTop = 1,
    GameOverGroup = 2,
    GetLivesGroup = 3,
    PausedGroup = 4,
    ScoreText = 5,
    ScoreGroup = 6,
    DebugText = 7,
    DebugButton = 8,
    ProgressGroup = 9,
    ProgressOffsetGroup = 10,
    ProgressText = 11,
    ProgressTextShadow = 12,
    ProgressPercentSymbol = 13,
    ProgressPercentSymbolShadow = 14,
    ProgressBar = 15,
    GemsGroup = 16,
    GemsText = 17,
    GemsTextShadow = 18,
    GemsTotalText = 19,
    GemsTotalTextShadow = 20,
    GemsIcon = 21,
    GemsIconShadow = 22,
    SavesBar = 23,
    SavesText = 24,
    LivesText = 25,
    LivesTextShadow = 26,
    NextWorldGroup = 27,
    NextWorldLock = 28,
    NextWorldTitleQuad = 29,
    NextWorldOverlay = 30,
    NextWorldName = 31,
    NextWorldTitle = 32,
    Prompt = 33,
    CameraOverlay = 34,
    GameOverBackgroundOverlay = 35,
    BackButton = 36,
    PlayButton = 37,
    ResumeButton = 38,
    PauseButton = 39,
    NextButton = 40,
    RecordButton = 41,
    GetBallsButton = 42,
    VideoButton = 43,
    ShopButton = 44,
    GetLivesTitle = 45,
    GetLivesTimeTitle = 46,
    GetLivesTime = 47,
    GetLivesClock = 48,
    PausedTitle = 49,
    Tutorial = 50,
    TutorialTitle = 51,
    TutorialMessage = 52,
    TutorialButton = 53,
    InGameAchieve = 54,
    InGameAchieveDia = 55,
    scoreSmashed = 56,
};

class GameHud : public shared::GameHud {
public:
    using Parts = std::map<HudPart, engine::Ref<engine::Transform>>;

    enum class State {
        Prompt = 0,
        PromptPaused = 1,
        Gameplay = 2,
        GameplayPaused = 3,
        GameplayUnpausing = 4,
        GameplayEnded = 5,
        GameOverShown = 6,
        NextWorldAppearing = 7,
        NextWorldUnlocking = 8,
        NextWorldRevealing = 9,
        NextWorldSelecting = 10,
        NextWorldSelected = 11,
        GetLivesAppearing = 12,
        GetLivesShown = 13,
        GetLivesDisappearing = 14,
        TutorialShown = 15,
        Finished = 16,
    };

    // The unpause count-down and the tip's cool-down, in seconds of game
    // time.
    static constexpr float UnpauseSeconds = 2.75f;
    static constexpr float TutorialCooldownSeconds = 1.5f;
    // The working aspect ratio the pause button is placed for.
    static constexpr float WorkingAspectRatio = 0.5623053f;
    // The stored recharge seconds last used by the get-lives clock.
    static constexpr const char* RLRecSecs = "RLRecSecs";
    // The unlimited-lives product.
    static constexpr int UnlimitedLivesProduct = 14;

    static inline State state = State::Gameplay;
    static inline engine::Ref<engine::TextMesh> score, score_Smashed;
    static inline engine::Ref<engine::Transform> ingameAchieve, ingameAchieveDia;
    static inline engine::Ref<engine::TextMesh> crownNum, ballNum, shieldNum, diaNum;
    // The flying icons: 0 crown, 1 life, 2 shield.
    static inline std::map<int, engine::Ref<engine::GameObject>> MoveIcons;
    static inline ArrayUtils::SmartDict<ButtonUtils::Name, ButtonUtils::ButtonRef> buttons{false};
    static inline float unpauseTimer = 0;
    // The unpause count-down runs; the back key is ignored meanwhile.
    static inline bool isCountdown = false;
    static inline bool tutorialDismissable = false;
    static inline float tutorialCooldownTimer = 0;
    // The get-lives count-down, owned by the get-lives screen.
    static inline engine::Ref<ClockUtils> getLivesClockUtils;
    static inline bool getLivesTimeIsFake = false;
    static inline engine::Ref<shared::Ball> theBall;

    // The get-lives screen's clock. The screen answers once it is
    // registered; without it there is no clock to count down.
    // Set by InstallScreensHud().
    static inline std::function<engine::Ref<ClockUtils>()> GetLivesClockSource;

    // ---- set-up and states (GameHud.cpp) ----
    static void Initialize(const Parts& hudParts, engine::Ref<shared::Ball> ball);
    static void HideHud() { state = State::Gameplay; }
    static void ActiveMainUI(bool active);
    static void ShowPrompt();
    static void OnGameplayStart();
    static void OnGameplayEnd() { state = State::GameplayEnded; }
    static void ShowHud() { ConfigureHud(true); }
    static void ConfigureHud(bool fullSetup);
    static void ShowGetLives();
    static void SetGetLivesAppearing() { state = State::GetLivesAppearing; }
    static void LivesClockUtilsInitialize();
    static void ShowTutorial();
    static void HidePause() { state = State::Gameplay; }
    static void Resume();
    static void UpdateHud();
    // The press test during a run: the pause button pauses through the HUD
    // screen; a press never ends the run, so the answer is always false.
    static bool CheckButtons(ButtonUtils::Name& buttonPressed);

    // ---- displays (GameHudDisplays.cpp) ----
    static void DisplayProgress(int progressPercentage, float progressPercentAsFloat);
    static void DisplaySmashedProgress(int score);
    static void DisplayCrowns(int crown);
    static void DisplayBalls(int ball);
    static void DisplayShields(int shield);
    static void DisplayDia(int dia);
    static void SetInGameAchieveActive(bool active);
    static void SetInGameAchieveDiaActive(bool active);
    static void MoveIcon(int type);
    static void EnsureNotificationsAreSet() {}

    // ---- lives (GameHudLives.cpp) ----
    static void CheckBallsHaveRecharged();
    static void RewardForVideo(bool rewardEarned);
    static void RewardForRecharge();
    static void AddBalls(int ballsToAdd);
    static void RememberLastRechargeSeconds(float seconds);
    static void TryPurchase(bool proceed);
    static void OnPurchaseFailed(int response);

    // Every class-wide member back to its state when the class loads
    // (tests).
    static void ResetForTests();

private:
    static void ConfigureGetLivesMenu();
};

// The items panel's fade: shown afresh by a pickup, it fades out from 2.5 s
// and hides itself at 3.5 s.
class InGameAchieve : public engine::Behaviour {
public:
    static constexpr float FadeStart = 2.5f;
    static constexpr float HideAt = 3.5f;
    static constexpr float FadeSpeed = 5;

    std::string colorName = "_Color";
    engine::Color m_Color = engine::Color::white();
    std::vector<engine::Ref<engine::Renderer>> m_Icon;
    std::vector<engine::Ref<engine::TextMesh>> m_Num;
    float time = 0;

    void OnEnable() override;
    void Update() override;

private:
    void ApplyColor();
};

}  // namespace game
