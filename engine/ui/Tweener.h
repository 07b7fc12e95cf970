#pragma once
// Tweeners move one value from `from` to `to`. While enabled, each Update
// moves the factor by step/duration (step: the unscaled frame time with
// ignoreTimeScale, else the scaled one), after the delay; the factor is
// eased (method, then `curve` when it has keys) and written. Once-tweens
// write the end, run onFinished and disable themselves (unless a callback
// played them again); Loop wraps and PingPong turns at each end, never
// finishing. Disabling stops at the present value; enabling again restarts
// the delay.
//
// PlayForward/PlayReverse set the direction and enable, continuing from the
// present factor; a finished once-tween played the same way again finishes
// at once. ResetToBeginning writes the start of the present direction (0
// forward, 1 reverse: after PlayReverse it rewinds to 1) and restarts the
// delay, enabled or not.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/media/AnimationCurve.h"
#include "engine/ui/Callbacks.h"

namespace ui {

enum class Style { Once, Loop, PingPong };
enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

class Tweener : public engine::Behaviour {
public:
    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    Ease method = Ease::Linear;
    engine::AnimationCurve curve;  // no keys: not applied
    bool ignoreTimeScale = true;
    int group = 0;
    Callbacks onFinished;

    float factor() const { return m_factor; }
    // Sets the factor (clamped to 0..1) and writes its value.
    void SetFactor(float factor);
    bool forward() const { return m_direction > 0; }
    // Sets the direction without playing.
    void SetDirection(bool forward) { m_direction = forward ? 1 : -1; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void ResetToBeginning();
    // Turns the direction (forward when at 0) and plays.
    void Toggle();
    // Writes the value of the factor (eased); `finished` marks the end.
    void Sample(float factor, bool finished);

    // The tweener whose onFinished is running.
    static engine::Ref<Tweener> current();

    void Update() override;
    void OnDisable() override;

protected:
    virtual void OnUpdate(float value, bool finished) = 0;
    // Begin's common part: a fresh forward once-run from 0 over `seconds`.
    void Restart(float seconds);

private:
    void Finish();
    float m_factor = 0;
    int m_direction = 1;
    bool m_started = false;
    float m_waited = 0;
    int m_playCount = 0;  // bumped by Play and resets, to spot callbacks that restart
};

// The eased value of a factor in 0..1.
float EaseValue(Ease method, float factor);

namespace detail {
template <class T>
engine::Ref<T> BeginTween(engine::Ref<engine::GameObject> go) {
    if (!go) return {};
    auto tween = go->GetComponent<T>();
    if (!tween) tween = go->AddComponent<T>();
    return tween;
}
}  // namespace detail

}  // namespace ui
