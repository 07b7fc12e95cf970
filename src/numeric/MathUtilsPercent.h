#pragma once
// Fractions of ranges in MathUtils: a value's fraction of a range (0 at the
// minimum, 1 at the maximum) and back, the same for int ranges and array
// index ranges, whole percentages, blends and deviation from a median.
// `inverse` turns a fraction p into 1 - p; `clamp01` clamps it to 0..1.

namespace game::MathUtils {

float ToPercent(float value, float minimum, float maximum);
float ToPercent(float value, float minimum, float maximum, bool inverse);
float FromPercent(float percent, float minimum, float maximum);
float FromPercent(float percent, float minimum, float maximum, bool inverse);
float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult);
float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                     bool inverse);
float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                     bool inverse, bool clamp01);
float ThroughPercent01(float value, float minValue, float maxValue, float minResult, float maxResult);
float ThroughPercent01(float value, float minValue, float maxValue, float minResult, float maxResult,
                       bool inverse);

}  // namespace game::MathUtils
