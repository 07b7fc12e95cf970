#pragma once
// Animation curves: progress values (as a rule 0 to 1) mapped to eased,
// waving, pulsing or bouncing values, and a count-down timer that turns
// frame time into an animation percent. The look of every obstacle rests on
// these being exact: float arithmetic throughout, sines of MathUtils, and no
// clamping of the input unless a curve says so.
//
// In-place forms take the value by pointer and replace it.

#include <optional>

namespace game::FloatAnim {

inline constexpr float Pi = 3.1415927f;
inline constexpr float HalfPi = 1.5707964f;
inline constexpr float TwoPi = 6.2831855f;
inline constexpr float defaultReboundAmmount = 0.25f;

// ---- easing ----
float PowerSmooth(float value, bool smoothStart, bool smoothEnd, int power);
float PowerSmooth(float value, int power);
void PowerSmooth(float* value, bool smoothStart, bool smoothEnd, int power);
void PowerSmooth(float* value, int power);
// With power 2 or more the power ease runs first, then the sine ease.
float Smooth(float value, bool smoothStart, bool smoothEnd, int power);
float Smooth(float value, bool smoothStart, bool smoothEnd);
float Smooth(float value);  // ease-out
void Smooth(float* value, bool smoothStart, bool smoothEnd, int power);
void Smooth(float* value, bool smoothStart, bool smoothEnd);
void Smooth(float* value);

// ---- sine waves of period 1 ----
float GetWaveStartShift(float desiredStartingValue, float valueShift = 0, float valueDivider = 1,
                        float interval = 1);
float WaveManual(float value, float valueShift, float valueDivider, float startShift, float interval);
bool TryCalcWaveValuesFor(float minValue, float maxValue, float startingValue, float& valueShift,
                          float& valueDivider, float& startShift);
float Wave(float value, float minValue, float maxValue, float startingValue = 0);
void Wave(float* value, float minValue, float maxValue, float startingValue = 0);
float Wave01(float value);
float Wave01(float value, float waveLength);
float Wave01(float value, float waveLength, int arcStrength);
void Wave01(float* value);
void Wave01(float* value, float waveLength);
void Wave01(float* value, float waveLength, int arcStrength);
float Wave11(float value);
void Wave11(float* value);
float WaveSmoothed(float value);
float WaveSmoothed(float value, bool smoothOnlyForZero);
float SteppedWave01(float value, int steps);

// ---- pulses ----
float Pulse01(float value);
float Pulse01(float value, float waveLength);
void Pulse01(float* value);
void Pulse01(float* value, float waveLength);
float Pulse11(float value);
float Pulse11(float value, float waveLength);
void Pulse11(float* value);
void Pulse11(float* value, float waveLength);
float Pulses(float value, float pulses);
float Blip(float value, float restRatio);
float Bleep(float value, float restRatio);
float PulseWeighted(float value, float pulseCrestsAt, float smoothCrestDistance = 0.5f);
float Overshoot(float value, float valueToOvershootTo, float whenToPass1);

// ---- impacts: a fall onto 1, then one rebound that ends on 1 at value 1 ----
float Impact(float value, float reboundAmmount = defaultReboundAmmount);
float ImpactEarly(float value, float reboundAmmount = defaultReboundAmmount);
float ImpactLate(float value, float reboundAmmount = defaultReboundAmmount);

// ---- wave sections ----
float WaveSection(float value, float waveStartPercent, float waveEndPercent, float outputStartPercent,
                  float outputEndPercent, float amplitude = 1, float valueShift = 0);
float Ribbon(float value, float smoothPoint = 0.5f);

// ---- count-down timer ----
// Lowers the timer by the smoothed frame time; animPercent runs 0 to 1 over
// maxTime (1 to 0 with inversePercent). True once the time is up.
bool AnimElapsed(float& timer, float maxTime, float& animPercent);
bool AnimElapsed(float& timer, float maxTime, float& animPercent, bool inversePercent);
bool AnimElapsed(float& timer, float maxTime, float& animPercent, bool smoothPercentStart,
                 bool smoothPercentEnd);
bool AnimElapsed(float& timer, float maxTime, float& animPercent, bool smoothPercentStart,
                 bool smoothPercentEnd, bool inversePercent);

namespace detail {
float CalculatePulseWeighted(float value, std::optional<float> pulseCrestsAt,
                             std::optional<float> smoothCrestDistance);
float Impact(float value, float reboundAmmount, float whenToFirstHit1);
float ToPeriods(float value, float restRatio);
float WaveSmoothedForZero(float value);
}  // namespace detail

}  // namespace game::FloatAnim
