/*
 * Converts floating-point values to integers with saturation, and implements the tolerant
 * comparison and the damped step.
 */
#include "engine/core/Mathf.h"

namespace engine {

int SaturateToInt(double value) {
    // NaN would fail both range tests and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int SaturateToInt(float value) {
    return SaturateToInt(static_cast<double>(value));
}

int64_t SaturateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // The literal rounds to 2^63 as a double, so >= stops the first value that does not fit.
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

namespace Mathf {
bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand, about 0.001 near 1000; the Epsilon term keeps
    // it above zero around 0.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x by a polynomial in the denominator.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides are equal when the step passed the target: going from 0 to 10, an output of 10.2
    // becomes 10.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}
}  // namespace Mathf

}  // namespace engine
