/*
 * Adds smoothed frame time to small timers and derives ticks and stepped values from them.
 * UpdateTime does the counting for Timer and Ticker; an auto ticker owns a Ticker and marks its
 * derived value stale when a period completes. Stepper computes its value from the tick count only
 * when it is read, so UpdateAndCheckIfChanged has to run for the value to move.
 */
#include "state/TimePeices.h"

#include "engine/core/Time.h"
#include "numeric/MathUtilsBounds.h"

namespace game {

void TimePeices::ClasstypeTimePeices::InitializeTimePeice(float length, bool canOverflow_) {
    Length = length;
    TimeElapsed = 0;
    canOverflow = canOverflow_;
}

void TimePeices::ClasstypeTimePeices::InitializeRandomTimePeice(float minLength, float maxLength) {
    rangeLength = MathUtils::Range(minLength, maxLength);
    isRandomized = true;
    Length = rangeLength.Random();
    canOverflow = false;
    TimeElapsed = 0;
}

void TimePeices::ClasstypeTimePeices::Reset() {
    if (isRandomized) Length = rangeLength.Random();
    HasElapsed = false;
    TimeElapsed = 0;
}

void TimePeices::ClasstypeTimePeices::SetLength(float newLength) {
    SetLength(newLength, true);
}

void TimePeices::ClasstypeTimePeices::SetLength(float newLength, bool resetNow) {
    Length = newLength;
    // Without the reset the time already counted stays, and the next UpdateTime that still counts
    // compares it with the new length.
    if (resetNow) Reset();
}

void TimePeices::ClasstypeTimePeices::UpdateTime() {
    if (HasElapsed && !canOverflow) return;
    TimeElapsed += engine::Time::smoothDelta();
    if (TimeElapsed >= Length) {
        // A piece that can overflow keeps counting past its length, which makes TimeLeft negative.
        if (!canOverflow) TimeElapsed = Length;
        HasElapsed = true;
    }
}

bool TimePeices::Timer::UpdateAndCheckHasElapsed() {
    UpdateTime();
    return HasElapsed;
}

bool TimePeices::Timer::UpdateAndRestetIfHasElapsed() {
    UpdateTime();
    if (!HasElapsed) return false;
    Reset();
    return true;
}

void TimePeices::Ticker::InitializeTicker(float length) {
    InitializeTimePeice(length);
    Ticks = 0;
}

void TimePeices::Ticker::InitializeTicker(float minLength, float maxLength) {
    InitializeRandomTimePeice(minLength, maxLength);
    Ticks = 0;
}

bool TimePeices::Ticker::Tick() {
    UpdateTime();
    JustTicked = false;
    if (HasElapsed) {
        // Reset clears HasElapsed, so JustTicked carries the answer until the next Tick. One call
        // completes at most one period, however long the frame was.
        JustTicked = true;
        Reset();
        ++Ticks;
    }
    return JustTicked;
}

void TimePeices::Ticker::ResetAll() {
    Reset();
    Ticks = 0;
}

void TimePeices::ClasstypeAutoTickers::InitializeAutoTicker(float tickTime) {
    tickTimer = Ticker(tickTime);
    isValueCurrent = false;
    firstRead = true;
}

bool TimePeices::ClasstypeAutoTickers::UpdateAndCheckIfChanged() {
    // The ticker advances before the first-read check, so the time of the first frame counts too.
    const bool ticked = tickTimer.Tick();
    if (firstRead) {
        firstRead = false;
        isValueCurrent = false;
        return true;
    }
    if (!ticked) return false;
    isValueCurrent = false;
    return true;
}

void TimePeices::ClasstypeAutoTickers::Reset() {
    tickTimer.ResetAll();
    isValueCurrent = false;
    firstRead = true;
}

void TimePeices::Stepper::Initialize(float totalTime, float stepHeight_, float finalValue,
                                     float startingValue) {
    valueRange = MathUtils::Range(startingValue, finalValue);
    stepHeight = MathUtils::IsNotBetween01(stepHeight_) ? 0.2f : stepHeight_;
    HasElapsed = false;
    valueStored = startingValue;
    // Ten seconds in steps of 0.2 give a tick every 2 seconds. The step height must be settled
    // before this product is taken.
    InitializeAutoTicker(stepHeight * totalTime);
}

float TimePeices::Stepper::GetValue() {
    if (HasElapsed) return valueRange.Max();
    if (isValueCurrent) return valueStored;
    float value = valueRange.FromPercent(static_cast<float>(ticks()) * stepHeight);
    // Max holds the final value even when it lies below the start, so a falling range needs the
    // opposite comparison.
    const bool rising = valueRange.Max() >= valueRange.Min();
    if (rising ? value >= valueRange.Max() : value <= valueRange.Max()) {
        // Steps need not divide the range evenly: with 0.3 the fourth tick stands at 120 percent
        // and is held at the final value. HasElapsed is set by this read, not by the tick.
        value = valueRange.Max();
        HasElapsed = true;
    }
    valueStored = value;
    isValueCurrent = true;
    return valueStored;
}

}  // namespace game
