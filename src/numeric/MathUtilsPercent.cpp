#include "numeric/MathUtilsPercent.h"

namespace game::MathUtils {

namespace {
float Clamp01(float value) {
    return value > 1.0f ? 1.0f : (value < 0.0f ? 0.0f : value);
}
}  // namespace

float ToPercent(float value, float minimum, float maximum) {
    return (value - minimum) / (maximum - minimum);
}
float ToPercent(float value, float minimum, float maximum, bool inverse) {
    float percent = ToPercent(value, minimum, maximum);
    return inverse ? 1.0f - percent : percent;
}
float FromPercent(float percent, float minimum, float maximum) {
    return (maximum - minimum) * percent + minimum;
}
float FromPercent(float percent, float minimum, float maximum, bool inverse) {
    return FromPercent(inverse ? 1.0f - percent : percent, minimum, maximum);
}

float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, false, false);
}
float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                     bool inverse) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, inverse, false);
}
float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                     bool inverse, bool clamp01) {
    float percent = ToPercent(value, minValue, maxValue, inverse);
    if (clamp01) percent = Clamp01(percent);
    return FromPercent(percent, minResult, maxResult);
}
float ThroughPercent01(float value, float minValue, float maxValue, float minResult, float maxResult) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, false, true);
}
float ThroughPercent01(float value, float minValue, float maxValue, float minResult, float maxResult,
                       bool inverse) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, inverse, true);
}

}  // namespace game::MathUtils
