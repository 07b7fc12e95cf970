/*
 * Moves a value towards its target by a weighted step per Update and puts it to rest once it is
 * close enough. SetTarget wakes the spring and restarts the friction ramp, Update asks the tension
 * for its effective strength, and Reset ends the movement. Advanced hooks into Reset through
 * OnReset to drop a temporary tension and bring back the parked one. Steps are scaled by the
 * engine's smoothed frame time, so Update is meant to run once per frame.
 */
#include "scene_helpers/Elastic.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "numeric/MathUtilsBounds.h"
#include "numeric/MathUtilsGeometry.h"
#include "numeric/NumberText.h"

namespace game::Elastic {

namespace {
// GetAttributesString compares with this same constant and names the margin just when it differs.
constexpr float defaultMargin = 0.001f;
constexpr float defaultTension = 1.0f;
constexpr float defaultTemporaryTension = 1.0f;

// The "0.00", "0.0000" and "0" number patterns.
std::string Fixed(float value, int decimals) {
    return engine::text::FormatFixed(value, decimals);
}
}  // namespace

// ---- Tension ----
Single::Tension::Tension(float value_, float friction_)
    : friction(friction_), frictionEnabled(friction_ > 0), value(value_) {
    // With a friction of zero or less the ramp stays off and Get returns the full value from the
    // first call.
    if (frictionEnabled) {
        hasFriction = true;
        frictionPercent = 1;
    }
}

// The result uses the percentage from before this call's advance, so the first call after a reset
// returns 0. With value 5, friction 2 and a frame time of 0.02 the percentage falls by 0.02 × 10 /
// 2 = 0.1 per call, and the results run 0, 0.5, 1.0 and so on. Call it once per step, since a
// second call advances the ramp again.
float Single::Tension::Get() {
    if (!frictionEnabled || !hasFriction) return value;
    const float p = frictionPercent;
    const float effective = value * (1.0f - p);
    frictionPercent = p - engine::Time::smoothDelta() * timeMultiplier / friction;
    // From here on Get takes the early return, so a percentage that fell below zero is not used
    // again.
    if (frictionPercent <= 0) hasFriction = false;
    return effective;
}

void Single::Tension::Reset() {
    if (!frictionEnabled) return;
    frictionPercent = 1;
    hasFriction = true;
}

std::string Single::Tension::ToString() const {
    std::string text = "Tension: " + Fixed(value, 2);
    if (friction > 0) {
        text += " (friction: " + Fixed(friction, 2);
        // This is the share of tension still held back: 100% stands for no pull at all, just after
        // a reset.
        if (hasFriction) text += ", friction now: " + Fixed(frictionPercent * 100.0f, 0) + "%";
        text += ")";
    }
    return text;
}

// ---- Single ----
Single::Single() {
    InitializeElastic(defaultTension, 0, 0, defaultMargin);
}
Single::Single(float tension_) {
    InitializeElastic(tension_, 0, 0, defaultMargin);
}
Single::Single(float tension_, float startingValue_) {
    InitializeElastic(tension_, startingValue_, 0, defaultMargin);
}
Single::Single(float tension_, float startingValue_, float friction) {
    InitializeElastic(tension_, startingValue_, friction, defaultMargin);
}
Single::Single(float tension_, float startingValue_, float friction, float margin_) {
    InitializeElastic(tension_, startingValue_, friction, margin_);
}

void Single::InitializeElastic(float tension_, float startingValue_, float friction, float margin_) {
    // The tension must exist before Reset below, which restarts its ramp.
    tension = std::make_unique<Tension>(tension_, friction);
    margin = margin_;
    m_targetValue = m_smoothValue = startingValue = startingValue_;
    // During construction this reaches Single's own empty OnReset, even when an Advanced is being
    // built, because the derived part does not exist yet.
    Reset();
}

// Going from 0 to 10 with tension 5 and a frame time of 0.1, the weight is 0.5 and the value
// passes 5, 7.5 and 8.75, halving the distance each step.
void Single::Update() {
    if (m_hasStopped) return;
    if (MathUtils::Distance(m_targetValue, m_smoothValue) <= margin) {
        Reset();
        return;
    }
    // The only place that moves the ramp on. Lerp clamps the weight, so a very long frame lands on
    // the target instead of overshooting it.
    m_smoothValue = Lerp(m_smoothValue, m_targetValue, tension->Get() * engine::Time::smoothDelta());
}

void Single::SetTarget(float newTargetValue) {
    // An unchanged target is ignored, so a caller may repeat it every frame without restarting the
    // friction ramp.
    if (newTargetValue == m_targetValue) return;
    m_targetValue = newTargetValue;
    m_hasStopped = false;
    // Cleared even if the new target is the starting value; Reset decides it again once the value
    // rests there.
    m_isCentered = false;
    tension->Reset();
}

void Single::SetTargetAndUpdate(float newTargetValue) {
    SetTarget(newTargetValue);
    Update();
}

// Has no test for an unchanged target, so it also ends a movement already under way to that value.
void Single::ForceSetTarget(float newTargetValue) {
    m_targetValue = newTargetValue;
    Reset();
}

void Single::SetTension(float newTension) {
    tension->Set(newTension);
}

void Single::Reset() {
    m_hasStopped = true;
    m_smoothValue = m_targetValue;
    m_isCentered = m_targetValue == startingValue;
    // Runs before the ramp is restarted, so that the restart applies to the tension OnReset has
    // just brought back and not to the temporary one.
    OnReset();
    tension->Reset();
}

float Single::Lerp(float first, float second, float weight) {
    const float w = MathUtils::Clamp01(weight);
    // At weight 1 the first term is exactly the second value, so the clamped step ends on the
    // target without rounding.
    return w * second + (1.0f - w) * first;
}

std::string Single::GetAttributesString() const {
    if (margin != defaultMargin) return tension->ToString() + ", Margin " + Fixed(margin, 4);
    return tension->ToString();
}

std::string Single::ToString(bool showAttributes) const {
    std::string text = "Elastic - TargetValue " + Fixed(m_targetValue, 2);
    if (IsMoving()) text += ", SmoothValue " + Fixed(m_smoothValue, 2);
    if (showAttributes) text += ", " + GetAttributesString();
    return text;
}

// ---- Advanced ----
void Advanced::SetTemporaryTension(float temporaryTension) {
    // A second temporary tension replaces the first but leaves the parked one alone; parking again
    // would lose the lasting tension.
    if (!usingTemporaryTension) {
        storedTension = std::move(tension);
        usingTemporaryTension = true;
    }
    // Without friction the temporary tension pulls at full strength at once. On a resting spring
    // it waits for the next movement, since Update returns early there.
    tension = std::make_unique<Tension>(temporaryTension, 0.0f);
}

void Advanced::SetTemporaryTensionAndTarget(float newTargetValue, float temporaryTension) {
    SetTarget(newTargetValue);
    SetTemporaryTension(temporaryTension);
}

void Advanced::SetTension(float newTension) {
    if (usingTemporaryTension)
        storedTension = std::make_unique<Tension>(newTension, 0.0f);
    else
        tension = std::make_unique<Tension>(newTension, 0.0f);
}

// The flag and storedTension go together: the pointer holds a tension exactly while the flag is
// set. Dropping either half would leave the spring with a null tension.
void Advanced::OnReset() {
    if (!usingTemporaryTension) return;
    usingTemporaryTension = false;
    tension = std::move(storedTension);
}

std::string Advanced::ToString(bool showAttributes) const {
    std::string text = "Elastic Advanced - TargetValue " + Fixed(TargetValue(), 2);
    if (IsMoving()) {
        text += ", SmoothValue " + Fixed(SmoothValue(), 2);
        if (usingTemporaryTension) {
            // Reading the effective values for a text must not advance the
            // ramps: work on copies.
            Tension current = *tension, parked = *storedTension;
            // The temporary strength as a share of the parked one: 4 over a parked 2 without
            // friction reads 200%.
            text += ", Temporary Tension " +
                    engine::text::FormatFloat(current.Get() * 100.0f / parked.Get()) + "%";
        }
    }
    if (showAttributes) text += ", " + GetAttributesString();
    return text;
}

// ---- AdvancedPredefined ----
AdvancedPredefined::AdvancedPredefined() : temporaryTensionAmmount(defaultTemporaryTension) {}
AdvancedPredefined::AdvancedPredefined(float tension_, float temporaryTension)
    : Advanced(tension_), temporaryTensionAmmount(temporaryTension) {}
AdvancedPredefined::AdvancedPredefined(float tension_, float temporaryTension, float startingValue_)
    : Advanced(tension_, startingValue_), temporaryTensionAmmount(temporaryTension) {}
AdvancedPredefined::AdvancedPredefined(float tension_, float temporaryTension, float startingValue_,
                                       float friction)
    : Advanced(tension_, startingValue_, friction), temporaryTensionAmmount(temporaryTension) {}
AdvancedPredefined::AdvancedPredefined(float tension_, float temporaryTension, float startingValue_,
                                       float friction, float margin_)
    : Advanced(tension_, startingValue_, friction, margin_), temporaryTensionAmmount(temporaryTension) {}

// The preset serves each call again, while the tension it creates lasts until the next rest.
void AdvancedPredefined::SetTemporaryTensionTarget(float newTargetValue) {
    SetTarget(newTargetValue);
    SetTemporaryTension(temporaryTensionAmmount);
}

}  // namespace game::Elastic
