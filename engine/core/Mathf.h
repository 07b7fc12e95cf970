/*
 * Provides small scalar helpers that build on one another. The ToInt functions round first and
 * then go through SaturateToInt, the angle functions and PingPong rest on Repeat, and Clamp01
 * bounds the blend factor wherever a function does not say otherwise. Nothing here keeps state
 * between calls.
 */
#pragma once
// Float maths as the game expects it: 32-bit floats, transcendental functions
// evaluated in double and rounded once, rounding half to even, Sign(0) = +1,
// and float-to-int conversions that saturate instead of overflowing.

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Truncates toward zero and clamps to the int range; NaN gives 0.
int SaturateToInt(float value);
// A plain int argument is ambiguous between the float, double and int64_t overloads and needs a
// cast.
int SaturateToInt(double value);
int64_t SaturateToInt64(double value);
// Clamps a 64-bit integer to the int range.
inline int SaturateToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

namespace Mathf {
inline constexpr float PI = 3.14159274f;
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
// The smallest positive subnormal float, not a rounding tolerance: adding it to 1 leaves 1.
inline constexpr float Epsilon = 1.401298e-45f;

inline float Abs(float v) {
    return std::fabs(v);
}
inline int Abs(int v) {
    // v must not be the lowest int, whose negation does not fit.
    return v < 0 ? -v : v;
}
inline float Min(float a, float b) {
    // A comparison with NaN is false, so b is returned: a NaN in a is dropped, one in b is kept.
    // Max does the same.
    return a < b ? a : b;
}
inline float Max(float a, float b) {
    return a > b ? a : b;
}
inline int Min(int a, int b) {
    return a < b ? a : b;
}
inline int Max(int a, int b) {
    return a > b ? a : b;
}
inline float Clamp(float v, float min, float max) {
    // Expects min <= max. NaN fails both tests and comes back unchanged, also through Clamp01.
    return v < min ? min : (v > max ? max : v);
}
inline int Clamp(int v, int min, int max) {
    return v < min ? min : (v > max ? max : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Sign(float v) {
    // Negative zero also gives 1, while NaN gives -1.
    return v >= 0.0f ? 1.0f : -1.0f;
}

inline float Sqrt(float v) {
    return static_cast<float>(std::sqrt(static_cast<double>(v)));
}
inline float Pow(float b, float e) {
    return static_cast<float>(std::pow(static_cast<double>(b), static_cast<double>(e)));
}
inline float Exp(float v) {
    return static_cast<float>(std::exp(static_cast<double>(v)));
}
inline float Log(float v) {
    return static_cast<float>(std::log(static_cast<double>(v)));
}
inline float Log10(float v) {
    return static_cast<float>(std::log10(static_cast<double>(v)));
}
inline float Sin(float v) {
    return static_cast<float>(std::sin(static_cast<double>(v)));
}
inline float Cos(float v) {
    return static_cast<float>(std::cos(static_cast<double>(v)));
}
inline float Tan(float v) {
    return static_cast<float>(std::tan(static_cast<double>(v)));
}
inline float Asin(float v) {
    return static_cast<float>(std::asin(static_cast<double>(v)));
}
inline float Acos(float v) {
    return static_cast<float>(std::acos(static_cast<double>(v)));
}
inline float Atan(float v) {
    return static_cast<float>(std::atan(static_cast<double>(v)));
}
inline float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

// Half to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
inline float Round(float v) {
    // nearbyint follows the current rounding mode, so this holds as long as the default mode is
    // left in place.
    return std::nearbyint(v);
}
inline float Floor(float v) {
    return std::floor(v);
}
inline float Ceil(float v) {
    return std::ceil(v);
}
inline int RoundToInt(float v) {
    // Rounding happens while the value is still a float, and the conversion then saturates: 1e10
    // gives the highest int.
    return SaturateToInt(std::nearbyint(v));
}
inline int FloorToInt(float v) {
    return SaturateToInt(std::floor(v));
}
inline int CeilToInt(float v) {
    return SaturateToInt(std::ceil(v));
}

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    // A t outside 0 to 1 extrapolates: from 0 to 10, 1.5 gives 15.
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero, so they give 0. The ends may run downwards: from 10 to 0,
    // the value 2.5 gives 0.75.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target once it is within reach prevents overshooting. A negative maxDelta
    // moves away from it: 5 towards 10 by -2 gives 3.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline float Repeat(float t, float length) {
    // Floor makes negative input wrap upwards: Repeat(-1, 3) is -1 + 3 = 2. The clamp catches
    // rounding that lands just outside the range. A length of 0 gives NaN.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    // One period is a rise and a fall, hence twice the length: PingPong(4, 3) is 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}
inline float DeltaAngle(float current, float target) {
    // The difference is first wrapped to 0 to 360, then anything above 180 becomes the shorter way
    // round: 350 to 10 gives 20, 10 to 350 gives -20. Exactly 180 stays positive.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
inline float LerpAngle(float a, float b, float t) {
    float d = Repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    return a + d * Clamp01(t);
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
bool Approximately(float a, float b);
// Critically damped step towards target; velocity is held by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
}  // namespace Mathf

}  // namespace engine
