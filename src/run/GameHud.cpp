// The HUD's set-up, its states and their per-frame steps, and the press test
// of a run.

#include "run/GameHud.h"

#include <string>

#include "config/CrownRandom.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/EventSystem.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "numeric/NumberText.h"
#include "repository/ResourcesManager.h"
#include "run/GameManager.h"
#include "run/ScoreManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/monetisation/ADUtils.h"
#include "themes/MaterialTool.h"

ENGINE_COMPONENT(game::InGameAchieve, "InGameAchieve") {
    type.Field("colorName", &game::InGameAchieve::colorName);
    type.Field("m_Color", &game::InGameAchieve::m_Color);
    // m_Icon and m_Num are parallel lists: ApplyColor walks both with one index, so an icon and
    // its number belong at the same place.
    type.Field("m_Icon", &game::InGameAchieve::m_Icon);
    type.Field("m_Num", &game::InGameAchieve::m_Num);
}

namespace game {

namespace {
// The template of the flying icon of each kind, followed by its kind.
constexpr const char* kMoveIconTemplate = "Prefab/MainGame/MoveIcons";
// The count-down's text ("{0:0.0}"): one decimal, halves away from zero.
constexpr const char* kCountdownPattern = "0.0";

// An empty node gives an empty text, so lookups can be chained: a missing panel leaves its
// children and their texts empty, and later steps skip them.
engine::Ref<engine::TextMesh> TextOf(const engine::Ref<engine::Transform>& node) {
    return node ? node->GetComponent<engine::TextMesh>() : engine::Ref<engine::TextMesh>();
}

engine::Ref<engine::Transform> ChildOf(const engine::Ref<engine::Transform>& node, std::string_view path) {
    return node ? node->Find(path) : engine::Ref<engine::Transform>();
}

void SetActive(const engine::Ref<engine::Transform>& node, bool active) {
    if (node) node->gameObject()->SetActive(active);
}

void Raise(LocalMessageType type) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(type));
}

// The HUD draws no count-down itself but sends the finished text with the message; 2.34 seconds
// goes out as "2.3".
void ShowCountdown(float seconds) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN,
                    NumberText::FormatPattern(seconds, kCountdownPattern)));
}

ButtonUtils::ButtonRef PauseButton() {
    auto& buttons = GameHud::buttons;
    // Initialize adds the pause button only when the HUD has that part, so the key is tested
    // before it is read.
    return buttons.ContainsKey(ButtonUtils::Name::Pause) ? buttons.Item(ButtonUtils::Name::Pause)
                                                         : ButtonUtils::ButtonRef();
}
}  // namespace

void GameHud::Initialize(const Parts& hudParts, engine::Ref<shared::Ball> ball) {
    const auto part = [&hudParts](HudPart name) {
        // A part that was not handed in becomes an empty handle instead of an error, and the code
        // that uses it tests for that.
        const auto found = hudParts.find(name);
        return found != hudParts.end() ? found->second : engine::Ref<engine::Transform>();
    };
    theBall = std::move(ball);
    score = TextOf(part(HudPart::ScoreText));
    score_Smashed = TextOf(part(HudPart::scoreSmashed));
    ingameAchieve = part(HudPart::InGameAchieve);
    ingameAchieveDia = part(HudPart::InGameAchieveDia);
    crowns = ChildOf(ingameAchieve, "Crowns");
    balls = ChildOf(ingameAchieve, "Balls");
    shields = ChildOf(ingameAchieve, "Shields");
    diaNum = TextOf(ChildOf(ingameAchieveDia, "Dia/DiaNum"));
    // The item counters and the flying icons exist only while this switch is on. The diamond text
    // above is looked up either way, though its panel is hidden when the switch is off.
    if (CrownRandom::getCrownRandomEanble()) {
        crownNum = TextOf(ChildOf(crowns, "CrownsNum"));
        ballNum = TextOf(ChildOf(balls, "BallsNum"));
        shieldNum = TextOf(ChildOf(shields, "ShieldsNum"));
        for (int k = 0; k < 3; ++k) {
            const auto source =
                ResourcesManager::Load<engine::Template>(std::string(kMoveIconTemplate) + std::to_string(k));
            if (!source) {
                engine::Log::Error("GameHud: no flying icon template " + std::string(kMoveIconTemplate) +
                                   std::to_string(k));
                // Drops the icon an earlier set-up may have stored under this kind, so no stale
                // one is used. The other kinds are still loaded.
                MoveIcons.erase(k);
                continue;
            }
            MoveIcons[k] = engine::Instantiate(source, ingameAchieve);
        }
    } else {
        // Empties what an earlier set-up with the switch on may have left, so no old text is
        // written to.
        crownNum = ballNum = shieldNum = {};
        SetActive(ingameAchieve, false);
        SetActive(ingameAchieveDia, false);
    }
    getLivesClockUtils = GetLivesClockSource ? GetLivesClockSource() : engine::Ref<ClockUtils>();
    // A new dictionary drops the buttons of the previous HUD; adding to the old one would meet its
    // Pause key again.
    buttons = ArrayUtils::SmartDict<ButtonUtils::Name, ButtonUtils::ButtonRef>(false);
    if (const auto pause = part(HudPart::PauseButton)) {
        auto button = std::make_shared<ButtonUtils::Button>(ButtonUtils::Name::Pause, pause);
        button->SetRelativeToCorner(WorkingAspectRatio);
        buttons.Add(ButtonUtils::Name::Pause, button);
    }
    state = State::Gameplay;
    ScoreManager::Initialize();
}

void GameHud::ActiveMainUI(bool active) {
    // The score text serves as the sign that the HUD has been set up; without it nothing is shown
    // or hidden.
    if (!score) return;
    const auto pause = PauseButton();
    const bool weekly = GameManager::m_GameMode == GameMode::Smashed;
    score->gameObject()->SetActive(active);
    if (active) {
        if (pause) pause->ShowDepressed();
        // The second score is shown only in the Smashed mode, but the hiding branch below turns it
        // off in every mode.
        if (weekly && score_Smashed) score_Smashed->gameObject()->SetActive(true);
        return;
    }
    if (pause) pause->Hide();
    // Showing the HUD again does not bring this panel back; whoever needs it has to activate it.
    SetActive(ingameAchieve, false);
    if (score_Smashed) score_Smashed->gameObject()->SetActive(false);
}

void GameHud::ShowPrompt() {
    state = State::Prompt;
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::PromptViewModule);
}

// Ends what ShowPrompt began. The counters are zeroed before the message goes out, so its
// listeners find the texts already reset.
void GameHud::OnGameplayStart() {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::PromptViewModule);
    state = State::Gameplay;
    if (score) score->text = "0%";
    if (score_Smashed) score_Smashed->text = "0";
    if (CrownRandom::getCrownRandomEanble())
        for (const auto& counter : {crownNum, ballNum, shieldNum})
            if (counter) counter->text = "0";
    if (diaNum) diaNum->text = "0";
    Raise(LocalMessageType::CC_ON_GAMEPLAY_START);
}

void GameHud::ConfigureHud(bool fullSetup) {
    // The world's last progress by the run's mode (weekly, whole world or
    // small level), as the end of a run recorded it.
    const int lastProgress = outcomeAnswers.LastRunPercentSource ? outcomeAnswers.LastRunPercentSource() : 0;
    // For whole percentages this means 100 or more. A call without the full set-up always clears
    // the flag, whatever the last progress was.
    worldJustCompleted = fullSetup && lastProgress > 99;
    ActiveMainUI(false);
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    views.SetUIRootActive(true);
    views.CloseAllView();
    QvLog::Log("GameHud fullSetup " + engine::text::FormatBool(fullSetup));
    if (fullSetup) ADUtils::CloudImageMethon();
    // ShowGetLives runs through here too and sets its own state afterwards; set before the call,
    // that state would be overwritten.
    state = State::GameOverShown;
}

void GameHud::ShowGetLives() {
    ConfigureHud(false);
    ConfigureGetLivesMenu();
    state = State::GetLivesShown;
}

void GameHud::ShowTutorial() {
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::TutorialViewModule);
    // UpdateHud counts the cooldown down and then allows the tutorial to be dismissed, so a tap
    // made as it opens can't close it at once.
    tutorialDismissable = false;
    tutorialCooldownTimer = TutorialCooldownSeconds;
    state = State::TutorialShown;
}

// The run is not released here: UpdateHud does that when the timer runs out. The first number is
// sent at once so the count-down does not wait for the next frame.
void GameHud::Resume() {
    state = State::GameplayUnpausing;
    unpauseTimer = UnpauseSeconds;
    ShowCountdown(unpauseTimer);
}

void GameHud::UpdateHud() {
    switch (state) {
        case State::GameplayUnpausing:
            unpauseTimer -= engine::Time::delta();
            // While time is left the frame ends here. A timer that lands exactly on 0 counts as
            // finished, so "0.0" is not sent for it.
            if (unpauseTimer > 0) {
                isCountdown = true;
                ShowCountdown(unpauseTimer);
                return;
            }
            isCountdown = false;
            unpauseTimer = 0;
            // The run is released before the message is raised, so listeners are told of a run
            // that has already resumed.
            GameManager::UnpauseGame();
            Raise(LocalMessageType::UNPAUSE_GAME);
            return;
        case State::GetLivesAppearing:
        case State::GetLivesShown:
            if (getLivesClockUtils) getLivesClockUtils->UpdateClock();
            return;
        case State::TutorialShown:
            // Once dismissable, the tutorial needs no more steps; this also keeps the button
            // message below from being raised twice.
            if (tutorialDismissable) return;
            tutorialCooldownTimer -= engine::Time::delta();
            if (tutorialCooldownTimer <= 0) {
                tutorialCooldownTimer = 0;
                tutorialDismissable = true;
                Raise(LocalMessageType::CC_TUORIAL_BUTTON_SHOW);
            }
            return;
        default:
            return;
    }
}

// The button that was hit comes back through buttonPressed; the return value is false even when
// Pause was hit.
bool GameHud::CheckButtons(ButtonUtils::Name& buttonPressed) {
    ButtonUtils::ButtonWasHit(buttons, buttonPressed);
    if (buttonPressed == ButtonUtils::Name::Pause) {
        const auto pause = PauseButton();
        // A button already pressed raises no second pause message, so a held touch pauses once.
        if (pause && pause->IsNotPressed()) {
            Singleton<EventSystem>::GetSingleton().DispatchEvent(
                EventObject(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true));
            pause->Press();
            ActiveMainUI(false);
        }
    }
    return false;
}

void GameHud::ResetForTests() {
    state = State::Gameplay;
    score = score_Smashed = crownNum = ballNum = shieldNum = diaNum = {};
    ingameAchieve = ingameAchieveDia = crowns = balls = shields = {};
    MoveIcons.clear();
    buttons = ArrayUtils::SmartDict<ButtonUtils::Name, ButtonUtils::ButtonRef>(false);
    unpauseTimer = 0;
    isCountdown = tutorialDismissable = getLivesTimeIsFake = worldJustCompleted = false;
    tutorialCooldownTimer = 0;
    getLivesClockUtils = {};
    theBall = {};
}

// ---- the items panel's fade ----

void InGameAchieve::OnEnable() {
    // The panel switches itself off at the end of its fade, so each new activation has to restart
    // the clock and the opacity.
    time = 0;
    m_Color.a = 1;
    ApplyColor();
}

void InGameAchieve::Update() {
    const float delta = engine::Time::delta();
    time += delta;
    if (time > FadeStart) {
        // Each frame takes a share of the alpha that is left: with delta * FadeSpeed at 0.1 it
        // goes 1, 0.9, 0.81. It nears zero without reaching it, which is why the panel is switched
        // off by time below.
        m_Color.a = engine::Mathf::Lerp(m_Color.a, 0, delta * FadeSpeed);
        ApplyColor();
    }
    if (time > HideAt) gameObject()->SetActive(false);
}

void InGameAchieve::ApplyColor() {
    // Icons take the colour through their material and numbers through their text. The number list
    // may be shorter than the icon list, and empty entries in either are skipped.
    for (size_t k = 0; k < m_Icon.size(); ++k) {
        if (m_Icon[k]) MaterialTool::SetMaterialColor(*m_Icon[k], colorName, m_Color);
        if (k < m_Num.size() && m_Num[k]) m_Num[k]->color = m_Color;
    }
}

}  // namespace game
