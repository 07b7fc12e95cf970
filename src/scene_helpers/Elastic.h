#pragma once
// Spring smoothing of one value: each frame step closes a share of the
// remaining distance to the target (tension × smoothed frame time, clamped to
// 1), optionally with a friction ramp that builds the tension up after each
// new target, and snaps onto the target once within the margin.
//
// Order within a step matters to callers: the snap test runs before the move,
// so a value that moved inside the margin stops one step later; the ramp
// advances only in steps that move the value.

#include <memory>
#include <string>

namespace game::Elastic {

class Single {
public:
    // The pull strength with its optional friction ramp: right after a reset
    // the effective tension is 0 and grows to `value` over friction / 10 s.
    class Tension {
    public:
        Tension(float value, float friction);
        // The effective tension of this frame; advances the ramp.
        float Get();
        void Set(float newValue) { value = newValue; }
        void Reset();
        std::string ToString() const;

    private:
        static constexpr float timeMultiplier = 10.0f;
        float friction;
        bool frictionEnabled;
        float value;
        bool hasFriction = false;
        float frictionPercent = 0;
    };

    Single();
    explicit Single(float tension);
    Single(float tension, float startingValue);
    Single(float tension, float startingValue, float friction);
    Single(float tension, float startingValue, float friction, float margin);
    virtual ~Single() = default;

    void Update();
    void SetTarget(float newTargetValue);
    void SetTargetAndUpdate(float newTargetValue);
    // Jumps onto the target and rests there.
    void ForceSetTarget(float newTargetValue);
    // Changes the value of the current tension; its friction and ramp stay.
    virtual void SetTension(float newTension);
    void SetMargin(float newMargin) { margin = newMargin; }

    float TargetValue() const { return m_targetValue; }
    float SmoothValue() const { return m_smoothValue; }
    bool HasStopped() const { return m_hasStopped; }
    bool IsMoving() const { return !m_hasStopped; }
    bool IsCentered() const { return m_isCentered; }
    bool IsNotCentered() const { return !m_isCentered; }

    std::string GetAttributesString() const;
    virtual std::string ToString() const { return ToString(false); }
    virtual std::string ToString(bool showAttributes) const;

protected:
    void InitializeElastic(float tension, float startingValue, float friction, float margin);
    void Reset();
    virtual void OnReset() {}
    static float Lerp(float first, float second, float weight);
    void SetTargetValue(float value) { m_targetValue = value; }
    void SetSmoothValue(float value) { m_smoothValue = value; }
    void SetHasStopped(bool stopped) { m_hasStopped = stopped; }

    std::unique_ptr<Tension> tension;
    float margin = 0.001f;

private:
    float startingValue = 0;
    float m_targetValue = 0;
    float m_smoothValue = 0;
    bool m_hasStopped = true;
    bool m_isCentered = true;
};

// A spring with a temporary tension that acts until the value next comes to
// rest (or is forced onto a target), which restores the parked one.
class Advanced : public Single {
public:
    Advanced() = default;
    explicit Advanced(float tension) : Single(tension) {}
    Advanced(float tension, float startingValue) : Single(tension, startingValue) {}
    Advanced(float tension, float startingValue, float friction) : Single(tension, startingValue, friction) {}
    Advanced(float tension, float startingValue, float friction, float margin)
        : Single(tension, startingValue, friction, margin) {}

    void SetTemporaryTension(float temporaryTension);
    void SetTemporaryTensionAndTarget(float newTargetValue, float temporaryTension);
    // A new tension without friction: the parked one while a temporary
    // tension acts, else the current one.
    void SetTension(float newTension) override;

    std::string ToString() const override { return ToString(true); }
    std::string ToString(bool showAttributes) const override;

protected:
    void OnReset() override;
    virtual void OnSetTemporaryTension(float /*temporaryTension*/) {}

    std::unique_ptr<Tension> storedTension;
    bool usingTemporaryTension = false;
};

// An Advanced spring with a preset temporary tension.
class AdvancedPredefined : public Advanced {
public:
    AdvancedPredefined();
    AdvancedPredefined(float tension, float temporaryTension);
    AdvancedPredefined(float tension, float temporaryTension, float startingValue);
    AdvancedPredefined(float tension, float temporaryTension, float startingValue, float friction);
    AdvancedPredefined(float tension, float temporaryTension, float startingValue, float friction,
                       float margin);

    void SetTemporaryTensionTarget(float newTargetValue);

protected:
    void OnSetTemporaryTension(float newTemporaryTension) override {
        temporaryTensionAmmount = newTemporaryTension;
    }

private:
    float temporaryTensionAmmount;
};

}  // namespace game::Elastic
