/*
 * Turns a progress value into eased, waving, pulsing or bouncing output, built almost wholly from
 * sines and cosines. Easing runs a power curve and then a sine; the ranged waves come down to
 * WaveManual, fed with the shift and divider that TryCalcWaveValuesFor derives from a range;
 * weighted pulses and impacts go through the detail functions at the end. The curves keep no
 * state, so they can be called in any order. AnimElapsed is the exception: it lowers a timer that
 * the caller owns, so it belongs in a once-per-frame call.
 */
#include "scene_helpers/FloatAnim.h"

#include <cmath>

#include "engine/core/Time.h"
#include "numeric/MathUtilsBounds.h"
#include "numeric/MathUtilsGeometry.h"
#include "numeric/MathUtilsPercent.h"
#include "numeric/MathUtilsRounding.h"

namespace game::FloatAnim {

namespace MU = MathUtils;

// ---- easing ----
float PowerSmooth(float value, bool smoothStart, bool smoothEnd, int power) {
    // Powers below 2 leave the value as it is, which is how Smooth gets a bare sine ease by
    // passing 1.
    if (power < 2) return value;
    if (smoothStart && smoothEnd) {
        // Each half is stretched to 0 to 1, eased on its outer side and halved again. With power
        // 2, 0.25 gives 0.5 * 0.5^2 = 0.125 and 0.75 gives 0.5 * (0.75 + 1) = 0.875; both halves
        // meet at 0.5.
        if (value < 0.5f) return 0.5f * PowerSmooth(2.0f * value, true, false, power);
        return 0.5f * (PowerSmooth(2.0f * value - 1.0f, false, true, power) + 1.0f);
    }
    if (smoothStart) return MU::Power(value, power);
    if (smoothEnd) return 1.0f - MU::Power(1.0f - value, power);
    return value;
}
float PowerSmooth(float value, int power) {
    return PowerSmooth(value, false, true, power);
}
void PowerSmooth(float* value, bool smoothStart, bool smoothEnd, int power) {
    *value = PowerSmooth(*value, smoothStart, smoothEnd, power);
}
void PowerSmooth(float* value, int power) {
    *value = PowerSmooth(*value, power);
}

float Smooth(float value, bool smoothStart, bool smoothEnd, int power) {
    const float s = PowerSmooth(value, smoothStart, smoothEnd, power);
    // Each case takes the stretch of sine that is flat where easing is asked for: trough to crest
    // for both ends, trough to zero for the start, zero to crest for the end. All of them keep 0
    // at 0 and 1 at 1.
    if (smoothStart && smoothEnd) return (MU::Sin(Pi * (s - 0.5f)) + 1.0f) * 0.5f;
    if (smoothStart) return MU::Sin((s - 1.0f) * HalfPi) + 1.0f;
    if (smoothEnd) return MU::Sin(s * HalfPi);
    return s;
}
float Smooth(float value, bool smoothStart, bool smoothEnd) {
    return Smooth(value, smoothStart, smoothEnd, 1);
}
float Smooth(float value) {
    return Smooth(value, false, true, 1);
}
void Smooth(float* value, bool smoothStart, bool smoothEnd, int power) {
    *value = Smooth(*value, smoothStart, smoothEnd, power);
}
void Smooth(float* value, bool smoothStart, bool smoothEnd) {
    *value = Smooth(*value, smoothStart, smoothEnd);
}
void Smooth(float* value) {
    *value = Smooth(*value);
}

// ---- waves ----
float GetWaveStartShift(float desiredStartingValue, float valueShift, float valueDivider, float interval) {
    // Inverts WaveManual at value 0, so that the wave begins at desiredStartingValue. A start
    // outside the wave's range pushes the arcsine argument out of -1 to 1.
    return MU::ArcSin(desiredStartingValue * valueDivider - valueShift) / (interval * TwoPi);
}

float WaveManual(float value, float valueShift, float valueDivider, float startShift, float interval) {
    return (MU::Sin((value + startShift) * TwoPi * interval) + valueShift) / valueDivider;
}

bool TryCalcWaveValuesFor(float minValue, float maxValue, float startingValue, float& valueShift,
                          float& valueDivider, float& startShift) {
    // A flat range has no finite divider. The zeros written here must not reach WaveManual, which
    // divides by valueDivider; Wave returns early for that reason.
    if (minValue == maxValue || maxValue - minValue == 0) {
        valueShift = valueDivider = startShift = 0;
        return false;
    }
    if (minValue > maxValue) MU::Switch(minValue, maxValue);
    // The sine's span of 2 is fitted to the range. For 10 to 20 the divider is 2 / 10 = 0.2 and
    // the shift 1 + 10 * 0.2 = 3, so sine -1 gives 10 and sine 1 gives 20.
    valueDivider = 2.0f / (maxValue - minValue);
    valueShift = 1.0f + minValue * valueDivider;
    startShift = GetWaveStartShift(startingValue, valueShift, valueDivider, 1);
    return true;
}

float Wave(float value, float minValue, float maxValue, float startingValue) {
    if (minValue == maxValue) return minValue;
    float valueShift, valueDivider, startShift;
    TryCalcWaveValuesFor(minValue, maxValue, startingValue, valueShift, valueDivider, startShift);
    return WaveManual(value, valueShift, valueDivider, startShift, 1);
}
void Wave(float* value, float minValue, float maxValue, float startingValue) {
    *value = Wave(*value, minValue, maxValue, startingValue);
}

float Wave01(float value) {
    // Starting at the minimum gives a start shift of -0.25: the wave is 0 at 0, 1 at 0.5 and 0
    // again at 1.
    return Wave(value, 0, 1);
}
float Wave01(float value, float waveLength) {
    return Wave01(value / waveLength);
}
float Wave01(float value, float waveLength, int arcStrength) {
    // The power acts on the distance from the crest and so widens the top: with arcStrength 2, a
    // wave value of 0.5 becomes 1 - 0.5^2 = 0.75.
    return 1.0f - MU::Power(1.0f - Wave01(value / waveLength), arcStrength);
}
void Wave01(float* value) {
    *value = Wave01(*value);
}
void Wave01(float* value, float waveLength) {
    *value = Wave01(*value, waveLength);
}
void Wave01(float* value, float waveLength, int arcStrength) {
    *value = Wave01(*value, waveLength, arcStrength);
}

float Wave11(float value) {
    return Wave(value, -1, 1);
}
void Wave11(float* value) {
    *value = Wave11(*value);
}

float WaveSmoothed(float value) {
    const float a = std::fmod(std::fabs(value), 2.0f);
    const float w = Wave01(value);
    // Every second hump is turned over, giving a wave of period 2 that levels out at its zeros:
    // 0.5 gives 1 and 1.5 gives -1. Below zero the test is reversed, which makes the curve odd:
    // -0.5 gives -1.
    return ((a > 1.0f) != (value < 0.0f)) ? -w : w;
}

float WaveSmoothed(float value, bool smoothOnlyForZero) {
    return smoothOnlyForZero ? detail::WaveSmoothedForZero(value) : WaveSmoothed(value);
}

float SteppedWave01(float value, int steps) {
    // Halving the argument uses just the rising half of Wave01 as value goes from 0 to 1.
    if (steps <= 1) return Wave01(value * 0.5f);
    const float n = static_cast<float>(steps);
    float remainder = 0;
    const float whole = MU::MultiplesAsFloat(1.0f, n * value, remainder);
    // Finished steps add 1/n each and the current one is eased in. With 4 steps and value 0.375, n
    // * value is 1.5: one whole step gives 0.25 and the remainder adds Wave01(0.25) / 4 = 0.125.
    return whole / n + Wave01(remainder * 0.5f) / n;
}

// ---- pulses ----
float Pulse01(float value) {
    // The clamp makes this a single hump that stays down after 1, where Wave01 would start over.
    return MU::Sin(Pi * MU::Clamp01(value));
}
float Pulse01(float value, float waveLength) {
    return Pulse01(value / waveLength);
}
void Pulse01(float* value) {
    *value = Pulse01(*value);
}
void Pulse01(float* value, float waveLength) {
    *value = Pulse01(*value, waveLength);
}
float Pulse11(float value) {
    return MU::Sin(TwoPi * value);
}
float Pulse11(float value, float waveLength) {
    return Pulse11(value / waveLength);
}
void Pulse11(float* value) {
    *value = Pulse11(*value);
}
void Pulse11(float* value, float waveLength) {
    *value = Pulse11(*value, waveLength);
}
float Pulses(float value, float pulses) {
    // The second argument acts as the length of one wave: with 0.25, value 0 to 1 passes through
    // four humps.
    return Wave01(value / pulses);
}
float Blip(float value, float restRatio) {
    return Pulse01(detail::ToPeriods(value, restRatio));
}
float Bleep(float value, float restRatio) {
    return Wave01(detail::ToPeriods(value, restRatio));
}

float PulseWeighted(float value, float pulseCrestsAt, float smoothCrestDistance) {
    return detail::CalculatePulseWeighted(value, pulseCrestsAt, smoothCrestDistance);
}

float Overshoot(float value, float valueToOvershootTo, float whenToPass1) {
    if (MU::IsNotWithin01(whenToPass1)) whenToPass1 = 0.5f;
    const float w = PulseWeighted(value, whenToPass1);
    // The peak valueToOvershootTo is reached at whenToPass1, where the weight is 1 and both
    // formulas agree. From there the weight falls to 0, which settles the result on 1.
    if (value < whenToPass1) return w * valueToOvershootTo;
    return 1.0f + (valueToOvershootTo - 1.0f) * w;
}

// ---- impacts ----
float Impact(float value, float reboundAmmount) {
    return detail::Impact(value, reboundAmmount, 0.5f);
}
float ImpactEarly(float value, float reboundAmmount) {
    return detail::Impact(value, reboundAmmount, 0.25f);
}
float ImpactLate(float value, float reboundAmmount) {
    return detail::Impact(value, reboundAmmount, 0.75f);
}

// ---- wave sections ----
float WaveSection(float value, float waveStartPercent, float waveEndPercent, float outputStartPercent,
                  float outputEndPercent, float amplitude, float valueShift) {
    // Maps the output range linearly onto the wave range, in turns of the sine. Equal ranges skip
    // the mapping; otherwise the two output ends must differ, as their distance ends up as a
    // divisor.
    if (!(waveStartPercent == outputStartPercent && waveEndPercent == outputEndPercent))
        value = (value - outputStartPercent) /
                    ((outputEndPercent - outputStartPercent) / (waveEndPercent - waveStartPercent)) +
                waveStartPercent;
    return MU::Sin(TwoPi * value) * amplitude + valueShift;
}

float Ribbon(float value, float smoothPoint) {
    if (MU::IsNotBetween01(smoothPoint)) smoothPoint = 0.5f;
    // Exactly 1 is not wrapped, so the curve can end on 1 instead of dropping back to 0.
    if (value > 1.0f) value = std::fmod(value, 1.0f);
    // A quarter wave climbs from 0 and flattens at smoothPoint; the next one starts flat there, at
    // 1 - (1 - smoothPoint), and steepens up to 1.
    if (value < smoothPoint) return WaveSection(value, 0, 0.25f, 0, smoothPoint, smoothPoint, 0);
    return WaveSection(value, 0.75f, 1, smoothPoint, 1, 1.0f - smoothPoint, 1);
}

// ---- count-down timer ----
bool AnimElapsed(float& timer, float maxTime, float& animPercent) {
    return AnimElapsed(timer, maxTime, animPercent, false, false, false);
}
bool AnimElapsed(float& timer, float maxTime, float& animPercent, bool inversePercent) {
    return AnimElapsed(timer, maxTime, animPercent, false, false, inversePercent);
}
bool AnimElapsed(float& timer, float maxTime, float& animPercent, bool smoothPercentStart,
                 bool smoothPercentEnd) {
    return AnimElapsed(timer, maxTime, animPercent, smoothPercentStart, smoothPercentEnd, false);
}
bool AnimElapsed(float& timer, float maxTime, float& animPercent, bool smoothPercentStart,
                 bool smoothPercentEnd, bool inversePercent) {
    timer -= engine::Time::smoothDelta();
    if (timer <= 0.0f) {
        // Holding the timer at 0 makes later calls return true again until the caller refills it.
        timer = 0;
        animPercent = inversePercent ? 0.0f : 1.0f;
        return true;
    }
    // r is the share of time left, hence the flip below: with maxTime 2 and 0.5 left, r is 0.25
    // and the unsmoothed percent 0.75. The division is reached only while time remains.
    const float r = timer / maxTime;
    animPercent = r;
    // The flags cross: smoothing the start of the count-down eases the end of r.
    if (smoothPercentStart || smoothPercentEnd)
        animPercent = Smooth(r, smoothPercentEnd, smoothPercentStart, 1);
    if (!inversePercent) animPercent = 1.0f - animPercent;
    return false;
}

namespace detail {
float CalculatePulseWeighted(float value, std::optional<float> pulseCrestsAt,
                             std::optional<float> smoothCrestDistance) {
    // A crest at 0 or 1 would divide by zero below, so such values fall back to the symmetric
    // pulse.
    if (!pulseCrestsAt || *pulseCrestsAt == 0.5f || *pulseCrestsAt >= 1.0f || *pulseCrestsAt <= 0.0f)
        return (1.0f - MU::Cos(TwoPi * value)) / 2.0f;
    const float c = *pulseCrestsAt;
    const float d = MU::Clamp01(smoothCrestDistance.value_or(0.0f));
    // Both angles equal Pi at the crest, where the result is 1; rising starts from 0 and falling
    // ends on 2 * Pi, where it is 0.
    const float rising = Pi * value / c;
    const float falling = Pi * (1.0f + (value - c) / (1.0f - c));
    // The shorter flank is the steeper one, so it is blended towards the other flank's angle next
    // to the crest. With c = 0.25 and d = 0.5 the blend spans 0.125 to 0.25.
    float angle;
    if (value < c)
        angle = (c < 0.5f && d > 0.0f) ? MU::Lerp(rising, falling, MU::ToPercent(value, (1.0f - d) * c, c))
                                       : rising;
    else
        angle = (c > 0.5f && d > 0.0f)
                    ? MU::Lerp(rising, falling, MU::ToPercent(value, c, c + (1.0f - c) * d))
                    : falling;
    return (1.0f - MU::Cos(angle)) / 2.0f;
}

float Impact(float value, float reboundAmmount, float whenToFirstHit1) {
    const float h = whenToFirstHit1;
    if (value <= h) return 1.0f + MU::Sin((value - h) * TwoPi * 0.25f / h);
    const float r = MU::IsNotWithin01(reboundAmmount) ? defaultReboundAmmount : reboundAmmount;
    // k makes the rebound exactly half a sine long, so it is back on 1 at value 1. This holds for
    // first hits at 0.25, 0.5 and 0.75, giving 1/6, 1/2 and 3/2; other hit times need another
    // formula.
    const float k = MU::Power(3.0f, static_cast<int>(std::trunc(4.0f * h)) - 1) / 6.0f;
    return 1.0f - r * MU::Sin((value - h) * TwoPi * k / h);
}

float ToPeriods(float value, float restRatio) {
    const float f = std::fmod(value, 1.0f);
    // restRatio is rest time over active time: with 1, the first half of each period runs 0 to 1
    // and the second half stays at 1, where Pulse01 and Wave01 are down.
    const float stretched = (restRatio + 1.0f) * f;
    return stretched < 1.0f ? stretched : 1.0f;
}

float WaveSmoothedForZero(float value) {
    const float a = std::fmod(std::fabs(value), 2.0f);
    // Near even numbers the flattened wave is used, elsewhere a plain sine of period 2 that
    // crosses zero at full slope. They join at 0.5 and 1.5, where both give 1 and -1.
    if (a < 0.5f || a > 1.5f) return WaveSmoothed(value);
    return Wave(value * 0.5f, -1, 1);
}
}  // namespace detail

}  // namespace game::FloatAnim
