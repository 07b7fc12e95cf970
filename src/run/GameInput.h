#pragma once
// The touch steering: turns the finger's drag into the ball's sideways target
// and hands the run its presses. The drag is relative: a press never moves
// the ball by itself, only the finger's sideways travel after it does,
// scaled by a sensitivity that grows with the screen's physical width. The
// anchor (inputOffset) maps the finger to the target; while the finger moves
// it drifts towards the absolute mapping. Its state is class-wide, stepped
// once per frame by the run's frame step (UpdateInputs). The mirrored
// steering switch is its shared half, shared::GameInput (state/GameInputShared.h).
//
// A target x is in track units (0 the track's left edge, 5 its right edge)
// and is not clamped: the ball handles a target off the track.
//
// The desktop's mouse reaches the steering as the engine's simulated touch
// 0, so the touch step serves it too.

#include <optional>

#include "engine/core/Input.h"
#include "numeric/Buffer.h"
#include "state/GameInputShared.h"

namespace game {

class GameInput : public shared::GameInput {
public:
    static constexpr float defaultSensitivity = 0.3f;
    static constexpr float optimalScreenWidth = 1.96319f;
    static constexpr float doubleScreenExtraSensitivity = 0.2f;
    static constexpr float HoldTime = 0.2f;
    static constexpr float normalizeSpeed = 2.0f;
    static constexpr float normalizeMargin = 1.0f;
    static constexpr float normalizeThreshhold = 0.0001f;
    static constexpr int lastPressedPositionsToTrack = 3;

    static inline InputState inputState = InputState::None;
    // The shorter side of the screen in pixels.
    static inline float screenWidth = 0;
    static inline float sensitivity = defaultSensitivity;
    // The anchor's drift in pixels per second.
    static inline float offsetNormalize = 0;
    static inline float inputOffset = 0;
    static inline float m_pressedPosition = 0;
    static inline std::optional<float> lastDepressPosition;
    static inline MathUtils::Buffer lastPressedPositions{lastPressedPositionsToTrack};
    static inline bool holdRegistered = false;
    static inline float holdTimer = 0;
    // The hold fraction of the present press (0 after a release), and the
    // same kept at its last value after a release.
    static inline float HoldPercent = 0;
    static inline float HoldPercentSmart = 0;
    // The last conversion's steps, from the finger to the target.
    static inline float m_offsetNormalizeCurrent = 0, m_offsetPressedPosition = 0, m_screenPercent = 0,
                        m_screenPercentFromCenter = 0, m_screenPercentAdjusted = 0;
    // Touches are read at all.
    static inline bool m_isListen = true;
    static inline bool isInitialized = false;

    // A level's or a checkpoint run's set-up: everything but the mirrored
    // steering back to its start, the sensitivity from the screen.
    static void Initialize();
    // Once per frame, from the run's frame step.
    static void UpdateInputs();
    // Stops (true) or resumes (false) reading touches; with the remote
    // switch on, the anchor and the hold fraction are forgotten too.
    static void OnPause(bool pause);
    // Re-anchors the drag so that the present finger maps to the ball's x.
    static void MoveWithoutMouse();
    // The hold-to-play rule of the first world: a release freezes the game
    // behind the prompt, a press resumes it.
    static void HoldOnScreen(bool isHoldOn);

    // The sensitivity for a screen: 0.3 when its dots per inch read 0.
    static float SensitivityFor(float pixelWidth, float dpi);
    // The target x of a finger position with the present anchor.
    static float TargetFor(float pressedPosition);

    // Every member back to its state when the class loads (tests).
    static void ResetForTests();

private:
    // The phase of touch 0 moves the state; false when the step ends there.
    static void ApplyPhase(engine::TouchPhase phase);
    static void OnFirstPress();
    static void OnHolding();
    static void OnDepressing();
    static void AdvanceHold();
    static void NormalizeOffset();
    // Whether touches reach the steering this frame.
    static bool IsListening();

public:
    // A widget of the interface other than its root is under the pointer.
    static bool IsOverAWidget();
};

}  // namespace game
