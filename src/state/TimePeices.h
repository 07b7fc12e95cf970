#pragma once
// Small timers that their owner advances once per frame by the engine's
// smoothed frame time: a one-shot Timer, a repeating Ticker that counts its
// periods, and a Stepper that turns ticks into a value climbing in steps.
// They are plain objects owned by whoever creates them; TimePeices only
// gathers the types.

#include "numeric/Range.h"

namespace game {

class TimePeices {
public:
    class ClasstypeTimePeices;
    class Timer;
    class Ticker;
    class ClasstypeAutoTickers;
    class Stepper;
};

class TimePeices::ClasstypeTimePeices {
public:
    virtual ~ClasstypeTimePeices() = default;

    float Length = 0;
    float TimeElapsed = 0;
    bool HasElapsed = false;

    float TimeLeft() const { return Length - TimeElapsed; }
    float PercentElapsed() const { return TimeElapsed / Length; }
    float PercentLeft() const { return (Length - TimeElapsed) / Length; }

    // Leaves HasElapsed as it was.
    void InitializeTimePeice(float length) { InitializeTimePeice(length, false); }
    void InitializeTimePeice(float length, bool canOverflow_);
    // The length is drawn from the range now and at every Reset.
    void InitializeRandomTimePeice(float minLength, float maxLength);

    void Reset();
    // A randomized piece replaces the new length by a fresh draw at once.
    void SetLength(float newLength);
    void SetLength(float newLength, bool resetNow);

    // Adds one smoothed frame; an elapsed piece that cannot overflow stays
    // where it is, held at its length.
    void UpdateTime();

protected:
    ClasstypeTimePeices() = default;

    bool isRandomized = false;
    MathUtils::Range rangeLength{0, 0};
    bool canOverflow = false;
};

class TimePeices::Timer : public ClasstypeTimePeices {
public:
    Timer() = default;
    explicit Timer(float length) { InitializeTimePeice(length); }
    Timer(float minLength, float maxLength) { InitializeRandomTimePeice(minLength, maxLength); }

    void Update() { UpdateTime(); }
    bool UpdateAndCheckHasElapsed();
    // True (and reset) when the timer elapsed with this update.
    bool UpdateAndRestetIfHasElapsed();
};

// Each completed period resets the time, so the part of a frame beyond the
// period is dropped.
class TimePeices::Ticker : public ClasstypeTimePeices {
public:
    Ticker() = default;
    explicit Ticker(float length) { InitializeTicker(length); }
    Ticker(float minLength, float maxLength) { InitializeTicker(minLength, maxLength); }

    int Ticks = 0;
    bool JustTicked = false;

    bool WasFirstTick() const { return Ticks == 1; }
    bool WasntFirstTick() const { return Ticks != 1; }

    void InitializeTicker(float length);
    void InitializeTicker(float minLength, float maxLength);
    // Whether this update completed a period.
    bool Tick();
    void ResetTicks() { Ticks = 0; }
    void ResetAll();
};

class TimePeices::ClasstypeAutoTickers {
public:
    virtual ~ClasstypeAutoTickers() = default;

    int ticks() const { return tickTimer.Ticks; }

    void InitializeAutoTicker(float tickTime);
    // Ticks once. True on the first call after initialising or resetting,
    // and later whenever a period completed; the derived value is then stale.
    bool UpdateAndCheckIfChanged();
    void Reset();

protected:
    ClasstypeAutoTickers() = default;

    bool isValueCurrent = false;
    bool firstRead = true;
    Ticker tickTimer;
};

// A value that climbs from its starting to its final value by one step of
// the range per tick. A step height that is not strictly between 0 and 1
// becomes 0.2, so a single step is five steps of 0.2.
class TimePeices::Stepper : public ClasstypeAutoTickers {
public:
    static constexpr int defaultSteps = 5;

    bool HasElapsed = false;

    explicit Stepper(float totalTime) { Initialize(totalTime, 1.0f / defaultSteps, 1, 0); }
    Stepper(float totalTime, int steps) { Initialize(totalTime, StepFor(steps), 1, 0); }
    Stepper(float totalTime, int steps, float finalValue) {
        Initialize(totalTime, StepFor(steps), finalValue, 0);
    }
    Stepper(float totalTime, int steps, float finalValue, float startingValue) {
        Initialize(totalTime, StepFor(steps), finalValue, startingValue);
    }
    Stepper(float totalTime, float stepHeight_) { Initialize(totalTime, stepHeight_, 1, 0); }
    Stepper(float totalTime, float stepHeight_, float finalValue) {
        Initialize(totalTime, stepHeight_, finalValue, 0);
    }
    Stepper(float totalTime, float stepHeight_, float finalValue, float startingValue) {
        Initialize(totalTime, stepHeight_, finalValue, startingValue);
    }

    void Initialize(float totalTime, float stepHeight_, float finalValue, float startingValue);
    // Does not advance time: the owner calls UpdateAndCheckIfChanged once per
    // frame and reads the value when that answered true.
    float GetValue();

private:
    static float StepFor(int steps) { return 1.0f / static_cast<float>(steps); }

    float stepHeight = 0.2f;
    float valueStored = 0;
    MathUtils::Range valueRange{0, 1};
};

}  // namespace game
