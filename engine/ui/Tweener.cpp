/*
 * Drives a factor between 0 and 1 over time and hands its eased value to the subclass through
 * OnUpdate. Update waits out the delay, advances the factor and applies the style; a once-tween
 * that reaches its end goes on to Finish, which runs the callbacks and disables it. The play
 * count, raised on playing and resetting, tells Finish whether a callback has started the tween
 * again.
 */
#include "engine/ui/Tweener.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace ui {

using engine::Mathf::Clamp01;

namespace {
engine::Ref<Tweener> g_currentTweener;

// Four parabolas that meet at 1: 2.75² is 7.5625, so the first reaches 1 at t = 1/2.75. The second
// dips to 0.75; t = 0.5 gives 0.765625.
float BounceOut(float t) {
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease method, float f) {
    using engine::Mathf::PI;
    using engine::Mathf::Sin;
    switch (method) {
        case Ease::Linear:
            return f;
        case Ease::EaseIn:
            return 1 - Sin(0.5f * PI * (1 - f));
        case Ease::EaseOut:
            return Sin(0.5f * PI * f);
        case Ease::EaseInOut:
            return f - Sin(2 * PI * f) / (2 * PI);
        case Ease::BounceIn:
            return 1 - BounceOut(1 - f);
        case Ease::BounceOut:
            return BounceOut(f);
    }
    return f;
}

engine::Ref<Tweener> Tweener::current() {
    return g_currentTweener;
}

void Tweener::SetFactor(float factor) {
    m_factor = Clamp01(factor);
    Sample(m_factor, false);
}

// The curve reshapes the already eased value and may leave 0..1, so OnUpdate must cope with values
// outside it.
void Tweener::Sample(float factor, bool finished) {
    float value = EaseValue(method, Clamp01(factor));
    if (!curve.keys.empty()) value = curve.Evaluate(value);
    OnUpdate(value, finished);
}

void Tweener::Update() {
    float step = ignoreTimeScale ? engine::Time::unscaledDelta() : engine::Time::delta();
    if (!m_started) {
        m_started = true;
        m_waited = 0;
    }
    if (m_waited < delay) {
        m_waited += step;
        if (m_waited < delay) return;
        // Only the part of this frame after the delay moves the factor.
        step = m_waited - delay;
        m_waited = delay;
    }
    // Without a duration the step is far beyond the range, so a once-tween clamps to its end in
    // one frame.
    float amount = duration > 0 ? step / duration : 1000.0f;
    m_factor += amount * float(m_direction);
    switch (style) {
        case Style::Loop:
            if (m_factor > 1 || m_factor < 0) m_factor -= std::floor(m_factor);
            break;
        case Style::PingPong:
            if (m_factor > 1) {
                // A factor of 1.2 reflects to 0.8.
                m_factor = 1 - (m_factor - std::floor(m_factor));
                m_direction = -m_direction;
            } else if (m_factor < 0) {
                m_factor = -m_factor;
                m_factor -= std::floor(m_factor);
                m_direction = -m_direction;
            }
            break;
        case Style::Once:
            m_factor = Clamp01(m_factor);
            break;
    }
    bool done =
        style == Style::Once && ((m_direction > 0 && m_factor >= 1) || (m_direction < 0 && m_factor <= 0));
    Sample(m_factor, done);
    if (done) Finish();
}

// Runs can nest, as a callback may Play another tweener that is already at its end; hence the
// previous current one is put back. The play count is read before the callbacks so that a change
// they make shows.
void Tweener::Finish() {
    int plays = m_playCount;
    engine::Ref<Tweener> self(this);
    auto previous = g_currentTweener;
    g_currentTweener = self;
    onFinished.Execute();
    g_currentTweener = previous;
    // A callback that played or reset this tweener keeps it running.
    if (self && plays == m_playCount) enabled = false;
}

void Tweener::Play(bool forward) {
    m_direction = forward ? 1 : -1;
    ++m_playCount;
    if (!enabled) {
        m_started = false;
        enabled = true;
    }
    bool atEnd = forward ? m_factor >= 1 : m_factor <= 0;
    // Here the callbacks run inside this call, before Play returns.
    if (style == Style::Once && atEnd) {
        Sample(m_factor, true);
        Finish();
    }
}

void Tweener::ResetToBeginning() {
    m_started = false;
    m_waited = 0;
    ++m_playCount;
    m_factor = m_direction < 0 ? 1.0f : 0.0f;
    Sample(m_factor, false);
}

void Tweener::Toggle() {
    if (m_factor > 0)
        m_direction = -m_direction;
    else
        m_direction = 1;
    ++m_playCount;
    if (!enabled) {
        m_started = false;
        enabled = true;
    }
}

void Tweener::Restart(float seconds) {
    duration = seconds;
    m_started = false;
    m_waited = 0;
    m_factor = 0;
    m_direction = 1;
    ++m_playCount;
    // A duration of 0 or less writes the end value and disables the tween without running
    // onFinished.
    if (seconds <= 0) {
        m_factor = 1;
        Sample(1, true);
        enabled = false;
        return;
    }
    enabled = true;
}

void Tweener::OnDisable() {
    m_started = false;
}

}  // namespace ui
