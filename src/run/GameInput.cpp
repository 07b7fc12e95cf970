/*
 * Turns the first finger's touch into a horizontal steering target for the ball. On each listening
 * frame UpdateInputs steps a press state from the touch phase, then handles a press, a hold or a
 * release. A press fixes inputOffset, a hold sends a target to GameManager::OnInput, and a release
 * stores the finger's position so that the next press can carry on from it. Initialize has to run
 * first, because the mapping divides by the screenWidth it sets. In hold-to-play worlds the press
 * and release also run and freeze the game's time.
 */
#include "run/GameInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/EventCamera.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/EnumUtils.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/CloudUtils.h"

namespace game {

namespace {
// While one of these screens is open no touch steers.
const std::array<const std::string*, 6> kBlockingScreens{
    &ViewsName::DialogYesViewModule,    &ViewsName::ShoppingViewModule,
    &ViewsName::ResultNormalViewModule, &ViewsName::ResultCountDownViewModule,
    &ViewsName::ResultLevelViewModule,  &ViewsName::ResultDoubleRewardViewModule};
// The time scale of the hold-to-play world while the finger is down.
constexpr float kHoldToPlayScale = 1.25f;
// The remote switch that makes a pause forget the drag.
const std::string kPauseClearsOn = "1";

void WarnUnhandled(GameInput::InputState state, const char* where) {
    Debuger::LogWarning(std::string("GMIN: ERROR: Received unhandled inputState case of '") +
                        std::string(EnumUtils::ToString(state, false)) + "' in GameInput.UpdateInputs()'s " +
                        where + ".  Check logic");
}

bool IsHoldToPlayWorld() {
    const int world = GameManager::WorldNum();
    return world == GameManager::FirstWorldOfTheGame() || (world == 32 && GameManager::WorldSmallNum == 1);
}
}  // namespace

// The ratio r is the screen's width in inches over the optimal width. Sensitivity grows in step
// with r, and the part above 1 counts extra: r = 1.5 gives (1.5 + 0.5 *
// doubleScreenExtraSensitivity) times the default. A dpi of 0 gives the default and avoids a
// division by zero.
float GameInput::SensitivityFor(float pixelWidth, float dpi) {
    if (dpi == 0) return defaultSensitivity;
    const float r = pixelWidth / dpi / optimalScreenWidth;
    return (r + std::max(0.0f, r - 1) * doubleScreenExtraSensitivity) * defaultSensitivity;
}

void GameInput::Initialize() {
    if (!isInitialized) {
        lastPressedPositions = MathUtils::Buffer(lastPressedPositionsToTrack);
        isInitialized = true;
    } else {
        lastPressedPositions.Clear();
    }
    lastDepressPosition.reset();
    inputOffset = 0;
    holdRegistered = false;
    HoldPercent = HoldPercentSmart = 0;
    mInitiativeChangeX = false;
    m_isListen = true;
    // The shorter side is taken, so the result is the same in portrait and landscape.
    screenWidth = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    sensitivity = SensitivityFor(screenWidth, engine::Screen::dpi());
    // This is a speed in pixels per second; NormalizeOffset multiplies it by the frame time.
    offsetNormalize = screenWidth / 10 * normalizeSpeed;
    inputState = InputState::None;
}

bool GameInput::IsListening() {
    if (!m_isListen) return false;
    if (IsOverAWidget()) return false;
    const auto& views = Singleton<ViewModuleManager>::GetSingleton();
    return std::ranges::none_of(kBlockingScreens,
                                [&views](const std::string* name) { return views.IsOpened(*name); });
}

bool GameInput::IsOverAWidget() {
    const auto hovered = ui::EventCamera::hoveredObject();
    if (!hovered) return false;
    const auto root = Singleton<ViewModuleManager>::GetSingleton().GetUIRoot();
    // Hovering the UI root itself does not count as a widget. With no root, any hovered object
    // does.
    return !root || hovered->name != root->name;
}

void GameInput::UpdateInputs() {
    if (!IsListening()) return;
    // While this flag is set no touch is handled; the offset is tied to the ball's current
    // position every frame instead.
    if (mInitiativeChangeX) {
        lastPressedPositions.Clear();
        MoveWithoutMouse();
        return;
    }
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    ApplyPhase(touch.phase);
    if (inputState == InputState::None || inputState == InputState::Depressed) return;
    // Reversed steering mirrors the finger: on a width of 1000, x = 300 becomes 700.
    m_pressedPosition = m_IsReverse ? screenWidth - touch.position.x : touch.position.x;
    switch (inputState) {
        case InputState::FirstPress:
            OnFirstPress();
            break;
        case InputState::Holding:
            OnHolding();
            break;
        case InputState::Depressing:
            OnDepressing();
            break;
        default:
            WarnUnhandled(inputState, "case statement");
            break;
    }
}

void GameInput::ApplyPhase(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            inputState = InputState::FirstPress;
            HoldOnScreen(true);
            return;
        case engine::TouchPhase::Ended:
            // A release without a known press is ignored, so it cannot store a false release
            // position.
            if (inputState == InputState::None) return;
            inputState = InputState::Depressing;
            HoldOnScreen(false);
            return;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            switch (inputState) {
                // From None only Began starts a press, so a finger already down when Initialize
                // runs does not steer until it touches again.
                case InputState::None:
                case InputState::Holding:
                    return;
                case InputState::FirstPress:
                    inputState = InputState::Holding;
                    return;
                case InputState::Depressing:
                // A moving finger after a release means its Began went unseen, for example while a
                // widget was hovered. It is taken as a new press so that the offset is set afresh.
                case InputState::Depressed:
                    inputState = InputState::FirstPress;
                    return;
            }
            WarnUnhandled(inputState, "first case statement");
            inputState = InputState::Holding;
            return;
        case engine::TouchPhase::Canceled:
            switch (inputState) {
                case InputState::None:
                case InputState::Depressed:
                    return;
                case InputState::FirstPress:
                case InputState::Holding:
                case InputState::Depressing:
                    inputState = InputState::Holding;
                    return;
            }
            WarnUnhandled(inputState, "second case statement");
            inputState = InputState::Depressed;
            return;
    }
}

void GameInput::OnFirstPress() {
    holdTimer = 0;
    holdRegistered = false;
    // The hold progress kept at the last release shows again until the first holding frame
    // recomputes it from the zeroed timer.
    HoldPercent = HoldPercentSmart;
    // With a release at 600 and an offset of 100 the target point was 500. A new press at 300
    // gives 300 - 600 + 100 = -200, and 300 + 200 is 500 again, so the ball does not jump.
    if (lastDepressPosition) {
        // The target continues where the last release left it.
        inputOffset = m_pressedPosition - *lastDepressPosition + inputOffset;
    } else if (GameManager::archivingType == EArchivingType::InSitu) {
        MoveWithoutMouse();
    } else {
        // The first press counts as the middle of the screen wherever the finger lands, which
        // TargetFor turns into 2.5.
        inputOffset = m_pressedPosition - screenWidth * 0.5f;
    }
    lastPressedPositions.Clear();
    lastPressedPositions.Add(m_pressedPosition);
    GameManager::OnPress();
    mInitiativeChangeX = false;
}

void GameInput::OnHolding() {
    AdvanceHold();
    NormalizeOffset();
    lastPressedPositions.Add(m_pressedPosition);
    GameManager::OnInput(TargetFor(m_pressedPosition));
}

void GameInput::OnDepressing() {
    HoldPercentSmart = HoldPercent;
    HoldPercent = 0;
    lastDepressPosition = m_pressedPosition;
}

// Progress rises linearly from 0 to 1 over HoldTime, then stays at 1 with the timer stopped until
// the next press.
void GameInput::AdvanceHold() {
    if (holdRegistered) return;
    holdTimer += GameManager::getSmoothDeltaTime();
    if (holdTimer >= HoldTime) {
        holdRegistered = true;
        HoldPercent = HoldPercentSmart = 1;
    } else {
        HoldPercent = HoldPercentSmart = holdTimer / HoldTime;
    }
}

// Shrinks the offset towards zero so that the target drifts back under the finger. It acts only
// while the finger moves away from its recent average; otherwise the ball would slide under a
// still finger.
void GameInput::NormalizeOffset() {
    // The average is of the positions before this frame's.
    if (std::fabs(m_pressedPosition - lastPressedPositions.GetAverage()) < normalizeThreshhold) return;
    if (std::fabs(inputOffset) <= normalizeMargin) {
        inputOffset = 0;
        return;
    }
    m_offsetNormalizeCurrent = offsetNormalize * GameManager::getSmoothDeltaTime();
    if (inputOffset < 0)
        inputOffset += m_offsetNormalizeCurrent;
    else
        inputOffset -= m_offsetNormalizeCurrent;
}

// Maps pixels to a track from 0 to 5, stretched around the centre by sensitivity + 1. With width
// 1000, offset 0 and sensitivity 0.5, x = 750 gives 0.75, then 0.75 from the centre, then 0.875,
// then 4.375. Nothing is clamped here: x = 1000 gives 6.25.
float GameInput::TargetFor(float pressedPosition) {
    m_offsetPressedPosition = pressedPosition - inputOffset;
    m_screenPercent = m_offsetPressedPosition / screenWidth;
    m_screenPercentFromCenter = (m_screenPercent * 2 - 1) * (sensitivity + 1);
    m_screenPercentAdjusted = (m_screenPercentFromCenter + 1) * 0.5f;
    return m_screenPercentAdjusted * 5;
}

// The inverse of TargetFor: it picks the offset that makes the current finger position map to the
// ball's own x, so steering starts without a jerk. A change to either formula needs the same
// change in the other. With width 1000 and sensitivity 0.5, a ball at 4.375 corresponds to pixel
// 750, so a finger at 400 gets an offset of -350.
void GameInput::MoveWithoutMouse() {
    const float x = GameManager::BallPosition().x;
    inputOffset = m_pressedPosition - screenWidth * (((x / 5) * 2 - 1) / (sensitivity + 1) + 1) * 0.5f;
}

void GameInput::OnPause(bool pause) {
    m_isListen = !pause;
    if (CloudUtils::Get_Cloud_CLOSE_INPUT_PAUSE_CLEAR() != kPauseClearsOn) return;
    if (engine::Input::touchCount() > 0) m_pressedPosition = engine::Input::GetTouch(0).position.x;
    // This runs on resuming as well as on pausing. With the release position gone, the next press
    // is anchored like the first one of a run.
    lastDepressPosition.reset();
    inputOffset = 0;
    HoldPercent = HoldPercentSmart = 0;
    lastPressedPositions = MathUtils::Buffer(lastPressedPositionsToTrack);
}

void GameInput::HoldOnScreen(bool isHoldOn) {
    if (!GameManager::GameStarted || !IsHoldToPlayWorld()) return;
    if (GameManager::GameOver) return;
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    const auto music = MusicPlayer::mInstance;
    if (isHoldOn) {
        engine::Time::setScale(kHoldToPlayScale);
        views.SetUIRootActive(false);
        views.CloseView(ViewsName::PromptViewModule);
        if (music) music->Unpause();
        return;
    }
    const auto ball = GameManager::TheBall();
    // Once the ball is in its Ending state, lifting the finger no longer freezes the game, so the
    // ending can play on.
    if (ball && ball->state == Ball::State::Ending) return;
    views.SetUIRootActive(true);
    engine::Time::setScale(0);
    // The prompt screen is not among kBlockingScreens. If it were, IsListening would refuse the
    // press that has to restart time.
    views.OpenView(ViewsName::PromptViewModule);
    if (music) music->Pause();
}

void GameInput::ResetForTests() {
    inputState = InputState::None;
    screenWidth = 0;
    sensitivity = defaultSensitivity;
    offsetNormalize = inputOffset = m_pressedPosition = 0;
    lastDepressPosition.reset();
    lastPressedPositions = MathUtils::Buffer(lastPressedPositionsToTrack);
    holdRegistered = false;
    holdTimer = HoldPercent = HoldPercentSmart = 0;
    m_offsetNormalizeCurrent = m_offsetPressedPosition = m_screenPercent = 0;
    m_screenPercentFromCenter = m_screenPercentAdjusted = 0;
    m_isListen = true;
    mInitiativeChangeX = false;
    // Clearing this makes the next Initialize build a new position buffer.
    isInitialized = false;
    m_IsReverse = false;
}

}  // namespace game
